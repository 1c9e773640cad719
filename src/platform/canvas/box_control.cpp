/*
 * Limits sizes before set_geometry, which ignores an unchanged rectangle and otherwise repaints.
 */
#include "platform/canvas/box_control.h"

#include <algorithm>

namespace vimra {

void BoxControl::move(double left, double top, double width, double height) {
    set_geometry(QRectF(left, top, std::max(0.0, width), std::max(0.0, height)));
}

}  // namespace vimra
