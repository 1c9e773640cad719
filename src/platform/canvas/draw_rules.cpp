/*
 * Turns a surface's attributes into pens, brushes and figure styles, and works out the geometry of
 * arcs, ellipses and figure extents. The functions keep no state: figure_style combines pen_for
 * and brush_for, which resolve colours at the moment of the call.
 */
#include "platform/canvas/draw_rules.h"

#include <cmath>
#include <numbers>

namespace vimra {
namespace {

int sixteenths_of_degree(double radians) {
    return static_cast<int>(std::nearbyint(radians * 180.0 / std::numbers::pi * 16.0));
}

}  // namespace

QPen pen_for(const DrawAttributes& a, std::int32_t colour) {
    Qt::PenStyle style = pen_style_for_draw_style(a.draw_style);
    // No pen stays no pen at any width; width 3 with dashes becomes solid.
    if (a.draw_width > 1 && style != Qt::NoPen) style = Qt::SolidLine;
    return QPen(resolve_colour(colour), a.draw_width, style, Qt::RoundCap, Qt::RoundJoin);
}

QBrush brush_for(const DrawAttributes& a) {
    const Qt::BrushStyle style = brush_style_for_fill_style(a.fill_style);
    if (style == Qt::NoBrush) return Qt::NoBrush;
    return QBrush(resolve_colour(a.fill_colour), style);
}

FigureStyle figure_style(const DrawAttributes& a, std::int32_t pen_colour, bool filled) {
    FigureStyle style;
    style.pen = pen_for(a, pen_colour);
    if (filled) style.brush = brush_for(a);
    style.draw_mode = a.draw_mode;
    return style;
}

ArcAngles arc_angles(double start, double end) {
    double span = std::fabs(end) - std::fabs(start);
    // From 3π/2 to π/2 the difference is -π, which becomes π: start16 4320, span16 2880.
    if (span <= 0) span += 2 * std::numbers::pi;
    return {sixteenths_of_degree(std::fabs(start)), sixteenths_of_degree(span)};
}

QRectF ellipse_bounds(double x, double y, double radius, double aspect) {
    // Radius 10 gives half-axes 10 and 5 at aspect 0.5, and 5 and 10 at aspect 2.
    const double rx = aspect < 1.0 ? radius : radius / aspect;
    const double ry = aspect < 1.0 ? radius * aspect : radius;
    return QRectF(x - rx, y - ry, 2 * rx, 2 * ry);
}

QRectF Figure::extent() const {
    switch (kind) {
    case Kind::Line: return QRectF(line.p1(), line.p2()).normalized();
    case Kind::Polyline:
    case Kind::Polygon: return QRectF(points.boundingRect());
    default: return rect;
    }
}

QStaticText static_text(const QString& text) {
    QStaticText st(text);
    // Stops Qt from detecting markup and interpreting it as rich text.
    st.setTextFormat(Qt::PlainText);
    return st;
}

}  // namespace vimra
