/*
 * Drives the waypoint dialog through its named buttons and reads the labels and the result it
 * leaves. A test picks the mode with `placing` or `editing`, fills in a leg with `hand`, then
 * calls `run`, which shows the dialog modally while the test presses buttons. Stepping the date
 * derives the speed from the leg length, and stepping the speed derives the date from the previous
 * one. OK and Cancel only hide the dialog, so its fields and take_result can still be read
 * afterwards. Messages land in `script`, and a moved orders start lands in `orders_start`.
 */
#include "orders/time/dialog_clicks.h"
#include "orders/time/frm_waypt_datetime_speed.h"
#include "platform/core/run_time_error.h"
#include "platform/ui/forms.h"
#include "platform/ui/scripted_ui_services.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace vimra {
namespace {

using testing_time::press;
using testing_time::text_of;
using testing_time::while_modal;

TaggedValue text(const char* t) { return TaggedValue::of_text(QString::fromLatin1(t)); }

// The one-line text belongs to placing a waypoint, the two-line text to editing one in the list.
const QString kOneLine = QStringLiteral("Cannot set date/time earlier than previous waypoint!");
const QString kTwoLines = QStringLiteral(
    "Cannot set date/time earlier than previous waypoint!\nChange previous waypoint first.");

// A waypoint dialog handed a leg as the openers hand it, shown modally while `act` runs.
struct WayptDialogTest : ::testing::Test {
    // Has to be declared before `scoped` and `dialog`, so that it is still there when they are
    // destroyed.
    ScriptedUiServices script;
    ScopedUi scoped{script};
    std::optional<QString> orders_start;  // what the dialog moved the orders start to
    std::unique_ptr<FrmWayptDateTimeSpeed> dialog = std::make_unique<FrmWayptDateTimeSpeed>();

    void SetUp() override { script.set_auto_ok(true); }

