/*
 * Does date arithmetic by turning a calendar date into seconds counted from 0001-01-01 00:00:00,
 * adding or subtracting there, and turning the count back. Month steps work on a month index
 * instead, as months differ in length. The text functions parse their input, call the numeric ones
 * and, for a moved date, format the result. A text that does not parse or a result outside the
 * calendar comes back as an empty optional.
 */
#include "orders/calendar.h"

#include "platform/core/conventions.h"

#include <cmath>

namespace vimra {

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
// Days from 0000-03-01 to 0001-01-01 in the civil-day count below.
constexpr std::int64_t kEpochShift = 306;

// Days since 0000-03-01 of a proleptic Gregorian date (the year starts in March, so the leap
// day is the last day of its year and needs no special case).
std::int64_t days_from_civil(std::int64_t y, int m, int d) {
    y -= m <= 2 ? 1 : 0;
    // Division truncates toward zero, so a negative year is shifted first to round down: year -1
    // gives era -1, not 0.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    // Months count from March as 0, and (153 * month + 2) / 5 is the days before one: 31 for
    // April, 61 for May.
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe;
}

void civil_from_days(std::int64_t z, std::int64_t& y, int& m, int& d) {
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    // Takes out the leap days so that dividing by 365 gives the year; the last term keeps day
    // 146096, the final one of an era, in year 399 instead of 400.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = yoe + era * 400 + (m <= 2 ? 1 : 0);
}

bool is_leap(std::int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int days_in_month(std::int64_t y, int m) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && is_leap(y) ? 29 : kDays[m - 1];
}

bool in_calendar(std::int64_t year) { return year >= 1 && year <= kLastYear; }

}  // namespace

std::int64_t seconds_since_epoch(const CalendarDateTime& dt) {
    const std::int64_t days = days_from_civil(dt.year, dt.month, dt.day) - kEpochShift;
    return days * kSecondsPerDay + dt.hour * 3600 + dt.minute * 60 + dt.second;
}

CalendarDateTime from_seconds_since_epoch(std::int64_t seconds) {
    std::int64_t days = seconds / kSecondsPerDay;
    std::int64_t rest = seconds % kSecondsPerDay;
    // The remainder takes the sign of the count, so times before the epoch borrow a day: -1
    // becomes day -1 at 23:59:59.
    if (rest < 0) {
        rest += kSecondsPerDay;
        --days;
    }
    CalendarDateTime dt;
    std::int64_t year = 0;
    civil_from_days(days + kEpochShift, year, dt.month, dt.day);
    dt.year = static_cast<int>(year);
    dt.hour = static_cast<int>(rest / 3600);
    dt.minute = static_cast<int>(rest / 60 % 60);
    dt.second = static_cast<int>(rest % 60);
    return dt;
}

std::int64_t seconds_between(const CalendarDateTime& from, const CalendarDateTime& to) {
    return seconds_since_epoch(to) - seconds_since_epoch(from);
}

std::optional<CalendarDateTime> add_seconds(const CalendarDateTime& dt, std::int64_t seconds) {
    // Beyond this no start inside the calendar can land inside it again; it also keeps the sum
    // below from overflowing.
    constexpr std::int64_t kSpan = 10000LL * 366 * kSecondsPerDay;
    if (seconds > kSpan || seconds < -kSpan) return std::nullopt;
    const CalendarDateTime result = from_seconds_since_epoch(seconds_since_epoch(dt) + seconds);
    if (!in_calendar(result.year)) return std::nullopt;
    return result;
}

std::optional<CalendarDateTime> add_months(const CalendarDateTime& dt, std::int64_t months) {
    if (months > 12 * 10000LL || months < -12 * 10000LL) return std::nullopt;
    // A single month index makes the carry into another year plain division: 2023-01-31 plus one
    // month is 24277, so year 2023, month 2, and the day is cut to 28.
    const std::int64_t index = std::int64_t{dt.year} * 12 + (dt.month - 1) + months;
    const std::int64_t year = index >= 0 ? index / 12 : (index - 11) / 12;
    if (!in_calendar(year)) return std::nullopt;
    CalendarDateTime result = dt;
    result.year = static_cast<int>(year);
    result.month = static_cast<int>(index - year * 12) + 1;
    result.day = std::min(dt.day, days_in_month(year, result.month));
    return result;
}

std::optional<std::int64_t> whole_minutes(double minutes) {
    // About 10,000 years of minutes; anything beyond leaves the calendar whatever the start.
    constexpr double kLimit = 6e9;
    // Tested before the cast, because converting a NaN or an out-of-range double to an integer is
    // undefined.
    if (!std::isfinite(minutes) || std::fabs(minutes) > kLimit) return std::nullopt;
    return static_cast<std::int64_t>(round_half_even(minutes));
}

std::optional<QString> text_plus_seconds(const QString& text, std::int64_t seconds) {
    const auto dt = parse_datetime_text(text);
    if (!dt) return std::nullopt;
    const auto moved = add_seconds(*dt, seconds);
    // add_seconds accepts years from 1 on, so the lower bound for texts is applied here.
    if (!moved || moved->year < kFirstYear) return std::nullopt;
    return format_datetime_text(*moved);
}

std::optional<QString> text_plus_minutes(const QString& text, std::int64_t minutes) {
    // Guards the multiplication by 60, which could overflow before add_seconds gets to reject the
    // span.
    if (minutes > INT64_MAX / 60 || minutes < INT64_MIN / 60) return std::nullopt;
    return text_plus_seconds(text, minutes * 60);
}

std::optional<std::int64_t> text_seconds_between(const QString& from, const QString& to) {
    const auto a = parse_datetime_text(from);
    const auto b = parse_datetime_text(to);
    if (!a || !b) return std::nullopt;
    return seconds_between(*a, *b);
}

}  // namespace vimra
