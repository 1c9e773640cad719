// The measuring tools, the area-of-operations tool and edge scrolling on a main window, driven
// through its buttons and the map's mouse handlers.

#include "app/frm_map.h"
#include "app/status_bar.h"
#include "app/toolbar.h"
#include "app/wire_measuring.h"
#include "interaction/distance.h"
#include "interaction/edge_scroll.h"
#include "interaction/map_mouse.h"
#include "map/map_view.h"
#include "model/state.h"
#include "platform/canvas/control_array.h"
#include "platform/canvas/line_control.h"
#include "platform/canvas/map_picture.h"
#include "platform/canvas/shape_control.h"
#include "platform/canvas/mouse_events.h"
#include "platform/ui/scripted_ui_services.h"
#include "support/main_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace vimra {
namespace {

// --- the distance rule, without a window ----------------------------------------------------

TEST(DistanceRule, RoundsEachAxisThenTheLeg) {
    struct Case {
        int pixperkm;
        double x1, y1, x2, y2;
        std::int32_t hundredths;
    };
    const Case cases[] = {
        {50, 100, 100, 175, 200, 250},                          // 150 and 200 hundredths
        {25, 100, 100, 175, 200, 500}, {100, 0, 0, 0.5, 0, 0},  // half a hundredth goes to the even 0
        {100, 0, 0, 1.5, 0, 2},                                 // and 1.5 to 2
        {50, 0, 0, 1, 1, 3},                                    // sqrt(8) = 2.83
        {50, 10, 10, 10, 10, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(distance(c.pixperkm, c.x1, c.y1, c.x2, c.y2), c.hundredths) << c.pixperkm << " " << c.x2;
}

TEST(DistanceRule, APathRoundsTheRunningSumNotEachLeg) {
    const double l = leg(50, 0, 0, 1, 1);     // 2.83 hundredths
    EXPECT_EQ(add_leg(add_leg(0, l), l), 6);  // round(3 + 2.83), not 3 + 3
    EXPECT_EQ(distance_text(1234), QStringLiteral("12.34 km."));
    EXPECT_EQ(distance_text(0), QStringLiteral("0.00 km."));
}

TEST(EdgeSteps, ZonesAndLimitsFollowEachEdge) {
    const ScrollAxis mid{100, 0, 1000};
    const int w = 715, h = 592;
    struct Case {
        int x, y;
        ScrollAxis hs, vs;
        QPoint step;
    };
    const Case cases[] = {
        {103, 400, mid, mid, {-10, 0}},           // 3 from the left
        {105, 400, mid, mid, {0, 0}},             // 5: outside the zone
        {13, 400, {10, 0, 1000}, mid, {0, 0}},    // 10 is not above Min + 10
        {18, 400, {15, 0, 1000}, mid, {-10, 0}},  // 15 steps to 5
        {100 + w - 8, 400, mid, mid, {10, 0}},    // 8 from the right
        {100 + w - 9, 400, mid, mid, {0, 0}},
        {400, 100 + h - 20, mid, mid, {0, 10}},  // 20 above the bottom
        {400, 100 + h - 21, mid, mid, {0, 0}},
        {990 + w, 400, {990, 0, 1000}, mid, {0, 0}},  // Max - 10: no step towards Max
        {100, 100, mid, mid, {-10, -10}},             // a corner scrolls both ways
    };
    for (const Case& c : cases)
        EXPECT_EQ(edge_steps(c.x, c.y, c.hs, c.vs, w, h), c.step) << c.x << "," << c.y;
}

// --- on the main window ---------------------------------------------------------------------

struct Measure : testing_units::MainWindowTest {
    Measuring* m = nullptr;

    void SetUp() override {
        build();
        m = &wire_measuring(*w);
        testing_units::show_main_window(*w);
    }

    void click(double x, double y, int button = mouse::kLeft) {
        w->map_mouse().picMap_MouseDown(button, 0, x, y);
    }
    void move(double x, double y) { w->map_mouse().picMap_MouseMove(0, 0, x, y); }
    QAbstractButton* button(const char* name) const { return w->button(name); }
    QString panel(int i) const { return w->sbarMap().panel(i); }
    LineControl& band() const { return w->map_mouse().linRange()(0); }
    ControlArray<LineControl>& lines() const { return w->map_mouse().linRange(); }
    ShapeControl& anchor(int k) const { return m->range().shpAnchor()(k); }
};

TEST_F(Measure, RangeShowsTheDistanceAtEachZoomAndARightClickEndsIt) {
    button("cmdRangecheck")->click();
    EXPECT_TRUE(s->range_mode);
    EXPECT_TRUE(is_shaded(button("cmdRangecheck")));
    EXPECT_TRUE(button("cmdRangecheck")->isEnabled());  // so that it can switch the tool off
    EXPECT_FALSE(button("cmdPathRange")->isEnabled());

    click(100, 100);
    EXPECT_TRUE(anchor(0).visible());
    EXPECT_EQ(anchor(0).geometry(), QRectF(95.5, 95.5, 9, 9));
    move(175, 200);
    EXPECT_EQ(panel(3), QStringLiteral("2.50 km."));

    w->mnuZoomOut_Click();
    ASSERT_EQ(s->pixperkm, 25);
    click(100, 100);
    move(175, 200);
    EXPECT_EQ(panel(3), QStringLiteral("5.00 km."));

    click(175, 200, mouse::kRight);
    EXPECT_FALSE(s->range_mode);
    EXPECT_FALSE(anchor(0).visible());
    EXPECT_FALSE(band().visible());
    EXPECT_EQ(panel(3), QString());
    EXPECT_FALSE(is_shaded(button("cmdRangecheck")));
    EXPECT_TRUE(button("cmdPathRange")->isEnabled());
}

// A pointer between pixels (a high-density screen reports such points): the anchor keeps the
// click's fraction, the pointer is taken to its whole pixel below, and each axis is rounded to
// hundredths before the leg. At 50 pixels per km from (100.5, 200.75) to (103, 203): 5 and
// round(4.5) = 4 hundredths give round(6.40) = 6. Flooring or rounding the anchor gives 8 or 7,
// an unfloored pointer 8, rounding only the leg 7.
TEST_F(Measure, FractionalPointerPositionsRoundEachAxisBeforeTheLeg) {
    button("cmdRangecheck")->click();
    ASSERT_EQ(s->pixperkm, 50);
    MapPicture* map = w->view().picMap();
    const auto send = [&](QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, at, map->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(map, &event);
    };
    send(QEvent::MouseButtonPress, QPointF(100.5, 200.75), Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, QPointF(100.5, 200.75), Qt::LeftButton, Qt::NoButton);
    send(QEvent::MouseMove, QPointF(103.6, 203.6), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(panel(3), QStringLiteral("0.06 km."));
}

TEST_F(Measure, BeforeTheFirstAnchorTheRangeMeasuresFromTheBandsLastStart) {
    band().set_points(0, 0, 0, 0);
    w->action("mnuCheckRange")->trigger();
    ASSERT_TRUE(s->range_mode);
    move(30, 40);
    EXPECT_EQ(panel(3), QStringLiteral("1.00 km."));
}

TEST_F(Measure, MovingThePointerRepaintsOnlyTheRubberBand) {
    button("cmdRangecheck")->click();
    click(100, 100);
    move(175, 200);
    std::vector<QRegion> paints;
    w->view().picMap()->set_paint_handler([&paints](DrawingSurface& d) { paints.push_back(d.exposed()); });
    QApplication::processEvents();
    paints.clear();

    move(180, 210);
    QApplication::processEvents();
    ASSERT_EQ(paints.size(), 1u);
    // The band's old and new rectangles, widened by its 2-pixel pen, and nothing else.
    const QRect band_rects(QPoint(100 - 3, 100 - 3), QPoint(180 + 3, 210 + 3));
    EXPECT_FALSE(paints[0].isEmpty());
    EXPECT_TRUE(band_rects.contains(paints[0].boundingRect())) << paints[0].boundingRect().x();
}

TEST_F(Measure, APathAddsItsLegsAndARightClickStartsItAgain) {
    button("cmdPathRange")->click();
    ASSERT_TRUE(s->path_mode);
    move(10, 10);  // no node yet: nothing to show
    EXPECT_EQ(panel(3), QString());

    click(0, 0);
    click(30, 40);
    EXPECT_EQ(s->path_nodes, 2);
    EXPECT_EQ(m->range().path_length(), 100);
    move(60, 80);
    EXPECT_EQ(panel(3), QStringLiteral("2.00 km."));
    EXPECT_EQ(lines()(1).x2(), 30);  // the fixed leg ends at the second node
    EXPECT_EQ(lines()(2).x2(), 60);  // the last one follows the pointer
    EXPECT_TRUE(anchor(2).visible());

    click(60, 80, mouse::kRight);
    EXPECT_TRUE(s->path_mode);
    EXPECT_TRUE(is_shaded(button("cmdPathRange")));
    EXPECT_EQ(s->path_nodes, 0);
    EXPECT_EQ(m->range().path_length(), 0);
    EXPECT_FALSE(lines().exists(1));
    EXPECT_FALSE(m->range().shpAnchor().exists(1));
    EXPECT_EQ(panel(3), QString());
    click(5, 5);
    EXPECT_EQ(s->path_nodes, 1);

    button("cmdPathRange")->click();  // off and on: no nodes, no total
    EXPECT_FALSE(lines().exists(1));
    button("cmdPathRange")->click();
    EXPECT_EQ(s->path_nodes, 0);
    EXPECT_EQ(m->range().path_length(), 0);
    EXPECT_TRUE(button("cmdRangecheck")->isEnabled() == false);
}

// The area tool writes the leg under the pointer into path_length while it runs; the path
// total must survive it, and ending the area must not unlock the toolbar under the path tool.
TEST_F(Measure, ThePathTotalSurvivesAnAreaDrawnBesideIt) {
    s->cur_unit = 3;
    button("cmdPathRange")->click();
    click(0, 0);
    click(30, 40);
    m->start_aoo();
    move(60, 80);
    EXPECT_EQ(panel(3), QStringLiteral("2.00 km."));
    move(90, 120);
    EXPECT_EQ(panel(3), QStringLiteral("3.00 km."));
    EXPECT_EQ(m->range().path_length(), 100);
    click(60, 80);  // a node of both
    EXPECT_EQ(m->range().path_length(), 200);

    script.answer(MsgAnswer::Yes);
    m->start_aoo();  // cancel
    EXPECT_FALSE(s->aoo_mode);
    EXPECT_TRUE(button("cmdPathRange")->isEnabled());
    EXPECT_FALSE(button("cmdRangecheck")->isEnabled());
    EXPECT_FALSE(button("cmdAddUnits")->isEnabled());
}

TEST_F(Measure, ThreeCornersAndARightClickCloseTheArea) {
    s->cur_unit = 3;
    m->start_aoo();
    EXPECT_TRUE(s->aoo_mode);
    EXPECT_FALSE(s->units_saved);
    EXPECT_TRUE(is_shaded(button("cmdShowOP")));
    EXPECT_FALSE(button("cmdAddUnits")->isEnabled());

    click(10.5, 20);
    EXPECT_EQ(panel(5), QStringLiteral("Remaining nodes: 19"));
    EXPECT_EQ(s->units[3].aoo_points[1], (MapPoint{10, 20}));  // half to even
    click(100, 20);
    click(100, 21, mouse::kRight);  // two corners: nothing closes
    EXPECT_TRUE(s->aoo_mode);
    EXPECT_EQ(panel(5), QStringLiteral("Remaining nodes: 18"));
    click(50, 90);
    click(50, 90, mouse::kRight);

    const Unit& u = s->units[3];
    EXPECT_EQ(u.aoo_count, 3);
    EXPECT_EQ(u.aoo_points[3], (MapPoint{50, 90}));
    EXPECT_FALSE(s->aoo_mode);
    EXPECT_TRUE(s->aoo_shown);
    EXPECT_TRUE(w->action("mnuShowAOO")->isChecked());
    EXPECT_TRUE(is_shaded(button("cmdShowOP")));
    EXPECT_FALSE(band().visible());
    EXPECT_EQ(panel(5), QString());
    EXPECT_EQ(s->draw_point_no, 1);
    EXPECT_TRUE(button("cmdAddUnits")->isEnabled());
}

TEST_F(Measure, TheTwentiethCornerClosesTheArea) {
    s->cur_unit = 1;
    m->start_aoo();
    for (int k = 1; k <= 20; ++k) click(10 * k, 5 * k);
    EXPECT_EQ(s->units[1].aoo_count, 20);
    EXPECT_EQ(s->units[1].aoo_points[20], (MapPoint{200, 100}));
    EXPECT_FALSE(s->aoo_mode);
    EXPECT_TRUE(s->aoo_shown);
}

TEST_F(Measure, TheResetQuestionIsAlwaysAskedAndYesDropsTheArea) {
    s->pref_no_warnings = true;
    s->cur_unit = 2;
    s->units[2].aoo_count = 4;  // an old area, discarded on start
    m->start_aoo();
    EXPECT_EQ(s->units[2].aoo_count, 1);
    for (int k = 1; k <= 5; ++k) click(10 * k, 10);

    script.answer(MsgAnswer::No);
    m->start_aoo();
    EXPECT_TRUE(s->aoo_mode);
    EXPECT_EQ(s->units[2].aoo_count, 5);

    script.answer(MsgAnswer::Yes);
    m->start_aoo();
    EXPECT_EQ(script.messages(), QStringList(2, QStringLiteral("Stop drawing area of operation and reset?")));
    EXPECT_FALSE(s->aoo_mode);
    EXPECT_EQ(s->units[2].aoo_count, 1);
    EXPECT_EQ(s->draw_point_no, 1);
    EXPECT_EQ(panel(5), QString());
    EXPECT_FALSE(is_shaded(button("cmdShowOP")));  // areas are not shown

    m->start_aoo();  // the next drawing starts at corner 1
    click(7, 8);
    EXPECT_EQ(s->units[2].aoo_points[1], (MapPoint{7, 8}));
}

// Ctrl+click, a transfer, Page Up/Down and the orders select other units while the tool runs.
TEST_F(Measure, TheAreaStaysWithTheUnitItWasStartedFor) {
    s->cur_unit = 3;
    s->units[7].aoo_count = 4;
    m->start_aoo();
    click(10, 10);
    click(20, 10);
    s->cur_unit = 7;
    click(20, 30);
    click(20, 30, mouse::kRight);
    EXPECT_EQ(s->units[3].aoo_count, 3);
    EXPECT_EQ(s->units[7].aoo_count, 4);
    EXPECT_FALSE(s->aoo_mode);
}

TEST_F(Measure, ACounterLeftByTheMapAreaToolDoesNotBlockTheClose) {
    s->draw_point_no = 9;
    m->start_aoo();
    for (int k = 1; k <= 3; ++k) click(10 * k, 10 * k);
    EXPECT_EQ(panel(5), QStringLiteral("Remaining nodes: 17"));
    click(0, 0, mouse::kRight);
    EXPECT_FALSE(s->aoo_mode);
    EXPECT_EQ(s->units[0].aoo_count, 3);
}

TEST_F(Measure, ClearRemovesTheAreaButNotTheCornerCounter) {
    s->cur_unit = 4;
    m->start_aoo();
    click(10, 10);
    click(20, 10);
    s->units_saved = true;
    m->clear_aoo();
    EXPECT_EQ(s->units[4].aoo_count, 1);
    EXPECT_FALSE(band().visible());
    EXPECT_FALSE(s->units_saved);
    click(20, 30);  // the counter ran on: the earlier corners come back
    EXPECT_EQ(s->units[4].aoo_count, 3);
}

TEST_F(Measure, ThePointerAtAnEdgeScrollsWhileEdgeScrollingIsOn) {
    QScrollBar* h = w->view().scrlHmap();
    h->setValue(100);
    const int y = w->view().scrlVmap()->value() + 200;
    move(103, y);
    EXPECT_EQ(h->value(), 100);  // off

    w->cmdEdgescroll_Click();
    move(103, y);
    EXPECT_EQ(h->value(), 90);
    EXPECT_EQ(w->view().picMap()->x(), -90);
    move(93, y);
    EXPECT_EQ(h->value(), 80);
}

}  // namespace
}  // namespace vimra
