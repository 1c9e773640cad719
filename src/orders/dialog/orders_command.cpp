/*
 * Loads the orders dialog for one unit, or reloads the form kept hidden from last time, and ties
 * its unload and waypoint-entry callbacks to this object. loaded_ and State::orders_open change
 * together, in open and unload.
 */
#include "orders/dialog/orders_command.h"

#include "interaction/map_mouse.h"
#include "model/state.h"
#include "orders/dialog/frm_orders.h"
#include "platform/ui/forms.h"

namespace vimra {

OrdersCommand::OrdersCommand(MapMouse& mouse, QWidget* window)
    : QObject(window), s_(mouse.state()), window_(window), entry_(mouse, services_) {}

OrdersCommand::~OrdersCommand() = default;

FrmOrders* OrdersCommand::dialog() const { return loaded_ ? form_.data() : nullptr; }

void OrdersCommand::open(int slot) {
    if (loaded_ || slot < 0 || slot >= kUnitSlots) return;
    loaded_ = true;
    s_.orders_open = true;
    if (form_) {
        form_->reload(slot);
    } else {
        form_ = new FrmOrders(s_, slot, vars_, services_, window_);
        form_->unload = [this] { unload(); };
        form_->start_waypoint_entry = [this] {
            if (FrmOrders* d = dialog()) entry_.start(*d);
        };
    }
    show_modal(*form_);
}

void OrdersCommand::unload() {
    // loaded_ falls first, so dialog() already gives null while the entry is detached and the form
    // hides.
    loaded_ = false;
    s_.orders_open = false;
    entry_.detach();
    if (form_) form_->hide();
}

}  // namespace vimra
