// The head of an arrow and the conversion of a drawn arrow to the base scale of its record.

#include "annotations/lines/arrowhead.h"
#include "model/colors.h"

#include <gtest/gtest.h>

namespace vimra {
namespace {

TEST(Arrowhead, StrokeEndsFollowTheProgramsRule) {
    struct Case {
        double x1, y1, x2, y2;
        int width;
        int direction;
        QPointF barb1, barb2;
    };
    const Case cases[] = {
        {100, 100, 200, 100, 5, 0, {187.01, 92.49}, {187.01, 107.50}},
        {100, 100, 160, 40, 5, 45, {145.51, 43.87}, {156.11, 54.49}},
        {100, 100, 130, 140, 1, 307, {128.69, 129.08}, {119.89, 135.67}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x2 << "," << c.y2);
        EXPECT_EQ(arrow_direction(c.x1, c.y1, c.x2, c.y2), c.direction);
        const ArrowHead h = arrowhead(c.x1, c.y1, c.x2, c.y2, c.width);
        EXPECT_NEAR(h.barb1.x(), c.barb1.x(), 0.01);
        EXPECT_NEAR(h.barb1.y(), c.barb1.y(), 0.01);
        EXPECT_NEAR(h.barb2.x(), c.barb2.x(), 0.01);
        EXPECT_NEAR(h.barb2.y(), c.barb2.y(), 0.01);
    }
}

TEST(Arrowhead, AxisShaftsAndAZeroLengthShaftTakeFixedDirections) {
    struct Case {
        double x2, y2;
        int direction;
    };
    const Case cases[] = {
        {200, 100, 0}, {0, 100, 180},  // horizontal, whatever the angle from the vertical says
        {100, 0, 90},  {100, 200, 270}, {100, 100, 270},  // zero length: the strokes hang above the tip
    };
    for (const Case& c : cases)
        EXPECT_EQ(arrow_direction(100, 100, c.x2, c.y2), c.direction) << c.x2 << "," << c.y2;
    const ArrowHead h = arrowhead(100, 100, 100, 100, 5);  // a = 270: both strokes above the tip
    EXPECT_LT(h.barb1.y(), 100);
    EXPECT_LT(h.barb2.y(), 100);
}

TEST(ArrowRecord, TheRecordIsAtBaseScale) {
    struct Case {
        int pixperkm;
        int width;
        std::int16_t stored_width;
    };
    for (const Case& c :
         {Case{100, 5, 2}, Case{50, 5, 5}, Case{25, 5, 10}, Case{100, 1, 0}, Case{25, 50, 100}})
        EXPECT_EQ(to_base_width(c.width, c.pixperkm), c.stored_width) << c.pixperkm << " " << c.width;

    const ArrowHead head = arrowhead(100, 100, 200, 100, 5);
    const Arrow a = arrow_record(kSysWindowText, 5, {100, 100}, {200, 100}, head, 50);
    EXPECT_EQ(a, (Arrow{kSysWindowText, 5, 100, 100, 200, 100, 187, 92, 187, 107}));
    // Drawn at level 3 the same arrow is half as large in the record; 2.5 goes to the even 2.
    const Arrow z3 = arrow_record(kSysWindowText, 5, {200, 200}, {401, 200}, head, 100);
    EXPECT_EQ(z3.width, 2);
    EXPECT_EQ(z3.tail_x, 100);
    EXPECT_EQ(z3.tip_x, 200);  // 200.5 to even
}

}  // namespace
}  // namespace vimra
