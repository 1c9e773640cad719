/*
 * Works out the scale of a zoom level, the scroll value after a step and the view box on the
 * overview, from plain numbers without any state.
 */
#include "map/zoom_math.h"

#include "platform/core/conventions.h"

#include <cmath>

namespace vimra {

std::int16_t pixperkm_for_level(int level) {
    switch (level) {
    case 1: return 25;
    case 2: return 50;
    default: return 100;
    }
}

bool zoom_halves(int level, int prev_level) {
    // Level 1 always counts as halving, and level 2 does unless it is reached from level 1.
    if (level == 1) return true;
    if (level == 2) return prev_level != 1;
    return false;
}

int zoomed_scroll_value(int level, int prev_level, int value, int view_extent) {
    const double v = value;
    const double w = view_extent;
    if (zoom_halves(level, prev_level)) {
        if (v - w < 0) return 0;
        // With V 600 and W 400 the result is 200: the centre moves from 800 to 400, half as far.
        return static_cast<int>(round_half_even(v / 2 - w / 4));
    }
    // Doubling V 200 with W 400 gives 600, taking the centre from 400 to 800.
    return static_cast<int>(round_half_even(w / 2 + 2 * v));
}

int view_box_extent(double view_extent, double map_extent, double overview_outer_extent) {
    if (map_extent <= 0 || overview_outer_extent <= 0) return 0;
    return static_cast<int>(round_half_even(view_extent / (map_extent / overview_outer_extent)));
}

double view_box_position(double map_offset, double map_extent, double overview_outer_extent,
                         double overview_inner_extent, double box_extent) {
    if (map_extent <= 0 || overview_outer_extent <= 0) return 0;
    double pos = round_half_even(std::fabs(map_offset) / (map_extent / overview_outer_extent));
    if (pos + box_extent > overview_inner_extent) pos = overview_inner_extent - box_extent;
    return pos;
}

}  // namespace vimra
