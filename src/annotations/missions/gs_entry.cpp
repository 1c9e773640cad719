/*
 * Checks the texts of a general-support entry and converts them into a mission record.
 * check_gs_entry has to accept an entry before gs_mission_of is given it, since the conversion
 * replaces an unreadable number by 0 instead of reporting it. Both use the same parsing helpers,
 * so what was checked is what gets stored.
 */
#include "annotations/missions/gs_entry.h"

#include "platform/core/conventions.h"

#include <QRegularExpression>
#include <cmath>

namespace vimra {
namespace {

constexpr double kMax16 = 32767;

const QString kNoCoordinate = QStringLiteral("You must either enter a valid coordinate, or select\none by "
                                             "pressing the 'select coord. from map' button");

// Both halves must be "0000": "0000" with "1234" is a real place on the edge of the grid and
// passes.
bool no_coordinate(const GsEntry& e) {
    return e.east == QLatin1String("0000") && e.north == QLatin1String("0000");
}

// A whole-number text rounded half to even, when it lies within 0 .. 32767.
std::optional<std::int16_t> count_of(const QString& text) {
    const std::optional<double> v = whole_number_text(text);
    if (!v) return std::nullopt;
    // Rounding precedes the range test: "12.5" gives 12 and "13.5" gives 14, while "32767.5"
    // becomes 32768 and is refused.
    const double r = round_half_even(*v);
    if (r < 0 || r > kMax16) return std::nullopt;
    return static_cast<std::int16_t>(r);
}

const QString kLineTooLong = QStringLiteral("The line length must be at most 32767 meters.");

// The number the length text starts with, rounded; nullopt when the line it gives is longer than
// the 16-bit field holds (a negative length draws the same line as its positive).
std::optional<std::int16_t> line_length_of(const QString& text) {
    const double r = round_half_even(numeric_value(text));
    if (!(std::abs(r) <= kMax16)) return std::nullopt;  // NaN fails too
    return static_cast<std::int16_t>(r);
}

bool line_without_length(const GsEntry& e) {
    return e.chosen_pattern == kLinePattern && e.length.trimmed().isEmpty();
}

// Other patterns ignore the length, so an oversized text left in its box does not block them.
bool line_too_long(const GsEntry& e) { return e.chosen_pattern == kLinePattern && !line_length_of(e.length); }

bool rate_refused(const QString& rate) {
    const std::optional<double> v = whole_number_text(rate);
    // The limits apply before rounding: "6.4" is refused although it would round to 6, and "1.5"
    // passes and is stored as 2.
    return !v || *v < 1 || *v > 6;
}

}  // namespace

std::optional<double> whole_number_text(const QString& text) {
    // Despite the name, decimals are accepted: "12", "+3", "12." and ".5" match, with spaces
    // around them allowed. Empty text, "1e3" and "12a" do not.
    static const QRegularExpression number(QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)\\s*$"));
    if (!number.match(text).hasMatch()) return std::nullopt;
    const double v = numeric_value(text);
    // A very long run of digits matches the pattern but can exceed what a double holds.
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

// Returns the first failure only, or nullopt when the entry can be stored. The empty length is
// tested before the oversized one, so that it gets its own message.
std::optional<GsRefusal> check_gs_entry(const GsEntry& e) {
    if (no_coordinate(e)) return GsRefusal{kNoCoordinate, false};
    if (e.chosen_pattern == kNothingChosen) return GsRefusal{QStringLiteral("You must select a pattern.")};
    if (e.chosen_pattern == kLinePattern && e.chosen_direction == kNothingChosen)
        return GsRefusal{QStringLiteral("You must select a line direction.")};
    if (line_without_length(e)) return GsRefusal{QStringLiteral("You must set a line length.")};
    if (line_too_long(e)) return GsRefusal{kLineTooLong};
    if (rate_refused(e.rate)) return GsRefusal{QStringLiteral("Rate must be a value from 1 to 6.")};
    if (!count_of(e.shells))
        return GsRefusal{QStringLiteral("Please enter total number of shells in this barrage.")};
    return std::nullopt;
}

GsMission gs_mission_of(const GsEntry& e, const QString& east4, const QString& north4) {
    GsMission m;
    m.east = east4;
    m.north = north4;
    m.battery = e.battery;
    // A length that does not fit becomes 0, which after a passed check can happen only for
    // patterns without a line.
    m.line_length = line_length_of(e.length).value_or(0);
    m.rate = static_cast<std::int16_t>(round_half_even(whole_number_text(e.rate).value_or(0)));
    m.shells = count_of(e.shells).value_or(0);
    m.barrage_start = e.barrage_start;
    m.barrage_end = e.barrage_end;
    // Stays kNothingChosen when no direction was clicked, which is allowed for every pattern but
    // the line.
    m.line_direction = e.chosen_direction;
    m.pattern = QString::number(e.chosen_pattern);
    return m;
}

}  // namespace vimra
