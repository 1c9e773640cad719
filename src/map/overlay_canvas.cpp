/*
 * Hands each drawing step of the overlay layers to the wrapped picture surface at once, so nothing
 * is held here but the reference to it. Setters and text go through unchanged. Figures first have
 * their coordinates bounded by safe_coordinate, point lists through safe_points.
 */
#include "map/overlay_canvas.h"

#include "map/overlay_inputs.h"
#include "platform/canvas/drawing_surface.h"

#include <QPolygon>

namespace vimra {
namespace {

// Record points within the range the rasteriser handles, as the surface takes them.
QPolygon safe_points(const MapPoint* points, int count) {
    // Both callers have already turned away a null list and a count below two, so the size is
    // positive and each index is valid.
    QPolygon safe(count);
    for (int i = 0; i < count; ++i) {
        // The bound comes before the cast, which drops any fraction towards zero: 12.9 becomes 12.
        safe[i] = QPoint(static_cast<int>(safe_coordinate(points[i].x)),
                         static_cast<int>(safe_coordinate(points[i].y)));
    }
    return safe;
}

}  // namespace

void SurfaceCanvas::set_draw_width(int width) { surface_.set_draw_width(width); }
void SurfaceCanvas::set_draw_mode(int mode) { surface_.set_draw_mode(mode); }
void SurfaceCanvas::set_fore_colour(std::int32_t colour) { surface_.set_fore_colour(colour); }
void SurfaceCanvas::set_fill_style(int style) { surface_.set_fill_style(style); }
void SurfaceCanvas::set_fill_colour(std::int32_t colour) { surface_.set_fill_colour(colour); }
void SurfaceCanvas::set_font_name(const QString& name) { surface_.set_font_name(name); }
void SurfaceCanvas::set_font_size(double points) { surface_.set_font_size(points); }
void SurfaceCanvas::set_font_bold(bool bold) { surface_.set_font_bold(bold); }

void SurfaceCanvas::set_current(double x, double y) {
    surface_.set_current_x(x);
    surface_.set_current_y(y);
}

// The mission texts read this after each print, to put x back to their column while keeping the
// row that the print moved to.
double SurfaceCanvas::current_y() { return surface_.attributes().current_y; }

// Coordinates are bounded as the recorded scene bounds them; the text position is not.
void SurfaceCanvas::line(double x1, double y1, double x2, double y2) {
    surface_.line(safe_coordinate(x1), safe_coordinate(y1), safe_coordinate(x2), safe_coordinate(y2));
    // Runs after the line, so the unbounded end replaces whatever position the drawing call left.
    set_current(x2, y2);
}

void SurfaceCanvas::polygon(const MapPoint* points, int count) {
    if (count < 2 || !points) return;
    surface_.polygon(safe_points(points, count));
}

void SurfaceCanvas::polyline(const MapPoint* points, int count) {
    if (count < 2 || !points) return;
    surface_.polyline(safe_points(points, count));
}
void SurfaceCanvas::circle(double x, double y, double radius) {
    surface_.circle(safe_coordinate(x), safe_coordinate(y), safe_coordinate(radius));
}

void SurfaceCanvas::arc(double x, double y, double radius, double start, double end) {
    // Only centre and radius are bounded; the angles pass as given.
    surface_.circle(safe_coordinate(x), safe_coordinate(y), safe_coordinate(radius), {}, start, end);
}

void SurfaceCanvas::print(const QString& text) { surface_.print(text); }

}  // namespace vimra
