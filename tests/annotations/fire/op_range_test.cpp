/*
 * Checks how the text of a spotting range becomes metres, a stored whole number or a refusal, and
 * how wide its circle is drawn.
 */
#include "annotations/fire/op_range.h"

#include <gtest/gtest.h>

namespace vimra {
namespace {

// The exact metres are kept beside the rounded value: 1501.5 stays 1501.5 but is stored as 1502.
// Text after the number is ignored, and "-0" is a valid zero.
TEST(OpRangeTest, TheNumberTheTextStartsWithRoundedHalvesToEven) {
    const struct {
        const char* text;
        double metres;
        int stored;
    } cases[] = {
        {"1500", 1500, 1500}, {"1500.5", 1500.5, 1500}, {"1501.5", 1501.5, 1502}, {"", 0, 0},   {"abc", 0, 0},
        {"800m", 800, 800},   {" 12 ", 12, 12},         {"32767", 32767, 32767},  {"-0", 0, 0},
    };
    for (const auto& c : cases) {
        const OpRange r = parse_op_range(QString::fromLatin1(c.text));
        ASSERT_TRUE(r.accepted()) << c.text;
        EXPECT_DOUBLE_EQ(r.metres, c.metres) << c.text;
        EXPECT_EQ(r.stored, c.stored) << c.text;
    }
}

// 32767 is the largest accepted value, so 32768 fails by one. "1e9" is read with its exponent, not
// as 1.
TEST(OpRangeTest, NegativeAndOversizedRangesAreRefused) {
    for (const char* text : {"-500", "-0.6", "32768", "1e9"}) {
        const OpRange r = parse_op_range(QString::fromLatin1(text));
        EXPECT_FALSE(r.accepted()) << text;
    }
    EXPECT_EQ(parse_op_range(QStringLiteral("-500")).refusal,
              QStringLiteral("The spotting range cannot be negative. Please enter a range in meters."));
    EXPECT_EQ(parse_op_range(QStringLiteral("32768")).refusal,
              QStringLiteral("The spotting range must not exceed 32767 meters."));
}

// Twice the range in kilometres times pixels per kilometre: 2 * 1.5 * 50 = 150.
TEST(OpRangeTest, CircleIsTwiceTheRangeAtTheMapScale) {
    EXPECT_DOUBLE_EQ(op_circle_diameter(1500, 50), 150);
    EXPECT_DOUBLE_EQ(op_circle_diameter(1500, 100), 300);
    EXPECT_DOUBLE_EQ(op_circle_diameter(1500, 25), 75);
    EXPECT_DOUBLE_EQ(op_circle_diameter(1500.5, 50), 150.05);
}

}  // namespace
}  // namespace vimra
