// The date/time dialogs and the recalculations as the orders dialog opens them: "Write orders"
// on the unit panel, then the dialog's own buttons.

#include "app/startup/frm_error.h"
#include "map/grid_reference.h"
#include "orders/dialog/orders_fixture.h"
#include "orders/time/dialog_clicks.h"
#include "orders/time/frm_orders_datetime.h"
#include "orders/time/frm_waypt_datetime_speed.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace vimra {
namespace {

using testing_time::press;
using testing_time::text_of;
using testing_time::while_modal;

// Builds a text-kind value, the form in which these tests set up dates and speeds in a unit.
TaggedValue text(const char* t) { return TaggedValue::of_text(QString::fromLatin1(t)); }

// Adds to the orders fixture a ready-made path, the grid text expected for a point, and access to
// the rows of the waypoint list.
struct OrdersTime : testing_orders::OrdersTest {
    // A path from (100, 100) with waypoints at the given points; the orders start at 08:00.
    void path(std::initializer_list<MapPoint> waypoints) {
        Unit& u = unit(0);
        // Slot 1 holds the starting point, so real waypoints begin at slot 2 and the count
        // includes the start. path({{175, 100}}) fills slots 1 and 2 and sets the count to 2.
        u.wpt_points[1] = MapPoint{100, 100};
        int k = 1;
        for (const MapPoint& p : waypoints) u.wpt_points[static_cast<std::size_t>(++k)] = p;
        u.wpt_count = static_cast<std::int16_t>(k);
        u.orders_start = text("Jan 01 1940 08:00");
    }
    // Gives the grid part of a list entry through pixel_to_grid, so the expectations follow the
    // map of the fixture instead of fixed numbers.
    QString grid_of(int x, int y) const {
        const GridText g = pixel_to_grid(*s, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
        return g.east + QStringLiteral(" - ") + g.north;
    }
    // Selects a row with a real mouse click. The click goes to the viewport, because
    // visualItemRect gives its coordinates there and an item view takes its mouse input there.
    static void pick(FrmOrders& d, int row) {
        QListWidget* list = d.lstWaypoints();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }
    // Row 0 is the first waypoint after the start, so row r shows slot r + 2 of the unit.
    static QString entry(FrmOrders& d, int row) { return d.lstWaypoints()->item(row)->text(); }
};

// The leg is 75 pixels, or 1.5 km at the 50 pixels per km that the 2.5 km leg of 125 pixels in the
// tests below implies. Covered between 08:00 and 08:30, that makes 3.0 km/h.
TEST_F(OrdersTime, RecalculateSpeedListsTheDerivedSpeed) {
    path({{175, 100}});
    unit(0).wpt_datetime[2] = text("Jan 01 1940 08:30");
    // The old speed is wrong on purpose. It has to be there, since a waypoint without speed makes
    // the recalculation refuse, and the new value must replace it.
    unit(0).wpt_speed[2] = text("1.00");
    write_orders([&](FrmOrders& d) {
        testing_time::press(d, "cmdRecalc");
        EXPECT_EQ(entry(d, 0), QStringLiteral("32.42 - 72.60  Jan 01 1940 08:30  3.0 km/h"));
        d.close();
    });
    EXPECT_TRUE(script.messages().isEmpty());
}

// A waypoint on the point before it is a unit that waits there: 0 km/h, and no refusal.
TEST_F(OrdersTime, RecalculateSpeedGivesAStationaryLegZero) {
    // Both waypoints share one point, so the second leg has length zero and lasts an hour.
    path({{175, 100}, {175, 100}});
    unit(0).wpt_datetime[2] = text("Jan 01 1940 08:30");
    unit(0).wpt_datetime[3] = text("Jan 01 1940 09:30");
    unit(0).wpt_speed[2] = text("1.00");
    unit(0).wpt_speed[3] = text("1.00");
    write_orders([&](FrmOrders& d) {
        testing_time::press(d, "cmdRecalc");
        EXPECT_EQ(entry(d, 0), QStringLiteral("32.42 - 72.60  Jan 01 1940 08:30  3.0 km/h"));
        EXPECT_EQ(entry(d, 1), QStringLiteral("32.42 - 72.60  Jan 01 1940 09:30  0.0 km/h"));
        d.close();
    });
    EXPECT_TRUE(script.messages().isEmpty());
    // A recalculated speed is stored as a number of single precision, unlike the text that the
    // waypoint dialog stores. The check reads the fixture's unit after the dialog has closed, so
    // the change must have reached it.
    EXPECT_EQ(unit(0).wpt_speed[3], TaggedValue::of_single(0.0f));
}

TEST_F(OrdersTime, RecalculationWithAWaypointWithoutSpeedIsRefusedAndChangesNothing) {
    // The second waypoint, in slot 3, gets a date but no speed. The first is complete, so a
    // recalculation that stopped halfway would show up as a changed unit.
    path({{175, 100}, {250, 100}});
    unit(0).wpt_datetime[2] = text("Jan 01 1940 08:30");
    unit(0).wpt_datetime[3] = text("Jan 01 1940 09:00");
    unit(0).wpt_speed[2] = text("1.00");
    // Lets the script answer the message box, which would otherwise wait for a click.
    script.set_auto_ok(true);
    for (const char* button : {"cmdRecalc", "cmdRecalcTime"}) {
        // The records are cleared for each button, so that the count of one below applies to this
        // button alone.
        script.clear_records();
        write_orders([&](FrmOrders& d) {
            // A copy of the whole unit taken before the click; comparing it afterwards covers each
            // field that takes part in the unit's equality.
            const Unit before = d.unit();
            const QString listed = entry(d, 1);
            testing_time::press(d, button);
            EXPECT_EQ(d.unit(), before) << button;
            EXPECT_EQ(entry(d, 1), listed);
            d.close();
        });
        // Must stop the test if the count is wrong, because the next lines index the first record.
        ASSERT_EQ(script.records().size(), 1u) << button;
        EXPECT_EQ(script.records()[0].text,
                  QStringLiteral("One or more waypoints without speed data.\nCannot recalculate."));
        EXPECT_EQ(script.records()[0].icon, MsgIcon::Exclamation);
    }
}

TEST_F(OrdersTime, RecalculateDateTimeFromTheShownStart) {
    path({{225, 100}});  // 2.5 km
    unit(0).wpt_speed[2] = text("5.00");
    write_orders([&](FrmOrders& d) {
        testing_time::press(d, "cmdRecalcTime");
        // 2.5 km at 5 km/h takes half an hour, and 08:00 from the orders start becomes 08:30.
        EXPECT_EQ(entry(d, 0), grid_of(225, 100) + QStringLiteral("  Jan 01 1940 08:30  5.0 km/h"));
        // The start time is taken from the orders and is not written into slot 1 of the waypoint
        // dates.
        EXPECT_TRUE(d.unit().wpt_datetime[1].is_blank());
        d.close();
    });
}

// The waypoint has neither date nor speed at first. One hour up ends at 09:00, so the dialog
// begins at the previous time, 08:00.
TEST_F(OrdersTime, EditingAWaypointStepsItsArrivalAndStoresTheSpeed) {
    path({{225, 100}});  // a 2.50 km leg from the orders start at 08:00
    write_orders([&](FrmOrders& d) {
        pick(d, 0);
        EXPECT_TRUE(while_modal<FrmWayptDateTimeSpeed>(
            [&] { testing_time::press(d, "cmdEditwpt"); },
            [](FrmWayptDateTimeSpeed& w) {
                EXPECT_EQ(text_of(w, "lblPathlength"), QStringLiteral("2.50"));
                EXPECT_EQ(text_of(w, "lblPrevDate"), QStringLiteral("Jan 01 1940 08:00"));
                testing_time::press(w, "cmdHourUpOne");
                // 2.5 km in the hour from 08:00 to 09:00. The label shows one decimal, while the
                // stored text below keeps two.
                EXPECT_EQ(text_of(w, "lblSpeed"), QStringLiteral("2.5"));
                testing_time::press(w, "cmdOK");
            }));
        // Both values are written on OK, in text form, and the list entry is refreshed from them.
        EXPECT_EQ(d.unit().wpt_speed[2], text("2.50"));
        EXPECT_EQ(d.unit().wpt_datetime[2], text("Jan 01 1940 09:00"));
        EXPECT_EQ(entry(d, 0), grid_of(225, 100) + QStringLiteral("  Jan 01 1940 09:00  2.5 km/h"));
        d.close();
    });
}

TEST_F(OrdersTime, ALaterWaypointEditedBeforeThePreviousOneIsRefusedWithTwoLines) {
    path({{175, 100}, {250, 100}});
    unit(0).wpt_datetime[2] = text("Jan 01 1940 08:30");
    unit(0).wpt_datetime[3] = text("Jan 01 1940 09:00");
    script.set_auto_ok(true);
    write_orders([&](FrmOrders& d) {
        // Row 1 is the second waypoint, in slot 3, whose predecessor arrives at 08:30.
        pick(d, 1);
        while_modal<FrmWayptDateTimeSpeed>([&] { testing_time::press(d, "cmdEditwpt"); },
                                           [](FrmWayptDateTimeSpeed& w) {
                                               // Goes from 09:00 over 08:50 and 08:40 to 08:30, the
                                               // previous waypoint's own time. The run as a whole
                                               // must produce exactly one message, as counted
                                               // below.
                                               testing_time::press(w, "cmdMinDown10", 3);
                                               EXPECT_EQ(text_of(w, "lblFullDate"),
                                                         QStringLiteral("Jan 01 1940 08:30"));
                                               testing_time::press(w, "cmdCancel");
                                           });
        // Cancel drops the steps, so the arrival set up before is still in the unit.
        EXPECT_EQ(d.unit().wpt_datetime[3], text("Jan 01 1940 09:00"));
        d.close();
    });
    ASSERT_EQ(script.messages().size(), 1);
    EXPECT_EQ(script.messages()[0],
              QStringLiteral(
                  "Cannot set date/time earlier than previous waypoint!\nChange previous waypoint first."));
}

TEST_F(OrdersTime, TheStartDateStepsInsideTheWarYears) {
    unit(0).orders_start = text("Jan 01 1939 00:00");
    // Six hours after the start. Once the start wraps to the end of 1945, this date lies before it
    // and has to move with it.
    unit(0).orders_end = text("Jan 01 1939 06:00");
    write_orders([&](FrmOrders& d) {
        // The starting label is asserted first, since the step below makes sense only from the
        // first minute of 1939.
        ASSERT_EQ(d.lblCurdate()->text(), QStringLiteral("Jan 01 1939 00:00"));
        EXPECT_TRUE(while_modal<FrmOrdersDateTime>([&] { testing_time::press(d, "cmdEditStartDate"); },
                                                   [](FrmOrdersDateTime& o) {
                                                       testing_time::press(o, "cmdMinDownOne");
                                                       testing_time::press(o, "cmdOK");
                                                   }));
        EXPECT_EQ(d.lblCurdate()->text(), QStringLiteral("Dec 31 1945 23:59"));
        EXPECT_EQ(d.lblEndDate()->text(), QStringLiteral("Dec 31 1945 23:59"));  // pulled along
        d.close();
    });
}

// A waypoint whose dialog was cancelled has no date: the next one's date step cannot compute a
// speed from it, and says so in the error window.
TEST_F(OrdersTime, AStepFromAWaypointWithoutDateOpensTheErrorWindow) {
    write_orders([&](FrmOrders& d) { testing_time::press(d, "cmdAddwaypt"); });
    // The map click places the waypoint and opens its dialog. Cancelling leaves the date unset but
    // keeps the waypoint, as the count at the end shows.
    EXPECT_TRUE(while_modal<FrmWayptDateTimeSpeed>(
        [&] { left_click_map(325, 300); },
        [](FrmWayptDateTimeSpeed& w) { testing_time::press(w, "cmdCancel"); }));
    // Declared outside the callbacks, because the innermost one fills it while its window is open
    // and it is checked after both have closed.
    QString report;
    EXPECT_TRUE(while_modal<FrmWayptDateTimeSpeed>([&] { left_click_map(325, 350); },
                                                   [&](FrmWayptDateTimeSpeed& w) {
                                                       // A nested run: the error window opens on top of the
                                                       // waypoint dialog, and the inner callback finds it
                                                       // as the active modal widget.
                                                       EXPECT_TRUE(while_modal<FrmError>(
                                                           [&] { testing_time::press(w, "cmdHourUpOne"); },
                                                           [&](FrmError& e) {
                                                               report = e.txtError()->toPlainText();
                                                               // Leaves the error window through its continue
                                                               // button. The waypoint dialog must still work
                                                               // afterwards, which the cmdOK press below relies on.
                                                               e.cmdCont_Click();
                                                           }));
                                                       testing_time::press(w, "cmdOK");
                                                   }));
    // Just the beginning is compared, so the rest of the report may vary.
    EXPECT_TRUE(
        report.startsWith(QStringLiteral("Error occured in: 'map/draw_waypoints'. Error number is: 13")))
        << report.toStdString();
    // The start and the two placed waypoints: neither the cancel nor the error removed one.
    EXPECT_EQ(unit(0).wpt_count, 3);
    // The right click brings the orders dialog back, and the callback closes it so that no modal
    // window outlives the test.
    when_modal([&] { right_click_map(500, 500); }, [](FrmOrders& d) { d.close(); });
}

}  // namespace
}  // namespace vimra
