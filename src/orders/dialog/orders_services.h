#pragma once
// What the orders dialog asks of the rest of the program: the two date/time dialogs it opens,
// the recalculations and the unit report behind its buttons, the tool frame, the unit panel's
// picture and position, the error window. Each starts as a stand-in that changes nothing, so the
// dialog works before the owner of a hook has filled it in.

#include "model/tagged_value.h"

#include <QPixmap>
#include <QString>
#include <cstdint>
#include <functional>

namespace vimra {

class FrmOrders;
class RunTimeError;

// The public variables of frmOrders: they outlive the window and keep their values when it is
// unloaded and loaded again.
struct OrdersVars {
    bool haschanged = false;  // the orders were changed while the dialog was open
    QString speed;            // the speed option last selected
    QString combat;           // the combat option last selected
    bool ordersdate = false;  // the waypoint dialog is open for an existing waypoint
};

// What the waypoint dialog frmWayptDateTimeSpeed is opened with.
struct WaypointAsk {
    QString prev_text;              // lblPrevText
    QString prev_date;              // lblPrevDate
    std::int32_t leg = 0;           // the leg in hundredths of a kilometre, as the map measures it
    std::int32_t range = 0;         // the same in metres
    QString path_length;            // lblPathlength, kilometres "####0.00"
    TaggedValue wayptdatetime;      // the waypoint's date/time, shown in lblFullDate
    TaggedValue tempwayptdatetime;  // the base
    TaggedValue stored_speed;       // the waypoint's speed as stored, empty when it has none
    QString speed_text = QStringLiteral("####");  // lblSpeed
    float speed = 0.0f;
    // For the dialog's rule on a date not later than the previous one.
    bool ordersdate = false;  // an existing waypoint is edited
    int list_index = -1;      // its entry in lstWaypoints while editing
    int path_nodes = 0;       // wpt_count while a waypoint is placed
    // The first waypoint set earlier than the orders start takes that start along: lblCurdate.
    std::function<void(const QString& date)> move_orders_start = [](const QString&) {};
};

struct WaypointAnswer {
    bool cancel_clicked = true;
    TaggedValue wayptdatetime;
    TaggedValue speed;  // as the waypoint keeps it: a text with two decimals ("2.50"), or empty
};

struct OrdersServices {
    // frmOrdersDateTime opened on `shown`; the date it hands back (Cancel: `shown` itself).
    std::function<QString(const QString& shown)> edit_orders_datetime = [](const QString& shown) {
        return shown;
    };
    // frmWayptDateTimeSpeed, modal.
    std::function<WaypointAnswer(const WaypointAsk&)> edit_waypoint = [](const WaypointAsk&) {
        return WaypointAnswer{};
    };
    // cmdRecalc, cmdRecalcTime, cmdReport: on the dialog's unit; the dialog rebuilds its list
    // after a recalculation.
    std::function<void(FrmOrders&)> recalc_speed = [](FrmOrders&) {};
    std::function<void(FrmOrders&)> recalc_datetime = [](FrmOrders&) {};
    std::function<void(FrmOrders&)> report = [](FrmOrders&) {};
    // disable_all while the dialog is loaded; the frame handed back on every way out.
    std::function<void()> disable_all = [] {};
    std::function<void()> release_frame = [] {};
    // The unit panel's picture and "EE.ee - NN.nn" of its position labels.
    std::function<QPixmap()> unit_picture = [] { return QPixmap(); };
    std::function<QString()> unit_position = [] { return QString(); };
    std::function<void(const QString& place, const RunTimeError& error)> report_error =
        [](const QString&, const RunTimeError&) {};
};

}  // namespace vimra
