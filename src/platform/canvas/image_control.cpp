/*
 * Holds a prepared picture and paints it scaled or at its own size; whenever stretch is off, a new
 * picture or a change of mode resizes the control to a picture that is not null.
 */
#include "platform/canvas/image_control.h"

#include "platform/canvas/drawing_surface.h"

#include <QPainter>

namespace vimra {

void ImageControl::set_picture(const QImage& picture) {
    picture_ = prepare_picture(picture);
    if (!stretch_ && !picture_.isNull()) {
        move(left(), top(), picture_.width(), picture_.height());
    }
    changed();
}

void ImageControl::set_stretch(bool stretch) {
    if (stretch == stretch_) return;
    stretch_ = stretch;
    if (!stretch_ && !picture_.isNull()) move(left(), top(), picture_.width(), picture_.height());
    changed();
}

void ImageControl::paint(QPainter& painter) const {
    if (picture_.isNull()) return;
    const QRect r = pixel_rect();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (stretch_) {
        // A 50 x 80 control with a 64 x 64 picture draws the 50 x 64 part, so the source never
        // extends past the picture.
        painter.drawImage(r, picture_);
    } else {
        // A control smaller than its picture shows the picture's top-left part.
        painter.drawImage(r.topLeft(), picture_, QRect(QPoint(0, 0), r.size().boundedTo(picture_.size())));
    }
}

}  // namespace vimra
