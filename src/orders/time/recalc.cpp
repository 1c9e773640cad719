/*
 * Recomputes the speeds or the dates along one unit's path, walking it leg by leg from node 1.
 * recalc_speed_of and recalc_datetime_of share the same opening checks, collect their results in
 * local arrays and write to the unit only after the last leg has passed. recalc_speed and
 * recalc_datetime wrap them and pass the outcome to told, which shows a refusal and turns it into
 * a bool.
 */
#include "orders/time/recalc.h"

#include "orders/datetime_text.h"
#include "orders/calendar.h"
#include "orders/time/speed_text.h"
#include "platform/core/conventions.h"
#include "platform/ui/ui_services.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace vimra {

namespace {

using NodeDates = std::array<std::optional<CalendarDateTime>, kMaxPathNodes + 1>;

// The upper bound also protects the local arrays below, which have kMaxPathNodes + 1 entries
// because nodes count from 1 and entry 0 stays unused.
bool has_path(const Unit& unit) { return unit.wpt_count >= 2 && unit.wpt_count <= kMaxPathNodes; }

bool every_waypoint_has_speed(const Unit& unit) {
    // Starts at 2: a speed belongs to the leg that ends at a node, and no leg ends at node 1.
    for (int k = 2; k <= unit.wpt_count; ++k)
        if (!waypoint_speed_value(unit.wpt_speed[k])) return false;
    return true;
}

// Values of any other kind than text count as no date, as does text that does not parse.
std::optional<CalendarDateTime> date_of(const TaggedValue& value) {
    if (value.kind != TaggedValue::Kind::Text) return std::nullopt;
    return parse_datetime_text(value.text);
}

// Node 1's date, or the start shown in the dialog when it has none.
std::optional<CalendarDateTime> start_date(const Unit& unit, const QString& shown_start) {
    // A node 1 date that is present but unreadable is not replaced by the shown start; the result
    // is empty and the caller refuses with MissingDate.
    if (!unit.wpt_datetime[1].is_blank()) return date_of(unit.wpt_datetime[1]);
    return parse_datetime_text(shown_start);
}

// The shared beginning: every waypoint needs a speed, even where only dates are read.
RecalcOutcome check_speeds(const Unit& unit) {
    if (!every_waypoint_has_speed(unit)) return {RecalcRefusal::MissingSpeed, 0};
    return {};
}

// Users count waypoints without the start, so node 2 is "Waypoint no. 1".
QString waypoint_name(int node) { return QStringLiteral("Waypoint no. ") + QString::number(node - 1); }

}  // namespace

// Requires pixperkm above 0, which both callers check first. With 10 pixels per km, a leg of 30 by
// 40 pixels gives 300 and 400 hundredths, a root of 500, and so 5000 metres.
std::int64_t leg_metres(const Unit& unit, int j, int pixperkm) {
    const MapPoint& a = unit.wpt_points[static_cast<std::size_t>(j)];
    const MapPoint& b = unit.wpt_points[static_cast<std::size_t>(j + 1)];
    const double dx = round_half_even(std::fabs(static_cast<double>(a.x) - static_cast<double>(b.x)) * 100.0 /
                                      pixperkm);
    const double dy = round_half_even(std::fabs(static_cast<double>(a.y) - static_cast<double>(b.y)) * 100.0 /
                                      pixperkm);
    return static_cast<std::int64_t>(round_half_even(std::sqrt(dx * dx + dy * dy) * 10.0));
}

RecalcOutcome recalc_speed_of(Unit& unit, const QString& shown_start, int pixperkm) {
    // Nothing to recalculate is not a refusal: the outcome is None, so recalc_speed returns true
    // without a message and the unit is unchanged.
    if (!has_path(unit) || pixperkm <= 0) return {};
    if (const RecalcOutcome speeds = check_speeds(unit); speeds.refusal != RecalcRefusal::None) return speeds;
    NodeDates dates;
    dates[1] = start_date(unit, shown_start);
    if (!dates[1]) return {RecalcRefusal::MissingDate, 1};
    std::array<float, kMaxPathNodes + 1> speeds{};
    for (int j = 1; j < unit.wpt_count; ++j) {
        dates[j + 1] = date_of(unit.wpt_datetime[j + 1]);
        if (!dates[j + 1]) return {RecalcRefusal::MissingDate, j + 1};
        const std::int64_t seconds = seconds_between(*dates[j], *dates[j + 1]);
        // Zero and negative durations leave here, so the division below has a positive divisor.
        if (seconds == 0) return {RecalcRefusal::ZeroDuration, j + 1};
        if (seconds < 0) return {RecalcRefusal::BackInTime, j + 1};
        const std::int64_t metres = leg_metres(unit, j, pixperkm);
        // Metres per second times 3.6 is km/h: 5000 m in 1800 s gives 10.
        speeds[j + 1] = static_cast<float>(static_cast<double>(metres) / static_cast<double>(seconds) * 3.6);
    }
    // First write to the unit. Moving it into the loop would leave a half-changed path when a
    // later leg is refused.
    for (int k = 2; k <= unit.wpt_count; ++k) unit.wpt_speed[k] = TaggedValue::of_single(speeds[k]);
    // Cleared last because start_date reads it above; the next run then starts from shown_start.
    unit.wpt_datetime[1] = TaggedValue::empty();
    return {};
}

