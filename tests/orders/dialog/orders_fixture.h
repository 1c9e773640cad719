#pragma once
// The main window with two units on the map, Alpha selected, and the orders dialog driven the way
// the user meets it: "Write orders" on the unit panel, clicks on the map while waypoints are
// entered, the dialog's own buttons.

#include "app/status_bar.h"
#include "interaction/map_mouse.h"
#include "orders/dialog/frm_orders.h"
#include "orders/dialog/orders_command.h"
#include "support/dialog_unit.h"
#include "support/main_window.h"
#include "units/unit_info_panel.h"
#include "units/unit_layer.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace vimra::testing_orders {

struct OrdersTest : testing_units::MainWindowTest {
    void SetUp() override {
        testing_units::MainWindowTest::SetUp();
        place(QStringLiteral("Alpha"), 200, 300);
        place(QStringLiteral("Bravo"), 400, 300);
        s->cur_unit = 0;
        w->unit_panel().show_unit_info();
        s->units_saved = true;
        s->default_datetime = TaggedValue::of_text(QStringLiteral("Jan 01 1940 08:00"));
    }

    void place(const QString& name, int x, int y) {
        testing_units::dialog_writes(*s, name);
        w->unit_layer().place_unit_on_map(x, y);
    }

    Unit& unit(int i) const { return s->units[static_cast<std::size_t>(i)]; }
    OrdersCommand& orders() const { return *w->findChild<OrdersCommand*>(QStringLiteral("orders")); }
    QPushButton* panel_button(const char* name) const { return w->unit_panel().button(name); }

    // Runs `trigger`, which shows the orders dialog (or another window of type D) modally, and
    // `act` on it once it is up. A dialog `act` leaves open is closed by its close box.
    template <class D>
    bool when_modal_of(const std::function<void()>& trigger, const std::function<void(D&)>& act) {
        bool opened = false;
        QTimer poll;
        poll.setInterval(0);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* d = qobject_cast<D*>(QApplication::activeModalWidget());
            if (d == nullptr || !d->isVisible()) return;
            poll.stop();
            opened = true;
            act(*d);
            if (d->isVisible()) d->close();
        });
        poll.start();
        trigger();
        poll.stop();
        return opened;
    }

    bool when_modal(const std::function<void()>& trigger, const std::function<void(FrmOrders&)>& act) {
        return when_modal_of<FrmOrders>(trigger, act);
    }

    // "Write orders" on the panel, then `act` on the orders dialog.
    bool write_orders(const std::function<void(FrmOrders&)>& act) {
        return when_modal([&] { panel_button("cmdUnitOrders")->click(); }, act);
    }

    void press(QWidget* widget, Qt::MouseButton button, QPoint p, Qt::KeyboardModifiers mods = {}) {
        QTest::mouseClick(w->windowHandle(), button, mods, at(widget, p));
    }
    void left_click_map(int x, int y) { press(w->view().picMap(), Qt::LeftButton, QPoint(x, y)); }
    void right_click_map(int x, int y) { press(w->view().picMap(), Qt::RightButton, QPoint(x, y)); }
    void move_pointer(int x, int y) {
        QTest::mouseMove(w->windowHandle(), at(w->view().picMap(), QPoint(x, y)));
    }
    QString panel(int i) const { return w->sbarMap().panel(i); }

    // "Add waypoints" without the on-the-fly dialog: the dialog hides and the map takes clicks.
    static void add_waypoints_plain(FrmOrders& d) {
        d.chkWayptTime()->click();
        d.button("cmdAddwaypt")->click();
    }
};

}  // namespace vimra::testing_orders
