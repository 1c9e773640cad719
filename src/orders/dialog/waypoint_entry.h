#pragma once
// Waypoint entry on the map: "Add waypoints" hides the orders dialog, each left click adds a node
// to the path of the dialog's unit (at most 20 with the start), a right click or the twentieth
// node ends the entry and shows the dialog again. A rubber band follows the pointer from the last
// node; status panel 3 shows the path with the leg under the pointer, panel 5 the nodes left.
// With "Add date, time && speed on the fly" ticked every node asks for its arrival and speed.

#include "orders/dialog/orders_services.h"

#include <QPointer>
#include <functional>

namespace vimra {

struct State;
class MapMouse;
class FrmOrders;

class WaypointEntry {
public:
    WaypointEntry(MapMouse& mouse, OrdersServices& services);

    // The paths shown: cmdWaypoints pressed, View > "Unit waypoints" ticked.
    std::function<void()> show_paths = [] {};

    // cmdAddwaypt of `dialog`: the tool starts and the dialog hides.
    void start(FrmOrders& dialog);
    // Left and right clicks while the tool runs (the map's mouse handlers).
    void draw_waypoints(double x, double y);
    void end_waypoints();
    // After a pointer move has set path_length.
    void show_waypoint_range();

    // The dialog was unloaded: the entry no longer belongs to it.
    void detach() {
        dialog_ = nullptr;
        unit_ = -1;
    }

    // The unit whose path is entered, or -1.
    int unit() const { return unit_; }

private:
    void add_node(double x, double y);
    void ask_node_time(std::int32_t leg);

    State& s_;
    MapMouse& mouse_;
    OrdersServices& services_;
    QPointer<FrmOrders> dialog_;
    int unit_ = -1;
};

}  // namespace vimra
