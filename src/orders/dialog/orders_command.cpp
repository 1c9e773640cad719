#include "orders/dialog/orders_command.h"

#include "interaction/map_mouse.h"
#include "model/state.h"
#include "orders/dialog/frm_orders.h"

namespace vimra {

OrdersCommand::OrdersCommand(MapMouse& mouse, QWidget* window)
    : QObject(window), s_(mouse.state()), window_(window), entry_(mouse, services_), form_([this] {
          auto dialog = std::make_unique<FrmOrders>(s_, slot_, vars_, services_, window_);
          dialog->unload = [this] { unload(); };
          dialog->start_waypoint_entry = [this] {
              if (FrmOrders* d = form_.loaded()) entry_.start(*d);
          };
          return dialog;
      }) {}

OrdersCommand::~OrdersCommand() = default;

FrmOrders* OrdersCommand::dialog() const { return form_.loaded(); }

void OrdersCommand::open(int slot) {
    if (form_.loaded() || slot < 0 || slot >= kUnitSlots) return;
    slot_ = slot;
    s_.orders_open = true;
    show_modal(form_.get());
}

void OrdersCommand::unload() {
    form_.unload();
    s_.orders_open = false;
    slot_ = -1;
}

}  // namespace vimra