    // Placing waypoint `nodes` - 1 of a path (placing opener), or editing list entry `index`.
    void placing(int nodes) {
        // The node count includes the start of the path, so 2 means the first waypoint and 3 the
        // second.
        dialog->ordersdate = false;
        dialog->path_nodes = nodes;
    }
    void editing(int index) {
        // The list counts from 0 and leaves out the start: entry 0 is the first waypoint, the same
        // position as placing(2).
        dialog->ordersdate = true;
        dialog->list_index = index;
    }
    // The length is in hundredths of a kilometre. Without `current` the waypoint starts at the
    // previous date/time, a leg of no duration and therefore without a speed.
    void hand(const char* prev, std::int32_t hundredths, const char* current = nullptr,
              TaggedValue speed = TaggedValue::empty()) {
        dialog->set_orders_start = [this](const QString& t) { orders_start = t; };
        hand_in(*dialog, {QStringLiteral("Previous waypoint date/time:"), text(prev), hundredths, text(prev),
                          text(current ? current : prev), speed});
    }
    // `act` has to end by pressing OK or Cancel, because show_modal returns only once the dialog
    // is hidden.
    void run(const std::function<void(FrmWayptDateTimeSpeed&)>& act) {
        EXPECT_TRUE(while_modal<FrmWayptDateTimeSpeed>([this] { show_modal(*dialog); }, act));
    }
    QString shown() { return text_of(*dialog, "lblFullDate"); }
    QString speed_shown() { return text_of(*dialog, "lblSpeed"); }
};

TEST_F(WayptDialogTest, DateStepGivesTheSpeedAndOkStoresItWithTwoDecimals) {
    placing(3);
    hand("Jan 01 1940 08:00", 250);
    EXPECT_EQ(text_of(*dialog, "lblPathlength"), QStringLiteral("2.50"));
    // The same 2.5 km in metres: 250 hundredths times 10.
    EXPECT_EQ(dialog->range, 2500);
    run([this](FrmWayptDateTimeSpeed& d) {
        // No time has passed since the previous point, so there is no speed to show: the label
        // holds the filler and the red note is visible.
        EXPECT_EQ(speed_shown(), QStringLiteral("####"));
        EXPECT_FALSE(d.lblSpeedText()->isHidden());
        press(d, "cmdHourUpOne");
        EXPECT_EQ(speed_shown(), QStringLiteral("2.5"));
        EXPECT_TRUE(d.lblSpeedText()->isHidden());
        press(d, "cmdOK");
    });
    EXPECT_FALSE(dialog->cancel_clicked);
    const WayptResult r = take_result(*dialog);
    EXPECT_EQ(r.datetime, text("Jan 01 1940 09:00"));
    // The label shows one decimal, but the stored text has two.
    EXPECT_EQ(r.speed, text("2.50"));
    EXPECT_TRUE(script.messages().isEmpty());
}

TEST_F(WayptDialogTest, SpeedGivesTheDateFromTheBase) {
    placing(3);
    hand("Jan 01 1940 08:00", 250);
    run([this](FrmWayptDateTimeSpeed& d) {
        // Each press adds 1.0 km/h, and a missing speed counts as 0, so five presses give 5.0.
        press(d, "cmdSpeedUp10", 5);
        EXPECT_EQ(speed_shown(), QStringLiteral("5.0"));
        EXPECT_EQ(shown(), QStringLiteral("Jan 01 1940 08:30"));
        // 2.5 km at 5.0 km/h take 30 minutes. EXPECT_DOUBLE_EQ allows hardly any difference, so
        // the remainder of the floating-point division is rounded away first.
        EXPECT_DOUBLE_EQ(std::round(d.newtime.d * 1e6) / 1e6, 30.0);
        press(d, "cmdOK");
    });
    EXPECT_EQ(take_result(*dialog).speed, text("5.00"));
}

TEST_F(WayptDialogTest, SpeedButtonsKeepTheirLimits) {
    placing(3);
    hand("Dec 31 1945 23:00", 1000, nullptr, text("99.5"));
    // Read before the dialog is shown: handing in the leg already fills the labels.
    EXPECT_EQ(speed_shown(), QStringLiteral("99.5"));
    run([this](FrmWayptDateTimeSpeed& d) {
        press(d, "cmdSpeedUp10");
        // 99.5 plus 1.0 is held at 100.0, and 10 km at that speed take 6 minutes.
        EXPECT_EQ(speed_shown(), QStringLiteral("100.0"));
        EXPECT_EQ(shown(), QStringLiteral("Dec 31 1945 23:06"));
        // Down to 5 km/h: a 120-minute leg, past the war years and not wrapped.
        d.speed = 5.1f;
        press(d, "cmdSpedDown1");
        EXPECT_EQ(shown(), QStringLiteral("Jan 01 1946 01:00"));
        // Set directly, so that one press reaches the lower limit.
        d.speed = 0.2f;
        press(d, "cmdSpedDown1");
        EXPECT_EQ(speed_shown(), QStringLiteral("0.1"));
        EXPECT_EQ(shown(), QStringLiteral("Jan 05 1946 03:00"));  // 10 km at 0.1 km/h: 100 hours
        // Below 0.1 there is no speed at all, not a speed of 0. The date falls back to the
        // previous point, and the result holds an empty value, not the filler text.
        press(d, "cmdSpedDown1");
        EXPECT_EQ(speed_shown(), QStringLiteral("####"));
        EXPECT_EQ(shown(), QStringLiteral("Dec 31 1945 23:00"));
        press(d, "cmdOK");
    });
    EXPECT_TRUE(take_result(*dialog).speed.is_empty());
}

// The red note comes and goes with the speed while the dialog is open: the window keeps its size
// and OK and Cancel stay where they are. The note takes two lines.
TEST_F(WayptDialogTest, TheNoteShowsAndHidesWithoutMovingTheButtons) {
    placing(4);
    hand("Jan 01 1940 08:00", 250);
    // The first rectangle is the dialog's own, the others are the buttons in dialog coordinates,
    // so they compare equal even if a button sits inside a nested container.
    const auto geometry = [](FrmWayptDateTimeSpeed& d) {
        QApplication::sendPostedEvents();  // the layout settles before it is measured
        std::vector<QRect> at{d.rect()};
        for (const char* name : {"cmdOK", "cmdCancel", "cmdSpeedUp1", "cmdHourUpOne"}) {
            auto* b = d.findChild<QAbstractButton*>(QString::fromLatin1(name));
            at.emplace_back(b->mapTo(&d, QPoint(0, 0)), b->size());
        }
        return at;
    };
    run([&](FrmWayptDateTimeSpeed& d) {
        QLabel* note = d.lblSpeedText();
        ASSERT_FALSE(note->isHidden());
        const int line = note->fontMetrics().lineSpacing();
        // More than one line and less than three: the note is wrapped into two.
        EXPECT_GT(note->height(), line);
        EXPECT_LT(note->height(), 3 * line);
        const std::vector<QRect> shown = geometry(d);
        press(d, "cmdHourUpOne");  // a speed: the note goes
        ASSERT_TRUE(note->isHidden());
        EXPECT_EQ(geometry(d), shown);
        press(d, "cmdSpeedUp10", 3);  // a longer speed text
        EXPECT_EQ(geometry(d), shown);
        // The speed is 5.5 by now and the date about 08:27, so an hour back falls before 08:00.
        // The dialog settles on 08:00 itself, where no speed exists.
        press(d, "cmdHourDownOne");  // back to the previous date/time: the note again
        ASSERT_FALSE(note->isHidden());
        EXPECT_EQ(geometry(d), shown);
        press(d, "cmdOK");
    });
}

TEST_F(WayptDialogTest, LaterWaypointCannotGoBeforeThePreviousOne) {
    struct Case {
        bool edit;
        const char* button;
        QString message;
    } const cases[] = {
        {false, "cmdHourDownOne", kOneLine},
        {false, "cmdMinDownOne", kOneLine},  // one minute back: exactly the previous date/time
        {true, "cmdDayDownOne", kTwoLines},
    };
    for (const Case& c : cases) {
        script.clear_records();
        if (c.edit) editing(2);
        else placing(4);
        // The waypoint starts one minute after the previous point. An hour or a day back goes
        // before it and a minute back lands exactly on it; all three are answered with a message
        // and end at 12:00.
        hand("May 05 1943 12:00", 100, "May 05 1943 12:01");
        run([&](FrmWayptDateTimeSpeed& d) {
            press(d, c.button);
            EXPECT_EQ(speed_shown(), QStringLiteral("####"));
            EXPECT_FALSE(d.lblSpeedText()->isHidden());
            EXPECT_EQ(shown(), QStringLiteral("May 05 1943 12:00"));
            press(d, "cmdOK");
        });
        ASSERT_EQ(script.records().size(), 1u);
        EXPECT_EQ(script.records()[0].text, c.message);
        EXPECT_EQ(script.records()[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(dialog->wayptdatetime, text("May 05 1943 12:00"));
        // Only the first waypoint may move the orders start; here the hook must not have been
        // called.
        EXPECT_FALSE(orders_start);
    }
}

TEST_F(WayptDialogTest, FirstWaypointTakesTheOrdersStartBack) {
    for (bool edit : {false, true}) {
        // Otherwise the value of the first round would satisfy the check of the second.
        orders_start.reset();
        if (edit) editing(0);
        else placing(2);
        hand("May 05 1943 12:00", 100);
        run([this](FrmWayptDateTimeSpeed& d) {
            press(d, "cmdHourDownOne");
            // Nothing but the orders start lies before the first waypoint, so the start moves back
            // with it and no message appears.
            EXPECT_EQ(text_of(d, "lblPrevDate"), QStringLiteral("May 05 1943 11:00"));
            EXPECT_EQ(shown(), QStringLiteral("May 05 1943 11:00"));
            EXPECT_EQ(speed_shown(), QStringLiteral("####"));
            press(d, "cmdCancel");
        });
        EXPECT_TRUE(script.messages().isEmpty());
        EXPECT_EQ(orders_start, QStringLiteral("May 05 1943 11:00"));  // Cancel does not move it back
        EXPECT_TRUE(dialog->cancel_clicked);
        // Cancel leaves the handed-in value in place, although the label already showed 11:00.
        EXPECT_EQ(dialog->wayptdatetime, text("May 05 1943 12:00"));
    }
}

TEST_F(WayptDialogTest, LegOfNoLengthHasSpeedZeroAndAnySpeedKeepsTheBase) {
    placing(3);
    hand("Jan 01 1940 08:00", 0);
    run([this](FrmWayptDateTimeSpeed& d) {
        press(d, "cmdDayUpOne");
        // A day for no distance is a real speed of 0, unlike a leg of no duration, which has none.
        EXPECT_EQ(speed_shown(), QStringLiteral("0.0"));
        press(d, "cmdSpeedUp10", 3);
        // No distance takes 0 minutes at any speed, so the day added above is lost again.
        EXPECT_EQ(shown(), QStringLiteral("Jan 01 1940 08:00"));
        press(d, "cmdOK");
    });
}

TEST_F(WayptDialogTest, APreviousPointWithoutDateIsReportedAsTheOpenerAsks) {
    placing(3);
    // An empty text cannot be read as a date, so each step that needs the previous point raises
    // error 13.
    hand("", 100, "Jan 01 1940 08:00");
    QStringList reports;
    dialog->report_error = [&](const QString& place, const RunTimeError& e) {
        reports << error_window_text(place, e.number());
    };
    run([&](FrmWayptDateTimeSpeed& d) {
        press(d, "cmdHourUpOne");
        EXPECT_EQ(speed_shown(), QStringLiteral("####"));
        // Without a hook the same text still reaches the user.
        d.report_error = nullptr;
        press(d, "cmdHourUpOne");
        press(d, "cmdOK");
    });
    // Just the first press reached the hook; the second went to the message box and is checked
    // below.
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(
        reports[0].startsWith(QStringLiteral("Error occured in: 'map/draw_waypoints'. Error number is: 13")))
        << reports[0].toStdString();
    ASSERT_EQ(script.records().size(), 1u);
    EXPECT_EQ(script.records()[0].text, reports[0]);
}

}  // namespace
}  // namespace vimra
