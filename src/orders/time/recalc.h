#pragma once
// "Recalculate speed" and "Recalculate date/time" of the orders dialog, on one unit's path.
// Node 1 is the start; when it has no date the start shown in the dialog stands in for it, and
// it has none afterwards. Leg lengths are whole metres and durations whole seconds, both in 64
// bits. Every leg is computed first: a path that cannot be recalculated is refused as a whole,
// with its reason, and the record is left exactly as it was.

#include "model/unit.h"

#include <QString>
#include <cstdint>

namespace vimra {

enum class RecalcRefusal {
    None,
    MissingSpeed,  // a waypoint without speed (the check both recalculations make)
    MissingDate,   // a node whose date is needed has none, or none that reads as a date
    ZeroDuration,  // recalculate speed: a leg whose two ends have the same date/time
    BackInTime,    // recalculate speed: a leg that ends before it starts
    ZeroSpeed,     // recalculate date/time: a waypoint whose speed is 0
    PastCalendar,  // recalculate date/time: an arrival after Dec 31 9999
};

struct RecalcOutcome {
    RecalcRefusal refusal = RecalcRefusal::None;
    int node = 0;  // the node whose leg was refused (2 to wpt_count), 0 for MissingSpeed
};

// The leg from node j to node j + 1 in metres: per axis |delta| x 100 / pixperkm rounded half to
// even (hundredths of a kilometre), then the square root of the sum of squares times 10, rounded.
std::int64_t leg_metres(const Unit& unit, int j, int pixperkm);

// Each waypoint's speed from its leg and the dates at both ends; dates stay. A leg that does not
// move gets 0 km/h (the unit waits there); a leg that takes no time or ends before it starts has
// no speed, and the path is refused, as the waypoint dialog refuses such a date.
RecalcOutcome recalc_speed_of(Unit& unit, const QString& shown_start, int pixperkm);

// Each waypoint's date from the one before it, its leg and its speed; speeds stay.
RecalcOutcome recalc_datetime_of(Unit& unit, const QString& shown_start, int pixperkm);

// The message of a refusal: the shared one for missing speeds ("One or more waypoints without
// speed data.", "Cannot recalculate."), else one that names the waypoint. Empty for None.
QString recalc_refusal_text(const RecalcOutcome& outcome);

// The two buttons' procedures: recalculate, or show the refusal (OK, exclamation icon, whatever
// "Disable warning messages" says) and change nothing. True when the path was recalculated.
bool recalc_speed(Unit& unit, const QString& shown_start, int pixperkm);
bool recalc_datetime(Unit& unit, const QString& shown_start, int pixperkm);

}  // namespace vimra
