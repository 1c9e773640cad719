/*
 * Runs the default date/time dialog from the main window and follows its value to three places:
 * the two fields in the state, panel 4 of the status bar and the record in the data file. The
 * fixture fills the state before it builds the window, and each test then opens the dialog, clicks
 * and compares those places. OK updates them all, leaving without OK changes none, and a failed
 * write leaves the file alone while state and panel move on.
 */
#include "app/status_bar.h"
#include "orders/time/dialog_clicks.h"
#include "orders/time/frm_datetime.h"
#include "support/file_size_limit.h"
#include "support/main_window.h"

#include <QAction>
#include <QFile>
#include <QToolButton>
#include <gtest/gtest.h>

namespace vimra {
namespace {

using testing_time::press;
using testing_time::text_of;

const QString kDat = QStringLiteral("data/default.dat");
// 42 hex digits make 21 bytes, which is why the tests compare this with the first 21 bytes of the
// file.
const QByteArray kRecord2000 = QByteArray::fromHex("080011004A616E2030312032303030"
                                                   "2030303A3030");

// The main window over a default date/time of Dec 31 1999 23:59, as the start-up read it.
struct DefaultDateTimeTest : testing_units::MainWindowTest {
    // The state is filled before build(), so the window starts with this date in its panel. Both
    // fields are set because the program keeps the value twice, tagged and as plain text.
    void SetUp() override {
        s->default_datetime = TaggedValue::of_text(QStringLiteral("Dec 31 1999 23:59"));
        s->default_datetime_text = QStringLiteral("Dec 31 1999 23:59");
        build();
        testing_units::show_main_window(*w);
        script.set_auto_ok(true);
    }
    // A file that cannot be opened reads as empty, so a check of the size or content fails when
    // nothing was written.
    QByteArray file_bytes() const {
        QFile f(folder.file(kDat));
        if (!f.open(QIODevice::ReadOnly)) return {};
        return f.readAll();
    }
    // Opens the dialog from the toolbar button and runs `act` in it.
    void from_toolbar(const std::function<void(FrmDateTime&)>& act) {
        // The click does not return until the dialog has closed, so the caller can check the
        // results at once. The expectation fails if the dialog never appears.
        EXPECT_TRUE(with_modal<FrmDateTime>([this] { w->button("cmdDateTime")->click(); }, act));
    }
    QString panel4() const { return w->sbarMap().panel(4); }
};

TEST_F(DefaultDateTimeTest, OkWritesTheRecordAndPanelFour) {
    ASSERT_EQ(panel4(), QStringLiteral("Date/time: Dec 31 1999 23:59"));
    from_toolbar([](FrmDateTime& d) {
        EXPECT_EQ(text_of(d, "lblFullDate"), QStringLiteral("Dec 31 1999 23:59"));
        press(d, "cmdMinUpOne");
        // The year 2000 stands here, whereas the orders dialog would wrap the same step into 1993;
        // this dialog has no upper wrap.
        EXPECT_EQ(text_of(d, "lblFullDate"), QStringLiteral("Jan 01 2000 00:00"));
        press(d, "cmdOK");
    });
    const QByteArray bytes = file_bytes();
    ASSERT_EQ(bytes.size(), 30);  // a missing file is created
    EXPECT_EQ(bytes.first(21), kRecord2000);
    // The record fills a fixed 30 bytes: 21 in use and nine zero bytes behind them.
    EXPECT_EQ(bytes.mid(21), QByteArray(9, '\0'));
    EXPECT_EQ(panel4(), QStringLiteral("Date/time: Jan 01 2000 00:00"));
    // Both copies in the state must follow, or later readers would see different dates depending
    // on which field they use.
    EXPECT_EQ(s->default_datetime, TaggedValue::of_text(QStringLiteral("Jan 01 2000 00:00")));
    EXPECT_EQ(s->default_datetime_text, QStringLiteral("Jan 01 2000 00:00"));

    // The next opening, from the menu this time, starts there, and Cancel returns to it.
    EXPECT_TRUE(with_modal<FrmDateTime>([this] { w->action("mnuDefaulDateTime")->trigger(); },
                                        [](FrmDateTime& d) {
                                            EXPECT_EQ(text_of(d, "lblFullDate"),
                                                      QStringLiteral("Jan 01 2000 00:00"));
                                            // Ten years back would show 1990. The state must still
                                            // say 2000 after Cancel.
                                            press(d, "cmdYearDown10");
                                            press(d, "cmdCancel");
                                        }));
    EXPECT_EQ(s->default_datetime.text, QStringLiteral("Jan 01 2000 00:00"));
    EXPECT_TRUE(script.messages().isEmpty());
}

TEST_F(DefaultDateTimeTest, ALongerFileKeepsItsBytesBeyondTheRecord) {
    // All 30 bytes of the record area hold x, so old content left in the compared part would show.
    // The text behind starts at offset 30, the end of the record, and must survive; writing must
    // therefore not shorten the file.
    QByteArray old(30, 'x');
    old += QByteArrayLiteral("tail that stays\r\n");
    folder.write_bytes(kDat, old);
    from_toolbar([](FrmDateTime& d) {
        press(d, "cmdMinUpOne");
        press(d, "cmdOK");
    });
    const QByteArray bytes = file_bytes();
    EXPECT_EQ(bytes.first(21), kRecord2000);
    EXPECT_EQ(bytes.mid(30), QByteArrayLiteral("tail that stays\r\n"));
}

TEST_F(DefaultDateTimeTest, CancelAndTheCloseBoxChangeNothing) {
    const QByteArray old = QByteArray::fromHex("0800110044656320333120313939392032333A3539") +
                           QByteArray(9, '\0');
    folder.write_bytes(kDat, old);
    from_toolbar([](FrmDateTime& d) {
        press(d, "cmdDayUp5");
        press(d, "cmdHourUpOne");
        press(d, "cmdCancel");
    });
    from_toolbar([](FrmDateTime& d) {
        // The second opening shows the old date again, so the five days and the hour stepped
        // before Cancel were dropped.
        EXPECT_EQ(text_of(d, "lblFullDate"), QStringLiteral("Dec 31 1999 23:59"));
        press(d, "cmdMonthUpOne");
        // The other way out without OK; the month just added must be lost as well.
        d.close();
    });
    EXPECT_EQ(file_bytes(), old);
    EXPECT_EQ(panel4(), QStringLiteral("Date/time: Dec 31 1999 23:59"));
    EXPECT_EQ(s->default_datetime.text, QStringLiteral("Dec 31 1999 23:59"));
    EXPECT_EQ(s->default_datetime_text, QStringLiteral("Dec 31 1999 23:59"));
}

TEST_F(DefaultDateTimeTest, YearStaysFrom1000AndTheCalendarEndIsReported) {
    // Set directly in the state, because the dialog takes its starting value from there when it
    // opens.
    s->default_datetime = TaggedValue::of_text(QStringLiteral("Jan 01 1000 00:00"));
    from_toolbar([](FrmDateTime& d) {
        press(d, "cmdMinDownOne");
        // A minute before the year 1000 lies in 999, and 110 years are added, giving 1109.
        EXPECT_EQ(text_of(d, "lblFullDate"), QStringLiteral("Dec 31 1109 23:59"));
        press(d, "cmdCancel");
    });
    s->default_datetime = TaggedValue::of_text(QStringLiteral("Mar 01 9995 00:00"));
    from_toolbar([](FrmDateTime& d) {
        // 9995 + 10 passes the year 9999, so this click reports an error and leaves the date
        // alone. The following single year then leads to 9996, which proves that the date was not
        // altered.
        press(d, "cmdYearUp10");
        press(d, "cmdYearUp");
        EXPECT_EQ(text_of(d, "lblFullDate"), QStringLiteral("Mar 01 9996 00:00"));
        press(d, "cmdCancel");
    });
    ASSERT_EQ(script.records().size(), 1u);
    EXPECT_EQ(script.records()[0].text, QStringLiteral("Error occured in sequence number 1"));
    EXPECT_EQ(script.records()[0].icon, MsgIcon::None);
}

TEST_F(DefaultDateTimeTest, AFailedWriteKeepsTheOldFileAndSaysSo) {
    // The old file has 30 + 4000 = 4030 bytes, far above the limit of 1000, while the 30-byte
    // record alone would stay below it. A save that writes out the whole content therefore fails.
    const QByteArray old = QByteArray(30, 'o') + QByteArray(4000, 't');
    folder.write_bytes(kDat, old);
    {
        // The inner block ends the life of the limit before the checks below run.
        test::FileSizeLimit full(1000);
        from_toolbar([](FrmDateTime& d) {
            press(d, "cmdMinUpOne");
            press(d, "cmdOK");
        });
    }
    // Every byte must be the old one: a failed save may not leave a half-written or shortened
    // file.
    EXPECT_EQ(file_bytes(), old);
    ASSERT_EQ(script.messages().size(), 1);
    EXPECT_EQ(script.messages()[0],
              QStringLiteral(
                  "Error writing default date/time file!\nThe new date/time is used until Vimra is closed."));
    // The program goes on with the new default for the rest of the run.
    EXPECT_EQ(panel4(), QStringLiteral("Date/time: Jan 01 2000 00:00"));
}

}  // namespace
}  // namespace vimra
