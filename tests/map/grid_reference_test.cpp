/*
 * Checks the conversion between map pixels and four-digit grid references, in both directions and
 * at three zoom levels. The fixture fills a State with the first grid lines and the extent of a
 * 2650 x 2030 map; the conversions read that State, so a test picks a zoom level before it
 * converts. Wider maps are then used to carry eastings past 99, where they start again at 00, and
 * malformed references have to raise a run-time error.
 */
#include "map/grid_reference.h"

#include "model/state.h"
#include "platform/core/run_time_error.h"

#include <gtest/gtest.h>

#include <memory>

namespace vimra {
namespace {

struct GridFixture : ::testing::Test {
    std::unique_ptr<State> s = std::make_unique<State>();
    // The level and its scale have to change together: levels 1, 2 and 3 give 25, 50 and 100
    // pixels a kilometre.
    void at_level(int level) {
        s->zoom_level = static_cast<std::int16_t>(level);
        s->pixperkm = static_cast<std::int16_t>(25 << (level - 1));
    }
    void SetUp() override {
        // The first lines are set before the extent is computed, because the last lines are
        // counted from them.
        s->east_first = 30;
        s->north_first = 73;
        compute_grid_extent(*s, 2650, 2030);
    }
};

// The extent counts whole kilometres of 50 pixels: 2650 / 50 = 53 columns and 2030 / 50 = 40 rows,
// the remaining 30 pixels being dropped. The last lines are 30 + 53 - 1 = 82 and 73 - 40 + 1 = 34.
TEST_F(GridFixture, ExtentOfTheSampleSheet) {
    EXPECT_EQ(s->grid_cols, 53);
    EXPECT_EQ(s->grid_rows, 40);
    EXPECT_EQ(s->east_last, 82);
    EXPECT_EQ(s->north_last, 34);
}

TEST_F(GridFixture, EastingsWrapPast99OnAWideMap) {
    compute_grid_extent(*s, 76 * 50, 2030);  // 76 + 29 = 105
    EXPECT_EQ(s->east_last, 5);
}

TEST_F(GridFixture, PixelToGridAtEveryLevel) {
    struct Case {
        int level, x, y;
        const char* east;
        const char* north;
    };
    // At level 2, x = 1000 gives 29 + 996 / 50 = 48.92. Northings fall as y grows, and the half
    // pixel in their offset goes to even: y = 79 gives 49.5, taken as 50, so 73.00, and y = 81
    // gives 51.5, taken as 52, so 72.96.
    const Case cases[] =
        {
            {2, 1000, 800, "48.92", "58.60"}, {3, 2000, 1600, "48.92", "58.60"},
            {1, 500, 400, "48.92", "58.60"},  {2, 0, 0, "28.92", "74.60"},
            {2, 4, 30, "29.00", "74.00"},  // on both first lines: carry of the northing
            {2, 78, 78, "30.48", "73.04"},    {2, 79, 79, "30.50", "73.00"},
            {2, 81, 81, "30.54", "72.96"},
        };
    for (const auto& c : cases) {
        at_level(c.level);
        const GridText g = pixel_to_grid(*s, static_cast<std::int16_t>(c.x), static_cast<std::int16_t>(c.y));
        EXPECT_EQ(g.east, QString::fromLatin1(c.east)) << c.level << " " << c.x << "," << c.y;
        EXPECT_EQ(g.north, QString::fromLatin1(c.north)) << c.level << " " << c.x << "," << c.y;
    }
}

TEST_F(GridFixture, GridToPixelAtEveryLevel) {
    struct Case {
        int level;
        const char* east;
        const char* north;
        int x, y;
    };
    // At level 2 a hundredth is half a pixel: the 05 of 3005 gives 2.5, to even 2, so x = 50 + 2 +
    // 4 = 56, while 07 gives 3.5, to even 4, so 58. At level 3 northing 5860 lands on 1599,
    // although pixel 1600 also reads as 58.60, so a round trip can be one pixel out.
    const Case cases[] = {
        {2, "4892", "5860", 1000, 800}, {1, "4892", "5860", 500, 400},    {3, "4892", "5860", 2000, 1599},
        {2, "3005", "7305", 56, 78},  // odd hundredths halve with ties to even
        {2, "3007", "7307", 58, 76},    {2, "48.92", "58.60", 1000, 800},  // the point in the middle is
                                                                           // ignored
    };
    for (const auto& c : cases) {
        at_level(c.level);
        const PixelPoint p = grid_to_pixel(*s, QString::fromLatin1(c.east), QString::fromLatin1(c.north));
        EXPECT_EQ(p.x, c.x) << c.level << " " << c.east;
        EXPECT_EQ(p.y, c.y) << c.level << " " << c.north;
    }
}

// With the last line at 105, easting 05 is read as 105. The way back must drop the hundred again
// and keep the leading zero.
TEST_F(GridFixture, WrappedEastingsReadAsPast99) {
    compute_grid_extent(*s, 76 * 50, 2030);
    at_level(2);
    const PixelPoint p = grid_to_pixel(*s, QStringLiteral("0500"), QStringLiteral("7400"));
    EXPECT_EQ(p.x, (105 - 29) * 50 + 4);
    EXPECT_EQ(pixel_to_grid(*s, p.x, 100).east, QStringLiteral("05.00"));
}

TEST_F(GridFixture, OnAWrappingMapOnlyEastingsBeforeTheFirstLineCountPast99) {
    compute_grid_extent(*s, 76 * 50, 2030);
    at_level(2);
    // The first vertical line is easting 29 itself; the band left of it (28) and 00 to 05 wrap.
    struct Case {
        const char* east;
        int x;
    };
    // 28 is read as 128 and so falls at 4954, to the right of the 3800 pixel map, instead of just
    // left of it. 2998 stays in the first column at 49 + 4 = 53.
    const Case cases[] = {{"2900", 4}, {"2998", 53}, {"2800", (128 - 29) * 50 + 4}, {"0000", 71 * 50 + 4}};
    for (const auto& c : cases)
        EXPECT_EQ(grid_to_pixel(*s, QString::fromLatin1(c.east), QStringLiteral("7400")).x, c.x) << c.east;
    EXPECT_EQ(pixel_to_grid(*s, 4, 100).east, QStringLiteral("29.00"));
    EXPECT_EQ(pixel_to_grid(*s, 71 * 50 + 4, 100).east, QStringLiteral("00.00"));
    EXPECT_EQ(pixel_to_grid(*s, 71 * 50 + 2, 100).east, QStringLiteral("99.96"));
}

// The boundary case of the wrap: a last line of exactly 100 is stored as 0, and 00 must still be
// found at the right edge of the grid, not 29 kilometres left of it.
TEST_F(GridFixture, AMapEndingExactlyOnEasting100) {
    compute_grid_extent(*s, 71 * 50, 2030);  // 71 + 29 = 100: the last line is 00
    EXPECT_EQ(s->grid_cols, 71);
    EXPECT_EQ(s->east_last, 0);
    at_level(2);
    const PixelPoint last_line = grid_to_pixel(*s, QStringLiteral("0000"), QStringLiteral("7400"));
    EXPECT_EQ(last_line.x, 71 * 50 + 4);
    EXPECT_EQ(pixel_to_grid(*s, last_line.x, 100).east, QStringLiteral("00.00"));
    EXPECT_EQ(grid_to_pixel(*s, QStringLiteral("9998"), QStringLiteral("7400")).x,
              71 * 50 + 3);  // 99.98 stays below 100
    // One column less ends on 99: nothing wraps, so 00 lies left of the map.
    compute_grid_extent(*s, 70 * 50, 2030);
    EXPECT_EQ(s->east_last, 99);
    EXPECT_LT(grid_to_pixel(*s, QStringLiteral("0000"), QStringLiteral("7400")).x, 0);
}

// The northing is valid throughout, so the error has to come from the easting: letters in either
// half, no text, or too few digits for two halves.
TEST_F(GridFixture, NonNumericReferenceIsATypeMismatch) {
    at_level(2);
    for (const char* bad : {"ab12", "12xy", "", "1"}) {
        try {
            grid_to_pixel(*s, QString::fromLatin1(bad), QStringLiteral("5860"));
            ADD_FAILURE() << bad;
        } catch (const RunTimeError& e) {
            EXPECT_EQ(e.number(), err::kTypeMismatch);
        }
    }
}

}  // namespace
}  // namespace vimra
