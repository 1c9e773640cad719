/*
 * Checks the arithmetic between leg length, duration and speed, the limits of the speed buttons,
 * and the texts that speeds are shown and stored as. Lengths are in metres and durations in
 * seconds going in, speeds are in km/h, and a result that cannot exist comes back as an empty
 * optional. The text functions must give a decimal point under any C locale.
 */
#include "orders/time/speed_text.h"
#include "orders/time/waypoint_timing.h"

#include <gtest/gtest.h>

#include <clocale>

namespace vimra {
namespace {

TEST(WaypointTiming, SpeedFromLegAndBack) {
    EXPECT_EQ(format_0_0(*speed_from_leg(2500, 3600)), QStringLiteral("2.5"));
    EXPECT_EQ(standard_speed_text(*speed_from_leg(2500, 3600)), QStringLiteral("2.50"));
    // A leg of no length still has a speed, 0, as long as it takes some time.
    EXPECT_FLOAT_EQ(*speed_from_leg(0, 600), 0.0f);
    // A leg that takes no time, or less, has no speed; nothing is divided by zero.
    EXPECT_FALSE(speed_from_leg(2500, 0));
    EXPECT_FALSE(speed_from_leg(2500, -60));

    EXPECT_DOUBLE_EQ(std::round(*leg_minutes(2500, 5.0f) * 1e6) / 1e6, 30.0);
    // 1 km at 0.1 km/h takes 10 hours. The tolerance is needed because 0.1f is not exactly 0.1.
    EXPECT_NEAR(*leg_minutes(1000, 0.1f), 600.0, 1e-3);
    EXPECT_DOUBLE_EQ(*leg_minutes(0, 12.0f), 0.0);
    EXPECT_FALSE(leg_minutes(2500, 0.0f));
    // 0.1 still gives a duration but 0.09 does not, so speeds below the smallest button step count
    // as no speed.
    EXPECT_FALSE(leg_minutes(2500, 0.09f));
}

// Results are held between 0 and 100: 99.5 + 1.0 stops at 100, and 0.5 - 1.0 stops at 0 instead of
// going negative.
TEST(WaypointTiming, SpeedButtonsStopAtTheirLimits) {
    struct Case {
        float from;
        double delta;
        float to;
    } const cases[] = {
        {99.5f, 1.0, 100.0f}, {100.0f, 0.1, 100.0f}, {0.0f, 0.1, 0.1f}, {0.2f, -0.1, 0.1f},
        {0.1f, -0.1, 0.0f},   {0.5f, -1.0, 0.0f},    {2.5f, 1.0, 3.5f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(stepped_speed(c.from, c.delta), c.to) << c.from << " " << c.delta;
}

TEST(SpeedText, PointWhateverTheLocale) {
    // A locale with a decimal comma, where one is installed; the texts must not follow it.
    const char* before = std::setlocale(LC_ALL, nullptr);
    // Copied at once, because the next setlocale call may overwrite the text that the pointer
    // refers to.
    const std::string saved = before ? before : "C";
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    EXPECT_EQ(format_0_0(2.45), QStringLiteral("2.5"));  // 2.45 is stored just above
    // A value that rounds to zero loses its minus sign.
    EXPECT_EQ(format_0_0(-0.04), QStringLiteral("0.0"));
    EXPECT_EQ(standard_speed_text(3.0f), QStringLiteral("3.00"));
    EXPECT_EQ(waypoint_speed_value(TaggedValue::of_text(QStringLiteral("2.50"))), 2.5);
    EXPECT_EQ(waypoint_speed_value(TaggedValue::of_single(3.0f)), 3.0);
    EXPECT_FALSE(waypoint_speed_value(TaggedValue::of_text(QString())));
    EXPECT_FALSE(waypoint_speed_value(TaggedValue::empty()));
    EXPECT_EQ(speed_shown(TaggedValue::of_single(3.0f)), QStringLiteral("3.0"));
    // A stored text is shown unchanged with both decimals, while a stored single is formatted with
    // one.
    EXPECT_EQ(speed_shown(TaggedValue::of_text(QStringLiteral("2.50"))), QStringLiteral("2.50"));
    // The checks above are all EXPECT, so a failure still reaches this line and later tests get
    // their locale back.
    std::setlocale(LC_ALL, saved.c_str());
}

}  // namespace
}  // namespace vimra
