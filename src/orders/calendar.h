#pragma once
// Calendar arithmetic on plain dates and times (proleptic Gregorian, no time zone, no daylight
// saving): minutes, hours and days are exact durations, months and years change their field and
// clamp the day to the end of the month. Everything counts in 64-bit whole seconds, so no sum or
// difference inside the calendar's range can wrap.

#include "orders/datetime_text.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace vimra {

// Seconds from Jan 01 0001 00:00 (proleptic) to `dt`; the fields need not be inside the text's
// year range, which lets a step pass through a year such as 999 before it is wrapped.
std::int64_t seconds_since_epoch(const CalendarDateTime& dt);

// The moment `seconds` after Jan 01 0001 00:00, without a range check.
CalendarDateTime from_seconds_since_epoch(std::int64_t seconds);

// Whole seconds from `from` to `to`, negative when `to` is earlier.
std::int64_t seconds_between(const CalendarDateTime& from, const CalendarDateTime& to);

// `dt` moved by exact seconds. nullopt when the result lies after Dec 31 9999 23:59:59 or
// before year 1.
std::optional<CalendarDateTime> add_seconds(const CalendarDateTime& dt, std::int64_t seconds);

// `dt` moved by whole months (negative: back); the day becomes the last day of the resulting
// month when that month is shorter. nullopt outside years 1 to 9999.
std::optional<CalendarDateTime> add_months(const CalendarDateTime& dt, std::int64_t months);

// Whole minutes from a fractional count: the nearest whole number, a half to the even neighbour.
// nullopt for a count that is no number or too large for any date.
std::optional<std::int64_t> whole_minutes(double minutes);

// The date/time text moved by exact seconds (a waypoint's later dates when it moves); nullopt
// when the text is no date or the result lies outside the years a date/time text can hold.
std::optional<QString> text_plus_seconds(const QString& text, std::int64_t seconds);

// The same by whole minutes, as the derived dates of the waypoint dialog and the
// recalculations are.
std::optional<QString> text_plus_minutes(const QString& text, std::int64_t minutes);

// Whole seconds between two date/time texts, negative when `to` is earlier; nullopt when either
// is no date. The one difference of dates every part of the orders uses.
std::optional<std::int64_t> text_seconds_between(const QString& from, const QString& to);

}  // namespace vimra
