// The main window driven as a user would: zoom keeps the view centre, the scroll bars hold the
// position and move the map at once, the keypad scrolls by one grid square, the overview and
// right-button panning centre and move the view.

#include "app/frm_map.h"
#include "app/main_menu.h"
#include "app/status_bar.h"
#include "app/toolbar.h"
#include "map/map_view.h"
#include "model/state.h"
#include "platform/canvas/map_picture.h"
#include "platform/canvas/shape_control.h"
#include "platform/ui/scripted_ui_services.h"
#include "support/main_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace vimra {
namespace {

// A main window over the sample sheet's sizes, its view laid out 715 x 592 as at design.
struct MainWindow : testing_units::MainWindowTest {
    void SetUp() override {
        s->default_datetime_text = QStringLiteral("Jan 01 2000 00:00");
        build();
        EXPECT_TRUE(script.messages().isEmpty());
        w->show();
        lay_out(715 + 299, 592 + 102);
    }

    // Resizes the window until its client area has this size.
    void lay_out(int inner_w, int inner_h) {
        for (int i = 0; i < 3; ++i) {
            w->resize(w->width() + inner_w - w->inner_width(), w->height() + inner_h - w->inner_height());
            QApplication::processEvents();
        }
        ASSERT_EQ(w->inner_width(), inner_w);
        ASSERT_EQ(w->inner_height(), inner_h);
    }

    QScrollBar* h() const { return w->view().scrlHmap(); }
    QScrollBar* v() const { return w->view().scrlVmap(); }
};

TEST_F(MainWindow, OpensOnTheFiftyPercentMapWithItsGrid) {
    EXPECT_EQ(w->view().picMap()->size(), QSize(2650, 2030));
    EXPECT_EQ(s->grid_cols, 53);
    EXPECT_EQ(s->grid_rows, 40);
    EXPECT_EQ(s->east_last, 82);
    EXPECT_EQ(s->north_last, 34);
    EXPECT_EQ(w->sbarMap().panel(4), QStringLiteral("Date/time: Jan 01 2000 00:00"));
    EXPECT_EQ(w->view().view_width(), 715);
    EXPECT_EQ(h()->maximum(), 2650 - 715);
    EXPECT_EQ(h()->pageStep(), 358);  // 357.5, tie to even
    EXPECT_EQ(v()->maximum(), 2030 - 592);
}

TEST_F(MainWindow, ZoomKeepsTheViewCentreAndStopsAtTheLimits) {
    h()->setValue(600);
    w->mnuZoomIn_Click();
    EXPECT_EQ(s->zoom_level, 3);
    EXPECT_EQ(s->pixperkm, 100);
    EXPECT_EQ(w->view().picMap()->size(), QSize(5300, 4060));
    EXPECT_EQ(h()->value(), 1558);
    EXPECT_EQ(w->view().picMap()->x(), -1558);
    EXPECT_FALSE(w->action("mnuZoomIn")->isEnabled());
    EXPECT_FALSE(w->button("cmdZoomIn")->isEnabled());
    EXPECT_TRUE(w->action("mnuZoomOut")->isEnabled());

    w->mnuZoomOut_Click();
    EXPECT_EQ(h()->value(), 600);
    w->mnuZoomOut_Click();
    EXPECT_EQ(s->zoom_level, 1);
    EXPECT_EQ(s->prev_zoom_level, 1);
    EXPECT_EQ(w->view().picMap()->size(), QSize(1325, 1015));
    EXPECT_FALSE(w->action("mnuZoomOut")->isEnabled());
    EXPECT_FALSE(w->button("cmdZoomOut")->isEnabled());
    EXPECT_TRUE(w->action("mnuZoomIn")->isEnabled());
}

TEST_F(MainWindow, ZoomShowsTheMapAgainAndRunsEachRescalerOnce) {
    std::vector<int> calls;
    w->view().add_rescaler([&](int level) { calls.push_back(level * 10 + s->prev_zoom_level); });
    w->action("mnuShowMap")->setChecked(false);
    w->view().set_map_image_shown(false);
    w->mnuZoomIn_Click();
    EXPECT_TRUE(w->action("mnuShowMap")->isChecked());
    EXPECT_TRUE(w->view().map_image_shown());
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], 32);  // the rescaler sees the new level while prev_zoom_level is the old
}

TEST_F(MainWindow, ScrollBarsMoveTheMapBeforeTheAssignmentReturns) {
    h()->setValue(300);
    EXPECT_EQ(w->view().picMap()->x(), -300);
    EXPECT_EQ(w->view().picHcoord()->x(), -300);
    int runs = 0;
    QObject::connect(h(), &QScrollBar::valueChanged, [&] { ++runs; });
    h()->setValue(300);
    EXPECT_EQ(runs, 0);    // the same value runs nothing
    h()->setMaximum(100);  // a lowered maximum pulls the value down and moves the map
    EXPECT_EQ(h()->value(), 100);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(w->view().picMap()->x(), -100);
}

