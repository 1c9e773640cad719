// "Generate text report" of the orders dialog as the user meets it: Write orders on the panel,
// the dialog's choices, its button, then the message or the file.

#include "orders/dialog/orders_fixture.h"
#include "orders/reports/report_commands.h"
#include "platform/ui/option_group.h"
#include "support/file_size_limit.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <gtest/gtest.h>

namespace vimra {
namespace {

using testing_orders::OrdersTest;

// The split on CRLF leaves one empty piece after the final line end, and removeLast drops it:
// "A\r\nB\r\n" gives A and B. A file that cannot be opened gives an empty list, just as an empty
// file does.
QStringList file_lines(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList lines = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    lines.removeLast();
    return lines;
}

TEST_F(OrdersTest, TheReportButtonRefusesThenWritesWhatTheDialogShows) {
    script.set_auto_ok(true);
    const QString path = folder.file(QStringLiteral("alpha orders.txt"));
    const Unit before = unit(0);
    bool red = false;
    ASSERT_TRUE(write_orders([&](FrmOrders& d) {
        // With both groups emptied the first click lacks two choices at once, yet only the speed
        // message is expected, so speed is checked before the combat mode.
        d.optSpeed().clear();
        d.optCombat().clear();
        d.button("cmdReport")->click();
        d.optSpeed().select(0);
        d.button("cmdReport")->click();
        d.optCombat().select(0);
        d.txtEndCoord()->setText(QStringLiteral("XXXX - YYYY"));
        d.button("cmdReport")->click();
        // The colour is sampled straight after the refused click, before a valid text replaces the
        // bad one and while the dialog is still open.
        red = d.txtEndCoord()->palette().color(QPalette::Text) == QColor(Qt::red);
        d.txtEndCoord()->setText(QStringLiteral("33.00 - 72.60"));
        // The path has to be scripted before the click, because click() returns only after its
        // handler has run.
        script.file(path);
        d.button("cmdReport")->click();
        script.answer(MsgAnswer::Yes);
        d.button("cmdCancel")->click();
    }));
    EXPECT_EQ(
        script.messages().mid(0, 3),
        (QStringList{QStringLiteral("You must select a speed."),
                     QStringLiteral("You must select a combat mode."),
                     QStringLiteral(
                         "Incorrect format on End-Coordinates. Either enter a new one or add a waypoint.")}));
    // Four in total also means that the click which wrote the file raised no message.
    EXPECT_EQ(script.messages().size(), 4);  // and the Cancel question
    EXPECT_TRUE(red);
    const QStringList lines = file_lines(path);
    ASSERT_GE(lines.size(), 12);
    EXPECT_EQ(lines[0], QString(39, u' ') + QStringLiteral("UNIT REPORT"));
    EXPECT_EQ(lines[2], QStringLiteral("NAME: Alpha"));
    EXPECT_TRUE(
        lines[11].startsWith(QStringLiteral("LOCATION AT END : 33.00 - 72.60    END DATE/TIME IS    : ")))
        << lines[11].toStdString();
    EXPECT_TRUE(lines[13].startsWith(QStringLiteral("SPEED: "))) << lines[13].toStdString();
    // The second field starts at a column divisible by 14, counted from 0: index 28 passes, 30
    // leaves 2. A missing field fails as well, since -1 % 14 is -1.
    EXPECT_EQ(lines[13].indexOf(QStringLiteral("COMBAT MODE: ")) % 14, 0);
    EXPECT_TRUE(unit(0) == before);  // the report changes nothing
    EXPECT_TRUE(s->units_saved);
}

// A report the disk cannot hold is told with the platform's error number, and the report that
// was there before stays as it was, with nothing left beside it.
TEST_F(OrdersTest, AReportTheDiskCannotHoldSaysSoAndKeepsTheOldFile) {
    const QString path = folder.file(QStringLiteral("alpha orders.txt"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the old report");
    }
    const QStringList before = QDir(folder.root()).entryList(QDir::Files | QDir::Hidden);
    ASSERT_TRUE(before.contains(QStringLiteral("alpha orders.txt")));
    script.set_auto_ok(true);
    script.file(path);
    write_orders([&](FrmOrders& d) {
        d.optSpeed().select(0);
        d.optCombat().select(0);
        const test::FileSizeLimit full_disk(200);  // the report's first lines only
        d.button("cmdReport")->click();
        d.close();
    });
    EXPECT_EQ(script.messages(), QStringList{QStringLiteral("Error when saving report. Error number:  57")});
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("the old report"));
    EXPECT_EQ(QDir(folder.root()).entryList(QDir::Files | QDir::Hidden), before);
}

// Save and "Generate text report" read the end coordinate with one rule: what one refuses the
// other refuses too, each with the same message.
TEST_F(OrdersTest, SaveAndTheReportReadTheEndCoordinateAlike) {
    const struct {
        const char* text;
        bool accepted;
    } cases[] = {
        {"12.34 - 56.78", true},  {"1234 - 5678", true},  {"12.34 - 5e+1", false},
        {"12.34 - xx.xx", false},  // the easting right, the northing wrong
        {"xx.xx - 56.78", false}, {"XXXX - YYYY", false}, {"", false},
    };
    const QString refusal = QStringLiteral(
        "Incorrect format on End-Coordinates. Either enter a new one or add a waypoint.");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A script of its own for each text: a report that is refused leaves its file answer
        // unused, and one that is wrongly accepted finds it instead of running dry.
        ScriptedUiServices each;
        ScopedUi scoped_each(each);
        each.set_auto_ok(true);
        const QString typed = QString::fromLatin1(c.text);
        const QString path = folder.file(QStringLiteral("report %1.txt").arg(&c - cases));
        each.file(path);
        bool saved = false;
        write_orders([&](FrmOrders& d) {
            d.optSpeed().select(0);
            d.optCombat().select(0);
            d.txtEndCoord()->setText(typed);
            d.button("cmdReport")->click();
            d.button("cmdSave")->click();
            saved = !d.isVisible();
        });
        EXPECT_EQ(QFile::exists(path), c.accepted);
        EXPECT_EQ(saved, c.accepted);
        const QStringList told = c.accepted ? QStringList() : QStringList{refusal, refusal};
        EXPECT_EQ(each.messages(), told);
        if (c.accepted) {
            EXPECT_EQ(unit(0).orders_endcoord, typed);
        }
    }
}

// Deleting the only waypoint empties the list without its placeholder: the report keeps the
// waypoint header with no waypoint under it.
TEST_F(OrdersTest, TheReportOfAnEmptiedWaypointListKeepsItsHeader) {
    unit(0).wpt_count = 2;
    unit(0).wpt_points[1] = MapPoint{200, 300};
    unit(0).wpt_points[2] = MapPoint{250, 300};
    const QString path = folder.file(QStringLiteral("emptied.txt"));
    script.file(path);
    write_orders([&](FrmOrders& d) {
        QListWidget* list = d.lstWaypoints();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        d.button("cmdDelwaypt")->click();
        ASSERT_EQ(list->count(), 0);
        d.optSpeed().select(0);
        d.optCombat().select(0);
        d.button("cmdReport")->click();
        d.close();
    });
    const QStringList lines = file_lines(path);
    const qsizetype header = lines.indexOf(QStringLiteral(
        "WAYPOINT INFO      EAST   NORTH      DATE     TIME   SPEED   WAYPT. DIST. ACCUMULATED DIST."));
    ASSERT_GE(header, 0);
    EXPECT_EQ(lines.mid(header + 1), (QStringList{QString(), QString(), QString(91, u'-')}));
    ASSERT_GE(header, 3);
    EXPECT_TRUE(lines[header - 3].startsWith(QStringLiteral("SPEED: ")));
    EXPECT_EQ(lines.mid(header - 2, 2), (QStringList{QString(), QString()}));
}

// The waypoint lines of the report as the dialog lists its waypoints: a bare position (13
// characters) is followed by 24 blanks, one with its date (32) by 6, one with date and speed by
// none. A leg is rounded to whole hundredths, not cut: one pixel east and one south at zoom
// level 2 is 0.0283 km, written 0.03. A waypoint on the one before it adds nothing.
TEST_F(OrdersTest, TheReportListsTheDialogsWaypointsWithRoundedLegs) {
    Unit& u = unit(0);
    u.wpt_count = 4;
    u.wpt_points[1] = MapPoint{200, 300};
    u.wpt_points[2] = MapPoint{201, 301};
    u.wpt_points[3] = MapPoint{226, 301};
    u.wpt_points[4] = MapPoint{226, 301};
    u.wpt_datetime[3] = TaggedValue::of_text(QStringLiteral("Jan 01 1940 09:00"));
    u.wpt_datetime[4] = TaggedValue::of_text(QStringLiteral("Jan 01 1940 10:00"));
    u.wpt_speed[4] = TaggedValue::of_text(QStringLiteral("2.50"));
    const QString path = folder.file(QStringLiteral("legs.txt"));
    script.file(path);
    QStringList entries;
    write_orders([&](FrmOrders& d) {
        for (int i = 0; i < d.lstWaypoints()->count(); ++i) entries << d.lstWaypoints()->item(i)->text();
        d.optCombat().select(0);
        d.button("cmdReport")->click();
        d.close();
    });
    ASSERT_EQ(entries.size(), 3);
    ASSERT_EQ(entries[0].size(), 13);
    ASSERT_EQ(entries[1].size(), 32);
    const QStringList lines = file_lines(path);
    const qsizetype head = lines.indexOf(QStringLiteral(
        "WAYPOINT INFO      EAST   NORTH      DATE     TIME   SPEED   WAYPT. DIST. ACCUMULATED DIST."));
    ASSERT_GE(head, 0);
    const QString seven(7, u' ');
    EXPECT_EQ(lines.mid(head + 1, 3),
              (QStringList{QStringLiteral("Waypoint no.  1   ") + entries[0] + QString(24, u' ') + seven +
                               QStringLiteral("0.03 km.") + seven + QStringLiteral("0.03 km."),
                           QStringLiteral("Waypoint no.  2   ") + entries[1] + QString(6, u' ') + seven +
                               QStringLiteral("0.50 km.") + seven + QStringLiteral("0.53 km."),
                           QStringLiteral("Waypoint no.  3   ") + entries[2] + QString(3, u' ') +
                               QStringLiteral("0.00 km.") + seven + QStringLiteral("0.53 km.")}));
}

}  // namespace
}  // namespace vimra
