#pragma once
// The program's mouse and drag event contract: button codes 1 left, 2 right, 4 middle; the shift
// mask 1 Shift, 2 Ctrl, 4 Alt; drag-over states enter, leave and over. The picture itself reports
// points in its own pixels, a control in twips relative to its top-left corner.

#include <QFlags>
#include <Qt>
#include <functional>

namespace vimra {

class Control;

namespace mouse {
inline constexpr int kLeft = 1;
inline constexpr int kRight = 2;
inline constexpr int kMiddle = 4;

inline constexpr int kShift = 1;
inline constexpr int kCtrl = 2;
inline constexpr int kAlt = 4;
}  // namespace mouse

enum class DragState { Enter = 0, Leave = 1, Over = 2 };

// One button as a code (0 for a button the program does not know).
int button_code(Qt::MouseButton button);
// The buttons held, as a sum of codes (the button argument of a mouse move).
int buttons_code(Qt::MouseButtons buttons);
int shift_code(Qt::KeyboardModifiers modifiers);

// Handlers of the picture itself; x and y in the picture's pixels.
struct PictureHandlers {
    std::function<void(int button, int shift, double x, double y)> mouse_down;
    std::function<void(int button, int shift, double x, double y)> mouse_move;
    std::function<void(int button, int shift, double x, double y)> mouse_up;
    std::function<void()> dbl_click;
    std::function<void(Control& source, double x, double y, DragState state)> drag_over;
    std::function<void(Control& source, double x, double y)> drag_drop;
};

// Handlers of a control array; index is the element, x and y in twips relative to the element.
struct ArrayHandlers {
    std::function<void(int index, int button, int shift, double x, double y)> mouse_down;
    std::function<void(int index, int button, int shift, double x, double y)> mouse_move;
    std::function<void(int index, int button, int shift, double x, double y)> mouse_up;
    std::function<void(int index)> dbl_click;
    std::function<void(int index, Control& source, double x, double y, DragState state)> drag_over;
    std::function<void(int index, Control& source, double x, double y)> drag_drop;
};

}  // namespace vimra
