#include "map/zoom_math.h"

#include <gtest/gtest.h>

namespace vimra {
namespace {

TEST(ZoomMath, ScrollValueKeepsTheViewCentre) {
    struct Case {
        int level, prev, value, view, expected;
    };
    const Case cases[] = {
        {3, 2, 600, 715, 1558},  // 357.5 + 1200 = 1557.5, tie to even
        {2, 3, 1558, 715, 600},  // 779 - 178.75 = 600.25
        {1, 2, 500, 715, 0},     // less than one view from the edge: scrolls to the edge
        {1, 2, 800, 715, 221},   // 400 - 178.75
        {2, 1, 100, 715, 558},   // doubling from level 1: 357.5 + 200, tie to even
        {2, 3, 714, 715, 0},
        {2, 3, 715, 715, 179},  // exactly one view width keeps the centre: 357.5 - 178.75
        {1, 2, 716, 715, 179},  // 358 - 178.75
    };
    for (const auto& c : cases)
        EXPECT_EQ(zoomed_scroll_value(c.level, c.prev, c.value, c.view), c.expected)
            << c.level << " from " << c.prev << " at " << c.value;
}

TEST(ZoomMath, ScaleAndDirectionPerLevel) {
    EXPECT_EQ(pixperkm_for_level(1), 25);
    EXPECT_EQ(pixperkm_for_level(2), 50);
    EXPECT_EQ(pixperkm_for_level(3), 100);
    EXPECT_TRUE(zoom_halves(1, 2));
    EXPECT_TRUE(zoom_halves(2, 3));
    EXPECT_FALSE(zoom_halves(2, 1));
    EXPECT_FALSE(zoom_halves(3, 2));
}

TEST(ZoomMath, ViewBoxStaysInsideTheOverview) {
    // 2650-pixel map on a 248-pixel (outer) / 246-pixel (inner) overview, 715-pixel view.
    const int box = view_box_extent(715, 2650, 248);
    EXPECT_EQ(box, 67);  // 66.9
    EXPECT_EQ(view_box_position(-100, 2650, 248, 246, box), 9);
    EXPECT_EQ(view_box_position(-1935, 2650, 248, 246, box), 246 - 67);
}

}  // namespace
}  // namespace vimra
