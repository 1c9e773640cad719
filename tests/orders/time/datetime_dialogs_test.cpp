#include "orders/time/frm_datetime.h"
#include "orders/time/frm_orders_datetime.h"
#include "orders/time/frm_waypt_datetime_speed.h"
#include "model/state.h"
#include "orders/time/dialog_clicks.h"

#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace vimra {
namespace {

using testing_time::press;
using testing_time::text_of;
using testing_time::while_modal;

TaggedValue text(const char* t) { return TaggedValue::of_text(QString::fromLatin1(t)); }

struct Opening {
    const char* from;
    const char* button;
    const char* shown;
};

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
    FrmOrdersDateTime dialog;
    for (const Opening& c : cases) {
        QString shown;
        const bool opened = while_modal<FrmOrdersDateTime>(
            [&] { EXPECT_EQ(edit_orders_datetime(dialog, text(c.from)), text(c.shown)) << c.from; },
            [&](FrmOrdersDateTime& d) {
                EXPECT_EQ(text_of(d, "lblFullDate"), QString::fromLatin1(c.from));
                press(d, c.button);
                shown = text_of(d, "lblFullDate");
                press(d, "cmdOK");
            });
        EXPECT_TRUE(opened);
        EXPECT_EQ(shown, QString::fromLatin1(c.shown)) << c.from << " " << c.button;
    }
}

TEST(FrmOrdersDateTime, CancelReturnsTheValuePassedAndTheNextOpeningStartsAfresh) {
    FrmOrdersDateTime dialog;
    while_modal<FrmOrdersDateTime>(
        [&] {
            EXPECT_EQ(edit_orders_datetime(dialog, text("Mar 03 1943 03:03")), text("Mar 03 1943 03:03"));
        },
        [](FrmOrdersDateTime& d) {
            press(d, "cmdDayUpOne", 3);
            press(d, "cmdMonthDownOne");
            press(d, "cmdCancel");
        });
    EXPECT_EQ(dialog.lblFullDate()->text(), QStringLiteral("Mar 03 1943 03:03"));
    while_modal<FrmOrdersDateTime>(
        [&] {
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
                                       EXPECT_FALSE(d.close());
                                       QTest::keyClick(&d, Qt::Key_Escape);
                                       EXPECT_TRUE(d.isVisible());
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

struct ButtonRow {
    const char* name;
    const char* tooltip;
};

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
    for (QWidget* d :
         {static_cast<QWidget*>(&defaults), static_cast<QWidget*>(&orders), static_cast<QWidget*>(&waypt)}) {
        for (const ButtonRow& b : shared) {
            auto* button = d->findChild<QToolButton*>(QString::fromLatin1(b.name));
            ASSERT_NE(button, nullptr) << b.name;
            EXPECT_EQ(button->toolTip(), QString::fromLatin1(b.tooltip));
            EXPECT_TRUE(button->text().isEmpty());
        }
        const bool tens = d == &defaults;
        EXPECT_EQ(d->findChild<QToolButton*>(QStringLiteral("cmdYearUp10")) != nullptr, tens);
        EXPECT_EQ(d->findChild<QToolButton*>(QStringLiteral("cmdYearDown10")) != nullptr, tens);
        EXPECT_EQ(
            d->findChild<QWidget*>(QStringLiteral("fraDateTimeStepper"))->findChildren<QToolButton*>().size(),
            tens ? 18 : 16);
    }
    EXPECT_EQ(text_of(orders, "Label1"), QStringLiteral("Change date & time"));
    EXPECT_EQ(text_of(defaults, "Label1"), QStringLiteral("Set default date & time"));
    EXPECT_EQ(defaults.windowTitle(), QStringLiteral("Vimra"));
}

TEST(FrmOrdersDateTime, StepsIgnoreTheSystemTimeZone) {
    const char* tz = std::getenv("TZ");
    const std::string saved = tz ? tz : "";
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
    if (tz) setenv("TZ", saved.c_str(), 1);
    else unsetenv("TZ");
    tzset();
}

}  // namespace
}  // namespace vimra
