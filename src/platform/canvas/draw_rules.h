#pragma once
// The drawing rules of the picture surfaces, kept once: how a surface's attributes become the pen,
// fill and raster mode of a drawing step, and how circles and arcs are laid out. The surface that
// draws each step at once, the map's recorded scene and the whole-map export all take their
// figures from here and draw them with a FigureRenderer (figure_renderer.h), so that one step
// gives the same pixels whichever way it reaches the picture.

#include "platform/canvas/draw_modes.h"
#include "platform/canvas/point_font.h"
#include "platform/canvas/system_colour.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QLineF>
#include <QPen>
#include <QPolygon>
#include <QRectF>
#include <QStaticText>
#include <cstdint>
#include <optional>

namespace vimra {

// The attributes of a picture surface.
struct DrawAttributes {
    int draw_width = 1;
    int draw_style = 0;
    int draw_mode = draw_mode::kCopyPen;
    std::int32_t fore_colour = kSysButtonText;
    int fill_style = fill_style::kTransparent;
    std::int32_t fill_colour = 0;
    FontSpec font;
    bool font_transparent = true;
    double current_x = 0;
    double current_y = 0;
};

// What a figure is drawn with. System colours are resolved when the style is made.
struct FigureStyle {
    QPen pen;
    QBrush brush;  // Qt::NoBrush: no fill
    int draw_mode = draw_mode::kCopyPen;
    friend bool operator==(const FigureStyle&, const FigureStyle&) = default;
};

// The surface's pen in `colour`. Broken styles apply to one-pixel pens only: wider pens draw solid.
QPen pen_for(const DrawAttributes& a, std::int32_t colour);
// The surface's fill: the fill style in the fill colour, or no brush for transparent.
QBrush brush_for(const DrawAttributes& a);
// Pen, fill (for a figure that has an interior) and raster mode of one step.
FigureStyle figure_style(const DrawAttributes& a, std::int32_t pen_colour, bool filled);

// Arc angles as Qt takes them: sixteenths of a degree, the span running counter-clockwise.
struct ArcAngles {
    int start16 = 0;
    int span16 = 0;
};
// From `start` to `end` in radians counter-clockwise from the direction of increasing x (their
// magnitudes: a negative angle only asks for a radius). An end at or before the start wraps
// round once, so equal ends draw the whole ellipse.
ArcAngles arc_angles(double start, double end);
// The box of a circle or ellipse of centre (x, y); aspect is height / width, and the radius is the
// longer half-axis.
QRectF ellipse_bounds(double x, double y, double radius, double aspect = 1.0);

// One figure of a drawing step, in picture pixels.
struct Figure {
    enum class Kind : std::uint8_t { Line, Polyline, Polygon, Ellipse, Arc, Pie, Rect };
    Kind kind = Kind::Line;
    QLineF line;
    QRectF rect;  // ellipses, arcs, pies and rectangles
    ArcAngles angles;
    QPolygon points;

    bool has_interior() const {
        return kind == Kind::Polygon || kind == Kind::Ellipse || kind == Kind::Pie || kind == Kind::Rect;
    }
    // The figure's geometry without its pen.
    QRectF extent() const;
};

// A text with its top-left corner at `at`; with `back`, the box filled behind it first.
struct TextStep {
    QStaticText text;
    QFont font;
    QColor colour;
    QPointF at;
    std::optional<QRectF> back;
    QColor back_colour;
};

// A text laid out once in plain text form, as every path draws it.
QStaticText static_text(const QString& text);

}  // namespace vimra
