#pragma once
// The program's date/time text "MMM dd yyyy Hh:mm" ("Jan 01 2000 00:00"): an English month
// abbreviation, two-digit day, four-digit year, hour 00-23 and minute, 17 characters. Dates are
// plain calendar values (proleptic Gregorian, years 100 to 9999); no time zone is ever involved.

#include <QString>
#include <optional>

namespace vimra {

struct CalendarDateTime {
    int year = 0;
    int month = 0;  // 1..12
    int day = 0;    // 1..31
    int hour = 0;   // 0..23
    int minute = 0;
    int second = 0;  // only a date serial can carry seconds; the text never shows them

    friend bool operator==(const CalendarDateTime&, const CalendarDateTime&) = default;
};

inline constexpr int kDateTimeTextLength = 17;
inline constexpr int kFirstYear = 100;
inline constexpr int kLastYear = 9999;

// Whether the fields name a real moment in the calendar's range.
bool is_valid(const CalendarDateTime& dt);

// The standard text. The year is padded to four digits, so the text always has 17 characters;
// seconds are dropped, not rounded. The fields must be valid.
QString format_datetime_text(const CalendarDateTime& dt);

// Reads a date/time text. Besides the standard form it takes what a hand-edited file may hold:
// surrounding blanks, any letter case in the month, a one-digit day or hour and a three-digit
// year. Anything else, or a day the month does not have, gives nullopt.
std::optional<CalendarDateTime> parse_datetime_text(const QString& text);

inline bool is_datetime_text(const QString& text) { return parse_datetime_text(text).has_value(); }

// A date stored as a number: whole days counted from Dec 30 1899, the fraction the time of day
// (for days before that the fraction still counts forward from midnight: -1.25 is Dec 29 1899
// 06:00). Rounded to the nearest second. Outside years 100 to 9999, or not a number: nullopt.
std::optional<CalendarDateTime> datetime_from_serial(double serial);

}  // namespace vimra