TEST_F(MainWindow, ViewBoxFollowsTheScrollAndStaysOnTheOverview) {
    ShapeControl& box = w->view().shpOverviewbox();
    h()->setValue(h()->maximum());
    EXPECT_DOUBLE_EQ(box.left() + box.width(), w->view().overview_inner_width());
    h()->setValue(0);
    EXPECT_DOUBLE_EQ(box.left(), 0);
}

TEST_F(MainWindow, KeypadScrollsByOneGridSquare) {
    struct Case {
        int key;
        int h_before, v_before;
        int h_after, v_after;
    };
    const int hmax = h()->maximum();
    const int vmax = v()->maximum();
    const Case cases[] = {
        {Qt::Key_6, hmax - 10, 0, hmax, 0},  // less than a square to go: to the end
        {Qt::Key_4, 30, 0, 0, 0},           {Qt::Key_2, 0, 100, 0, 150},       {Qt::Key_8, 0, 100, 0, 50},
        {Qt::Key_1, 100, 100, 50, 150},     {Qt::Key_3, 100, vmax, 150, vmax}, {Qt::Key_7, 100, 100, 50, 50},
        {Qt::Key_9, 100, 100, 150, 50},     {Qt::Key_5, 100, 100, 100, 100},
    };
    w->activateWindow();
    for (const auto& c : cases) {
        h()->setValue(c.h_before);
        v()->setValue(c.v_before);
        QTest::keyClick(w.get(), static_cast<Qt::Key>(c.key), Qt::KeypadModifier);
        EXPECT_EQ(h()->value(), c.h_after) << "key " << c.key - Qt::Key_0;
        EXPECT_EQ(v()->value(), c.v_after) << "key " << c.key - Qt::Key_0;
    }
    // A digit of the main keyboard is not a keypad key.
    h()->setValue(100);
    QTest::keyClick(w.get(), Qt::Key_6);
    EXPECT_EQ(h()->value(), 100);
}

TEST_F(MainWindow, KeysAreIgnoredWhileAUnitBlinks) {
    bool blinking = true;
    int next = 0;
    w->keys_blocked = [&] { return blinking; };
    w->next_unit = [&] { ++next; };
    h()->setValue(100);
    w->Form_KeyDown(102, 0);
    w->Form_KeyDown(33, 0);
    EXPECT_EQ(h()->value(), 100);
    EXPECT_EQ(next, 0);
    blinking = false;
    w->Form_KeyDown(33, 0);
    EXPECT_EQ(next, 1);
}

TEST_F(MainWindow, EdgeScrollToggleKeepsFlagMarkAndShadeInStep) {
    QAction* item = w->action("mnuEdgescroll");
    QAbstractButton* button = w->button("cmdEdgescroll");
    button->click();
    EXPECT_TRUE(s->edgescroll_on);
    EXPECT_TRUE(item->isChecked());
    EXPECT_TRUE(is_shaded(button));
    item->trigger();
    EXPECT_FALSE(s->edgescroll_on);
    EXPECT_FALSE(item->isChecked());
    EXPECT_FALSE(is_shaded(button));
}

TEST_F(MainWindow, OverviewClickCentresTheView) {
    double x = 0, y = 0;
    w->view().center_on_overview(x, y);
    EXPECT_EQ(h()->value(), 0);  // floor(10.69 x 33 - 357.5) is below 0
    // The vertical value uses the width ratio too: floor(10.69 x 28 - 296) = 3.
    EXPECT_EQ(v()->value(), 3);
    EXPECT_EQ(x, 33);  // taken half a view box in from the edge
    EXPECT_EQ(y, 28);
    w->view().picOverviewMap_MouseMove(0, 0, 500, 500);  // beyond the edge: the edge point
    EXPECT_TRUE(w->sbarMap().panel(1).startsWith(QStringLiteral("Eastern: ")));
}

TEST_F(MainWindow, RightButtonPanningMovesByTheWholeDrag) {
    s->pan_anchor_x = 400;
    s->pan_anchor_y = 0;
    h()->setMaximum(1000);
    h()->setValue(50);
    w->view().pan_map(300, 0);
    EXPECT_EQ(h()->value(), 150);
    h()->setValue(950);
    w->view().pan_map(300, 0);
    EXPECT_EQ(h()->value(), 1000);
    s->pan_anchor_x = 300;
    w->view().pan_map(300, 0);
    EXPECT_EQ(h()->value(), 1000);
}

// Presses the right button at one point of the map and releases it at another, as the user pans.
void right_drag(FrmMap& w, QPoint from, QPoint to) {
    QWidget* map = w.view().picMap();
    QTest::mousePress(w.windowHandle(), Qt::RightButton, {}, map->mapTo(&w, from));
    QTest::mouseMove(w.windowHandle(), map->mapTo(&w, to));
    QTest::mouseRelease(w.windowHandle(), Qt::RightButton, {}, map->mapTo(&w, to));
}

