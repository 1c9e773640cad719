#pragma once
// The date/time dialogs and the recalculations behind the orders dialog's buttons.

namespace vimra {

class FrmMap;
struct OrdersServices;

// Fills the orders dialog's hooks: frmOrdersDateTime, frmWayptDateTimeSpeed, "Recalculate
// speed" and "Recalculate date/time".
void wire_orders_time(FrmMap& w, OrdersServices& services);

}  // namespace vimra
