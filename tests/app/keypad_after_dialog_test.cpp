// The keypad scrolls the map for the whole session: after the add/edit dialog was shown modeless
// and closed while the focus had been in the unit panel's name box, the keys still scroll. Keys
// reach the window the way the window system delivers them, to its focused control.

#include "app/frm_map.h"
#include "map/map_view.h"
#include "model/state.h"
#include "platform/canvas/image_control.h"
#include "platform/canvas/map_picture.h"
#include "platform/ui/scripted_ui_services.h"
#include "support/main_window.h"
#include "units/frm_addunits.h"
#include "units/unit_info_panel.h"
#include "units/unit_layer.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace vimra {
namespace {

struct KeypadAfterDialog : testing_units::MainWindowTest {
    // A key as the window system sends it: to the window, which hands it to its focused control.
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::KeypadModifier) {
        QTest::keyClick(w->windowHandle(), k, mods);
    }
    QScrollBar* h() const { return w->view().scrlHmap(); }
    QScrollBar* v() const { return w->view().scrlVmap(); }
};

TEST_F(KeypadAfterDialog, KeysScrollAgainAfterTheModelessDialogWasCancelled) {
    // A unit on the map, selected with a click: its panel shows, and the name box takes the focus.
    Unit& u = s->units[0];
    reset_unit(u);
    u.side = QStringLiteral("bluefor");
    u.name = QStringLiteral("Alpha");
    u.type_picture = 20;
    u.echelon = 7;
    u.color = 0x3366FF;
    s->cur_unit = 0;
    w->unit_layer().place_unit_on_map(200, 300);
    ImageControl& icon = w->unit_layer().icon(0);
    click_map(static_cast<int>(icon.left() + 5), static_cast<int>(icon.top() + 5));
    QLineEdit* name_box = w->unit_panel().txtUIname();
    ASSERT_TRUE(name_box->isVisible());
    click(name_box, QPoint(5, 5));
    ASSERT_TRUE(name_box->hasFocus());

    // F1, then "Place unit and continue" in the modal dialog.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<FrmAddunits*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QLineEdit*>(QStringLiteral("txtUnitID"))->setText(QStringLiteral("Bravo"));
        dialog->findChild<QPushButton*>(QStringLiteral("cmdPlaceCont"))->click();
    });
    key(Qt::Key_F1, Qt::NoModifier);
    ASSERT_TRUE(s->place_cont);
    click_map(500, 400);  // places Bravo; the dialog comes back, modeless
    ASSERT_EQ(s->unit_count, 2);
    FrmAddunits& dialog = w->frmAddunits();
    ASSERT_TRUE(dialog.isVisible());
    dialog.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
    ASSERT_FALSE(dialog.isVisible());
    click_map(700, 500);

    const QString name_before = name_box->text();
    struct Case {
        Qt::Key k;
        int dh, dv;
    };
    for (const Case& c : {Case{Qt::Key_6, 50, 0}, Case{Qt::Key_2, 0, 50}, Case{Qt::Key_3, 50, 50}}) {
        const int h0 = h()->value();
        const int v0 = v()->value();
        key(c.k);
        EXPECT_EQ(h()->value(), h0 + c.dh) << c.k - Qt::Key_0;
        EXPECT_EQ(v()->value(), v0 + c.dv) << c.k - Qt::Key_0;
    }
    // Each key scrolled once, not once for every parent it travelled through.
    EXPECT_EQ(h()->value(), 100);
    EXPECT_EQ(v()->value(), 100);
    if (name_box->isVisible() && name_box->hasFocus()) {
        // A focused text box still receives the key, as before the dialog.
        EXPECT_NE(name_box->text(), name_before);
    }
}

}  // namespace
}  // namespace vimra
