#pragma once
// The "UNIT REPORT" of one unit's orders: made from the unit record and from what the orders
// dialog shows at the moment, also choices not yet saved.

#include "model/unit.h"
#include "orders/end_coordinate.h"  // the report checks the end coordinate as Save does

#include <QString>
#include <QStringList>
#include <optional>

namespace vimra {

struct UnitReportInput {
    const Unit* unit = nullptr;
    std::optional<QString> speed;   // the chosen speed; nullopt when no speed option is selected
    std::optional<QString> combat;  // the chosen combat mode, likewise
    QString start_coord;            // lblStartCoord
    QString start_date;             // lblCurdate
    QString end_coord;              // txtEndCoord
    QString end_date;               // lblEndDate
    QString free_text;              // txtFreetext
    QStringList waypoints;          // lstWaypoints: its entries, "(no waypoints added)", or none
    int pixperkm = 50;
};

inline const QString kNoWaypointsEntry = QStringLiteral("(no waypoints added)");

// The leg from node i - 1 to node i in hundredths of a kilometre.
std::int64_t report_leg(const Unit& u, int node, int pixperkm);

// The report's text, every line ended by CR LF. Path totals are wide: a path of any length is
// summed without overflow.
QString unit_report_text(const UnitReportInput& in);

}  // namespace vimra
