// The unit lists of the Reports menu as the user meets them: units placed with the mouse, the
// menu, the shared save dialog, then the file and the messages.

#include "app/frm_map.h"
#include "map/map_view.h"
#include "model/state.h"
#include "orders/reports/report_commands.h"
#include "orders/reports/unit_list_report.h"
#include "platform/ui/scripted_ui_services.h"
#include "support/dialog_unit.h"
#include "support/main_window.h"

#include <QAction>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace vimra {
namespace {

// Drives the two unit-list commands of the main window and checks the dialogs they raise and the
// files they write. Units are placed by clicking the map, an answer for the save dialog is queued
// in the script, the menu action is triggered and the written file is read back as lines. The
// script also logs what was shown, so the tests that place units clear its records before running
// a report.
struct ReportsWindow : testing_units::MainWindowTest {
    void place(const QString& name, QPoint at) {
        testing_units::dialog_writes(*s, name);
        s->place_exit = true;
        click_map(at);
    }
    QStringList report_lines(const char* item, const QString& file) {
        // The answer is queued first because the save dialog asks for it while the action runs;
        // once trigger returns the file is read straight away.
        script.file(folder.file(file));
        w->action(item)->trigger();
        QFile f(folder.file(file));
        // A file that cannot be opened gives an empty list, so callers check the size before they
        // index into it.
        if (!f.open(QIODevice::ReadOnly)) return {};
        const QByteArray bytes = f.readAll();
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        // Equal counts mean that no line feed stands alone: a bare one would raise the first count
        // and not the second.
        EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
        QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
        // The text ends in a line break, so the split leaves an empty last piece: "a\r\nb\r\n"
        // gives "a", "b" and "".
        lines.removeLast();
        return lines;
    }
    const FileRequest& last_file_request() const {
        // Searches from the newest record back, so a message logged after the dialog does not hide
        // it. The reference returned points into the script's records; use it before they are
        // cleared or added to.
        for (auto it = script.records().rbegin(); it != script.records().rend(); ++it) {
            if (it->kind == ScriptedUiServices::Kind::File) return it->file;
        }
        throw std::logic_error("no file dialog shown");
    }
    static qsizetype line_starting(const QStringList& lines, const QString& start) {
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (lines[i].startsWith(start)) return i;
        }
        return -1;
    }
};

TEST_F(ReportsWindow, WithoutUnitsBothListsSaySoAndAskNothing) {
    script.set_auto_ok(true);
    w->action("mnuOverview")->trigger();
    w->action("mnuSingleUnit")->trigger();
    EXPECT_EQ(script.messages(), (QStringList{QStringLiteral("There are no units here!"),
                                              QStringLiteral("There are no units here!")}));
    // Two records for two commands: the messages alone, with no file dialog.
    EXPECT_EQ(script.records().size(), 2u);
}

TEST_F(ReportsWindow, TheDetailedListDescribesEverySlotAsTheMapShowsIt) {
    place(QStringLiteral("Bravo Co"), QPoint(200, 300));
    place(QStringLiteral("Deleted"), QPoint(400, 300));
    w->action("mnuDeleteUnit")->trigger();  // the selected one, just placed
    // Drops whatever placing and deleting logged, so the empty message list checked below speaks
    // of the report alone.
    script.clear_records();

    const QDateTime before = QDateTime::currentDateTime();
    const QStringList lines = report_lines("mnuOverview", QStringLiteral("overview.txt"));
    const QDateTime after = QDateTime::currentDateTime();
    const FileRequest& asked = last_file_request();
    EXPECT_EQ(asked.mode, FileRequest::Mode::Save);
    EXPECT_EQ(asked.file_name, QStringLiteral("Detail overview report"));
    EXPECT_EQ(asked.filter, QStringLiteral("txt|*.txt"));
    EXPECT_EQ(asked.initial_folder, s->app_path);
    EXPECT_TRUE(asked.overwrite_prompt);
    ASSERT_GE(lines.size(), 7);
    EXPECT_EQ(lines[0], QString(27, u' ') + QStringLiteral("DETAILED OVERVIEW REPORT"));
    // The time of writing in the user's own form, at once followed by the parenthesis: no time
    // zone, whatever the machine's locale.
    bool written_then = false;
    // The extra second covers a report written late in the interval. With before at 10:00:00.9 and
    // after at 10:00:01.1, the second try is 10:00:01.9, past after but needed to match a text
    // that says 10:00:01.
    for (QDateTime t = before; !written_then && t <= after.addSecs(1); t = t.addSecs(1)) {
        written_then = lines[2] == QStringLiteral("This report was compiled ") +
                                       time_of_writing(t, QLocale::system()) +
                                       QStringLiteral("(local time, realtime)");
    }
    EXPECT_TRUE(written_then) << lines[2].toStdString();
    EXPECT_FALSE(lines[2].contains(before.timeZoneAbbreviation())) << lines[2].toStdString();
    EXPECT_EQ(lines[7],
              QStringLiteral("UNIT: Bravo Co") + QString(14, u' ') + QStringLiteral("TYPE: Infantry"));
    EXPECT_EQ(lines[7].indexOf(QStringLiteral("TYPE: ")), 28);
    const qsizetype first = line_starting(lines, QStringLiteral("LOCATION: "));
    ASSERT_GE(first, 0);
    EXPECT_EQ(lines[first].size(), 28);
    // The search runs in a copy that starts behind the first hit, so second counts from there and
    // needs first + 1 added back.
    const qsizetype second = line_starting(lines.mid(first + 1), QStringLiteral("LOCATION: "));
    ASSERT_GE(second, 0);
    EXPECT_TRUE(lines[first + 1 + second].endsWith(QString(5, u' ') + QStringLiteral("(unit is deleted)")));
    EXPECT_TRUE(script.messages().isEmpty());

    // The same unit after zooming in names the same grid reference.
    w->mnuZoomIn_Click();
    const QStringList zoomed = report_lines("mnuOverview", QStringLiteral("zoomed.txt"));
    // value() gives an empty string for a missing line, so a shorter file fails the comparison
    // instead of indexing out of range.
    EXPECT_EQ(zoomed.value(first), lines[first]);
}

TEST_F(ReportsWindow, TheSingleUnitListProposesASafeNameAndTellsAFailedWrite) {
    place(QStringLiteral("../HQ/1"), QPoint(200, 300));
    script.clear_records();
    const QStringList lines = report_lines("mnuSingleUnit", QStringLiteral("single.txt"));
    // No slash or dot of the unit's name is left before the extension, so the proposal cannot lead
    // to another folder.
    EXPECT_EQ(last_file_request().file_name, QStringLiteral("__HQ_1.txt"));
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines[0], QString(27, u' ') + QStringLiteral("SINGLE UNIT DETAILED REPORT"));
    EXPECT_EQ(lines.filter(QStringLiteral("UNIT: ")).size(), 1);

    script.file_cancel();
    w->action("mnuSingleUnit")->trigger();
    EXPECT_TRUE(script.messages().isEmpty());  // a cancel ends the command quietly

    script.set_auto_ok(true);
    // The folder does not exist, so the write must fail after the dialog has been answered.
    script.file(folder.file(QStringLiteral("no such folder/single.txt")));
    w->action("mnuSingleUnit")->trigger();
    ASSERT_EQ(script.messages().size(), 1);
    EXPECT_TRUE(script.messages()[0].startsWith(kReportErrorText + u' '))
        << script.messages()[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(folder.file(QStringLiteral("no such folder/single.txt"))));
}

}  // namespace
}  // namespace vimra
