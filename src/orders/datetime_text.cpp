/*
 * Converts between calendar fields, the date/time text and numeric date serials. The parser walks
 * the trimmed text with a single position that its two helpers advance, and a failed step ends the
 * whole read. Parser and serial conversion both put their result through is_valid before returning
 * it, while the formatter range-checks the month alone.
 */
#include "orders/datetime_text.h"

#include <QDate>
#include <array>
#include <cmath>

namespace vimra {

namespace {

constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Day number of Dec 30 1899, the origin of date serials.
const qint64 kSerialOrigin = QDate(1899, 12, 30).toJulianDay();

QString two_digits(int v) { return QStringLiteral("%1").arg(v, 2, 10, QChar(u'0')); }

// Reads min..max ASCII digits at pos; advances pos. -1 when there are too few or too many.
int read_digits(const QString& s, qsizetype& pos, int min, int max) {
    int value = 0;
    int count = 0;
    while (pos < s.size() && s[pos] >= u'0' && s[pos] <= u'9') {
        // Tested before the digit is added, so value never holds more than max digits: with max 2,
        // "123" fails at its third digit.
        if (++count > max) return -1;
        value = value * 10 + (s[pos].unicode() - u'0');
        ++pos;
    }
    return count >= min ? value : -1;
}

bool expect(const QString& s, qsizetype& pos, QChar c) {
    // On a mismatch pos stays where it was.
    if (pos >= s.size() || s[pos] != c) return false;
    ++pos;
    return true;
}

}  // namespace

bool is_valid(const CalendarDateTime& dt) {
    return dt.year >= kFirstYear && dt.year <= kLastYear && QDate::isValid(dt.year, dt.month, dt.day) &&
           dt.hour >= 0 && dt.hour <= 23 && dt.minute >= 0 && dt.minute <= 59 && dt.second >= 0 &&
           dt.second <= 59;
}

QString format_datetime_text(const CalendarDateTime& dt) {
    // A month outside 1 to 12 prints as Jan, which keeps the index within the 12 names.
    const int m = (dt.month >= 1 && dt.month <= 12) ? dt.month : 1;
    return QString::fromLatin1(kMonths[static_cast<std::size_t>(m - 1)]) + u' ' + two_digits(dt.day) + u' ' +
           QStringLiteral("%1").arg(dt.year, 4, 10, QChar(u'0')) + u' ' + two_digits(dt.hour) + u':' +
           two_digits(dt.minute);
}

std::optional<CalendarDateTime> parse_datetime_text(const QString& text) {
    const QString s = text.trimmed();
    if (s.size() < 3) return std::nullopt;
    CalendarDateTime dt;
    // first(3) needs at least three characters, which the size check above guarantees.
    const QStringView month = QStringView(s).first(3);
    for (std::size_t i = 0; i < kMonths.size(); ++i)
        if (month.compare(QLatin1String(kMonths[i]), Qt::CaseInsensitive) == 0)
            dt.month = static_cast<int>(i) + 1;
    if (dt.month == 0) return std::nullopt;

    qsizetype pos = 3;
    if (!expect(s, pos, u' ') || (dt.day = read_digits(s, pos, 1, 2)) < 0) return std::nullopt;
    if (!expect(s, pos, u' ') || (dt.year = read_digits(s, pos, 3, 4)) < 0) return std::nullopt;
    if (!expect(s, pos, u' ') || (dt.hour = read_digits(s, pos, 1, 2)) < 0) return std::nullopt;
    if (!expect(s, pos, u':') || (dt.minute = read_digits(s, pos, 2, 2)) < 0) return std::nullopt;
    // Trailing text is refused here, and so is a day such as Feb 30, which read_digits accepts as
    // two digits.
    if (pos != s.size() || !is_valid(dt)) return std::nullopt;
    return dt;
}

std::optional<CalendarDateTime> datetime_from_serial(double serial) {
    // Beyond this the calendar range is left long before precision matters.
    if (!std::isfinite(serial) || std::fabs(serial) > 1e7) return std::nullopt;
    // Serial 36526.75 splits into day 36526, which is Jan 1 2000, and 0.75 * 86400 = 64800
    // seconds, which is 18:00.
    const double whole_days = std::trunc(serial);
    const double fraction = std::fabs(serial - whole_days);
    qint64 days = static_cast<qint64>(whole_days);
    qint64 seconds = static_cast<qint64>(std::nearbyint(fraction * 86400.0));
    if (seconds >= 86400) {  // a fraction that rounds up to the next midnight
        // Without this carry the hour would come out as 24, which is_valid refuses.
        seconds -= 86400;
        ++days;
    }
    const QDate date = QDate::fromJulianDay(kSerialOrigin + days);
    CalendarDateTime dt{date.year(),
                        date.month(),
                        date.day(),
                        static_cast<int>(seconds / 3600),
                        static_cast<int>(seconds / 60 % 60),
                        static_cast<int>(seconds % 60)};
    if (!date.isValid() || !is_valid(dt)) return std::nullopt;
    return dt;
}

}  // namespace vimra
