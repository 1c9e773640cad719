#pragma once
// The unit panel's "Write orders": frmOrders for one unit, loaded until one of its exits unloads
// it, and the waypoint entry it hands the map to meanwhile. While the dialog is loaded (shown or
// hidden for the entry) State::orders_open is set, and the commands that would select another
// unit or change units behind its back leave it alone.

#include "orders/dialog/orders_services.h"
#include "orders/dialog/waypoint_entry.h"

#include <QObject>
#include <QPointer>

class QWidget;

namespace vimra {

struct State;
class MapMouse;
class FrmOrders;

class OrdersCommand : public QObject {
    Q_OBJECT
public:
    // `window` is the dialog's parent, the main window.
    OrdersCommand(MapMouse& mouse, QWidget* window);
    ~OrdersCommand() override;

    OrdersServices& services() { return services_; }
    OrdersVars& vars() { return vars_; }
    WaypointEntry& entry() { return entry_; }

    // Shows the orders of unit `slot` modally; unit_backup already holds its record. Does
    // nothing while a dialog is loaded.
    void open(int slot);
    // The loaded dialog (shown, or hidden for waypoint entry), else nullptr.
    FrmOrders* dialog() const;

private:
    void unload();

    State& s_;
    QWidget* window_;
    OrdersServices services_;
    OrdersVars vars_;
    WaypointEntry entry_;
    QPointer<FrmOrders> form_;  // kept hidden while unloaded, to be loaded again quickly
    bool loaded_ = false;
};

}  // namespace vimra
