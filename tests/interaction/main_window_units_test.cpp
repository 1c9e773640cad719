// The units and the mouse handlers as the main window wires them, driven through the window
// system: F1 and the toolbar button open the add/edit dialog, a click places a unit, a drag
// moves it on the map or onto the overview, and zoom rescales the units before anything else.

#include "app/frm_map.h"
#include "app/status_bar.h"
#include "interaction/map_mouse.h"
#include "map/map_view.h"
#include "model/state.h"
#include "platform/canvas/control_array.h"
#include "platform/canvas/image_control.h"
#include "platform/canvas/map_picture.h"
#include "platform/canvas/shape_control.h"
#include "platform/ui/scripted_ui_services.h"
#include "units/frm_addunits.h"
#include "support/dialog_unit.h"
#include "support/main_window.h"
#include "units/unit_layer.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace vimra {
namespace {

struct MainWindowUnits : testing_units::MainWindowTest {
    MapPicture* map() const { return w->view().picMap(); }
    MapPicture* overview() const { return w->view().picOverviewMap(); }
    void press(QWidget* widget, QPoint p) {
        QTest::mousePress(w->windowHandle(), Qt::LeftButton, {}, at(widget, p));
    }
    void release(QWidget* widget, QPoint p) {
        QTest::mouseRelease(w->windowHandle(), Qt::LeftButton, {}, at(widget, p));
    }
    void move(QWidget* widget, QPoint p) { QTest::mouseMove(w->windowHandle(), at(widget, p)); }

    // The dialog has written a unit into the next slot and armed "Place unit and exit".
    void arm_placement(const QString& name) {
        testing_units::dialog_writes(*s, name);
        s->place_exit = true;
    }
    ImageControl& icon(int i) const { return w->unit_layer().icon(i); }
};

TEST_F(MainWindowUnits, F1AndTheToolbarButtonOpenTheAddUnitDialog) {
    int opened = 0;
    w->show_addunits = [&] { ++opened; };
    w->action("mnuUnits")->trigger();
    w->button("cmdAddUnits")->click();
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(w->action("mnuUnits")->shortcut(), QKeySequence(Qt::Key_F1));
}

TEST_F(MainWindowUnits, AClickPlacesAUnitAndADragMovesIt) {
    w->action("mnuEditUnit")->setEnabled(true);
    arm_placement(QStringLiteral("Placed"));
    press(map(), QPoint(200, 300));
    release(map(), QPoint(200, 300));
    ASSERT_EQ(s->unit_count, 1);
    EXPECT_EQ(icon(0).geometry(), QRectF(185.5, 284.5, 29, 31));
    EXPECT_FALSE(s->place_exit);
    EXPECT_FALSE(w->action("mnuEditUnit")->isEnabled());  // a click on the map closes the panel

    // Grabbed 4 and 6 pixels inside the icon's whole-pixel rectangle (186, 284).
    move(map(), QPoint(190, 290));
    press(map(), QPoint(190, 290));
    EXPECT_EQ(MapPicture::dragged_control(), &icon(0));
    move(map(), QPoint(250, 350));
    move(map(), QPoint(300, 400));
    release(map(), QPoint(300, 400));
    EXPECT_FALSE(MapPicture::drag_active());
    EXPECT_EQ(icon(0).geometry(), QRectF(296, 394, 29, 31));
    EXPECT_EQ(s->units[0].wpt_points[1], (MapPoint{310, 410}));  // 310.5 to even, 409.5 to even
    EXPECT_FALSE(s->units_saved);
}

// Status panel 2 tells the unit under the pointer; while the pointer stays there it follows a
// rename through the edit dialog and Clear everything.
TEST_F(MainWindowUnits, StatusPanelTwoFollowsTheUnitUnderThePointerWithoutAMove) {
    arm_placement(QStringLiteral("Alpha"));
    press(map(), QPoint(200, 300));
    release(map(), QPoint(200, 300));
    move(map(), QPoint(195, 295));
    EXPECT_EQ(w->sbarMap().panel(2), QStringLiteral("Alpha - Infantry"));
    press(map(), QPoint(195, 295));  // selects the unit
    release(map(), QPoint(195, 295));

    const bool edited = with_modal<FrmAddunits>([this] { w->action("mnuEditUnit")->trigger(); },
                                                [](FrmAddunits& d) {
                                                    d.txtUnitID()->setText(QStringLiteral("Bravo"));
                                                    d.cmdUpdate()->click();
                                                });
    ASSERT_TRUE(edited);
    EXPECT_EQ(w->sbarMap().panel(2), QStringLiteral("Bravo - Infantry"));

    script.answer(MsgAnswer::Yes);  // "Do you want to remove everything?"
    w->action("mnuClearAll")->trigger();
    EXPECT_EQ(w->sbarMap().panel(2), QString());
}

TEST_F(MainWindowUnits, AUnitDroppedOnTheOverviewGoesToThatMapPoint) {
    arm_placement(QStringLiteral("Placed"));
    w->unit_layer().place_unit_on_map(200, 300);
    s->place_exit = false;  // the click's own work
    s->units_saved = true;
    move(map(), QPoint(190, 290));
    press(map(), QPoint(190, 290));
    move(overview(), QPoint(60, 40));
    move(overview(), QPoint(62, 47));
    release(overview(), QPoint(62, 47));
    const double rx = 2650.0 / 248, ry = 2030.0 / 190;
    EXPECT_DOUBLE_EQ(icon(0).left(), rx * 62 - 14.5);
    EXPECT_DOUBLE_EQ(icon(0).top(), ry * 47 - 15.5);
    const ShapeControl& marker = w->view().shpUnit()(0);
    EXPECT_DOUBLE_EQ(marker.left(), icon(0).left() / rx);
    EXPECT_FALSE(s->units_saved);
}

TEST_F(MainWindowUnits, UnitsAreRescaledBeforeTheOtherKinds) {
    arm_placement(QStringLiteral("Placed"));
    w->unit_layer().place_unit_on_map(200, 300);
    double seen_top = 0;
    w->view().add_rescaler([&](int) { seen_top = icon(0).top(); });
    w->mnuZoomIn_Click();
    EXPECT_EQ(icon(0).top(), 584);  // nearest(15.5 + 2 x 284.5), 584.5 to even
    EXPECT_EQ(seen_top, 584);
}

}  // namespace
}  // namespace vimra

