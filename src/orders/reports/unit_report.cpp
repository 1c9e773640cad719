/*
 * Writes one unit's report from two sources: name, type, supply, force elements and path nodes
 * come from the unit record, while speed, combat mode, coordinates, dates and the waypoint entries
 * are the texts handed in with the input. unit_report_text sets the order of the sections, and
 * waypoints measures each leg with report_leg and keeps a running total. in.unit is dereferenced
 * at once and must not be null.
 */
#include "orders/reports/unit_report.h"

#include "orders/reports/report_text.h"
#include "platform/core/conventions.h"

#include <algorithm>
#include <cmath>

namespace vimra {
namespace {

const QString kRule91 = QString(91, u'-');

void force_elements(ReportText& r, const Unit& u) {
    const int count = std::clamp<int>(u.force_count, 0, kMaxForceElements);
    if (count == 0) return;
    r.line(QStringLiteral("FORCE ELEMENTS"));
    for (int k = 0; k < count; ++k) {
        const QString& name = u.fe_name[static_cast<std::size_t>(k)];
        const QString qty = signed_text(u.fe_qty[static_cast<std::size_t>(k)]);
        // Fixed columns: the name is filled up to 31 characters and the quantity to 5, so " 12"
        // gets two blanks. A longer name gets no fill and pushes the rest of its line to the
        // right.
        r << spaces(15) << name << spaces(31 - name.size()) << QStringLiteral("  Qty:") << qty
          << spaces(5 - qty.size()) << QStringLiteral("  Str:")
          << signed_text(u.fe_strength[static_cast<std::size_t>(k)]) << QStringLiteral("%");
        r.end_line();
    }
    r.line();
}

QString padded_entry(const QString& entry) {
    if (entry.size() <= 13) return entry + spaces(24);
    if (entry.size() <= 32) return entry + spaces(6);
    return entry;
}

// Only the placeholder leaves the block out: a list emptied by deleting its only waypoint still
// gives the header and the two empty lines.
void waypoints(ReportText& r, const UnitReportInput& in) {
    if (!in.waypoints.isEmpty() && in.waypoints.first() == kNoWaypointsEntry) return;
    const Unit& u = *in.unit;
    r.line(QStringLiteral(
        "WAYPOINT INFO      EAST   NORTH      DATE     TIME   SPEED   WAYPT. DIST. ACCUMULATED DIST."));
    std::int64_t total = 0;
    const int nodes = std::clamp<int>(u.wpt_count, 0, kMaxPathNodes);
    // Node 1 only opens the first leg, so waypoint n is node n + 1 and its list entry has index n
    // - 1. A wpt_count of 3 prints waypoints 1 and 2. Where the list is shorter than the path, the
    // entry is left blank.
    for (int i = 2; i <= nodes; ++i) {
        const int n = i - 1;
        const std::int64_t leg = report_leg(u, i, in.pixperkm);
        total += leg;
        const QString entry = n - 1 < in.waypoints.size() ? in.waypoints[n - 1] : QString();
        const qsizetype speed_len = value_text(u.wpt_speed[static_cast<std::size_t>(i)]).size();
        const QString leg_text = distance_text(leg);
        // signed_text brings its own leading blank, so dropping the one in the label from 10 on
        // keeps both forms 15 characters wide.
        r << (n <= 9 ? QStringLiteral("Waypoint no. ") : QStringLiteral("Waypoint no.")) << signed_text(n)
          << QStringLiteral("   ") << padded_entry(entry) << spaces(7 - speed_len) << leg_text
          << QStringLiteral(" km.") << spaces(11 - leg_text.size()) << distance_text(total)
          << QStringLiteral(" km.");
        r.end_line();
    }
    r.line().line();
}

}  // namespace

// Both components are rounded to hundredths before the root is taken, which can change the result:
// at 30 pixels per km, 1 pixel each way gives 3 and 3, hence 4, where unrounded values would give
// 5. A scale of zero or less counts as 50. node must be at least 1, because node - 1 is read.
std::int64_t report_leg(const Unit& u, int node, int pixperkm) {
    const MapPoint& a = u.wpt_points[static_cast<std::size_t>(node - 1)];
    const MapPoint& b = u.wpt_points[static_cast<std::size_t>(node)];
    const double scale = 100.0 / (pixperkm > 0 ? pixperkm : 50);
    const double dx = round_half_even(std::abs(static_cast<double>(b.x) - a.x) * scale);
    const double dy = round_half_even(std::abs(static_cast<double>(b.y) - a.y) * scale);
    return static_cast<std::int64_t>(round_half_even(std::sqrt(dx * dx + dy * dy)));
}

QString unit_report_text(const UnitReportInput& in) {
    const Unit& u = *in.unit;
    ReportText r;
    r.line(spaces(39) + QStringLiteral("UNIT REPORT")).line(kRule91);
    r.line(QStringLiteral("NAME: ") + u.name).line(QStringLiteral("TYPE: ") + u.type_text).line();
    r.line(QStringLiteral("EXPERIENCE: ") + u.experience).line();
    r.line(QStringLiteral("CURRENT SUPPLY STATUS: ") + number_text(u.supply) + QStringLiteral(" %")).line();
    force_elements(r, u);
    r.line(kRule91);
    r.line(QStringLiteral("CURRENT LOCATION: ") + in.start_coord +
           QStringLiteral("    CURRENT DATE/TIME IS: ") + in.start_date);
    r.line(QStringLiteral("LOCATION AT END : ") + in.end_coord +
           QStringLiteral("    END DATE/TIME IS    : ") + in.end_date);
    r.line();
    // With no option selected the label still stands, followed by nothing.
    r << QStringLiteral("SPEED: ") << in.speed.value_or(QString());
    r.zone() << QStringLiteral("COMBAT MODE: ") << in.combat.value_or(QString());
    r.end_line().line().line();
    waypoints(r, in);
    if (!in.free_text.isEmpty()) r.line(QStringLiteral("ADDITIONAL INFO")).block(in.free_text);
    r.line(kRule91);
    return r.text();
}

}  // namespace vimra
