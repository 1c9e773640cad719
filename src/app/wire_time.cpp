/*
 * Joins the date/time dialogs to the main window and to the hooks of the orders dialog. Dialogs
 * are made on first use as children of the window and found again by object name, so a later
 * opening meets the same form with its earlier contents. wire_time connects the default date/time
 * command, while wire_orders_time fills the hooks for editing and recalculating. A waypoint edit
 * hands its data in, runs the dialog modally and then reads the result back. The hooks keep
 * references to the window and to the services, so both must outlive them.
 */
#include "app/wire_time.h"

#include "app/frm_map.h"
#include "app/status_bar.h"
#include "app/wire_features.h"
#include "model/state.h"
#include "orders/dialog/frm_orders.h"
#include "orders/dialog/orders_services.h"
#include "orders/time/datetime_stepper.h"
#include "orders/time/frm_datetime.h"
#include "orders/time/frm_orders_datetime.h"
#include "orders/time/frm_waypt_datetime_speed.h"
#include "orders/time/recalc.h"
#include "platform/ui/forms.h"
#include "platform/ui/menu_check.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>

namespace vimra {

namespace {

// A dialog loaded at its first use and kept, hidden, by the main window until it is unloaded.
template <class Form, class Load>
Form& loaded(FrmMap& w, const QString& name, Load load) {
    // Both type and name must match, and only direct children are searched. The form that load
    // makes therefore has to be a child of w and carry this very name, or the next call would make
    // another one.
    if (auto* form = w.findChild<Form*>(name, Qt::FindDirectChildrenOnly)) return *form;
    return *load();
}

FrmDateTime& frmDateTime(FrmMap& w) {
    return loaded<FrmDateTime>(w, QStringLiteral("frmDateTime"), [&w] {
        return new FrmDateTime(
            w.state(), [&w](const QString& text) { w.sbarMap().set_panel(4, text); }, &w);
    });
}

FrmOrdersDateTime& frmOrdersDateTime(FrmMap& w) {
    return loaded<FrmOrdersDateTime>(w, QStringLiteral("frmOrdersDateTime"),
                                     [&w] { return new FrmOrdersDateTime(&w); });
}

// Its failures reach the error window through the orders dialog's hook, as the orders' own do.
FrmWayptDateTimeSpeed& frmWayptDateTimeSpeed(FrmMap& w, const OrdersServices& sv) {
    return loaded<FrmWayptDateTimeSpeed>(w, QStringLiteral("frmWayptDateTimeSpeed"), [&w, &sv] {
        auto* d = new FrmWayptDateTimeSpeed(&w);
        // The dialog keeps a reference to sv, not a copy, so the services must live as long as the
        // dialog does.
        d->report_error = [&sv](const QString& place, const RunTimeError& e) { sv.report_error(place, e); };
        return d;
    });
}

// All fields are set at each opening, because a dialog kept after Cancel still holds the values of
// the previous waypoint.
void hand_over(FrmWayptDateTimeSpeed& d, const WaypointAsk& ask) {
    hand_in(d, {ask.prev_text, TaggedValue::of_text(ask.prev_date), ask.leg, ask.tempwayptdatetime,
                ask.wayptdatetime, ask.stored_speed});
    d.ordersdate = ask.ordersdate;
    d.list_index = ask.list_index;
    d.path_nodes = ask.path_nodes;
    d.set_orders_start = ask.move_orders_start;
}

// After OK the dialog is unloaded, so the next opening loads it afresh; after Cancel it stays.
WaypointAnswer edit_waypoint(FrmMap& w, const OrdersServices& sv, const WaypointAsk& ask) {
    FrmWayptDateTimeSpeed& d = frmWayptDateTimeSpeed(w, sv);
    hand_over(d, ask);
    show_modal(d);
    WaypointAnswer answer;
    answer.cancel_clicked = d.cancel_clicked;
    // The result is taken after Cancel as well, so the caller has to look at cancel_clicked before
    // using the date and speed.
    const WayptResult result = take_result(d);
    answer.wayptdatetime = result.datetime;
    answer.speed = result.speed;
    // The callback belongs to this one request; dropping it keeps a dialog that stays loaded from
    // calling it later.
    d.set_orders_start = nullptr;
    if (!d.cancel_clicked) {
        // deleteLater leaves the form a child of the window until the event loop runs. Without its
        // name, loaded() passes it over and makes a new one if a waypoint is edited before then.
        d.setObjectName(QString());  // unloaded at once, even before the deferred deletion
        d.deleteLater();
    }
    return answer;
}

}  // namespace

void wire_orders_time(FrmMap& w, OrdersServices& sv) {
    sv.edit_orders_datetime = [&w](const QString& shown) {
        return shown_datetime(edit_orders_datetime(frmOrdersDateTime(w), TaggedValue::of_text(shown)));
    };
    sv.edit_waypoint = [&w, &sv](const WaypointAsk& ask) { return edit_waypoint(w, sv, ask); };
    // The unit and the current date are read from the orders dialog when the hook runs, and the
    // scale from the state, so a changed map scale is taken into account.
    sv.recalc_speed = [&w](FrmOrders& d) {
        recalc_speed(d.unit(), d.lblCurdate()->text(), w.state().pixperkm);
    };
    sv.recalc_datetime = [&w](FrmOrders& d) {
        recalc_datetime(d.unit(), d.lblCurdate()->text(), w.state().pixperkm);
    };
}

void wire_time(FrmMap& w) {
    const auto open = [&w] { show_default_datetime(frmDateTime(w)); };
    on_command(w.action("mnuDefaulDateTime"), open);
    // The menu action is the context object, so the connection ends with it or with the button,
    // whichever is destroyed first.
    QObject::connect(w.button("cmdDateTime"), &QAbstractButton::clicked, w.action("mnuDefaulDateTime"), open);
}

}  // namespace vimra
