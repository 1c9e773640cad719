// The UNIT REPORT line by line, as the orders dialog hands over its contents.

#include "orders/reports/report_commands.h"
#include "orders/reports/report_text.h"
#include "orders/reports/unit_report.h"
#include "platform/core/run_time_error.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/scripted_ui_services.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vimra {
namespace {

// Checks the text of the UNIT REPORT and the command that saves it. The fixture prepares a
// complete, acceptable set of dialog contents tied to one unit; each report test changes what it
// needs, builds the text and compares its lines. The column, number and distance helpers have a
// test of their own, since the layout rests on them. The last test runs the whole command against
// scripted dialogs, from refusals through a cancel to the written file.
QStringList lines_of(const QString& text) {
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n")));
    QStringList lines = text.split(QStringLiteral("\r\n"));
    lines.removeLast();
    for (const QString& l : lines) EXPECT_FALSE(l.contains(u'\n') || l.contains(u'\r')) << l.toStdString();
    return lines;
}

QString rule() { return QString(91, u'-'); }

struct UnitReport : ::testing::Test {
    Unit u;
    UnitReportInput in;
    void SetUp() override {
        reset_unit(u);
        u.name = QStringLiteral("1st Platoon");
        u.type_text = QStringLiteral("Infantry");
        u.experience = QStringLiteral("Regular");
        u.supply = 100;
        // The input holds a pointer to the unit, so what a test later writes to u shows in the
        // report. Copies of the input share the same unit.
        in.unit = &u;
        in.speed = QStringLiteral("None");
        in.combat = QStringLiteral("Defend");
        in.start_coord = QStringLiteral("32.42 - 72.60");
        in.start_date = QStringLiteral("Jan 01 1940 08:00");
        in.end_coord = QStringLiteral("33.00 - 72.60");
        in.end_date = QStringLiteral("Jan 01 1940 12:00");
        // The placeholder as only entry means no waypoints, and the report then leaves out the
        // WAYPOINT INFO heading. An empty list is a different case.
        in.waypoints = QStringList{kNoWaypointsEntry};
    }
    // Path nodes 1..n at these map pixels.
    void path(std::initializer_list<MapPoint> nodes) {
        // Nodes are stored from index 1. The first is the start of the path, so n nodes make n - 1
        // legs and need n - 1 waypoint entries.
        int k = 1;
        for (MapPoint p : nodes) u.wpt_points[static_cast<std::size_t>(k++)] = p;
        u.wpt_count = static_cast<std::int16_t>(nodes.size());
    }
};

TEST_F(UnitReport, AUnitWithoutElementsOrWaypointsGivesTheFixedLines) {
    // The two empty lines before the closing rule stay even though there are neither waypoints nor
    // free text.
    const QStringList expected{
        QString(39, u' ') + QStringLiteral("UNIT REPORT"),
        rule(),
        QStringLiteral("NAME: 1st Platoon"),
        QStringLiteral("TYPE: Infantry"),
        QString(),
        QStringLiteral("EXPERIENCE: Regular"),
        QString(),
        QStringLiteral("CURRENT SUPPLY STATUS:  100  %"),
        QString(),
        rule(),
        QStringLiteral("CURRENT LOCATION: 32.42 - 72.60    CURRENT DATE/TIME IS: Jan 01 1940 08:00"),
        QStringLiteral("LOCATION AT END : 33.00 - 72.60    END DATE/TIME IS    : Jan 01 1940 12:00"),
        QString(),
        QStringLiteral("SPEED: None   COMBAT MODE: Defend"),
        QString(),
        QString(),
        rule(),
    };
    EXPECT_EQ(lines_of(unit_report_text(in)), expected);
}

TEST_F(UnitReport, ForceElementsSpeedColumnsAndFreeText) {
    u.force_count = 2;
    u.fe_name[0] = QStringLiteral("Rifle squad");
    u.fe_qty[0] = 3;
    u.fe_strength[0] = 100;
    // 31 characters fill the name column exactly: "Rifle squad" has 11 and is padded with 20
    // blanks to the same width.
    u.fe_name[1] = QString(31, u'N');
    // A minus sign takes the place of the blank before a positive number. Both quantity fields
    // come out 11 characters wide, so the strengths stay aligned.
    u.fe_qty[1] = -12;
    u.fe_strength[1] = 5;
    in.speed = QStringLiteral("Forced march");
    // The bare line feed typed in the dialog must become a full line break in the report; lines_of
    // fails on any that is left over.
    in.free_text = QStringLiteral("Hold the bridge\nat all costs");
    const QStringList lines = lines_of(unit_report_text(in));
    ASSERT_GE(lines.size(), 24);
    EXPECT_EQ(lines[8], QString());
    EXPECT_EQ(lines[9], QStringLiteral("FORCE ELEMENTS"));
    EXPECT_EQ(lines[10], QString(15, u' ') + QStringLiteral("Rifle squad") + QString(20, u' ') +
                             QStringLiteral("  Qty: 3   ") + QStringLiteral("  Str: 100%"));
    EXPECT_EQ(lines[11], QString(15, u' ') + QString(31, u'N') + QStringLiteral("  Qty:-12  ") +
                             QStringLiteral("  Str: 5%"));
    EXPECT_EQ(lines[12], QString());
    EXPECT_EQ(lines[13], rule());
    // "SPEED: Forced march" has 19 characters, so the combat mode moves to the zone at column 28
    // instead of column 14.
    EXPECT_EQ(lines[17], QStringLiteral("SPEED: Forced march") + QString(9, u' ') +
                             QStringLiteral("COMBAT MODE: Defend"));
    EXPECT_EQ(lines.mid(20),
              (QStringList{QStringLiteral("ADDITIONAL INFO"), QStringLiteral("Hold the bridge"),
                           QStringLiteral("at all costs"), rule()}));
}

TEST_F(UnitReport, WaypointLinesAlignTheirNumbersAndDistances) {
    // Twelve legs of 3 squares east and 4 north at zoom level 2: 5.00 km each.
    path({{0, 0},
          {150, 200},
          {300, 400},
          {450, 600},
          {600, 800},
          {750, 1000},
          {900, 1200},
          {1050, 1400},
          {1200, 1600},
          {1350, 1800},
          {1500, 2000},
          {1650, 2200},
          {1800, 2400}});
    in.waypoints.clear();
    for (int n = 1; n <= 12; ++n) {
        in.waypoints << QStringLiteral("32.42 - 72.60  Jan 01 1940 08:30  3.0 km/h");
        // Speeds are indexed by path node, not by waypoint: node 1 is the start, so waypoint n has
        // its speed at n + 1.
        u.wpt_speed[static_cast<std::size_t>(n + 1)] = TaggedValue::of_text(QStringLiteral("3.0"));
    }
    in.waypoints[2] = QStringLiteral("short");                            // 13 or fewer: 24 spaces
    in.waypoints[3] = QStringLiteral("32.42 - 72.60  Jan 01");            // up to 32: 6 spaces
    // Node 5 belongs to waypoint 4, whose entry is waypoints[3]. The blanks before the distance
    // are 7 less the length of the speed: "3.0" leaves 4, and these 10 characters leave none.
    u.wpt_speed[5] = TaggedValue::of_text(QStringLiteral("12.3456789"));  // longer than 7
    const QStringList lines = lines_of(unit_report_text(in));
    const qsizetype head = lines.indexOf(QStringLiteral(
        "WAYPOINT INFO      EAST   NORTH      DATE     TIME   SPEED   WAYPT. DIST. ACCUMULATED DIST."));
    ASSERT_GE(head, 0);
    const QString long_entry = QStringLiteral("32.42 - 72.60  Jan 01 1940 08:30  3.0 km/h");
    EXPECT_EQ(lines[head + 1], QStringLiteral("Waypoint no.  1   ") + long_entry + QString(4, u' ') +
                                   QStringLiteral("5.00 km.       5.00 km."));
    EXPECT_EQ(lines[head + 3], QStringLiteral("Waypoint no.  3   short") + QString(24, u' ') +
                                   QString(4, u' ') + QStringLiteral("5.00 km.       15.00 km."));
    EXPECT_EQ(lines[head + 4], QStringLiteral("Waypoint no.  4   32.42 - 72.60  Jan 01") + QString(6, u' ') +
                                   QStringLiteral("5.00 km.       20.00 km."));
    EXPECT_TRUE(lines[head + 4].contains(QStringLiteral("Jan 01      5.00")));
    EXPECT_EQ(lines[head + 12], QStringLiteral("Waypoint no. 12   ") + long_entry + QString(4, u' ') +
                                    QStringLiteral("5.00 km.       60.00 km."));
    // Both searches find the last digit of the waypoint number, at index 14: one-digit numbers get
    // an extra blank in front so the numbers line up on the right.
    EXPECT_EQ(lines[head + 1].indexOf(QStringLiteral("1 ")), lines[head + 12].indexOf(QStringLiteral("2 ")));
    EXPECT_EQ(lines[head + 13], QString());
    EXPECT_EQ(lines[head + 14], QString());
    EXPECT_EQ(lines[head + 15], rule());
}

// An entry is padded by its length: up to 13 characters with 24 blanks, up to 32 with 6, longer
// ones not at all; each edge on both sides.
TEST_F(UnitReport, WaypointEntriesArePaddedAtTheEdgesOfTheirWidths) {
    // One leg of 50 pixels, which is 1.00 km at the default scale. No speed is set, so the full 7
    // blanks follow the padding.
    path({{0, 0}, {50, 0}});
    const struct {
        int length;
        int padding;
    } cases[] = {{13, 24}, {14, 6}, {32, 6}, {33, 0}};
    for (const auto& c : cases) {
        in.waypoints = QStringList{QString(c.length, u'e')};
        const QStringList lines = lines_of(unit_report_text(in));
        const QString expected = QStringLiteral("Waypoint no.  1   ") + QString(c.length, u'e') +
                                 QString(c.padding, u' ') + QString(7, u' ') +
                                 QStringLiteral("1.00 km.       1.00 km.");
        EXPECT_TRUE(lines.contains(expected)) << c.length;
    }
}

TEST_F(UnitReport, PathTotalsPastThe16BitRangeAreSummedWide) {
    // Nineteen legs across a large map at zoom level 1: 40 km each, 760 km in all.
    std::vector<MapPoint> nodes;
    // The nodes swing between x = 0 and x = 1000, so each leg is 1000 pixels long; at 25 pixels to
    // the kilometre that is 40 km.
    for (int k = 0; k < 20; ++k) nodes.push_back({k % 2 == 0 ? 0 : 1000, 0});
    for (int k = 1; k <= 20; ++k)
        u.wpt_points[static_cast<std::size_t>(k)] = nodes[static_cast<std::size_t>(k - 1)];
    u.wpt_count = 20;
    in.pixperkm = 25;
    in.waypoints = QStringList(19, QStringLiteral("w"));
    const QStringList lines = lines_of(unit_report_text(in));
    // In hundredths of a kilometre a leg is 4000, so the sum passes 32767 at the ninth leg and
    // ends at 76000. The gap before the total is 6 blanks instead of 7 because "40.00" is one
    // character longer than "5.00".
    const qsizetype last = lines.indexOf(QStringLiteral("Waypoint no. 19   w") + QString(24, u' ') +
                                         QString(7, u' ') + QStringLiteral("40.00 km.      760.00 km."));
    EXPECT_GE(last, 0) << lines.join(u'\n').toStdString();
}

TEST(ReportTextRules, ZonesNumbersAndDistances) {
    struct Case {
        int length;
        int padded;
    };
    // A zone step always moves forward: 13 goes to 14, but 14, already on an edge, goes to 28. An
    // empty line gets a whole zone.
    for (const Case c : {Case{0, 14}, Case{13, 14}, Case{14, 28}, Case{27, 28}, Case{28, 42}}) {
        ReportText r;
        r << QString(c.length, u'x');
        EXPECT_EQ(r.zone().column(), c.padded) << c.length;
    }
    EXPECT_EQ(signed_text(12), QStringLiteral(" 12"));
    EXPECT_EQ(signed_text(-3), QStringLiteral("-3"));
    // number_text adds a blank behind the number as well as the sign place in front, which gives
    // the double blanks around 100 in the supply line.
    EXPECT_EQ(number_text(100), QStringLiteral(" 100 "));
    EXPECT_EQ(distance_text(1234), QStringLiteral("12.34"));
    EXPECT_EQ(distance_text(5), QStringLiteral("0.05"));
    // Distances are given in hundredths. This one is beyond the 32-bit range, so the argument must
    // be 64 bits wide.
    EXPECT_EQ(distance_text(7'600'000'000LL), QStringLiteral("76000000.00"));
    // A negative count gives no blanks, as when a text is longer than the width it is padded to.
    EXPECT_EQ(spaces(-4), QString());
}

// The button's command: its three refusals come before any dialog, a cancelled dialog is told
// with the cancel number, and the file holds the text.
TEST_F(UnitReport, TheCommandRefusesTellsACancelAndWritesTheFile) {
    ScriptedUiServices script;
    ScopedUi scoped(script);
    script.set_auto_ok(true);
    QTemporaryDir dir;
    FileDialog comdlg;
    int refused = 0;
    const auto run = [&](const UnitReportInput& input) {
        write_unit_report(input, comdlg, dir.path(), [&] { ++refused; });
    };

    // Each copy spoils one field of a valid input, so each message has a single cause. A speed
    // that is not set differs from the text "None", which is an accepted choice.
    UnitReportInput no_speed = in;
    no_speed.speed.reset();
    UnitReportInput no_combat = in;
    no_combat.combat.reset();
    UnitReportInput bad_end = in;
    bad_end.end_coord = QStringLiteral("XXXX - YYYY");
    run(no_speed);
    run(no_combat);
    run(bad_end);
    EXPECT_EQ(
        script.messages(),
        (QStringList{QStringLiteral("You must select a speed."),
                     QStringLiteral("You must select a combat mode."),
                     QStringLiteral(
                         "Incorrect format on End-Coordinates. Either enter a new one or add a waypoint.")}));
    // The callback runs for the bad end coordinate alone; a missing speed or combat mode is told
    // by its message only.
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(script.records().size(), 3u);  // no dialog yet

    script.clear_records();
    // A cancel counts as an error here and is reported, whereas the unit lists of the Reports menu
    // end quietly on one.
    script.file_cancel();
    run(in);
    EXPECT_EQ(script.messages(),
              QStringList{QStringLiteral("Error when saving report. Error number:  32755")});

    script.clear_records();
    const QString path = dir.filePath(QStringLiteral("orders.txt"));
    script.file(path);
    run(in);
    EXPECT_TRUE(script.messages().isEmpty());
    // The records were cleared before this run and no message was shown, so the first record is
    // the file dialog.
    const FileRequest& asked = script.records().front().file;
    EXPECT_EQ(asked.filter, QStringLiteral("Unit text report|*.txt"));
    EXPECT_EQ(asked.initial_folder, dir.path());
    // This dialog does not ask before replacing a file, unlike the save dialog of the unit lists.
    EXPECT_FALSE(asked.overwrite_prompt);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(f.readAll()), unit_report_text(in));
    EXPECT_EQ(comdlg.file_name, path);  // the next report offers the name chosen before
}

}  // namespace
}  // namespace vimra
