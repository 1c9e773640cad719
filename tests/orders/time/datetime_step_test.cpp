/*
 * Tests the date arithmetic beneath the dialogs on plain texts, without a window. The step tests
 * feed step_datetime a text, a unit, a signed amount and a year window, and check both the error
 * and the text it returns. The calendar tests cover the lower layer, which parses texts, counts
 * exact seconds and reports failure with an empty optional. Several tests set the process-wide TZ
 * variable and call tzset() after each change, because results must not depend on the local zone.
 */
#include "orders/calendar.h"
#include "orders/time/datetime_step.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace vimra {
namespace {

// One step: the starting text, the unit and signed amount, the window that decides about wrapping,
// and the text expected.
struct StepCase {
    const char* from;
    StepUnit unit;
    int amount;
    YearWindow window;
    const char* to;
};

// The wrapped rows show the shift each window applies. The war years move by seven: 1946 becomes
// 1939, 1938 becomes 1945, and 2005 becomes 1998 after one step, still outside the window. The
// default window adds 110 to a year below 1000: 999 gives 1109, 995 gives 1105 and 990 gives 1100.
const StepCase kSteps[] = {
    // Months and years keep the day unless the month is shorter.
    {"Jan 31 1940 00:00", StepUnit::Month, 1, kWarYearsWindow, "Feb 29 1940 00:00"},
    {"Jan 31 1941 00:00", StepUnit::Month, 1, kWarYearsWindow, "Feb 28 1941 00:00"},
    {"Mar 31 1940 07:15", StepUnit::Month, -1, kWarYearsWindow, "Feb 29 1940 07:15"},
    {"Feb 29 1940 12:00", StepUnit::Year, 1, kWarYearsWindow, "Feb 28 1941 12:00"},
    {"Feb 29 1940 12:00", StepUnit::Year, -1, kWarYearsWindow, "Feb 28 1939 12:00"},
    {"Dec 15 1941 10:00", StepUnit::Month, 1, kWarYearsWindow, "Jan 15 1942 10:00"},
    // Exact durations carry into day, month and year.
    {"Jun 10 1942 21:30", StepUnit::Hour, 5, kWarYearsWindow, "Jun 11 1942 02:30"},
    {"Jun 10 1942 00:05", StepUnit::Minute, -10, kWarYearsWindow, "Jun 09 1942 23:55"},
    {"Dec 31 1943 23:59", StepUnit::Minute, 1, kWarYearsWindow, "Jan 01 1944 00:00"},
    {"Feb 27 1944 12:00", StepUnit::Day, 5, kWarYearsWindow, "Mar 03 1944 12:00"},
    // The war years wrap both ways, once per step.
    {"Dec 31 1945 23:59", StepUnit::Minute, 1, kWarYearsWindow, "Jan 01 1939 00:00"},
    {"Jan 01 1939 00:00", StepUnit::Minute, -1, kWarYearsWindow, "Dec 31 1945 23:59"},
    {"Jan 01 1939 00:05", StepUnit::Minute, -10, kWarYearsWindow, "Dec 31 1945 23:55"},
    {"May 08 1945 14:00", StepUnit::Year, 1, kWarYearsWindow, "May 08 1939 14:00"},
    {"Sep 01 1939 04:45", StepUnit::Year, -1, kWarYearsWindow, "Sep 01 1945 04:45"},
    {"Mar 10 2005 08:00", StepUnit::Day, 1, kWarYearsWindow, "Mar 11 1998 08:00"},
    {"Mar 10 2005 08:00", StepUnit::Day, -1, kWarYearsWindow, "Mar 09 2005 08:00"},
    {"Jan 01 2000 00:00", StepUnit::Hour, 1, kWarYearsWindow, "Jan 01 1993 01:00"},
    {"Jan 01 2000 00:00", StepUnit::Hour, -1, kWarYearsWindow, "Dec 31 1999 23:00"},
    // The default dialog never goes below 1000 and has no wrap upwards.
    {"Jan 01 1000 00:00", StepUnit::Minute, -1, kDefaultDateWindow, "Dec 31 1109 23:59"},
    {"Apr 04 1005 10:10", StepUnit::Year, -10, kDefaultDateWindow, "Apr 04 1105 10:10"},
    {"Apr 04 1000 10:10", StepUnit::Year, -10, kDefaultDateWindow, "Apr 04 1100 10:10"},
    {"Jul 07 1990 07:07", StepUnit::Year, 10, kDefaultDateWindow, "Jul 07 2000 07:07"},
    {"Dec 31 9999 23:58", StepUnit::Minute, 1, kDefaultDateWindow, "Dec 31 9999 23:59"},
};

TEST(DateTimeStep, StepsCarryClampAndWrap) {
    for (const StepCase& c : kSteps) {
        const StepResult r = step_datetime(QString::fromLatin1(c.from), c.unit, c.amount, c.window);
        EXPECT_EQ(r.error, StepError::None) << c.from;
        EXPECT_EQ(r.text, QString::fromLatin1(c.to)) << c.from << " step " << c.amount;
        // The layout is fixed: three letters, a two-digit day, a four-digit year and hh:mm, with
        // three spaces, make 17 characters. Days and hours therefore keep their leading zero.
        EXPECT_EQ(r.text.size(), 17);
    }
}

// On failure the text comes back unchanged beside the error, whether the step runs past the
// calendar or the input is not a date.
TEST(DateTimeStep, EndOfCalendarAndNonDatesLeaveTheValue) {
    const QString end = QStringLiteral("Dec 31 9999 23:59");
    // From the last minute of 9999 a step of one in each unit goes past the end, so no unit may
    // wrap or clamp instead.
    for (StepUnit unit : {StepUnit::Minute, StepUnit::Hour, StepUnit::Day, StepUnit::Month, StepUnit::Year}) {
        const StepResult r = step_datetime(end, unit, 1, kDefaultDateWindow);
        EXPECT_EQ(r.error, StepError::PastCalendar);
        EXPECT_EQ(r.text, end);
    }
    // Ten years from 9995 is 10005, which four digits cannot hold.
    EXPECT_EQ(
        step_datetime(QStringLiteral("Jun 05 9995 00:00"), StepUnit::Year, 10, kDefaultDateWindow).error,
        StepError::PastCalendar);
    // Besides the empty text and a plain word, two inputs have the right shape but impossible
    // values: Feb 30, and hour 24, which is not read as midnight of the next day.
    for (const char* text : {"", "tomorrow", "Feb 30 1940 00:00", "Jan 01 1940 24:00"}) {
        const StepResult r = step_datetime(QString::fromLatin1(text), StepUnit::Day, 1, kWarYearsWindow);
        EXPECT_EQ(r.error, StepError::NotADate) << text;
        EXPECT_EQ(r.text, QString::fromLatin1(text));
    }
}

// A time zone with a daylight-saving change in the middle of the stepped range: Berlin's
// clocks jumped from 02:00 to 03:00 on Apr 01 1940. Plain calendar arithmetic must not see it.
class InBerlin : public ::testing::Test {
protected:
    // Remembers whether TZ was set at all, so that TearDown can tell an unset variable from an
    // empty one.
    void SetUp() override {
        const char* tz = std::getenv("TZ");
        had_tz_ = tz != nullptr;
        // A copy is needed, since the setenv call below may invalidate the pointer from getenv.
        if (had_tz_) old_tz_ = tz;
        setenv("TZ", "Europe/Berlin", 1);
        tzset();
    }
    // GoogleTest runs this after a failed test body as well, so the zone does not carry over into
    // later tests.
    void TearDown() override {
        if (had_tz_) setenv("TZ", old_tz_.c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

private:
    bool had_tz_ = false;
    std::string old_tz_;
};

TEST_F(InBerlin, DaylightSavingChangeIsInvisible) {
    // The result lies in the hour that Berlin skipped; local-time arithmetic would move it to
    // another time.
    EXPECT_EQ(step_datetime(QStringLiteral("Apr 01 1940 01:30"), StepUnit::Hour, 1, kWarYearsWindow).text,
              QStringLiteral("Apr 01 1940 02:30"));
    EXPECT_EQ(step_datetime(QStringLiteral("Apr 01 1940 03:10"), StepUnit::Minute, -10, kWarYearsWindow).text,
              QStringLiteral("Apr 01 1940 03:00"));
    EXPECT_EQ(step_datetime(QStringLiteral("Mar 31 1940 02:30"), StepUnit::Day, 1, kWarYearsWindow).text,
              QStringLiteral("Apr 01 1940 02:30"));
    // The clock texts are three hours apart, though only two hours passed in Berlin that night.
    // The difference must follow the texts.
    EXPECT_EQ(text_seconds_between(QStringLiteral("Apr 01 1940 01:00"), QStringLiteral("Apr 01 1940 04:00")),
              3 * 3600);
    EXPECT_EQ(text_plus_minutes(QStringLiteral("Apr 01 1940 01:45"), 30),
              QStringLiteral("Apr 01 1940 02:15"));
}

TEST(Calendar, SecondsAreExactOverLongSpans) {
    const auto a = parse_datetime_text(QStringLiteral("Jan 01 0100 00:00"));
    const auto b = parse_datetime_text(QStringLiteral("Dec 31 9999 23:59"));
    ASSERT_TRUE(a && b);
    // From the start of year 100 to the start of year 10000 there are 3,615,900 days. Times
    // 86,400, less the last 60 seconds, gives this number.
    EXPECT_EQ(seconds_between(*a, *b), 312413759940LL);  // beyond 32 bits, to the second
    EXPECT_EQ(from_seconds_since_epoch(seconds_since_epoch(*b)), *b);
    EXPECT_EQ(seconds_between(*b, *a), -seconds_between(*a, *b));
    // An empty result marks a sum past the end of 9999.
    EXPECT_FALSE(add_seconds(*b, 60));
    EXPECT_FALSE(text_plus_minutes(QStringLiteral("Dec 31 9999 23:59"), 1));
    // The sum would already overflow when these minutes are turned into seconds, so the call has
    // to refuse before it multiplies.
    EXPECT_FALSE(text_plus_minutes(QStringLiteral("Jan 01 1940 00:00"), INT64_MAX / 2));
    // A double far beyond the 64-bit range yields no value rather than an undefined conversion.
    EXPECT_FALSE(whole_minutes(1e300));
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -0.5 gives 0.
    EXPECT_EQ(whole_minutes(2.5), 2);
    EXPECT_EQ(whole_minutes(3.5), 4);
    EXPECT_EQ(whole_minutes(-0.5), 0);
}

// Plain calendar arithmetic: the same in any time zone, across the spring 1940 change of clocks.
TEST(Calendar, TextsMoveByExactSecondsInAnyTimeZone) {
    for (const char* zone : {"UTC", "Europe/Berlin"}) {
        SCOPED_TRACE(zone);
        setenv("TZ", zone, 1);
        tzset();
        EXPECT_EQ(text_plus_seconds(QStringLiteral("Apr 01 1940 01:30"), 3600),
                  QStringLiteral("Apr 01 1940 02:30"));
        // Runs on into 1946: the war-year wrap belongs to step_datetime and does not apply to
        // exact seconds.
        EXPECT_EQ(text_plus_seconds(QStringLiteral("Dec 31 1945 23:59"), 60),
                  QStringLiteral("Jan 01 1946 00:00"));
        EXPECT_EQ(text_plus_seconds(QStringLiteral("Mar 01 1940 00:00"), -86400),
                  QStringLiteral("Feb 29 1940 00:00"));
        EXPECT_EQ(
            text_seconds_between(QStringLiteral("Apr 01 1940 01:00"), QStringLiteral("Apr 01 1940 03:00")),
            7200);
        // The result is signed: second text minus first, so an earlier second text gives a
        // negative number.
        EXPECT_EQ(
            text_seconds_between(QStringLiteral("Jan 02 1940 00:00"), QStringLiteral("Jan 01 1940 00:00")),
            -86400);
    }
    unsetenv("TZ");
    tzset();
    // Four ways to get no result: a sum past the calendar, a text that is not a date, a number of
    // seconds too large to add, and an empty text.
    EXPECT_EQ(text_plus_seconds(QStringLiteral("Dec 31 9999 23:30"), 3600), std::nullopt);
    EXPECT_EQ(text_plus_seconds(QStringLiteral("no date"), 60), std::nullopt);
    EXPECT_EQ(text_plus_seconds(QStringLiteral("Jan 01 1940 00:00"), INT64_MAX), std::nullopt);
    EXPECT_EQ(text_seconds_between(QString(), QStringLiteral("Jan 01 1940 00:00")), std::nullopt);
}

}  // namespace
}  // namespace vimra
