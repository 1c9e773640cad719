// The orders dialog's rules without a window: the end-coordinate test, speed texts, and the path
// edits.

#include "model/state.h"
#include "orders/dialog/orders_rules.h"
#include "orders/end_coordinate.h"
#include "orders/dialog/path_edit.h"

#include <gtest/gtest.h>


namespace vimra {
namespace {

// Calls the dialog's rules directly on values and bare Unit records, with no window or main
// application. The first tests cover reading coordinates, speeds and colours from text or tagged
// values; the later ones edit a path whose nodes count from 1 and whose points, speeds and dates
// lie in parallel arrays. These arrays have to stay in step, so the path tests look at more than
// one of them after an edit.
TEST(OrdersRules, EndCoordinates) {
    const struct {
        const char* text;
        bool accepted;
    } cases[] = {
        {"12.34 - 56.78", true}, {"1234 - 5678", true}, {"XXXX - YYYY", false}, {"", false},
        {"AB.34 - 56.78", true},  // characters 4-5 read as a number
        {"12.34 - ", false},     {"12", true},          {"-1.5 - 2.5", true},   {"12.34 - 5.x8", true},
        {"12.34 - xx.x", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(end_coord_accepted(QString::fromLatin1(c.text)), c.accepted) << c.text;
    // Blanks around the number, a sign, and a missing digit on one side of the point are all
    // accepted.
    for (const char* n : {"1", " 12 ", "+3.", "-.5", "0.25"})
        EXPECT_TRUE(reads_as_number(QString::fromLatin1(n))) << n;
    // A point without digits, a second point, an exponent or a blank inside the number is refused,
    // and so is empty text.
    for (const char* n : {"", " ", ".", "1.2.3", "1e5", "1 2", "x"})
        EXPECT_FALSE(reads_as_number(QString::fromLatin1(n))) << n;
}

TEST(OrdersRules, SpeedsAreShownAndStoredWithAPoint) {
    EXPECT_EQ(speed_text_0_0(speed_number(TaggedValue::of_text(QStringLiteral("2.50")))),
              QStringLiteral("2.5"));
    EXPECT_EQ(speed_text_0_0(speed_number(TaggedValue::of_single(3.0f))), QStringLiteral("3.0"));
    // Rounding -0.01 to one decimal gives zero, and it must not be shown as "-0.0".
    EXPECT_EQ(speed_text_0_0(-0.01), QStringLiteral("0.0"));
    EXPECT_FALSE(has_speed(TaggedValue::of_text(QString())));
    EXPECT_EQ(colour_value(TaggedValue{}), 0);
    EXPECT_EQ(colour_value(TaggedValue::of_int(0x3366FF)), 0x3366FF);
}

TEST(PathEdit, DeletingANodeMovesTheLaterOnesDown) {
    Unit u;
    u.wpt_count = 4;
    for (int k = 1; k <= 4; ++k) {
        // Each node carries its own number in its values, so after a deletion the contents of a
        // slot tell which node moved there.
        u.wpt_points[static_cast<std::size_t>(k)] = MapPoint{k, 10 * k};
        u.wpt_speed[static_cast<std::size_t>(k)] = TaggedValue::of_int(k);
    }
    delete_node(u, 2);
    EXPECT_EQ(u.wpt_count, 3);
    EXPECT_EQ(u.wpt_points[2], (MapPoint{3, 30}));
    EXPECT_EQ(u.wpt_speed[3], TaggedValue::of_int(4));
    // Node 3 is now the last, so nothing has to move down and only the count changes.
    delete_node(u, 3);
    EXPECT_EQ(u.wpt_count, 2);
    u.wpt_count = 99;  // a damaged record: nothing beyond the array is touched
    // The count of 99 is capped at the 20 nodes the arrays can hold.
    EXPECT_EQ(path_nodes_in_use(u), 20);
}

TEST(PathEdit, PathLengthsAddRoundedLegs) {
    State s;
    Unit u;
    u.wpt_count = 3;
    u.wpt_points[1] = MapPoint{0, 0};
    u.wpt_points[2] = MapPoint{50, 0};
    u.wpt_points[3] = MapPoint{50, 50};
    // At the default scale 50 pixels measure 100, so two legs give 200. The direct line from node
    // 1 to node 3 is the diagonal, 141.4, rounded to 141.
    EXPECT_EQ(committed_path_length(s, u), 200);
    EXPECT_EQ(node_leg(s, u, 1, 3), 141);
    // Past 327.67 km the sum is still right.
    u.wpt_points[3] = MapPoint{50, 20000};
    // The second leg is 20000 pixels, or 40000; the sum of 40100 would not fit a signed 16-bit
    // number.
    EXPECT_EQ(committed_path_length(s, u), 100 + 40000);
}

TEST(PathEdit, LaterDatesMoveTogetherOrNotAtAll) {
    Unit u;
    u.wpt_count = 4;
    u.wpt_datetime[2] = TaggedValue::of_text(QStringLiteral("Jan 01 1940 08:00"));
    u.wpt_datetime[3] = TaggedValue::of_text(QStringLiteral("Jan 01 1940 09:00"));
    u.wpt_datetime[4] = TaggedValue::of_text(QStringLiteral("Dec 31 9999 23:45"));
    const Unit before = u;
    // Moving by 1800 seconds would take node 4 from 23:45 past the end of year 9999. Node 3 could
    // have moved, but it must stay as well.
    EXPECT_FALSE(shift_later_dates(u, 2, 1800));
    EXPECT_EQ(u, before);
    u.wpt_datetime[4] = TaggedValue{};
    EXPECT_TRUE(shift_later_dates(u, 2, 1800));
    // Node 2 is where the shift starts from and keeps its date; only the nodes after it move.
    EXPECT_EQ(u.wpt_datetime[2], before.wpt_datetime[2]);
    EXPECT_EQ(u.wpt_datetime[3], TaggedValue::of_text(QStringLiteral("Jan 01 1940 09:30")));
    EXPECT_TRUE(u.wpt_datetime[4].is_empty());
}

}  // namespace
}  // namespace vimra
