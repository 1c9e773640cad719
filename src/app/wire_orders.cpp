/*
 * Connects the orders dialog and the waypoint tool to the main window. wire_orders creates one
 * OrdersCommand owned by the window and fills its services, through which the orders code reaches
 * the toolbar, error display, reports and time dialogs. The unit panel opens the orders of a slot,
 * and map clicks reach the waypoint entry through MapTools.
 */
#include "app/frm_map.h"
#include "app/toolbar.h"
#include "app/wire_features.h"
#include "app/wire_time.h"
#include "interaction/map_mouse.h"
#include "interaction/range_tool_frame.h"
#include "model/state.h"
#include "orders/dialog/frm_orders.h"
#include "orders/dialog/orders_command.h"
#include "orders/reports/report_commands.h"
#include "platform/ui/option_group.h"
#include "units/unit_info_panel.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <optional>

namespace vimra {

namespace {

// Links both ways: the orders read the unit's picture and position from the panel, and the panel
// opens the orders. Picture and text are read when asked for, so they match what the panel shows
// at that moment.
void wire_panel(FrmMap& w, OrdersCommand& orders) {
    UnitInfoPanel& panel = w.unit_panel();
    OrdersServices& sv = orders.services();
    sv.unit_picture = [&panel] { return panel.picUIunit()->pixmap(); };
    sv.unit_position = [&panel] {
        return panel.lblUIeastcoord()->text() + QStringLiteral(" - ") + panel.lblUInorthcoord()->text();
    };
    panel.open_orders = [&orders](int slot) { orders.open(slot); };
}

// The report is made from what the dialog shows, also choices not saved yet.
UnitReportInput report_input(const State& s, FrmOrders& d) {
    // The input keeps a pointer to the dialog's unit, not a copy, so it must be used while that
    // unit exists.
    UnitReportInput in;
    in.unit = &d.unit();
    const int speed = d.optSpeed().selected();
    const int combat = d.optCombat().selected();
    // A negative index means no option is chosen, and the field keeps its initial value. With
    // selected() at 2, the text is the stored form of kSpeedOptions[2].
    if (speed >= 0) in.speed = QString::fromLatin1(kSpeedOptions[static_cast<std::size_t>(speed)].stored);
    if (combat >= 0) in.combat = QString::fromLatin1(kCombatOptions[static_cast<std::size_t>(combat)].stored);
    in.start_coord = d.lblStartCoord()->text();
    in.start_date = d.lblCurdate()->text();
    in.end_coord = d.txtEndCoord()->text();
    in.end_date = d.lblEndDate()->text();
    in.free_text = d.free_text();
    for (int i = 0; i < d.lstWaypoints()->count(); ++i) in.waypoints << d.lstWaypoints()->item(i)->text();
    in.pixperkm = s.pixperkm;
    return in;
}

void wire_entry(FrmMap& w, OrdersCommand& orders) {
    WaypointEntry& entry = orders.entry();
    // Showing the paths updates both signs of it, the shaded button and the ticked menu item.
    entry.show_paths = [&w] {
        set_shaded(w.button("cmdWaypoints"), true);
        QAction* item = w.action("mnuShowWaypoints");
        item->setCheckable(true);
        item->setChecked(true);
    };
    MapTools& t = w.map_mouse().tools();
    t.draw_waypoints = [&entry](double x, double y) { entry.draw_waypoints(x, y); };
    t.end_waypoints = [&entry] { entry.end_waypoints(); };
    t.show_waypoint_range = [&entry] { entry.show_waypoint_range(); };
}

}  // namespace

// Looks for no earlier OrdersCommand, so it is meant to be called once per window.
void wire_orders(FrmMap& w) {
    auto* orders = new OrdersCommand(w.map_mouse(), &w);
    orders->setObjectName(QStringLiteral("orders"));
    OrdersServices& sv = orders->services();
    sv.disable_all = [&w] { w.disable_all(); };
    // The hooks are copied into the lambda, since the temporary they come from ends with this
    // statement.
    sv.release_frame = [&w, frame = tool_frame_hooks(w)] { frame.release(w.state()); };
    MapMouse& mouse = w.map_mouse();
    sv.report_error = [&mouse](const QString& place, const RunTimeError& e) {
        // The handler is tested at the time of the error, so it may be set after this wiring;
        // while it is empty the error is not passed on.
        if (mouse.report_error) mouse.report_error(place, e);
    };
    sv.report = [&s = w.state()](FrmOrders& d) {
        write_unit_report(report_input(s, d), d.report_dialog(), s.app_path, [&d] { d.refuse_end_coord(); });
    };
    wire_orders_time(w, sv);
    wire_panel(w, *orders);
    wire_entry(w, *orders);
}

}  // namespace vimra
