/*
 * Drives the date/time dialogs by clicking their step buttons, and checks the label, the returned
 * value and the placing of the buttons. The behaviour tests go through while_modal, which queues a
 * callback and then runs the opening call; that call is expected to block until the callback
 * presses cmdOK or cmdCancel. An expectation on the return value thus runs after the clicks,
 * although it stands first in the source. The tooltip and layout tests build the dialogs without
 * opening them and look the buttons up by object name.
 */
#include "orders/time/frm_datetime.h"
#include "orders/time/frm_orders_datetime.h"
#include "orders/time/frm_waypt_datetime_speed.h"
#include "model/state.h"
#include "orders/time/dialog_clicks.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>
#include <ctime>

namespace vimra {
namespace {

using testing_time::press;
using testing_time::text_of;
using testing_time::while_modal;

// Wraps a literal as a text-kind value, so that the comparisons below cover the tagged value as a
// whole and not just its characters.
TaggedValue text(const char* t) { return TaggedValue::of_text(QString::fromLatin1(t)); }

// One row of a step table: the text the dialog opens with, the object name of the button clicked
// once, and the label text expected after that click.
struct Opening {
    const char* from;
    const char* button;
    const char* shown;
};

// A step that leaves 1939 to 1945 shifts the year by seven. One minute before Jan 01 1939 falls in
// 1938 and becomes 1945; a year after 1945 is 1946 and becomes 1939. The upper limit acts on
// adding steps only: from Jan 01 2000, an hour up gives 1993, while an hour down stays in 1999.
TEST(FrmOrdersDateTime, StepsWrapInsideTheWarYearsAndOkReturnsTheValue) {
    const Opening cases[] = {
        {"Jan 01 1939 00:00", "cmdMinDownOne", "Dec 31 1945 23:59"},
        {"Dec 31 1945 23:59", "cmdMinUpOne", "Jan 01 1939 00:00"},
        {"Jun 06 1945 06:30", "cmdYearUp", "Jun 06 1939 06:30"},
        {"Jan 31 1940 00:00", "cmdMonthUpOne", "Feb 29 1940 00:00"},
        {"Feb 29 1940 12:00", "cmdYearUp", "Feb 28 1941 12:00"},
        {"Jan 01 2000 00:00", "cmdHourUpOne", "Jan 01 1993 01:00"},
        {"Jan 01 2000 00:00", "cmdHourDownOne", "Dec 31 1999 23:00"},
        {"Jan 01 1940 21:30", "cmdHourUp5", "Jan 02 1940 02:30"},
        {"Jan 01 1940 00:05", "cmdMinDown10", "Dec 31 1939 23:55"},
        {"Jan 28 1940 10:00", "cmdDayUp5", "Feb 02 1940 10:00"},
    };
    // One dialog serves all rows, so a row passes only if its opening replaces what the row before
    // left on the label.
    FrmOrdersDateTime dialog;
    for (const Opening& c : cases) {
        QString shown;
        // The result must be checked: if no such dialog became modal, the callback returns early
        // and none of the expectations inside it would run.
        const bool opened = while_modal<FrmOrdersDateTime>(
            [&] { EXPECT_EQ(edit_orders_datetime(dialog, text(c.from)), text(c.shown)) << c.from; },
            [&](FrmOrdersDateTime& d) {
                // The value appears exactly as passed, even Jan 01 2000, which lies outside the
                // war years. Wrapping belongs to the steps and not to the opening.
                EXPECT_EQ(text_of(d, "lblFullDate"), QString::fromLatin1(c.from));
                press(d, c.button);
                shown = text_of(d, "lblFullDate");
                press(d, "cmdOK");
            });
        EXPECT_TRUE(opened);
        EXPECT_EQ(shown, QString::fromLatin1(c.shown)) << c.from << " " << c.button;
    }
}

// The calendar as the default dialog's buttons reach it: 1900 has no Feb 29, 2000 has one, and
// every month ends on its own last day (ten minutes past it is the 1st of the next month).
TEST(FrmDateTime, StepsFollowTheGregorianCalendar) {
    State s;
    // Built once, before a date is set. The dialog has to take its date from the state at each
    // opening, because step() changes default_datetime in between.
    FrmDateTime dialog(s, {});
    // Opens the dialog on `from`, clicks one button and returns the label text. It writes the
    // default date anew on each call, so what an earlier call left in the state does not matter to
    // the next one.
    const auto step = [&](const QString& from, const char* button) {
        s.default_datetime = TaggedValue::of_text(from);
        QString shown;
        // An EXPECT is needed here, since an ASSERT returns without a value and would not compile
        // in a lambda that returns a QString.
        EXPECT_TRUE(while_modal<FrmDateTime>([&] { show_default_datetime(dialog); },
                                             [&](FrmDateTime& d) {
                                                 press(d, button);
                                                 shown = text_of(d, "lblFullDate");
                                                 press(d, "cmdCancel");
                                             }));
        return shown;
    };
    // 1900 divides by 100 but not by 400, so it is a common year, while 2000 divides by 400 and is
    // a leap year. The last row starts on a leap day and lands in 2010, which has none, so the day
    // drops to the 28th. No row is pulled into the war years.
    const Opening leap_years[] = {
        {"Feb 28 1900 12:00", "cmdDayUpOne", "Mar 01 1900 12:00"},
        {"Feb 28 2000 12:00", "cmdDayUpOne", "Feb 29 2000 12:00"},
        {"Mar 01 1900 00:30", "cmdHourDownOne", "Feb 28 1900 23:30"},
        {"Mar 01 2000 00:30", "cmdHourDownOne", "Feb 29 2000 23:30"},
        {"Jan 31 1900 06:00", "cmdMonthUpOne", "Feb 28 1900 06:00"},
        {"Jan 31 2000 06:00", "cmdMonthUpOne", "Feb 29 2000 06:00"},
        {"Feb 29 2000 06:00", "cmdYearUp10", "Feb 28 2010 06:00"},
    };
    for (const Opening& c : leap_years)
        EXPECT_EQ(step(QString::fromLatin1(c.from), c.button), QString::fromLatin1(c.shown)) << c.from;

    const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int m = 0; m < 12; ++m) {
        // 1941 is a common year, which matches the 28 in the table. Five minutes before midnight
        // plus ten gives 00:05 on the next day, so a wrong month length would show up as a wrong
        // date.
        const QString last = QStringLiteral("%1 %2 1941 23:55").arg(QLatin1String(months[m])).arg(lengths[m]);
        // December has no following entry in the table and must carry into the next year, hence
        // its own expected text.
        const QString next = m < 11 ? QStringLiteral("%1 01 1941 00:05").arg(QLatin1String(months[m + 1]))
                                    : QStringLiteral("Jan 01 1942 00:05");
        EXPECT_EQ(step(last, "cmdMinUp10"), next);
        // A month or year step keeps the 31st only in a month that has one; a shorter month
        // takes its own last day (each 30-day month and February follows a 31-day one).
        const QString month = QLatin1String(months[m]);
        if (lengths[m] == 31) {
            EXPECT_EQ(step(month + QStringLiteral(" 31 1940 12:00"), "cmdYearUp"),
                      month + QStringLiteral(" 31 1941 12:00"));
        } else {
            // The index m - 1 stays in range because January has 31 days and takes the other
            // branch. For m = 1 the step runs from Jan 31 1941 to Feb 28 1941, for m = 3 from Mar
            // 31 to Apr 30.
            EXPECT_EQ(step(QLatin1String(months[m - 1]) + QStringLiteral(" 31 1941 12:00"), "cmdMonthUpOne"),
                      month + QStringLiteral(" %1 1941 12:00").arg(lengths[m]));
        }
    }
}

// The second half reuses the dialog after a cancel, to show that the dropped steps do not leak
// into the next opening.
TEST(FrmOrdersDateTime, CancelReturnsTheValuePassedAndTheNextOpeningStartsAfresh) {
    FrmOrdersDateTime dialog;
    while_modal<FrmOrdersDateTime>(
        [&] {
            EXPECT_EQ(edit_orders_datetime(dialog, text("Mar 03 1943 03:03")), text("Mar 03 1943 03:03"));
        },
        [](FrmOrdersDateTime& d) {
            // Three days up and a month down would show Feb 06 1943; cancelling has to discard
            // both kinds of step.
            press(d, "cmdDayUpOne", 3);
            press(d, "cmdMonthDownOne");
            press(d, "cmdCancel");
        });
    // Cancel also puts the label back, and does not just return the old value.
    EXPECT_EQ(dialog.lblFullDate()->text(), QStringLiteral("Mar 03 1943 03:03"));
    while_modal<FrmOrdersDateTime>(
        [&] {
            // The ten minutes are added to 08:08, the value of this opening, which gives 08:18.
            EXPECT_EQ(edit_orders_datetime(dialog, text("Aug 08 1944 08:08")), text("Aug 08 1944 08:18"));
        },
        [](FrmOrdersDateTime& d) {
            EXPECT_EQ(text_of(d, "lblFullDate"), QStringLiteral("Aug 08 1944 08:08"));
            press(d, "cmdMinUp10");
            press(d, "cmdOK");
        });
}

TEST(FrmOrdersDateTime, OnlyOkAndCancelLeaveIt) {
    FrmOrdersDateTime dialog;
    while_modal<FrmOrdersDateTime>([&] { edit_orders_datetime(dialog, text("Mar 03 1943 03:03")); },
                                   [](FrmOrdersDateTime& d) {
                                       // QWidget::close() returns false when the close event is
                                       // refused, so the dialog must ignore it.
                                       EXPECT_FALSE(d.close());
                                       // Escape rejects a QDialog by default, so it needs handling
                                       // apart from the close event. The key is delivered before
                                       // keyClick returns, and the next line can check the result
                                       // at once.
                                       QTest::keyClick(&d, Qt::Key_Escape);
                                       EXPECT_TRUE(d.isVisible());
                                       // Ends the modal loop in the regular way, now that the
                                       // other ways out have been refused.
                                       press(d, "cmdOK");
                                   });
    // A damaged value is shown as it is; steps leave it alone.
    while_modal<FrmOrdersDateTime>(
        [&] { EXPECT_EQ(edit_orders_datetime(dialog, text("garbage")), text("garbage")); },
        [](FrmOrdersDateTime& d) {
            press(d, "cmdDayUpOne");
            EXPECT_EQ(text_of(d, "lblFullDate"), QStringLiteral("garbage"));
            press(d, "cmdOK");
        });
}

// A button's object name and the exact tooltip it must carry.
struct ButtonRow {
    const char* name;
    const char* tooltip;
};

// Object names are the contract between the dialogs and these tests: press() and the layout test
// find the buttons by them, so a renamed button fails here first.
TEST(DateTimeDialogs, StepButtonsByNameAndTooltip) {
    const ButtonRow shared[] = {
        {"cmdMonthUpOne", "Add one month"}, {"cmdMonthDownOne", "Subtract one month"},
        {"cmdDayUpOne", "Add one day"},     {"cmdDayDownOne", "Subtract one day"},
        {"cmdDayUp5", "Add five days"},     {"cmdDayDown5", "Subtract five days"},
        {"cmdYearUp", "Add one year"},      {"cmdYearDownOne", "Subtract one year"},
        {"cmdHourUpOne", "Add one hour"},   {"cmdHourDownOne", "Subtract one hour"},
        {"cmdHourUp5", "Add five hours"},   {"cmdHourDown5", "Subtract five hours"},
        {"cmdMinUpOne", "Add one minute"},  {"cmdMinDownOne", "Subtract one minute"},
        {"cmdMinUp10", "Add ten minues"},   {"cmdMinDown10", "Subtract ten minutes"},
    };
    State s;
    FrmDateTime defaults(s, {});
    FrmOrdersDateTime orders;
    FrmWayptDateTimeSpeed waypt;
    // The three dialogs are handled through QWidget, since looking up children needs nothing more
    // specific.
    for (QWidget* d :
         {static_cast<QWidget*>(&defaults), static_cast<QWidget*>(&orders), static_cast<QWidget*>(&waypt)}) {
        for (const ButtonRow& b : shared) {
            auto* button = d->findChild<QToolButton*>(QString::fromLatin1(b.name));
            // Must stop the test, because the next lines dereference the pointer.
            ASSERT_NE(button, nullptr) << b.name;
            EXPECT_EQ(button->toolTip(), QString::fromLatin1(b.tooltip));
            EXPECT_TRUE(button->text().isEmpty());
        }
        // The ten-year buttons belong to the default dialog alone. The pair is required there and
        // must be absent from the other two.
        const bool tens = d == &defaults;
        EXPECT_EQ(d->findChild<QToolButton*>(QStringLiteral("cmdYearUp10")) != nullptr, tens);
        EXPECT_EQ(d->findChild<QToolButton*>(QStringLiteral("cmdYearDown10")) != nullptr, tens);
        // The table holds 16 names, and the ten-year pair makes 18. The count catches an extra
        // button that no lookup by name would notice.
        EXPECT_EQ(
            d->findChild<QWidget*>(QStringLiteral("fraDateTimeStepper"))->findChildren<QToolButton*>().size(),
            tens ? 18 : 16);
    }
    EXPECT_EQ(text_of(orders, "Label1"), QStringLiteral("Change date & time"));
    EXPECT_EQ(text_of(defaults, "Label1"), QStringLiteral("Set default date & time"));
    EXPECT_EQ(defaults.windowTitle(), QStringLiteral("Vimra"));
}

// Each column of step buttons stands over and under its own field of the date as shown, whatever
// the month: a button's middle lies within its field, the adding ones above, the others below.
TEST(DateTimeDialogs, EachColumnOfStepButtonsStandsOverItsOwnField) {
    // A field of the date text and the buttons that step it. Start and length count characters in
    // a text such as "Jan 01 1939 00:00": start 7 and length 4 select "1939".
    struct Column {
        const char* field;
        int start;
        int length;
        std::vector<const char*> buttons;
    };
    const std::vector<Column> columns = {
        {"month", 0, 3, {"cmdMonthUpOne", "cmdMonthDownOne"}},
        {"day", 4, 2, {"cmdDayUpOne", "cmdDayDownOne", "cmdDayUp5", "cmdDayDown5"}},
        {"year", 7, 4, {"cmdYearUp", "cmdYearDownOne", "cmdYearUp10", "cmdYearDown10"}},
        {"hour", 12, 2, {"cmdHourUpOne", "cmdHourDownOne", "cmdHourUp5", "cmdHourDown5"}},
        {"minute", 15, 2, {"cmdMinUpOne", "cmdMinDownOne", "cmdMinUp10", "cmdMinDown10"}},
    };
    State s;
    FrmDateTime defaults(s, {});
    FrmOrdersDateTime orders;
    FrmWayptDateTimeSpeed waypt;
    for (QWidget* d :
         {static_cast<QWidget*>(&defaults), static_cast<QWidget*>(&orders), static_cast<QWidget*>(&waypt)}) {
        auto* label = d->findChild<QLabel*>(QStringLiteral("lblFullDate"));
        ASSERT_NE(label, nullptr);
        // Fractional metrics keep rounding errors out of the field edges, which are sums of many
        // character widths.
        const QFontMetricsF fm(label->font());
        // The samples differ in month and digits, so in a proportional font both the total width
        // and the field positions shift from one to the next.
        for (const char* shown :
             {"Jan 01 1939 00:00", "May 31 1945 23:59", "Feb 28 1940 12:34", "Jul 17 1944 07:07"}) {
            SCOPED_TRACE(shown);
            const QString text = QString::fromLatin1(shown);
            label->setText(text);
            // Left edge of the text within the dialog, taking it as centred in the label: half of
            // the unused width lies on each side. A text 120 wide in a label 200 wide begins 40
            // in.
            const double x0 = label->mapTo(d, QPoint(0, 0)).x() +
                              (label->width() - fm.horizontalAdvance(text)) / 2.0;
            const int label_top = label->mapTo(d, QPoint(0, 0)).y();
            // Far to the left of any real position, so that the first column passes the overlap
            // check below. It restarts for each sample text.
            double previous_right = -1e9;
            for (const Column& c : columns) {
                // A field begins where the text before it ends, so its edges are the widths of two
                // prefixes. For the year these are the first 7 and the first 11 characters.
                const double from = x0 + fm.horizontalAdvance(text.left(c.start));
                const double to = x0 + fm.horizontalAdvance(text.left(c.start + c.length));
                double left = 1e9;
                double right = -1e9;
                for (const char* name : c.buttons) {
                    auto* b = d->findChild<QToolButton*>(QString::fromLatin1(name));
                    if (b == nullptr) continue;  // the ten-year steps of the default dialog only
                    SCOPED_TRACE(name);
                    const QRect r(b->mapTo(d, QPoint(0, 0)), b->size());
                    const double middle = r.left() + r.width() / 2.0;
                    EXPECT_GE(middle, from) << c.field;
                    EXPECT_LE(middle, to) << c.field;
                    // The name tells the direction: adding buttons contain "Up", subtracting ones
                    // "Down".
                    const bool adding = QString::fromLatin1(name).contains(QStringLiteral("Up"));
                    // QRect::bottom() is the last row inside the rectangle, top + height - 1, so a
                    // button may touch the label and still pass.
                    if (adding) EXPECT_LE(r.bottom(), label_top);
                    else EXPECT_GE(r.top(), label_top + label->height());
                    left = std::min<double>(left, r.left());
                    right = std::max<double>(right, r.right());
                }
                // QRect::right() is inclusive too. A column ending with a button at 10 of width 20
                // has its right at 29, and the next may start at 30.
                EXPECT_GT(left, previous_right) << c.field << " does not overlap the column before";
                previous_right = right;
            }
        }
    }
}

TEST(FrmOrdersDateTime, StepsIgnoreTheSystemTimeZone) {
    const char* tz = std::getenv("TZ");
    // Copied before setenv below, which may invalidate the pointer that getenv returned.
    const std::string saved = tz ? tz : "";
    // Berlin skipped 02:00 to 03:00 on Apr 01 1940, so the expected 02:30 did not exist there as
    // local time. Arithmetic in local time could not return it.
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    FrmOrdersDateTime dialog;
    while_modal<FrmOrdersDateTime>(
        [&] {
            EXPECT_EQ(edit_orders_datetime(dialog, text("Apr 01 1940 01:30")), text("Apr 01 1940 02:30"));
        },
        [](FrmOrdersDateTime& d) {
            press(d, "cmdHourUpOne");
            press(d, "cmdOK");
        });
    // An unset TZ and an empty one mean different things to the C library, so the variable is
    // removed again if it was not there before.
    if (tz) setenv("TZ", saved.c_str(), 1);
    else unsetenv("TZ");
    tzset();
}

}  // namespace
}  // namespace vimra