TEST_F(MainWindow, AMapSmallerThanTheViewCannotBeScrolledOutOfView) {
    // At level 1 the 1325 x 1015 map is narrower and lower than this 1724 x 1317 view.
    lay_out(1724 + 299, 1317 + 102);
    h()->setValue(500);
    v()->setValue(400);
    w->mnuZoomOut_Click();
    ASSERT_EQ(w->view().view_width(), 1325);
    ASSERT_EQ(w->view().view_height(), 1015);
    for (QScrollBar* bar : {h(), v()}) {
        EXPECT_FALSE(bar->isEnabled());
        EXPECT_EQ(bar->maximum(), 0);
        EXPECT_EQ(bar->value(), 0);
    }
    w->activateWindow();
    for (Qt::Key key : {Qt::Key_6, Qt::Key_2, Qt::Key_3}) QTest::keyClick(w.get(), key, Qt::KeypadModifier);
    right_drag(*w, QPoint(600, 500), QPoint(300, 200));
    w->cmdEdgescroll_Click();
    const QSize view(w->view().view_width(), w->view().view_height());
    QTest::mouseMove(w->windowHandle(),
                     w->view().picMap()->mapTo(w.get(), QPoint(view.width() - 6, view.height() - 8)));
    EXPECT_EQ(h()->value(), 0);
    EXPECT_EQ(v()->value(), 0);
    EXPECT_EQ(w->view().picMap()->pos(), QPoint(0, 0));

    // Zoomed in again the view has its full size and the ranges end at the map's edges.
    w->mnuZoomIn_Click();
    EXPECT_EQ(w->view().view_width(), 1724);
    EXPECT_EQ(w->view().view_height(), 1317);
    EXPECT_EQ(h()->maximum(), 2650 - 1724);
    EXPECT_EQ(v()->maximum(), 2030 - 1317);
    h()->setValue(h()->maximum());
    v()->setValue(v()->maximum());
    // No blank band: the map reaches past the client area (its last pixels lie under the border).
    EXPECT_GE(w->view().picMap()->x() + 2650, w->view().picMap()->parentWidget()->width());
    EXPECT_GE(w->view().picMap()->y() + 2030, w->view().picMap()->parentWidget()->height());
}

TEST_F(MainWindow, ANarrowButTallMapKeepsTheFullWidthWithNoHorizontalRange) {
    lay_out(1724 + 299, 700);
    h()->setValue(800);
    w->mnuZoomOut_Click();
    EXPECT_EQ(w->view().view_width(), 1724);  // the height step restores the full width
    EXPECT_FALSE(h()->isEnabled());
    EXPECT_EQ(h()->maximum(), 0);
    EXPECT_TRUE(v()->isEnabled());
    EXPECT_EQ(v()->maximum(), 1015 - 598);
    w->activateWindow();
    QTest::keyClick(w.get(), Qt::Key_6, Qt::KeypadModifier);
    right_drag(*w, QPoint(900, 300), QPoint(100, 300));
    EXPECT_EQ(h()->value(), 0);
    EXPECT_EQ(w->view().picMap()->x(), 0);
}

TEST_F(MainWindow, TheLogoNeverCoversTheStatusBarInALowWindow) {
    auto* logo = w->findChild<QLabel*>(QStringLiteral("imgLogo"));
    ASSERT_NE(logo, nullptr);
    QPixmap red(243, 162);
    red.fill(Qt::red);
    logo->setPixmap(red);
    lay_out(1014, 600);  // the logo reaches down to 671, the status bar begins at 575
    const QPoint in_both(20, 600 - 12);
    ASSERT_TRUE(logo->geometry().contains(in_both));
    const QImage shown = w->client()->grab().toImage();
    EXPECT_NE(shown.pixel(in_both), qRgb(255, 0, 0));
    EXPECT_EQ(shown.pixel(20, 560), qRgb(255, 0, 0));  // above the bar the logo shows
}

TEST_F(MainWindow, AtItsDesignSizeTheViewHasItsDesignSize) {
    w->resize(w->design_size());
    QApplication::processEvents();
    EXPECT_EQ(w->inner_width(), 715 + 299);
    EXPECT_EQ(w->inner_height(), 592 + 102);
    EXPECT_EQ(w->view().view_width(), 715);
    EXPECT_EQ(w->view().view_height(), 592);
}

TEST_F(MainWindow, TooSmallAWindowKeepsTheLastLayout) {
    const int view_w = w->view().view_width();
    w->view().layout(300, 500);
    EXPECT_EQ(w->view().view_width(), view_w);
    w->view().layout(0, 0);
    EXPECT_EQ(w->view().view_width(), view_w);
}

}  // namespace
}  // namespace vimra
