#pragma once
// The kilometre grid and the two rulers. Lines lie 8 % of a square right of and 59 % of a square
// below each square's corner, the same origin the grid references use.

#include "platform/core/colour.h"

#include <QString>
#include <cstdint>

namespace vimra {

struct State;
class DrawingSurface;

inline constexpr std::int32_t kGridColour = rgb(0, 0, 192);

// The x of vertical grid line i and the y of horizontal line j at the current zoom.
double grid_line_x(const State& s, int i);
double grid_line_y(const State& s, int j);

// A ruler number as printed: its decimal text with a leading blank, last two characters
// (29 -> "29", 5 -> " 5", 100 -> "00", -3 -> "-3").
QString ruler_label(int n);

// The grid pen: width 1 in the grid colour. Set on every paint, whether or not the grid shows.
void set_grid_pen(DrawingSurface& surface);

// The grid lines of a map picture of the given size that cross the surface's exposed region.
void paint_grid(DrawingSurface& surface, const State& s, double map_width, double map_height);

// The rulers: numbers along strips as wide (tall) as the map picture.
void paint_horizontal_ruler(DrawingSurface& surface, const State& s);
void paint_vertical_ruler(DrawingSurface& surface, const State& s);

}  // namespace vimra
