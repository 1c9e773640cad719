/*
 * Checks the text form of a date and time in both directions, and the conversion of day serials to
 * calendar fields. The tests are tables of input and expected CalendarDateTime, with SCOPED_TRACE
 * naming the row that fails. Parsing and serial conversion return an optional, so refused input is
 * an empty result and not a special date.
 */
#include "orders/datetime_text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vimra {
namespace {

TEST(DateTimeText, FormatsTheSeventeenCharacterForm) {
    EXPECT_EQ(format_datetime_text({2000, 1, 1, 0, 0}), QStringLiteral("Jan 01 2000 00:00"));
    EXPECT_EQ(format_datetime_text({1945, 12, 31, 23, 59}), QStringLiteral("Dec 31 1945 23:59"));
    // Seconds are dropped, never rounded into the minute; early years keep the width.
    EXPECT_EQ(format_datetime_text({1940, 2, 29, 7, 5, 59}), QStringLiteral("Feb 29 1940 07:05"));
    // The year is padded to four digits, so 999 becomes 0999 and the text stays seventeen
    // characters long.
    EXPECT_EQ(format_datetime_text({999, 12, 31, 23, 59}), QStringLiteral("Dec 31 0999 23:59"));
}

TEST(DateTimeText, ParsesWhatAHandEditedFileMayHold) {
    struct Case {
        const char* text;
        CalendarDateTime expected;
    };
    // Accepted beyond the formatted form are outer spaces, month names in any case, one-digit days
    // and hours, and a three-digit year.
    const Case cases[] = {
        {"Jan 01 2000 00:00", {2000, 1, 1, 0, 0}},     {"  Dec 31 1945 23:59 ", {1945, 12, 31, 23, 59}},
        {"jan 01 1939 00:00", {1939, 1, 1, 0, 0}},     {"FEB 29 1940 12:00", {1940, 2, 29, 12, 0}},
        {"Mar 5 1941 7:30", {1941, 3, 5, 7, 30}},      {"Dec 31 999 23:59", {999, 12, 31, 23, 59}},
        {"Dec 31 9999 23:59", {9999, 12, 31, 23, 59}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto dt = parse_datetime_text(QString::fromLatin1(c.text));
        // ASSERT leaves the test here on a refusal, because the next line dereferences the
        // optional.
        ASSERT_TRUE(dt.has_value());
        EXPECT_EQ(*dt, c.expected);
    }
}

TEST(DateTimeText, RefusesTextsThatAreNoDateAndTime) {
    // Shape and value are both checked: "Jan 01 2000 00:0" fails on its width, "Apr 31 1940 00:00"
    // on the calendar.
    const char* const cases[] = {
        "",
        "hello",
        "Jan 01 2000",
        "Jan 01 2000 00:00:00",
        "Jan 01 2000 24:00",
        "Jan 01 2000 00:60",
        "Feb 29 1941 00:00",  // no leap year
        "Apr 31 1940 00:00",
        "Jan 00 2000 00:00",
        "Jan 01 0099 00:00",
        "Jan 01 10000 00:00",
        "Jan 01 99 00:00",
        "Jan 011 2000 00:00",
        "Jan  01 2000 00:00",
        "Jan-01 2000 00:00",
        "January 01 2000 00:00",
        "Jan 01 2000 00:0",
        "Jan 01 2000 0000",
        "Jan 01 2000 00:00x",
        "Jan 01 2000 \xd9\xa0\xd9\xa0:00",  // digits of another script are no digits here
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        // The last row holds UTF-8 bytes, which a Latin-1 conversion would turn into other
        // characters than the digits meant.
        EXPECT_FALSE(is_datetime_text(QString::fromUtf8(text)));
    }
}

TEST(DateTimeText, ReadsDateSerials) {
    struct Case {
        double serial;
        CalendarDateTime expected;
    };
    // The whole part counts days from 30 December 1899 and the fraction is the time of day:
    // 36526.75 is 1 January 2000 plus 0.75 of 24 hours, so 18:00. For -1.25 the day is 29 December
    // and 0.25 gives 06:00.
    const Case cases[] = {
        {0.0, {1899, 12, 30, 0, 0}},
        {36526.0, {2000, 1, 1, 0, 0}},
        {36526.75, {2000, 1, 1, 18, 0}},
        {-1.25, {1899, 12, 29, 6, 0}},          // the fraction counts forward from midnight
        {36526.999999999, {2000, 1, 2, 0, 0}},  // rounds up into the next day
        {2958465.0, {9999, 12, 31, 0, 0}},
        {-657434.0, {100, 1, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.serial);
        const auto dt = datetime_from_serial(c.serial);
        ASSERT_TRUE(dt.has_value());
        EXPECT_EQ(*dt, c.expected);
    }
    // The first two lie one day beyond the limits accepted above. The others do not fit an integer
    // day count, so they have to be refused before any such conversion.
    for (double bad : {2958466.0, -657435.0, 1e300, -1e300, std::nan(""), HUGE_VAL}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(datetime_from_serial(bad).has_value());
    }
}

}  // namespace
}  // namespace vimra
