#pragma once
// The controls placed by a rectangle (images, labels, shapes): settable Left, Top, Width, Height.

#include "platform/canvas/control.h"

namespace vimra {

class BoxControl : public Control {
public:
    void set_left(double left) { move(left, top(), width(), height()); }
    void set_top(double top) { move(left(), top, width(), height()); }
    void set_width(double width) { move(left(), top(), width, height()); }
    void set_height(double height) { move(left(), top(), width(), height); }
    void move(double left, double top) { move(left, top, width(), height()); }
    // Negative sizes count as 0.
    void move(double left, double top, double width, double height);

protected:
    using Control::Control;
};

}  // namespace vimra
