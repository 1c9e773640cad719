/*
 * Translates Qt's buttons and modifier keys into the program's integer codes, one bit for each
 * known button or key.
 */
#include "platform/canvas/mouse_events.h"

namespace vimra {

int button_code(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton: return mouse::kLeft;
    case Qt::RightButton: return mouse::kRight;
    case Qt::MiddleButton: return mouse::kMiddle;
    default: return 0;
    }
}

// Bits are combined, so left and right held together give 1 | 2 = 3; other buttons add nothing.
int buttons_code(Qt::MouseButtons buttons) {
    int code = 0;
    if (buttons & Qt::LeftButton) code |= mouse::kLeft;
    if (buttons & Qt::RightButton) code |= mouse::kRight;
    if (buttons & Qt::MiddleButton) code |= mouse::kMiddle;
    return code;
}

int shift_code(Qt::KeyboardModifiers modifiers) {
    int code = 0;
    if (modifiers & Qt::ShiftModifier) code |= mouse::kShift;
    if (modifiers & Qt::ControlModifier) code |= mouse::kCtrl;
    if (modifiers & Qt::AltModifier) code |= mouse::kAlt;
    return code;
}

}  // namespace vimra
