// Waypoint entry on the map from the orders dialog: the nodes, the status panels, the end of
// entry, what Cancel puts back, and the commands that may not redirect the dialog meanwhile.

#include "files/unit_file.h"
#include "map/overlay_painter.h"
#include "orders/dialog/orders_fixture.h"
#include "platform/canvas/image_control.h"
#include "platform/canvas/map_picture.h"
#include "units/frm_freetext.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QListWidget>
#include <gtest/gtest.h>

#include <cstdlib>

namespace vimra {
namespace {

using testing_orders::OrdersTest;

// The unnamed namespace keeps this helper local, so an equally named one in another test source
// does not clash with it.
QByteArray packed(const Unit& u) { return packed_unit(u).bytes(); }

TEST_F(OrdersTest, EntryCountsTheNodesLeftShowsThePathAndEndsOnTheTwentiethNode) {
    // The dialog hides when entry starts, so this call returns while the dialog object still
    // exists and the clicks below go to the map.
    write_orders(add_waypoints_plain);
    ASSERT_TRUE(s->waypt_mode);
    ASSERT_NE(orders().dialog(), nullptr);
    EXPECT_FALSE(orders().dialog()->isVisible());
    EXPECT_TRUE(s->waypts_shown);
    EXPECT_TRUE(w->action("mnuShowWaypoints")->isChecked());
    EXPECT_FALSE(w->button("cmdAddUnits")->isEnabled()) << "the toolbar stays off while the dialog is hidden";

    // The first click stores two nodes, the unit's icon and the clicked point, which leaves 18 of
    // 20.
    left_click_map(250, 300);
    EXPECT_EQ(panel(5), QStringLiteral("Remaining nodes: 18"));
    left_click_map(300, 300);
    move_pointer(325, 300);
    // The length covers the whole path up to the pointer: 50 + 50 + 25 = 125 pixels at 20 m each
    // are 2.50 km.
    EXPECT_EQ(panel(3), QStringLiteral("2.50 km."));
    EXPECT_EQ(unit(0).wpt_count, 3);
    EXPECT_EQ(unit(0).wpt_points[1], (MapPoint{200, 300}));  // the icon's centre

    // Sixteen clicks, for k from 3 to 18, bring the count from 3 to 19.
    for (int k = 3; k < 19; ++k) left_click_map(300 + 10 * k, 320);
    EXPECT_EQ(panel(5), QStringLiteral("Remaining nodes: 1"));
    bool shown_again = false;
    // These answer the two questions of Save about the speed and combat mode that were never
    // chosen.
    script.answer(MsgAnswer::Yes).answer(MsgAnswer::Yes);
    // The click that fills the path shows the dialog modally again and does not return before it
    // closes, so the checks have to run from the modal helper.
    when_modal([&] { left_click_map(600, 320); },
               [&](FrmOrders& d) {
                   shown_again = true;
                   EXPECT_FALSE(s->waypt_mode);
                   // The list has 19 rows for the 20 nodes of the path.
                   EXPECT_EQ(d.lstWaypoints()->count(), 19);
                   EXPECT_EQ(panel(5), QString());
                   EXPECT_EQ(panel(3), QString());
                   d.button("cmdSave")->click();
               });
    EXPECT_TRUE(shown_again) << "the 19th click ends entry";
    EXPECT_EQ(unit(0).wpt_count, 20);
    // The last node lies in slot 20, the end of the array.
    EXPECT_FALSE(unit(0).wpt_points[20] == MapPoint{});
    EXPECT_TRUE(w->button("cmdAddUnits")->isEnabled());
}

TEST_F(OrdersTest, ContinuingAFullPathAddsNothingAndReportsIt) {
    Unit& u = unit(0);
    u.wpt_count = 20;
    for (int k = 1; k <= 20; ++k) u.wpt_points[static_cast<std::size_t>(k)] = MapPoint{200 + 5 * k, 300};
    QString place;
    // Catches the run-time error that the map mouse code reports, so the test can see where it was
    // raised.
    w->map_mouse().report_error = [&](const QString& p, const RunTimeError&) { place = p; };
    write_orders(add_waypoints_plain);
    // The path has no free slot, so this click ends in the reported error and the count stays at
    // 20.
    left_click_map(500, 500);
    EXPECT_EQ(place, QStringLiteral("map/draw_waypoints"));
    EXPECT_EQ(u.wpt_count, 20);
    // Entry is still on after the error; the right click ends it and brings the dialog back, which
    // is then closed.
    when_modal([&] { right_click_map(500, 500); }, [](FrmOrders& d) { d.close(); });
    EXPECT_EQ(orders().dialog(), nullptr);
}

// The path on the map follows every node and the colour at once.
TEST_F(OrdersTest, CancelAfterWaypointsAndAColourLeavesTheRecordByteForByte) {
    const QByteArray before = packed(unit(0));
    // Red is the lowest byte of the number, so this is the pure red looked for in the painted map.
    script.colour(0x0000FF);
    write_orders([&](FrmOrders& d) {
        d.button("cmdColor")->click();
        add_waypoints_plain(d);
    });
    left_click_map(260, 300);
    left_click_map(260, 360);
    const QImage painted = w->view().picMap()->grab().toImage();
    // The point lies on the first leg, halfway between the icon at x 200 and the click at x 260,
    // clear of both ends.
    EXPECT_EQ(painted.pixelColor(230, 300), QColor(Qt::red)) << "the new path in its colour";
    // Added waypoints count as a change, so Cancel asks here, whereas a colour alone would not
    // make it ask.
    script.answer(MsgAnswer::Yes);
    when_modal([&] { right_click_map(400, 400); }, [](FrmOrders& d) { d.button("cmdCancel")->click(); });
    EXPECT_EQ(script.messages(), QStringList(QStringLiteral("Discard all changes and exit to main?")));
    EXPECT_EQ(packed(unit(0)), before);
    // Putting the record back is not enough: the map has to be repainted too, or the discarded
    // path would stay visible.
    EXPECT_NE(w->view().picMap()->grab().toImage().pixelColor(230, 300), QColor(Qt::red));
}

// While the dialog is hidden for waypoints, nothing selects another unit for it or changes the
// units behind its back: Page Up, Ctrl+click, an element transfer and "Write orders" leave it
// alone, and a plain click on another unit's icon is a waypoint of the dialog's unit.
TEST_F(OrdersTest, NothingRedirectsTheDialogWhileItIsHidden) {
    // The transfer needs an element to move; without one, the refusal checked below would prove
    // nothing.
    unit(0).force_count = 1;
    unit(0).fe_name[0] = QStringLiteral("Rifles");
    unit(0).fe_qty[0] = 1;
    w->unit_panel().show_unit_info();
    // Taken after the element was added, so the comparisons at the end cover only what happens
    // during entry.
    const QByteArray alpha = packed(unit(0));
    const QByteArray bravo = packed(unit(1));
    write_orders(add_waypoints_plain);
    left_click_map(250, 300);

    QTest::keyClick(w.get(), Qt::Key_PageUp);
    QTest::keyClick(w.get(), Qt::Key_PageDown);
    const QPoint on_bravo = w->unit_layer().icon(1).pixel_rect().center();
    // The helper returns false when no free-text window came up, so Ctrl+click on Bravo must not
    // open one now.
    EXPECT_FALSE(when_modal_of<FrmFreetext>(
        [&] { press(w->view().picMap(), Qt::LeftButton, on_bravo, Qt::ControlModifier); },
        [](FrmFreetext&) {}));
    w->unit_panel().lstUIforce()->setCurrentRow(0);
    // Setting the current row is no click in Qt, so the handler is called directly.
    w->unit_panel().lstUIforce_Click();
    panel_button("cmdTransfer")->click();
    EXPECT_FALSE(s->transfer_mode);
    panel_button("cmdUnitOrders")->click();
    press(w->view().picMap(), Qt::LeftButton, on_bravo);

    EXPECT_EQ(s->cur_unit, 0);
    // The three nodes are the icon, the first click and the click on Bravo. The keys, the transfer
    // and the second "Write orders" added none.
    EXPECT_EQ(unit(0).wpt_count, 3) << "the click on Bravo is Alpha's waypoint";
    // One pixel of rounding is allowed between the icon's centre and the stored node.
    EXPECT_LE(std::abs(unit(0).wpt_points[3].x - on_bravo.x()), 1);
    EXPECT_LE(std::abs(unit(0).wpt_points[3].y - on_bravo.y()), 1);
    EXPECT_EQ(unit(1).wpt_count, 0);
    EXPECT_EQ(unit(1).force_count, 0);

    script.answer(MsgAnswer::Yes);
    when_modal([&] { right_click_map(500, 500); }, [](FrmOrders& d) { d.button("cmdCancel")->click(); });
    EXPECT_EQ(packed(unit(0)), alpha);
    EXPECT_EQ(packed(unit(1)), bravo);
    EXPECT_EQ(s->cur_unit, 0);
}

TEST_F(OrdersTest, OnTheFlyEachNodeGetsTheDialogsDateAndSpeed) {
    std::vector<WaypointAsk> asked;
    // Stands in for the waypoint dialog: it records what each node is asked with and answers at
    // once, so entry runs on without another window.
    orders().services().edit_waypoint = [&](const WaypointAsk& ask) {
        asked.push_back(ask);
        WaypointAnswer a;
        // The size is read after the push, so 2 means the second click.
        a.cancel_clicked = asked.size() == 2;  // the second node's dialog is cancelled
        a.wayptdatetime = TaggedValue::of_text(QStringLiteral("Jan 01 1940 09:00"));
        a.speed = TaggedValue::of_text(QStringLiteral("2.50"));
        return a;
    };
    // The check box is left alone here, so each click on the map asks for a date and speed, unlike
    // entry through add_waypoints_plain.
    write_orders([&](FrmOrders& d) { d.button("cmdAddwaypt")->click(); });
    left_click_map(325, 300);  // 2.50 km from the icon's centre
    left_click_map(325, 350);
    left_click_map(325, 400);
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0].prev_text, QStringLiteral("Unit orders starting date/time:"));
    EXPECT_EQ(asked[0].prev_date, QStringLiteral("Jan 01 1940 08:00"));
    // The range is in metres and the path length is a text in kilometres: 125 pixels at 20 m are
    // 2500 and "2.50".
    EXPECT_EQ(asked[0].range, 2500);
    EXPECT_EQ(asked[0].path_length, QStringLiteral("2.50"));
    // The icon's node is already counted, so the first click asks for a path of two.
    EXPECT_EQ(asked[0].path_nodes, 2);
    EXPECT_FALSE(asked[0].ordersdate);
    EXPECT_EQ(asked[1].prev_text, QStringLiteral("Previous waypoint date/time:"));
    EXPECT_EQ(asked[1].prev_date, QStringLiteral("Jan 01 1940 09:00"));
    EXPECT_EQ(asked[2].prev_date, QString()) << "the cancelled node has no date";
    // The third node is still offered 09:00, although the node before it has no date.
    EXPECT_EQ(asked[2].wayptdatetime, TaggedValue::of_text(QStringLiteral("Jan 01 1940 09:00")));
    const Unit& u = unit(0);
    // The first click is node 2 because the icon is node 1; the cancelled second click is
    // therefore node 3, which stays in the path without date or speed.
    EXPECT_EQ(u.wpt_speed[2], TaggedValue::of_text(QStringLiteral("2.50")));
    EXPECT_TRUE(u.wpt_datetime[3].is_empty());
    EXPECT_TRUE(u.wpt_speed[3].is_empty());
    when_modal([&] { right_click_map(500, 500); }, [](FrmOrders& d) { d.close(); });
}

}  // namespace
}  // namespace vimra
