#include "platform/canvas/shape_control.h"

#include "platform/canvas/figure_renderer.h"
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

QPen border_pen(int border_style, int border_width, const QColor& colour) {
    Qt::PenStyle style = pen_style_for_draw_style(border_style - 1);
    if (border_width > 1 || border_style == 6) style = Qt::SolidLine;
    return QPen(colour, border_width, style, Qt::SquareCap, Qt::MiterJoin);
}

}  // namespace

// A thin outline of whole pixels: the rasteriser's integer ellipse is several times faster than
// stroking the curve, and the observation points bring hundreds of them. An integer rectangle's
// ellipse reaches one pixel further right and down than the curve's, hence the smaller rectangle.
bool ShapeControl::integer_outline(const QPainter& painter, const QPen& pen) const {
    return is_round(shape_) && border_width_ == 1 && pen.style() == Qt::SolidLine &&
           !painter.testRenderHint(QPainter::Antialiasing);
}

void ShapeControl::paint(QPainter& painter) const {
    QRect r = pixel_rect();
    if (is_square(shape_)) {
        const int side = std::min(r.width(), r.height());
        r = QRect(r.left() + (r.width() - side) / 2, r.top() + (r.height() - side) / 2, side, side);
    }
    if (r.isEmpty()) return;
    const bool border = border_style_ != 0;
    // The border lies inside the bounds; the interior is filled inside the border so that a
    // masking draw mode touches every pixel once.
    const int inset = border ? border_width_ : 0;
    const QRectF inner = QRectF(r).adjusted(inset, inset, -inset, -inset);
    const double half = (border_width_ - 1) / 2.0;
    const QRectF line_rect = QRectF(r).adjusted(half, half, -1 - half, -1 - half);
    const QPen pen = border_pen(border_style_, border_width_, resolve_colour(border_colour_));
    const Qt::BrushStyle fill = brush_style_for_fill_style(fill_style_);
    // An outline alone (a range circle) builds no interior.
    const bool interior = !inner.isEmpty() && (back_style_ != 0 || fill != Qt::NoBrush);
    // Qt's raster operations are many times slower than its plain fills, and a map repaint fills
    // every objective under one: the renderer combines the pixels itself on an image. Its hatches
    // keep another grid than masked_hatch_fill, so hatched shapes stay with Qt.
    if (fill == Qt::NoBrush || fill == Qt::SolidPattern) {
        FigureRenderer renderer(painter);
        const QRect reach = FigureRenderer::reach_of(QRectF(r), border_width_);
        if (interior) {
            const QPainterPath area = outline(shape_, inner);
            if (back_style_ != 0)
                renderer.draw(area, FigureStyle{Qt::NoPen, resolve_colour(back_colour_), draw_mode_}, reach);
            if (fill != Qt::NoBrush)
                renderer.draw(area, FigureStyle{Qt::NoPen, resolve_colour(fill_colour_), draw_mode_}, reach);
        }
        if (border) {
            const FigureStyle style{pen, Qt::NoBrush, draw_mode_};
            if (integer_outline(painter, pen)) {
                Figure ellipse;
                ellipse.kind = Figure::Kind::Ellipse;
                ellipse.rect = QRectF(line_rect.toRect().adjusted(0, 0, -1, -1));
                renderer.draw(ellipse, style, reach);
            } else {
                renderer.draw(outline(shape_, line_rect), style, reach);
            }
        }
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        return;
    }
    painter.setCompositionMode(composition_for_draw_mode(draw_mode_));
    painter.setPen(Qt::NoPen);
    if (interior) {
        const QPainterPath area = outline(shape_, inner);
        if (back_style_ != 0) painter.fillPath(area, resolve_colour(back_colour_));
        const QBrush brush(resolve_colour(fill_colour_), fill);
        if (needs_masked_hatch(painter, brush)) {
            masked_hatch_fill(painter, area, brush);
        } else {
            painter.fillPath(area, brush);
        }
    }
    if (border) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(pen);
        if (integer_outline(painter, pen)) {
            painter.drawEllipse(line_rect.toRect().adjusted(0, 0, -1, -1));
        } else {
            painter.drawPath(outline(shape_, line_rect));
        }
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

}  // namespace vimra