RecalcOutcome recalc_datetime_of(Unit& unit, const QString& shown_start, int pixperkm) {
    if (!has_path(unit) || pixperkm <= 0) return {};
    if (const RecalcOutcome speeds = check_speeds(unit); speeds.refusal != RecalcRefusal::None) return speeds;
    // Runs along the path as the departure of the next leg. The old dates of nodes 2 and up are
    // not read, so they may be missing or wrong.
    std::optional<CalendarDateTime> previous = start_date(unit, shown_start);
    if (!previous) return {RecalcRefusal::MissingDate, 1};
    std::array<QString, kMaxPathNodes + 1> texts;
    for (int j = 1; j < unit.wpt_count; ++j) {
        // Dereferenced without a test because check_speeds has already found a value for each of
        // these nodes.
        const double speed = *waypoint_speed_value(unit.wpt_speed[j + 1]);
        // A speed of 0 would divide by zero in the duration below.
        if (speed == 0.0) return {RecalcRefusal::ZeroSpeed, j + 1};
        const std::int64_t metres = leg_metres(unit, j, pixperkm);
        // The duration is held in single precision, as the dialog holds it, then whole minutes.
        const float minutes = static_cast<float>(static_cast<double>(metres) / (speed / 3.6) / 60.0);
        // 5000 m at 10 km/h gives 30 minutes, added as 1800 seconds. A duration without a
        // whole-minute value is refused as PastCalendar, like a failed addition or an arrival
        // before kFirstYear.
        const auto whole = whole_minutes(minutes);
        const auto arrival = whole ? add_seconds(*previous, *whole * 60) : std::nullopt;
        if (!arrival || arrival->year < kFirstYear) return {RecalcRefusal::PastCalendar, j + 1};
        // The next leg departs from the arrival in whole minutes, the same one that is stored, so
        // the dates agree with each other along the path.
        previous = arrival;
        texts[j + 1] = format_datetime_text(*arrival);
    }
    for (int k = 2; k <= unit.wpt_count; ++k) unit.wpt_datetime[k] = TaggedValue::of_text(texts[k]);
    unit.wpt_datetime[1] = TaggedValue::empty();
    return {};
}

QString recalc_refusal_text(const RecalcOutcome& outcome) {
    const QString reason = [&]() -> QString {
        switch (outcome.refusal) {
        case RecalcRefusal::None: return {};
        case RecalcRefusal::MissingSpeed: return QStringLiteral("One or more waypoints without speed data.");
        case RecalcRefusal::MissingDate:
            // Node 1 is the start and has no waypoint number, so it gets its own sentence.
            if (outcome.node <= 1) return QStringLiteral("The orders have no starting date/time.");
            return waypoint_name(outcome.node) + QStringLiteral(" has no date/time.");
        case RecalcRefusal::ZeroDuration:
            return waypoint_name(outcome.node) +
                   QStringLiteral(" has the same date/time as the point before it.");
        case RecalcRefusal::BackInTime:
            return waypoint_name(outcome.node) + QStringLiteral(" is earlier than the point before it.");
        case RecalcRefusal::ZeroSpeed:
            return waypoint_name(outcome.node) + QStringLiteral(" has a speed of 0.");
        case RecalcRefusal::PastCalendar:
            // Lower case because the name stands in mid-sentence here.
            return QStringLiteral("The date/time of ") + waypoint_name(outcome.node).toLower() +
                   QStringLiteral(" would lie outside the calendar.");
        }
        return {};
    }();
    // None has no reason, so it must leave before the closing sentence is added.
    if (reason.isEmpty()) return {};
    return reason + QStringLiteral("\nCannot recalculate.");
}

namespace {

// True for None, which includes a path with nothing to recalculate; otherwise it shows the reason
// and returns false.
bool told(const RecalcOutcome& outcome) {
    if (outcome.refusal == RecalcRefusal::None) return true;
    ui().message_box(recalc_refusal_text(outcome), MsgButtons::OK, MsgIcon::Exclamation);
    return false;
}

}  // namespace

bool recalc_speed(Unit& unit, const QString& shown_start, int pixperkm) {
    return told(recalc_speed_of(unit, shown_start, pixperkm));
}

bool recalc_datetime(Unit& unit, const QString& shown_start, int pixperkm) {
    return told(recalc_datetime_of(unit, shown_start, pixperkm));
}

}  // namespace vimra
