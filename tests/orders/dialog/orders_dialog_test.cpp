// The orders dialog through "Write orders": what it shows of the unit, Save, Cancel, the close
// box, Clear all, Reset and exit, the free-text limit and the end-coordinate check.

#include "files/unit_file.h"
#include "map/grid_reference.h"
#include "orders/dialog/orders_fixture.h"
#include "platform/ui/option_group.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

#include <map>

namespace vimra {
namespace {

using testing_orders::OrdersTest;

// Drives the orders dialog as a user would and compares what it shows with what ends up in the
// unit record. A test prepares unit 0, queues answers in the script for questions and pickers, and
// calls write_orders, whose callback runs while the dialog is modal. Choices, dates and text reach
// the record on Save, while a chosen colour and a clearing act on it at once. So the tests check
// the record after the dialog has gone, with packed bytes where the whole unit must be unchanged.
// The units_saved flag tells whether the way out counted as a change to the units.
QByteArray packed(const Unit& u) { return packed_unit(u).bytes(); }

// A negative index means that no option is chosen and gives an empty name, so button() is not
// called with it. Comparing object names ties the choice to a particular control rather than to
// its place in the row.
QString selected_name(const OptionGroup& g) {
    return g.selected() < 0 ? QString() : g.button(g.selected())->objectName();
}

// The grid conversion takes 16-bit pixel coordinates, hence the casts. The two halves are joined
// with the same separator the dialog uses, so the result can be compared directly with its labels.
QString position_of(const State& s, int x, int y) {
    const GridText g = pixel_to_grid(s, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
    return g.east + QStringLiteral(" - ") + g.north;
}

TEST_F(OrdersTest, OpensOnTheSelectedUnitWithItsStoredOptionsAndTheFrameDisabled) {
    for (std::size_t i = 0; i < kCombatOptions.size(); ++i) {
        // One pass per combat option; the remainder wraps the speed index, so a shorter speed
        // table starts again from its first entry.
        const OrderOption& speed = kSpeedOptions[i % kSpeedOptions.size()];
        const OrderOption& combat = kCombatOptions[i];
        SCOPED_TRACE(combat.stored);
        unit(0).orders_speed = QString::fromLatin1(speed.stored);
        unit(0).orders_combatmode = QString::fromLatin1(combat.stored);
        unit(0).orders_start = TaggedValue::of_text(QStringLiteral("Mar 02 1941 06:15"));
        // The expectations in the callback run only if the dialog comes up. The returned flag is
        // checked below, since otherwise a dialog that never opened would let them all pass
        // unnoticed.
        const bool opened = write_orders([&](FrmOrders& d) {
            EXPECT_EQ(selected_name(d.optSpeed()), QLatin1String(speed.control));
            EXPECT_EQ(selected_name(d.optCombat()), QLatin1String(combat.control));
            EXPECT_FALSE(d.vars().haschanged);
            EXPECT_EQ(d.lblUnitID()->text(), QStringLiteral("Alpha - Infantry"));
            EXPECT_EQ(d.lblStartCoord()->text(), position_of(*s, 200, 300));
            // Without waypoints or a stored end coordinate, the end field starts out with the
            // unit's own position.
            EXPECT_EQ(d.txtEndCoord()->text(), d.lblStartCoord()->text());
            EXPECT_EQ(d.lblCurdate()->text(), QStringLiteral("Mar 02 1941 06:15"));
            // The record has a start date but no end date, so the end label falls back to the
            // default date from SetUp, even though that lies before the start shown.
            EXPECT_EQ(d.lblEndDate()->text(), QStringLiteral("Jan 01 1940 08:00"));
            EXPECT_EQ(d.lstWaypoints()->item(0)->text(), QStringLiteral("(no waypoints added)"));
            EXPECT_FALSE(w->button("cmdAddUnits")->isEnabled());
            EXPECT_FALSE(w->action("mnuExportUnit")->isEnabled());
            d.button("cmdCancel")->click();  // nothing changed: no question
        });
        EXPECT_TRUE(opened);
        // Once the dialog has gone, the command must hold no pointer to it and the main window's
        // controls must work again. The next pass of the loop opens a new dialog and relies on
        // both.
        EXPECT_EQ(orders().dialog(), nullptr);
        EXPECT_TRUE(w->button("cmdAddUnits")->isEnabled());
    }
    EXPECT_TRUE(script.messages().isEmpty());
}

// A 1366 x 768 laptop leaves 1366 x 728 beside its task bar; a window's frame adds about 8
// pixels each side and a 31-pixel title bar, which the offscreen platform does not draw.
constexpr QSize kSmallScreen(1366, 728);
// 16 is 8 pixels on each side; 39 is the 31-pixel title bar plus 8 below. The dialog itself may
// therefore take at most 1350 x 689 pixels of the small screen.
constexpr QSize kFrame(16, 39);

// The left edge of `w` in the dialog's coordinates.
int left_of(const QWidget* w, const QWidget* d) { return w->mapTo(d, QPoint(0, 0)).x(); }

TEST_F(OrdersTest, TheDialogFitsASmallScreenWithEveryCaptionWholeAndTheOptionsInRows) {
    write_orders([&](FrmOrders& d) {
        const QSize framed = d.size() + kFrame;
        EXPECT_LE(framed.width(), kSmallScreen.width());
        EXPECT_LE(framed.height(), kSmallScreen.height());
        for (const QAbstractButton* b : d.findChildren<QAbstractButton*>()) {
            SCOPED_TRACE(b->objectName().toStdString());
            // The buttons sit in nested frames, so their positions are mapped to the dialog before
            // being compared with its rectangle.
            EXPECT_TRUE(d.rect().contains(QRect(b->mapTo(&d, QPoint(0, 0)), b->size())));
            // The ampersand marks the shortcut key and is not drawn, so it is taken out before
            // measuring. text() returns a copy, so the button keeps its caption.
            const int caption = b->fontMetrics().horizontalAdvance(b->text().remove(u'&'));
            // A check box loses 20 pixels of its width to the box and the gap beside it; other
            // buttons lose 8 to their borders.
            const int room = qobject_cast<const QCheckBox*>(b) ? b->width() - 20 : b->width() - 8;
            EXPECT_LE(caption, room);
        }
        // Each frame's options stand in one row, left to right in their order, with the
        // separators where the groups change.
        const auto row = [&](const OptionGroup& g, int count, std::map<int, const char*> apart) {
            // The keys of `apart` are the indexes of buttons that have a separator just before
            // them, and the values are the separators' object names. The first button has no left
            // neighbour, so only its height is used, as the reference for the others.
            for (int i = 0; i < count; ++i) {
                const QAbstractButton* b = g.button(i);
                SCOPED_TRACE(b->objectName().toStdString());
                EXPECT_EQ(b->mapTo(&d, QPoint(0, 0)).y(), g.button(0)->mapTo(&d, QPoint(0, 0)).y());
                if (i == 0) continue;
                const QAbstractButton* before = g.button(i - 1);
                EXPECT_GE(left_of(b, &d), left_of(before, &d) + before->width());
                // Checked before apart[i] is read, because operator[] would insert a null name for
                // an index that has no separator.
                if (apart.count(i) == 0) continue;
                const auto* line = d.findChild<QFrame*>(QString::fromLatin1(apart[i]));
                // A failed ASSERT returns from this lambda only; the other row is still checked
                // and the dialog is still closed.
                ASSERT_NE(line, nullptr);
                EXPECT_GE(left_of(line, &d), left_of(before, &d) + before->width());
                EXPECT_LE(left_of(line, &d) + line->width(), left_of(b, &d));
            }
        };
        row(d.optSpeed(), static_cast<int>(kSpeedOptions.size()), {{kSpeedMixed, "Line2"}});
        // Separators stand before the options at index 4 and index 8, which splits the combat row
        // into 0 to 3, 4 to 7, and 8 onwards.
        row(d.optCombat(), static_cast<int>(kCombatOptions.size()), {{4, "Line3"}, {8, "Line4"}});
        d.close();
    });
}

TEST_F(OrdersTest, SaveWithNoOptionChosenStoresNoneAndNoneAndAnEndAtTheStartAsEmpty) {
    // The answers are used in order: the first goes to the speed question, the second to the
    // combat mode question.
    script.answer(MsgAnswer::Yes).answer(MsgAnswer::Yes);
    write_orders([&](FrmOrders& d) {
        QTest::keyClicks(d.txtFreetext(), QStringLiteral("hold"));
        d.button("cmdSave")->click();
    });
    EXPECT_EQ(script.messages(), QStringList({QStringLiteral("Speed not selected. Set it to None?"),
                                              QStringLiteral("Combatmode not selected. Set it to None?")}));
    const Unit& u = unit(0);
    EXPECT_EQ(u.orders_speed, QStringLiteral("None"));
    EXPECT_EQ(u.orders_combatmode, QStringLiteral("None"));
    // The end field still shows the start position. Save stores that as empty text, not as a
    // coordinate.
    EXPECT_EQ(u.orders_endcoord, QString());
    EXPECT_EQ(u.free_text, QStringLiteral("hold"));
    EXPECT_EQ(u.orders_start, TaggedValue::of_text(QStringLiteral("Jan 01 1940 08:00")));
    EXPECT_EQ(u.orders_end, TaggedValue::of_text(QStringLiteral("Jan 01 1940 08:00")));
    // SetUp set this flag to true; Save clears it, which marks the units as changed since they
    // were last written to file.
    EXPECT_FALSE(s->units_saved);
    EXPECT_TRUE(w->button("cmdAddUnits")->isEnabled());

    // No to a question keeps the dialog open and the record as it is.
    s->units_saved = true;
    script.answer(MsgAnswer::No);
    write_orders([&](FrmOrders& d) {
        // The first Save stored a speed, so the choice is cleared again to bring the question
        // back. The single No then ends the save before anything is written.
        d.optSpeed().clear();
        d.button("cmdSave")->click();
        EXPECT_TRUE(d.isVisible());
        d.button("cmdCancel")->click();
    });
    EXPECT_TRUE(s->units_saved);
}

TEST_F(OrdersTest, AnEndCoordinateThatIsNoPositionIsRefusedInRed) {
    script.set_auto_ok(true);
    write_orders([&](FrmOrders& d) {
        // With both options chosen, Save has no None question to ask, and the only message left to
        // expect is the one about the coordinate.
        d.optSpeed().button(2)->click();
        d.optCombat().button(1)->click();
        struct Case {
            const char* typed;
            bool accepted;
        };
        // The accepted text comes last because a successful Save closes the dialog, and the loop
        // leaves right after it.
        for (const Case c : {Case{"XXXX - YYYY", false}, Case{"", false}, Case{"AB - CD", false},
                             Case{"1234 - 5678", true}}) {
            SCOPED_TRACE(c.typed);
            // The refused rounds leave the field red. Changing the text must turn it black again,
            // and in the empty case this clear() is the only change there is.
            d.txtEndCoord()->clear();
            QTest::keyClicks(d.txtEndCoord(), QString::fromLatin1(c.typed));
            EXPECT_EQ(d.txtEndCoord()->palette().color(QPalette::Text), QColor(Qt::black));
            // Drops the messages of the previous round, so the comparison below sees only what
            // this Save reported.
            script.clear_records();
            d.button("cmdSave")->click();
            if (c.accepted) break;
            EXPECT_EQ(script.messages(),
                      QStringList(QStringLiteral(
                          "Incorrect format on End-Coordinates. Either enter a new one or add a waypoint.")));
            EXPECT_EQ(d.txtEndCoord()->palette().color(QPalette::Text), QColor(Qt::red));
            EXPECT_TRUE(d.isVisible());
        }
    });
    EXPECT_EQ(unit(0).orders_endcoord, QStringLiteral("1234 - 5678"));
    EXPECT_EQ(unit(0).orders_speed, QStringLiteral("Normal"));
    EXPECT_EQ(unit(0).orders_combatmode, QStringLiteral("Defend"));
}

TEST_F(OrdersTest, PastingPastTheLimitSaysSoOnceAndKeeps4000Characters) {
    script.set_auto_ok(true);
    // One character over the limit: the paste is cut to 4000 characters, not refused as a whole,
    // and gives a single message.
    QGuiApplication::clipboard()->setText(QString(4001, u'x'));
    write_orders([&](FrmOrders& d) {
        d.txtFreetext()->setFocus();
        QTest::keyClick(d.txtFreetext(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(d.txtFreetext()->toPlainText(), QString(4000, u'x'));
        EXPECT_FALSE(d.vars().haschanged);  // the free text is no change of the orders
        d.optSpeed().button(0)->click();
        d.optCombat().button(8)->click();
        d.button("cmdSave")->click();
    });
    EXPECT_EQ(script.messages(), QStringList(QStringLiteral("Sorry! Limit reached.")));
    EXPECT_EQ(unit(0).free_text.size(), 4000);
}

// Line breaks count twice, as the record keeps them (CR LF).
TEST_F(OrdersTest, TheLimitCountsTheLineBreaksOfTheRecord) {
    script.set_auto_ok(true);
    // 3996 letters, CR, LF and one more letter make 3999. Typing "c" reaches exactly 4000 without
    // a message, and "d" would be 4001 and is dropped. Counting the line break once would let "d"
    // in as well.
    unit(0).free_text = QString(3996, u'a') + QStringLiteral("\r\nb");
    write_orders([&](FrmOrders& d) {
        // The editor holds a line break as one character, so free_text() has to turn it back into
        // CR LF to match the record.
        EXPECT_EQ(d.free_text(), unit(0).free_text);
        d.txtFreetext()->moveCursor(QTextCursor::End);
        QTest::keyClicks(d.txtFreetext(), QStringLiteral("c"));
        EXPECT_TRUE(script.messages().isEmpty());
        QTest::keyClicks(d.txtFreetext(), QStringLiteral("d"));
        EXPECT_EQ(d.free_text(), QString(3996, u'a') + QStringLiteral("\r\nbc"));
        d.button("cmdCancel")->click();
    });
    EXPECT_EQ(script.messages(), QStringList(QStringLiteral("Sorry! Limit reached.")));
}

TEST_F(OrdersTest, TheCloseBoxKeepsThePathColourAndCountsTheUnitsChangedOnlyThen) {
    // The pass without a colour runs first, while the record's colour is still empty. In the other
    // order the first pass would leave its colour behind for the second.
    for (const bool recolour : {false, true}) {
        SCOPED_TRACE(recolour ? "colour chosen" : "nothing chosen");
        s->units_saved = true;
        if (recolour) script.colour(0x00AA00);
        write_orders([&](FrmOrders& d) {
            if (recolour) d.button("cmdColor")->click();
            d.optSpeed().button(3)->click();  // dropped: only Save writes it
            d.close();
        });
        EXPECT_EQ(orders().dialog(), nullptr);
        EXPECT_EQ(unit(0).orders_speed, QString());
        // The colour goes into the record when it is picked, so leaving by the close box keeps it,
        // while the speed clicked in the same session is lost.
        EXPECT_EQ(unit(0).orders_color, recolour ? TaggedValue::of_int(0x00AA00) : TaggedValue{});
        EXPECT_EQ(s->units_saved, !recolour);
        EXPECT_TRUE(w->button("cmdAddUnits")->isEnabled());
    }
}

TEST_F(OrdersTest, CancelAsksOnlyAfterAChangeAndPutsTheBackupBack) {
    const QByteArray before = packed(unit(0));
    script.colour(0x123456);
    write_orders([&](FrmOrders& d) {
        d.button("cmdColor")->click();
        QTest::keyClicks(d.txtFreetext(), QStringLiteral("typed"));
        // The colour number has red in its lowest byte: 0x123456 is red 0x56, green 0x34 and blue
        // 0x12.
        EXPECT_EQ(d.picColor()->palette().color(QPalette::Window), QColor(0x56, 0x34, 0x12));
        d.button("cmdCancel")->click();  // neither the colour nor the text is a change: no question
    });
    EXPECT_TRUE(script.messages().isEmpty());
    EXPECT_EQ(packed(unit(0)), before);

    // Escape takes the same way as Cancel. The first press is answered No and the dialog stays;
    // the second is answered Yes, and the unit gets back the state it had on opening.
    script.answer(MsgAnswer::No).answer(MsgAnswer::Yes);
    write_orders([&](FrmOrders& d) {
        d.optCombat().button(7)->click();
        QTest::keyClick(&d, Qt::Key_Escape);
        EXPECT_TRUE(d.isVisible());
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    EXPECT_EQ(script.messages(), QStringList(2, QStringLiteral("Discard all changes and exit to main?")));
    EXPECT_EQ(packed(unit(0)), before);
}

TEST_F(OrdersTest, ClearAllAndResetAndExit) {
    Unit& u = unit(0);
    u.orders_speed = QStringLiteral("Normal");
    u.orders_combatmode = QStringLiteral("Delay");
    u.free_text = QStringLiteral("old");
    u.orders_endcoord = QStringLiteral("1234 - 5678");
    u.orders_start = TaggedValue::of_text(QStringLiteral("Feb 03 1942 10:00"));
    u.orders_color = TaggedValue::of_int(0xFF);
    // Nodes count from 1, and node 1 is the start at the unit's own position. A count of 2
    // therefore means a single waypoint.
    u.wpt_count = 2;
    u.wpt_points[1] = MapPoint{200, 300};
    u.wpt_points[2] = MapPoint{250, 300};
    // With this preference on, Clear all and Reset ask nothing; no answer is queued and the list
    // of messages must stay empty.
    s->pref_no_warnings = true;
    write_orders([&](FrmOrders& d) {
        d.button("cmdClear")->click();
        EXPECT_EQ(d.optSpeed().selected(), -1);
        EXPECT_EQ(d.optCombat().selected(), -1);
        EXPECT_EQ(d.txtFreetext()->toPlainText(), QString());
        EXPECT_EQ(d.lblCurdate()->text(), QStringLiteral("Jan 01 1940 08:00"));
        EXPECT_EQ(d.lstWaypoints()->item(0)->text(), QStringLiteral("(no waypoints added)"));
        // Clear all empties the path in the record at once, without waiting for Save.
        EXPECT_EQ(unit(0).wpt_count, 0);
        EXPECT_TRUE(d.vars().haschanged);
        d.button("cmdReset")->click();
    });
    EXPECT_TRUE(script.messages().isEmpty());
    EXPECT_EQ(u.wpt_count, 0);
    for (const QString* text : {&u.orders_endcoord, &u.free_text, &u.orders_speed, &u.orders_combatmode})
        EXPECT_EQ(*text, QString());
    EXPECT_TRUE(u.orders_start.is_empty());
    EXPECT_TRUE(u.orders_end.is_empty());
    // The path colour is the one order setting here that outlasts both Clear all and Reset and
    // exit.
    EXPECT_EQ(u.orders_color, TaggedValue::of_int(0xFF));
    EXPECT_FALSE(s->units_saved);
}

// The report takes what the dialog shows, unsaved choices included, and leaves the record alone.
TEST_F(OrdersTest, GenerateTextReportWritesWhatTheDialogShows) {
    const QString path = folder.root() + QStringLiteral("/alpha.txt");
    script.set_auto_ok(true);
    // One file name is enough for the two clicks: the first ends with the coordinate message, and
    // the second writes the report.
    script.file(path);
    const QByteArray before = packed(unit(0));
    write_orders([&](FrmOrders& d) {
        d.txtEndCoord()->setText(QStringLiteral("XXXX - YYYY"));
        d.optSpeed().button(1)->click();
        d.optCombat().button(0)->click();
        d.button("cmdReport")->click();
        EXPECT_EQ(d.txtEndCoord()->palette().color(QPalette::Text), QColor(Qt::red));
        d.txtEndCoord()->setText(QStringLiteral("1234 - 5678"));
        d.button("cmdReport")->click();
        d.close();
    });
    EXPECT_EQ(script.messages(),
              QStringList(QStringLiteral(
                  "Incorrect format on End-Coordinates. Either enter a new one or add a waypoint.")));
    QFile report(path);
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    const QByteArray text = report.readAll();
    EXPECT_TRUE(text.contains("UNIT REPORT"));
    EXPECT_TRUE(text.contains("Scouting"));
    EXPECT_TRUE(text.contains("Hold at all costs"));
    // The speed and combat mode named in the report were chosen only in the dialog; the packed
    // unit must still equal the copy taken before it opened.
    EXPECT_EQ(packed(unit(0)), before);
}

}  // namespace
}  // namespace vimra
