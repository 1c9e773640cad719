/*
 * Checks how typed eastings and northings become a four-digit coordinate and a map position, or a
 * refusal with its text. Each test works on a State whose grid extent is computed first, since
 * both the map limits and the position depend on it. The entry check looks at the untouched hint
 * value, then the length, then the digits and last the map limits, and the table pins that order.
 * Separate tests cover the filling up to four digits, eastings that run past 99 and the zoom
 * levels.
 */
#include "annotations/fire/grid_entry.h"

#include "model/state.h"

#include <gtest/gtest.h>

#include <memory>

namespace vimra {
namespace {

// These texts are compared in full, so a change of wording or line break in the check has to be
// repeated here.
const QString kSelectHint = QStringLiteral("You must either enter a valid coordinate, or select\none by "
                                           "pressing the 'select coord. from map' button");
const QString kTwoDigits = QStringLiteral("Please enter at least two digits in each field.");
const QString kOnlyDigits = QStringLiteral("Please enter only digits in each field.");
const QString kBoundaries = QStringLiteral("Please enter a coordinate within the map boundries.");

// The sample sheet at level 2: eastings 30 to 82, northings 73 down, 40 grid rows.
struct GridEntryTest : ::testing::Test {
    std::unique_ptr<State> s = std::make_unique<State>();
    void SetUp() override { compute_grid_extent(*s, 2650, 2030); }
};

TEST_F(GridEntryTest, EveryStepOfTheCheckInItsOrder) {
    struct Case {
        const char* east;
        const char* north;
        const QString* refusal;  // nullptr: accepted
        // True only for entries off the map. The other refusals leave the boxes alone.
        bool reset;
        const char* east4;
        const char* north4;
        // -1 marks a case whose position is not compared.
        int x, y;
    };
    // The limits go by whole grid squares, with one square allowed beyond the outer lines: 29 and
    // 83 pass, 28 and 84 do not. At 50 pixels per square, 4892 lies 0.92 * 50 = 46 pixels right of
    // 4800, hence 954 and 1000.
    const Case cases[] = {
        {"0000", "0000", &kSelectHint, false, "", "", 0, 0},
        {"0000", "5860", &kBoundaries, true, "", "", 0, 0},  // only both at "0000" is the hint
        {"5", "5860", &kTwoDigits, false, "", "", 0, 0},
        {"4892", "", &kTwoDigits, false, "", "", 0, 0},
        {"5", "5.3", &kTwoDigits, false, "", "", 0, 0},  // the length is checked before the digits
        {"5.3", "5860", &kOnlyDigits, false, "", "", 0, 0},
        {"4892", "-12", &kOnlyDigits, false, "", "", 0, 0},
        {"48 2", "5860", &kOnlyDigits, false, "", "", 0, 0},
        {"48922", "5860", &kOnlyDigits, false, "", "", 0, 0},
        {"48", "58", nullptr, false, "4800", "5800", 954, 830},
        {"4892", "5860", nullptr, false, "4892", "5860", 1000, 800},
        {"4892", "7400", nullptr, false, "4892", "7400", 1000, 30},  // the partial row above the first line
        {"4892", "3300", nullptr, false, "4892", "3300", 1000, 2080},
        {"4892", "3299", &kBoundaries, true, "", "", 0, 0},
        {"4892", "7500", &kBoundaries, true, "", "", 0, 0},
        {"2900", "5860", nullptr, false, "2900", "5860", 4, 800},
        {"2899", "5860", &kBoundaries, true, "", "", 0, 0},
        {"8300", "5860", nullptr, false, "8300", "5860", 2704, 800},
        {"8400", "5860", &kBoundaries, true, "", "", 0, 0},
        {"53", "55", nullptr, false, "5300", "5500", -1, -1},
        {"05", "55", &kBoundaries, true, "", "", 0, 0},
        {"531", "053", &kBoundaries, true, "", "", 0, 0},
        {"5312", "5587", nullptr, false, "5312", "5587", -1, -1},
    };
    for (const Case& c : cases) {
        const QString east = QString::fromLatin1(c.east);
        const QString north = QString::fromLatin1(c.north);
        const GridEntry r = check_fire_grid_entry(*s, east, north);
        SCOPED_TRACE(std::string(c.east) + " / " + c.north);
        if (c.refusal) {
            EXPECT_EQ(r.refusal, *c.refusal);
            EXPECT_EQ(r.reset_boxes, c.reset);
            // A refused entry is judged by its text and reset flag alone.
            continue;
        }
        ASSERT_TRUE(r.accepted()) << r.refusal.toStdString();
        EXPECT_EQ(r.east, QString::fromLatin1(c.east4));
        EXPECT_EQ(r.north, QString::fromLatin1(c.north4));
        if (c.x >= 0) {
            EXPECT_EQ(r.position.x, c.x);
            EXPECT_EQ(r.position.y, c.y);
        }
    }
}

// The first two digits name the grid square, so zeros go on the right: "053" means square 05 and
// becomes 0530, not 0053.
TEST_F(GridEntryTest, CompletionAppendsZerosUpToFourDigits) {
    const char* cases[][2] = {
        {"53", "5300"}, {"05", "0500"}, {"531", "5310"}, {"053", "0530"}, {"5312", "5312"}};
    for (const auto& c : cases)
        EXPECT_EQ(complete_to_four(QString::fromLatin1(c[0])), QString::fromLatin1(c[1]));
}

// Past 99 the last easting, 5, is smaller than the first, 30, so a plain range comparison would
// refuse the whole map. The spare square on each side still counts, which makes 29 and 6 valid but
// 28 and 7 not.
TEST_F(GridEntryTest, EastingsPassing99InsideTheMap) {
    compute_grid_extent(*s, 76 * 50, 2030);  // eastings 30 .. 99, 00 .. 05
    ASSERT_EQ(s->east_last, 5);
    const struct {
        int e;
        bool on;
    } cases[] = {{29, true}, {28, false}, {99, true}, {0, true}, {6, true}, {7, false}, {20, false}};
    for (const auto& c : cases) EXPECT_EQ(grid_square_on_map(*s, c.e, 60), c.on) << c.e;
}

TEST_F(GridEntryTest, PositionFollowsTheZoomLevel) {
    s->zoom_level = 3;
    // Set by hand together with the level, because no zoom step runs here to keep the two in line.
    s->pixperkm = 100;
    GridEntry r = check_fire_grid_entry(*s, QStringLiteral("4892"), QStringLiteral("5860"));
    EXPECT_EQ(r.position.x, 2000);
    EXPECT_EQ(r.position.y, 1599);  // 770 base pixels doubled, then 59 of the first line
    s->zoom_level = 1;
    s->pixperkm = 25;
    r = check_fire_grid_entry(*s, QStringLiteral("4892"), QStringLiteral("5860"));
    EXPECT_EQ(r.position.x, 500);
    // At level 1 the 770 base pixels halve to 385, and the first line adds 15.
    EXPECT_EQ(r.position.y, 400);
}

}  // namespace
}  // namespace vimra
