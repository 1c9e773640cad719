// The orders dialog's waypoint list: its entries, deleting one or all, editing a waypoint's
// arrival and speed, and the start and end date edits.

#include "files/unit_file.h"
#include "map/grid_reference.h"
#include "orders/dialog/orders_fixture.h"
#include "platform/ui/option_group.h"

#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <gtest/gtest.h>

namespace vimra {
namespace {

// Works the waypoint list and the date buttons of the open dialog, with the windows behind them
// replaced by functions set on the command's services. These functions record what they were asked
// and return prepared answers, so a test can check both the question and its effect on the unit.
// List rows count from 0 but leave out the start, so row 0 is node 2 of the record. Deletions act
// on the record at once; Cancel brings the nodes back, while the close box keeps them deleted.
QString grid_of(const State& s, int x, int y) {
    const GridText g = pixel_to_grid(s, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
    return g.east + QStringLiteral(" - ") + g.north;
}

struct WaypointList : testing_orders::OrdersTest {
    // Start, then waypoints 2 to 4 each 50 pixels further east.
    void SetUp() override {
        // The base SetUp comes first: it puts the units on the map, and unit(0) refers to one of
        // them.
        OrdersTest::SetUp();
        Unit& u = unit(0);
        u.wpt_count = 4;
        // The x values are 200, 250, 300 and 350, so node 1 lies on the unit's own position.
        for (int k = 1; k <= 4; ++k) u.wpt_points[static_cast<std::size_t>(k)] = MapPoint{150 + 50 * k, 300};
        u.wpt_datetime[2] = TaggedValue::of_text(QStringLiteral("Jan 01 1940 08:30"));
        u.wpt_speed[2] = TaggedValue::of_text(QStringLiteral("2.00"));
        // The nodes differ on purpose: node 2 has a date and a speed held as text, node 3 only a
        // speed held as a number, node 4 only a date.
        u.wpt_speed[3] = TaggedValue::of_single(3.25f);
        u.wpt_datetime[4] = TaggedValue::of_text(QStringLiteral("Jan 01 1940 10:00"));
        u.orders_speed = QStringLiteral("Normal");
    }
    static void pick(FrmOrders& d, int row) {
        QListWidget* list = d.lstWaypoints();
        // Clicks go to the viewport, because visualItemRect gives its coordinates relative to that
        // and not to the list widget.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }
};

TEST_F(WaypointList, ListsEachWaypointWithDateAndSpeedAndSelectsMixed) {
    write_orders([&](FrmOrders& d) {
        QListWidget* list = d.lstWaypoints();
        // Four nodes give three entries, since the start is not listed. The expectations below
        // read items 0 to 2, so a wrong count has to stop the callback here.
        ASSERT_EQ(list->count(), 3);
        EXPECT_EQ(list->item(0)->text(),
                  grid_of(*s, 250, 300) + QStringLiteral("  Jan 01 1940 08:30  2.0 km/h"));
        // The stored 3.25 is shown as 3.2, not 3.3.
        EXPECT_EQ(list->item(1)->text(), grid_of(*s, 300, 300) + QStringLiteral("  3.2 km/h"));
        EXPECT_EQ(list->item(2)->text(), grid_of(*s, 350, 300) + QStringLiteral("  Jan 01 1940 10:00"));
        // Speeds stored on the waypoints make the dialog choose Mixed, although the unit itself
        // says "Normal".
        EXPECT_EQ(d.optSpeed().selected(), kSpeedMixed);
        EXPECT_EQ(d.txtEndCoord()->text(), grid_of(*s, 350, 300));
        EXPECT_EQ(d.lblEndDate()->text(), QStringLiteral("Jan 01 1940 10:00"));
        EXPECT_FALSE(d.button("cmdDelwaypt")->isEnabled());
        pick(d, 0);
        EXPECT_TRUE(d.button("cmdDelwaypt")->isEnabled());
        EXPECT_TRUE(d.button("cmdEditwpt")->isEnabled());
        d.close();
    });
}

// The arrow keys choose an entry as a click does: both buttons then act on it.
TEST_F(WaypointList, AnEntryChosenWithTheArrowKeysActsAsAClick) {
    int edited = -1;
    orders().services().edit_waypoint = [&](const WaypointAsk& ask) {
        edited = ask.list_index;
        // A default answer counts as cancelled, so the edit leaves the record alone and the
        // deletion below starts from unchanged waypoints.
        return WaypointAnswer{};  // cancelled
    };
    write_orders([&](FrmOrders& d) {
        QListWidget* list = d.lstWaypoints();
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
        // The list opens with no current row: the first Down goes to row 0, the second to row 1.
        QTest::keyClick(list, Qt::Key_Down);
        ASSERT_EQ(list->currentRow(), 1);
        EXPECT_TRUE(d.button("cmdEditwpt")->isEnabled());
        EXPECT_TRUE(d.button("cmdDelwaypt")->isEnabled());
        d.button("cmdEditwpt")->click();
        EXPECT_EQ(edited, 1);
        d.button("cmdDelwaypt")->click();
        EXPECT_EQ(unit(0).wpt_count, 3);
        // Row 1 is node 3 at x 300. With it gone, node 4 at x 350 moves into slot 3.
        EXPECT_EQ(unit(0).wpt_points[3], (MapPoint{350, 300})) << "the entry chosen, not another";
        EXPECT_EQ(list->selectedItems().size(), 0) << "the rebuilt list has no selection";
        EXPECT_TRUE(d.button("cmdDelwaypt")->isEnabled());
        d.close();
    });
}

TEST_F(WaypointList, DeletingJoinsTheNeighboursAndTheLastTakesTheStartAlong) {
    const QByteArray before = packed_unit(unit(0)).bytes();
    // This Yes is for the delete-all question in the second session. The first session must not
    // use it up, which the pending count of 1 confirms.
    script.answer(MsgAnswer::Yes);
    write_orders([&](FrmOrders& d) {
        pick(d, 1);
        d.button("cmdDelwaypt")->click();
        const Unit& u = unit(0);
        ASSERT_EQ(u.wpt_count, 3);
        EXPECT_EQ(u.wpt_points[3], (MapPoint{350, 300}));
        EXPECT_EQ(u.wpt_datetime[3], TaggedValue::of_text(QStringLiteral("Jan 01 1940 10:00")));
        EXPECT_EQ(d.lstWaypoints()->count(), 2);
        // Deleting a waypoint does not set the changed flag, which is why Cancel further down asks
        // nothing.
        EXPECT_FALSE(d.vars().haschanged);
        pick(d, 0);
        d.button("cmdDelwaypt")->click();
        pick(d, 0);
        d.button("cmdDelwaypt")->click();
        // Two nodes were left, the start and one waypoint. Deleting that waypoint gives 0 and not
        // 1, as a start alone is no path.
        EXPECT_EQ(u.wpt_count, 0);
        EXPECT_EQ(d.lstWaypoints()->count(), 0);
        d.button("cmdCancel")->click();  // only deletions: no question, the waypoints come back
    });
    EXPECT_EQ(packed_unit(unit(0)).bytes(), before);
    EXPECT_EQ(script.pending(), 1u);

    write_orders([&](FrmOrders& d) {
        d.button("cmdDelall")->click();
        EXPECT_EQ(unit(0).wpt_count, 0);
        EXPECT_EQ(d.lstWaypoints()->item(0)->text(), QStringLiteral("(no waypoints added)"));
        d.close();
    });
    EXPECT_EQ(script.messages(), QStringList(QStringLiteral("Please confirm delete all waypoints")));
    // Leaving by the close box after delete-all keeps the empty path and marks the units as
    // changed.
    EXPECT_FALSE(s->units_saved);
}

// A German user's decimal comma never reaches the stored speed.
TEST_F(WaypointList, EditingAWaypointMovesTheLaterDatesAlong) {
    // The default locale belongs to the whole process, so it is set back to C once the dialog has
    // closed; otherwise later tests would run with German number formats.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    WaypointAsk asked;
    orders().services().edit_waypoint = [&](const WaypointAsk& ask) {
        asked = ask;
        WaypointAnswer a;
        a.cancel_clicked = false;
        a.wayptdatetime = TaggedValue::of_text(QStringLiteral("Jan 01 1940 09:00"));
        a.speed = TaggedValue::of_text(QStringLiteral("2.50"));
        return a;
    };
    // Node 1 has no date of its own, so the waypoint before node 2 is described by the start of
    // the orders.
    unit(0).orders_start = TaggedValue::of_text(QStringLiteral("Jan 01 1940 07:00"));
    write_orders([&](FrmOrders& d) {
        pick(d, 0);
        d.button("cmdEditwpt")->click();
        EXPECT_FALSE(d.button("cmdEditwpt")->isEnabled());
        EXPECT_TRUE(d.vars().haschanged);
        // The question went out with ordersdate true, as checked below; after the edit it is
        // false.
        EXPECT_FALSE(d.vars().ordersdate);
        d.close();
    });
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(asked.prev_text, QStringLiteral("Unit orders starting date/time:"));
    EXPECT_EQ(asked.prev_date, QStringLiteral("Jan 01 1940 07:00"));
    EXPECT_EQ(asked.wayptdatetime, TaggedValue::of_text(QStringLiteral("Jan 01 1940 08:30")));
    EXPECT_EQ(asked.range, 1000);
    EXPECT_EQ(asked.path_length, QStringLiteral("1.00"));
    EXPECT_EQ(asked.speed_text, QStringLiteral("2.00"));
    EXPECT_TRUE(asked.ordersdate);
    EXPECT_EQ(asked.list_index, 0);
    const Unit& u = unit(0);
    EXPECT_EQ(u.wpt_datetime[2], TaggedValue::of_text(QStringLiteral("Jan 01 1940 09:00")));
    EXPECT_EQ(u.wpt_speed[2], TaggedValue::of_text(QStringLiteral("2.50")));
    EXPECT_TRUE(u.wpt_datetime[3].is_empty()) << "a node without date stays without";
    // Node 2 went from 08:30 to 09:00, and the same 30 minutes take node 4 from 10:00 to 10:30.
    EXPECT_EQ(u.wpt_datetime[4], TaggedValue::of_text(QStringLiteral("Jan 01 1940 10:30")));
}

TEST_F(WaypointList, AShiftPastTheCalendarChangesNothingAndIsReported) {
    // Moving node 2 from 08:30 to 09:30 asks for one hour more on each later date, which would
    // take 23:30 past the end of year 9999.
    unit(0).wpt_datetime[4] = TaggedValue::of_text(QStringLiteral("Dec 31 9999 23:30"));
    orders().services().edit_waypoint = [](const WaypointAsk&) {
        WaypointAnswer a;
        a.cancel_clicked = false;
        a.wayptdatetime = TaggedValue::of_text(QStringLiteral("Jan 01 1940 09:30"));
        return a;
    };
    QString place;
    orders().services().report_error = [&](const QString& p, const RunTimeError&) { place = p; };
    const QByteArray before = packed_unit(unit(0)).bytes();
    write_orders([&](FrmOrders& d) {
        pick(d, 0);
        d.button("cmdEditwpt")->click();
        EXPECT_FALSE(d.vars().ordersdate);
        d.close();
    });
    EXPECT_EQ(place, QStringLiteral("write orders/ cmdEditWaypt_click"));
    // The edited waypoint keeps its old date too: when the later dates cannot follow, the whole
    // edit is dropped.
    EXPECT_EQ(packed_unit(unit(0)).bytes(), before);
}

TEST_F(WaypointList, TheStartPullsTheEndAlongAndAnEndBeforeTheStartIsAskedAgain) {
    // The first answer is for the start date. The second is an end before that start and is
    // refused; the third is taken.
    QStringList answers{QStringLiteral("Jan 01 1940 11:00"), QStringLiteral("Jan 01 1940 09:00"),
                        QStringLiteral("Jan 01 1940 12:00")};
    QStringList shown;
    orders().services().edit_orders_datetime = [&](const QString& s) {
        shown << s;
        return answers.takeFirst();
    };
    script.set_auto_ok(true);
    write_orders([&](FrmOrders& d) {
        d.button("cmdEditStartDate")->click();
        EXPECT_EQ(d.lblCurdate()->text(), QStringLiteral("Jan 01 1940 11:00"));
        // The end stood at 08:00, before the new start, and was moved up to 11:00 with it.
        EXPECT_EQ(d.lblEndDate()->text(), QStringLiteral("Jan 01 1940 11:00"));
        d.button("cmdEditEndDate")->click();
        EXPECT_EQ(d.lblEndDate()->text(), QStringLiteral("Jan 01 1940 12:00"));
        EXPECT_FALSE(d.vars().haschanged);
        d.close();
    });
    // The third question again offers 11:00, the end still in force, and not the refused 09:00.
    EXPECT_EQ(shown, QStringList({QStringLiteral("Jan 01 1940 08:00"), QStringLiteral("Jan 01 1940 11:00"),
                                  QStringLiteral("Jan 01 1940 11:00")}));
    EXPECT_EQ(script.messages(),
              QStringList(QStringLiteral("Date/time at end cannot be earlier then date/time at start!")));
}

// An end equal to the start is not earlier than it: taken at once, without the message.
TEST_F(WaypointList, AnEndEqualToTheStartIsTaken) {
    int asked = 0;
    script.set_auto_ok(true);
    orders().services().edit_orders_datetime = [&](const QString&) {
        // Asked again, a refusing dialog would get a later end and stop there.
        return ++asked == 1 ? QStringLiteral("Jan 01 1940 08:00") : QStringLiteral("Jan 01 1940 09:00");
    };
    write_orders([&](FrmOrders& d) {
        // The case depends on the start being exactly the first answer; with another start it
        // would no longer test equal dates.
        ASSERT_EQ(d.lblCurdate()->text(), QStringLiteral("Jan 01 1940 08:00"));
        d.button("cmdEditEndDate")->click();
        EXPECT_EQ(d.lblEndDate()->text(), QStringLiteral("Jan 01 1940 08:00"));
        d.close();
    });
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(script.messages().isEmpty());
}

}  // namespace
}  // namespace vimra