namespace vimra {
namespace {

// The road of one request: F1 opens the add-unit dialog, "Place unit and exit" arms the
// placement, a click on the map places the unit; saving writes a unit file at base scale and the
// exit then asks nothing about units.
TEST_F(MainWindowUnits, AddPlaceSaveAndExitWithoutAQuestion) {
    w->activateWindow();
    QTimer::singleShot(0, w.get(), [this] {  // dies with the window if no dialog shows
        auto* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->objectName(), QStringLiteral("frmAddunits"));
        auto& addunits = w->frmAddunits();
        addunits.txtUnitID()->setText(QStringLiteral("1st Recce"));
        addunits.cmdPlaceExit()->click();
    });
    QTest::keyClick(w.get(), Qt::Key_F1);
    ASSERT_TRUE(s->place_exit);
    EXPECT_EQ(s->unit_count, 0);

    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, at(map(), QPoint(200, 300)));
    ASSERT_EQ(s->unit_count, 1);
    EXPECT_FALSE(s->units_saved);
    EXPECT_FALSE(s->place_exit);
    const ImageControl& placed = icon(0);
    EXPECT_TRUE(placed.visible());
    EXPECT_DOUBLE_EQ(placed.left() + placed.width() / 2, 200);  // centred on the clicked point
    EXPECT_DOUBLE_EQ(placed.top() + placed.height() / 2, 300);
    EXPECT_EQ(s->units[0].name, QStringLiteral("1st Recce"));
    EXPECT_TRUE(w->unit_layer().marker(0).visible());

    const QString file = folder.file(QStringLiteral("road.uni"));
    script.file(file);
    w->action("mnuSaveUnits")->trigger();
    EXPECT_TRUE(s->units_saved);
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    ASSERT_GE(bytes.size(), 6500 + 9);
    EXPECT_EQ(bytes.left(2), QByteArray::fromHex("0100"));  // one unit
    EXPECT_EQ(bytes.mid(6500, 9), QByteArray("\x07\x00"
                                             "bluefor",
                                             9));

    const int shown = static_cast<int>(script.records().size());
    EXPECT_TRUE(w->mnuExit_Click());
    EXPECT_EQ(static_cast<int>(script.records().size()), shown);  // no question about units
}

TEST_F(MainWindowUnits, ExitAsksAboutChangedUnitsAndCancelKeepsTheProgram) {
    s->units_saved = false;
    script.answer(MsgAnswer::Cancel);
    EXPECT_FALSE(w->mnuExit_Click());
    EXPECT_EQ(script.messages().back(), QStringLiteral("Units changed after last save. Save before exit?"));
    script.answer(MsgAnswer::No);
    EXPECT_TRUE(w->mnuExit_Click());
}

}  // namespace
}  // namespace vimra
