#include "app/frm_map.h"
#include "app/toolbar.h"
#include "app/wire_features.h"
#include "interaction/map_mouse.h"
#include "interaction/range_tool_frame.h"
#include "orders/dialog/orders_command.h"
#include "units/unit_info_panel.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>

namespace vimra {

namespace {

ToolFrameHooks frame_of(FrmMap& w) {
    ToolFrameHooks f;
    f.enable = [&w](const char* name) { w.button(name)->setEnabled(true); };
    f.disable_all = [&w] { w.disable_all(); };
    f.enable_all = [&w] { w.enable_all(); };
    return f;
}

void wire_panel(FrmMap& w, OrdersCommand& orders) {
    UnitInfoPanel& panel = w.unit_panel();
    OrdersServices& sv = orders.services();
    sv.unit_picture = [&panel] { return panel.picUIunit()->pixmap(); };
    sv.unit_position = [&panel] {
        return panel.lblUIeastcoord()->text() + QStringLiteral(" - ") + panel.lblUInorthcoord()->text();
    };
    panel.open_orders = [&orders](int slot) { orders.open(slot); };
}

void wire_entry(FrmMap& w, OrdersCommand& orders) {
    WaypointEntry& entry = orders.entry();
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

void wire_orders(FrmMap& w) {
    auto* orders = new OrdersCommand(w.map_mouse(), &w);
    orders->setObjectName(QStringLiteral("orders"));
    OrdersServices& sv = orders->services();
    sv.disable_all = [&w] { w.disable_all(); };
    sv.release_frame = [&w, frame = frame_of(w)] { frame.release(w.state()); };
    MapMouse& mouse = w.map_mouse();
    sv.report_error = [&mouse](const QString& place, const RunTimeError& e) {
        if (mouse.report_error) mouse.report_error(place, e);
    };
    wire_panel(w, *orders);
    wire_entry(w, *orders);
}

}  // namespace vimra
