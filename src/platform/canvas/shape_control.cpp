#include "platform/canvas/shape_control.h"

#include "platform/canvas/system_colour.h"
#include "platform/core/colour.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace vimra {

ShapeControl::ShapeControl()
    : BoxControl(kKind), border_colour_(syscolour::kWindowText), back_colour_(syscolour::kWindowBackground) {}

void ShapeControl::set_shape(int shape) {
    shape_ = shape;
    changed();
}

void ShapeControl::set_border_colour(std::int32_t colour) {
    border_colour_ = colour;
    changed();
}

void ShapeControl::set_border_style(int style) {
    border_style_ = style;
    changed();
}

void ShapeControl::set_border_width(int width) {
    border_width_ = std::max(1, width);
    changed();
}

void ShapeControl::set_fill_colour(std::int32_t colour) {
    fill_colour_ = colour;
    changed();
}

void ShapeControl::set_fill_style(int style) {
    fill_style_ = style;
    changed();
}

void ShapeControl::set_back_colour(std::int32_t colour) {
    back_colour_ = colour;
    changed();
}

void ShapeControl::set_back_style(int style) {
    back_style_ = style;
    changed();
}

void ShapeControl::set_draw_mode(int mode) {
    draw_mode_ = mode;
    changed();
}

namespace {

bool is_square(int shape) {
    return shape == shape_kind::kSquare || shape == shape_kind::kCircle ||
           shape == shape_kind::kRoundedSquare;
}

bool is_round(int shape) { return shape == shape_kind::kOval || shape == shape_kind::kCircle; }

bool is_rounded(int shape) {
    return shape == shape_kind::kRoundedRectangle || shape == shape_kind::kRoundedSquare;
}

QPainterPath outline(int shape, const QRectF& r) {
    QPainterPath path;
    if (is_round(shape)) {
        path.addEllipse(r);
    } else if (is_rounded(shape)) {
        const double radius = std::min(r.width(), r.height()) / 4;
        path.addRoundedRect(r, radius, radius);
    } else {
        path.addRect(r);
    }
    return path;
}

}  // namespace

void ShapeControl::paint(QPainter& painter) const {
    QRect r = pixel_rect();
    if (is_square(shape_)) {
        const int side = std::min(r.width(), r.height());
        r = QRect(r.left() + (r.width() - side) / 2, r.top() + (r.height() - side) / 2, side, side);
    }
    if (r.isEmpty()) return;
    painter.setCompositionMode(composition_for_draw_mode(draw_mode_));
    const bool border = border_style_ != 0;
    // The border lies inside the bounds; the interior is filled inside the border so that a
    // masking draw mode touches every pixel once.
    const int inset = border ? border_width_ : 0;
    const QRectF inner = QRectF(r).adjusted(inset, inset, -inset, -inset);
    painter.setPen(Qt::NoPen);
    const Qt::BrushStyle fill = brush_style_for_fill_style(fill_style_);
    // An outline alone (a range circle) builds no interior.
    if (!inner.isEmpty() && (back_style_ != 0 || fill != Qt::NoBrush)) {
        const QPainterPath interior = outline(shape_, inner);
        if (back_style_ != 0) painter.fillPath(interior, resolve_colour(back_colour_));
        if (fill != Qt::NoBrush) {
            const QBrush brush(resolve_colour(fill_colour_), fill);
            if (needs_masked_hatch(painter, brush)) {
                masked_hatch_fill(painter, interior, brush);
            } else {
                painter.fillPath(interior, brush);
            }
        }
    }
    if (border) {
        Qt::PenStyle style = pen_style_for_draw_style(border_style_ - 1);
        if (border_width_ > 1 || border_style_ == 6) style = Qt::SolidLine;
        QPen pen(resolve_colour(border_colour_), border_width_, style, Qt::SquareCap, Qt::MiterJoin);
        const double half = (border_width_ - 1) / 2.0;
        const QRectF line_rect = QRectF(r).adjusted(half, half, -1 - half, -1 - half);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(pen);
        if (is_round(shape_) && border_width_ == 1 && style == Qt::SolidLine &&
            !painter.testRenderHint(QPainter::Antialiasing)) {
            // A thin outline of whole pixels: the rasteriser's integer ellipse is several times
            // faster than stroking the curve, and the observation points bring hundreds of them.
            // An integer rectangle's ellipse reaches one pixel further right and down than the
            // curve's, hence the smaller rectangle.
            painter.drawEllipse(line_rect.toRect().adjusted(0, 0, -1, -1));
        } else {
            painter.drawPath(outline(shape_, line_rect));
        }
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

}  // namespace vimra
