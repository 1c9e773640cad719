/*
 * Draws the kilometre grid and the numbers of both rulers from the zoom's pixperkm and the grid
 * extent in State. Lines and numbers share the same offsets, so each number stays beside its line
 * at every zoom. The grid is limited to the exposed region, while the rulers print all their
 * numbers.
 */
#include "map/grid_painter.h"

#include "model/state.h"
#include "platform/canvas/drawing_surface.h"
#include "platform/core/conventions.h"

#include <QRegion>
#include <algorithm>
#include <cmath>

namespace vimra {

double grid_line_x(const State& s, int i) {
    const double p = s.pixperkm;
    return static_cast<std::int16_t>(s.pixperkm * i) + 8 / (100 / p);
}

double grid_line_y(const State& s, int j) {
    const double p = s.pixperkm;
    return static_cast<std::int16_t>(s.pixperkm * j) + 59 / (100 / p);
}

QString ruler_label(int n) { return with_leading_blank(static_cast<std::int64_t>(n)).right(2); }

void set_grid_pen(DrawingSurface& surface) {
    surface.set_draw_width(1);
    surface.set_fore_colour(kGridColour);
}

namespace {

// Indices k in [0, count] of lines at first + step * k that lie within [lo, hi].
std::pair<int, int> lines_within(double lo, double hi, double first, double step, int count) {
    // Rounds outwards so that no line on the edge is missed: for 99 to 201 with first 4 and step
    // 50, k runs from 1 to 4, then is cut to count. A span without lines gives from > to, and the
    // caller's loop does not run.
    const int from = std::max(0, static_cast<int>(std::floor((lo - first) / step)));
    const int to = std::min(count, static_cast<int>(std::ceil((hi - first) / step)));
    return {from, to};
}

}  // namespace

void paint_grid(DrawingSurface& surface, const State& s, double map_width, double map_height) {
    // A zero pixperkm would be a divisor in the line positions and in lines_within.
    if (s.pixperkm <= 0) return;
    const QRect exposed = surface.exposed().boundingRect();
    const double step = s.pixperkm;
    const auto [i0, i1] = lines_within(exposed.left() - 1, exposed.right() + 1, grid_line_x(s, 0), step,
                                       s.grid_cols);
    for (int i = i0; i <= i1; ++i) {
        const double x = grid_line_x(s, i);
        surface.line(x, 0, x, map_height);
    }
    const auto [j0, j1] = lines_within(exposed.top() - 1, exposed.bottom() + 1, grid_line_y(s, 0), step,
                                       s.grid_rows);
    for (int j = j0; j <= j1; ++j) {
        const double y = grid_line_y(s, j);
        surface.line(0, y, map_width, y);
    }
}

void paint_horizontal_ruler(DrawingSurface& surface, const State& s) {
    surface.set_fore_colour(kGridColour);
    for (int i = 0; i <= s.grid_cols; ++i) {
        // Starts each number 11 pixels left of its line: with pixperkm 50, number 2 is printed at
        // 93 for the line at 104.
        surface.set_current_x((s.pixperkm * i - 11) + 8 / (100.0 / s.pixperkm));
        surface.set_current_y(-2);
        surface.print(ruler_label(i + s.east_first - 1));
    }
}

void paint_vertical_ruler(DrawingSurface& surface, const State& s) {
    surface.set_fore_colour(kGridColour);
    for (int j = 0; j <= s.grid_rows; ++j) {
        surface.set_current_x(-1);
        surface.set_current_y((s.pixperkm * j - 6) + 59 / (100.0 / s.pixperkm));
        surface.print(ruler_label(s.north_first - j + 1));
    }
}

}  // namespace vimra
