/*
 * Keeps the two ends of a straight line and the rectangle they span in step, and strokes the line
 * with a pen built from its properties at each paint.
 */
#include "platform/canvas/line_control.h"

#include "platform/canvas/system_colour.h"
#include "platform/core/colour.h"

#include <QPainter>
#include <algorithm>

namespace vimra {

LineControl::LineControl() : Control(kKind), border_colour_(syscolour::kWindowText) {}

void LineControl::set_points(double x1, double y1, double x2, double y2) {
    if (x1 == x1_ && y1 == y1_ && x2 == x2_ && y2 == y2_) return;
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    const QRectF span = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
    // Going from (0,0)-(10,5) to (0,5)-(10,0) leaves the span equal, so the geometry alone would
    // not show the change.
    if (span != geometry()) {
        set_geometry(span);
    } else {
        changed();  // same span, other diagonal
    }
}

void LineControl::set_border_width(int width) {
    border_width_ = std::max(1, width);
    changed();
}

void LineControl::set_border_colour(std::int32_t colour) {
    border_colour_ = colour;
    changed();
}

void LineControl::set_border_style(int style) {
    border_style_ = style;
    changed();
}

void LineControl::set_draw_mode(int mode) {
    draw_mode_ = mode;
    changed();
}

QRect LineControl::paint_rect() const {
    // A width of 5 gives 5 / 2 + 2 = 4 pixels on each side, room for the pen's half width and its
    // round caps.
    const int reach = border_width_ / 2 + 2;
    return geometry().toAlignedRect().adjusted(-reach, -reach, reach, reach);
}

void LineControl::paint(QPainter& painter) const {
    if (border_style_ == 0) return;
    // Border styles are numbered one above the draw styles, with 0 for no line at all.
    Qt::PenStyle style = pen_style_for_draw_style(border_style_ - 1);
    if (border_width_ > 1 || border_style_ == 6) style = Qt::SolidLine;
    painter.setCompositionMode(composition_for_draw_mode(draw_mode_));
    painter.setPen(QPen(resolve_colour(border_colour_), border_width_, style, Qt::RoundCap));
    painter.drawLine(QPointF(x1_, y1_), QPointF(x2_, y2_));
    // Puts the painter back to plain drawing, so the draw mode does not carry over to what is
    // painted next.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

}  // namespace vimra
