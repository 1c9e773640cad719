#pragma once
// The arithmetic of one zoom step: the new scale and the scroll value that keeps the view centre.

#include <cstdint>

namespace vimra {

// Pixels per kilometre at a zoom level (25, 50, 100 at levels 1, 2, 3).
std::int16_t pixperkm_for_level(int level);

// True when stepping from prev_level to level halves the map picture.
bool zoom_halves(int level, int prev_level);

// The scroll value on one axis after a step to `level` from `prev_level`, given the value V before
// the step and the view's extent W on that axis. Halving keeps the centre only when V is at least
// one view size from the edge, else it scrolls to the edge.
int zoomed_scroll_value(int level, int prev_level, int value, int view_extent);

// The view box on the overview: its extent for a view extent, and its position for a map offset,
// clamped so that the box never leaves the overview picture.
int view_box_extent(double view_extent, double map_extent, double overview_outer_extent);
double view_box_position(double map_offset, double map_extent, double overview_outer_extent,
                         double overview_inner_extent, double box_extent);

}  // namespace vimra
