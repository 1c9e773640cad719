// Artillery targets through Tools > "Place artillery targets..." and their icons: the new and the
// edit mode, the grid check as the dialog shows it, the status pictures, Clear, Delete, the limit.

#include "annotations/fire/fire_icons.h"
#include "fire_fixture.h"
#include "platform/ui/option_group.h"

#include <QTest>
#include <gtest/gtest.h>

namespace vimra {
namespace {

using testing_fire::kGreen;
using testing_fire::kRed;

// Targets and their icons share an index that starts at 1, so the target placed last is in slot
// target_count and its icon is trp(target_count). Each test starts at zoom level 2, where a pixel
// is two grid units; expected positions follow from that, with 4892/5860 lying at (1000, 800).
struct TargetDialog : testing_fire::FireTest {
    // A target stored through the dialog in new mode, status option k (-1 none).
    void place(const char* east, const char* north, int status, const char* id = "T1") {
        // New mode keeps the dialog open after OK, so Exit has to close it. A failing ASSERT_TRUE
        // returns from this helper, and the calling test goes on.
        ASSERT_TRUE(in_new_target([&](FrmNumTarget& d) {
            d.txtTRPno()->setText(QString::fromLatin1(id));
            enter(d, east, north);
            // With -1 no option is chosen, and such a target is stored as "Cancelled".
            if (status >= 0) d.optStatus().select(status);
            d.cmdUpdate()->click();
            d.cmdCancel()->click();
        }));
    }
};

TEST_F(TargetDialog, NewModeOpensEmptyWithTheToolbarOffAndExitGivesItBack) {
    // Set inside the callback, so that the test cannot pass without the expectations there having
    // run.
    bool checked = false;
    EXPECT_TRUE(in_new_target([&](FrmNumTarget& d) {
        checked = true;
        EXPECT_EQ(d.objectName(), QStringLiteral("frmNumTarget"));
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Vimra"));
        EXPECT_EQ(d.cmdUpdate()->text(), QStringLiteral("OK"));
        EXPECT_EQ(d.cmdCancel()->text(), QStringLiteral("Exit"));
        EXPECT_EQ(d.txtLongdata()->text(), QStringLiteral("0000"));
        EXPECT_EQ(d.txtLatdata()->text(), QStringLiteral("0000"));
        EXPECT_TRUE(d.txtTRPno()->text().isEmpty());
        EXPECT_TRUE(d.txtDescr()->toPlainText().isEmpty());
        EXPECT_EQ(d.optStatus().selected(), -1);
        EXPECT_FALSE(w->button("cmdZoomIn")->isEnabled());
        // Left in the box on purpose: Exit must store nothing, and the next opening must not show
        // this text again.
        d.txtTRPno()->setText(QStringLiteral("T9"));
        d.cmdCancel()->click();
    }));
    EXPECT_TRUE(checked);
    EXPECT_TRUE(w->button("cmdZoomIn")->isEnabled());
    EXPECT_EQ(s->target_count, 0);
    // The next opening starts from an empty dialog again.
    in_new_target([](FrmNumTarget& d) {
        EXPECT_TRUE(d.txtTRPno()->text().isEmpty());
        d.cmdCancel()->click();
    });
}

TEST_F(TargetDialog, GridCheckMessagesAndTheBoxesAsTheDialogLeavesThem) {
    // The rows follow the stages of the check. "5" is too short; "5.3" and "-12" are long enough
    // but hold other characters than digits; 3299 is a proper number that lies just past the map's
    // southern edge, as 3300 is still accepted. Of the entries that were typed in, only the
    // off-map pair is reset to "0000"; the others stay for correction.
    const struct {
        const char* east;
        const char* north;
        const char* message;
        const char* east_after;
        const char* north_after;
    } cases[] = {
        {"0000", "0000",
         "You must either enter a valid coordinate, or select\none by pressing the 'select coord. from map' "
         "button",
         "0000", "0000"},
        {"5", "5860", "Please enter at least two digits in each field.", "5", "5860"},
        {"5.3", "5860", "Please enter only digits in each field.", "5.3", "5860"},
        {"4892", "-12", "Please enter only digits in each field.", "4892", "-12"},
        {"4892", "3299", "Please enter a coordinate within the map boundries.", "0000", "0000"},
    };
    in_new_target([&](FrmNumTarget& d) {
        for (const auto& c : cases) {
            // Without this the messages of earlier rows would pile up and the comparison with a
            // single message would fail from the second row on.
            script.clear_records();
            enter(d, c.east, c.north);
            d.cmdUpdate()->click();
            EXPECT_EQ(script.messages(), QStringList{QString::fromLatin1(c.message)})
                << c.east << "/" << c.north;
            EXPECT_EQ(script.records().at(0).icon, MsgIcon::None);
            EXPECT_EQ(d.txtLongdata()->text(), QString::fromLatin1(c.east_after));
            EXPECT_EQ(d.txtLatdata()->text(), QString::fromLatin1(c.north_after));
        }
        d.cmdCancel()->click();
    });
    // No row may leave a target behind, the off-map one included.
    EXPECT_EQ(s->target_count, 0);
}

TEST_F(TargetDialog, StoredTargetsAreCentredWithTheirStatusPicture) {
    // Two digits are filled up to four, so 48/58 is stored as 4800/5800. Its centre is 92 / 2 = 46
    // pixels left of 1000 and 60 / 2 = 30 below 800, which gives (954, 830). For north 5587 the
    // distance is 273 / 2 = 136.5 pixels, and the icon is centred on the whole pixel 936.
    const struct {
        const char* east;
        const char* north;
        int option;
        const char* status;
        // Green is for SAFE alone; UNSAFE and Cancelled share the red picture, so the colour does
        // not tell those two apart and the status text is compared as well.
        QRgb colour;
        // The coordinates as stored, in four digits; 0 marks a row that is refused.
        int e4, n4;
        QPointF centre;
    } cases[] = {
        {"48", "58", 0, "SAFE", kGreen, 4800, 5800, {954, 830}},
        {"4892", "5860", 1, "UNSAFE", kRed, 4892, 5860, {1000, 800}},
        {"7400", "3300", 2, "Cancelled", kRed, 7400, 3300, {2254, 2080}},
        {"531", "053", -1, "Cancelled", kRed, 0, 0, {0, 0}},  // refused: off the map
        {"5312", "5587", -1, "Cancelled", kRed, 5312, 5587, {1210, 936}},
    };
    int stored = 0;
    for (const auto& c : cases) {
        in_new_target([&](FrmNumTarget& d) {
            d.txtTRPno()->setText(QStringLiteral("T12"));
            d.txtDescr()->setPlainText(QStringLiteral("Bridge\nat the bend"));
            enter(d, c.east, c.north);
            if (c.option >= 0) d.optStatus().select(c.option);
            d.cmdUpdate()->click();
            // New mode stays open, the coordinates back at "0000", the rest kept.
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(d.txtTRPno()->text(), QStringLiteral("T12"));
            if (c.e4 > 0) {
                EXPECT_EQ(d.txtLongdata()->text(), QStringLiteral("0000"));
            }
            d.cmdCancel()->click();
        });
        // A refused row stores nothing, so it must not raise the expected count.
        if (c.e4 == 0) continue;
        ++stored;
        SCOPED_TRACE(c.east);
        ASSERT_EQ(s->target_count, stored);
        const ArtyTarget& t = s->arty_targets[static_cast<std::size_t>(stored)];
        EXPECT_EQ(t.status, QString::fromLatin1(c.status));
        EXPECT_EQ(t.east, c.e4);
        EXPECT_EQ(t.north, c.n4);
        EXPECT_EQ(t.id, QStringLiteral("T12"));
        EXPECT_EQ(t.description, QStringLiteral("Bridge\r\nat the bend"));  // as the file keeps it
        const ImageControl& icon = trp(stored);
        EXPECT_TRUE(icon.visible());
        // The pictures are one solid colour, so the middle pixel of 21 x 21 is enough to tell them
        // apart.
        EXPECT_EQ(icon.picture().pixel(10, 10), c.colour);
        // Half of 21 is 10.5: a centre of (1000, 800) puts the corner at (989.5, 789.5).
        EXPECT_EQ(icon.geometry(), QRectF(c.centre - QPointF(10.5, 10.5), QSizeF(21, 21)));
    }
    EXPECT_EQ(s->cur_target, stored);
}

TEST_F(TargetDialog, ThePlaceAfterThe500thShowsTheLimit) {
    // Sets the count alone, without placing 499 targets; the next one takes slot 500.
    s->target_count = 499;
    in_new_target([&](FrmNumTarget& d) {
        enter(d, "4892", "5860");
        d.cmdUpdate()->click();
        EXPECT_EQ(s->target_count, 500);
        // Dropped here so that the messages checked at the end come from the attempt after the
        // 500th target.
        script.clear_records();
        enter(d, "4892", "5860");
        d.cmdUpdate()->click();
        d.cmdCancel()->click();
    });
    EXPECT_EQ(s->target_count, 500);
    const QString limit = QStringLiteral("No more than 500 targets allowed.\nYou must delete some first.");
    ASSERT_EQ(script.messages(), QStringList{limit});
    EXPECT_EQ(script.records().at(0).icon, MsgIcon::Warning);
    script.clear_records();
    // At the limit the menu item shows the message in place of the dialog. The toolbar must stay
    // on, as there is no dialog whose closing would give it back.
    EXPECT_FALSE(in_new_target([](FrmNumTarget&) {}));
    EXPECT_EQ(script.messages(), QStringList{limit});
    EXPECT_TRUE(w->button("cmdZoomIn")->isEnabled());
}

TEST_F(TargetDialog, ClearEmptiesEveryEntry) {
    in_new_target([&](FrmNumTarget& d) {
        d.txtTRPno()->setText(QStringLiteral("T1"));
        d.txtDescr()->setPlainText(QStringLiteral("x"));
        enter(d, "4892", "5860");
        d.optStatus().select(1);
        d.cmdClear()->click();
        EXPECT_TRUE(d.txtTRPno()->text().isEmpty());
        EXPECT_TRUE(d.txtDescr()->toPlainText().isEmpty());
        EXPECT_EQ(d.txtLongdata()->text(), QStringLiteral("0000"));
        EXPECT_EQ(d.txtLatdata()->text(), QStringLiteral("0000"));
        // No option is selected again, the same state as in a new dialog.
        EXPECT_EQ(d.optStatus().selected(), -1);
        d.cmdCancel()->click();
    });
}

TEST_F(TargetDialog, DeleteInNewModeAsksAndHidesTheTargetPlacedLast) {
    in_new_target([&](FrmNumTarget& d) {
        // Nothing placed yet: only the entries are cleared.
        d.txtTRPno()->setText(QStringLiteral("T1"));
        script.answer(MsgAnswer::Yes);
        d.cmdDel()->click();
        EXPECT_TRUE(d.txtTRPno()->text().isEmpty());
        enter(d, "4892", "5860");
        d.cmdUpdate()->click();
        // From here on the records hold just the two questions about the placed target, which is
        // what the size check below counts.
        script.clear_records();
        script.answer(MsgAnswer::No);
        d.cmdDel()->click();
        EXPECT_TRUE(trp(1).visible());
        script.answer(MsgAnswer::Yes);
        d.cmdDel()->click();
        // In new mode the dialog stays open after a delete; an editor opened from an icon closes.
        EXPECT_TRUE(d.isVisible());
        d.cmdCancel()->click();
    });
    ASSERT_EQ(script.records().size(), 2u);
    EXPECT_EQ(script.records()[0].text, QStringLiteral("Delete this target?"));
    EXPECT_EQ(script.records()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(script.records()[0].icon, MsgIcon::Question);
    EXPECT_FALSE(trp(1).visible());
    EXPECT_EQ(trp(1).tag(), QStringLiteral("del"));
    // The deleted target keeps its slot and still counts; what marks it is the "del" tag on its
    // icon.
    EXPECT_EQ(s->target_count, 1);
}

TEST_F(TargetDialog, EditModeShowsTheRecordAndUpdatesItInPlace) {
    place("4892", "5860", 0, "T12");
    // The comparison with SAFE is case-sensitive, so this record opens with option 2. It is
    // written straight to the state because the dialog itself stores "SAFE".
    s->arty_targets[1].status = QStringLiteral("safe");  // neither SAFE nor UNSAFE: Cancelled
    // Taken before the editor opens, to show afterwards that an update of the status alone does
    // not move the icon.
    const QPointF at = centre(trp(1));
    EXPECT_TRUE(press_opens<FrmNumTarget>(at, [&](FrmNumTarget& d) {
        EXPECT_EQ(d.cmdUpdate()->text(), QStringLiteral("Update"));
        EXPECT_EQ(d.cmdCancel()->text(), QStringLiteral("Cancel"));
        EXPECT_EQ(d.txtTRPno()->text(), QStringLiteral("T12"));
        EXPECT_EQ(d.txtLongdata()->text(), QStringLiteral("4892"));
        EXPECT_EQ(d.txtLatdata()->text(), QStringLiteral("5860"));
        EXPECT_EQ(d.optStatus().selected(), 2);
        d.optStatus().select(0);
        d.cmdUpdate()->click();
        EXPECT_FALSE(d.isVisible());
    }));
    EXPECT_EQ(s->target_count, 1);
    EXPECT_EQ(s->cur_target, 1);
    EXPECT_EQ(s->arty_targets[1].east, 4892);
    EXPECT_EQ(s->arty_targets[1].status, QStringLiteral("SAFE"));
    EXPECT_EQ(trp(1).picture().pixel(10, 10), kGreen);
    EXPECT_EQ(centre(trp(1)), at);
    // A record with a short easting (as a file may bring it) shows its four digits.
    s->arty_targets[1].east = 512;
    // The easting was changed in the record and not through the dialog, so the icon has not moved
    // and a press at the old point still reaches it.
    EXPECT_TRUE(press_opens<FrmNumTarget>(at, [&](FrmNumTarget& d) {
        EXPECT_EQ(d.txtLongdata()->text(), QStringLiteral("0512"));
        d.cmdCancel()->click();
    }));
}

// Zoom steps move every icon by its centre; a deleted one never shows again, and while targets
// are hidden none shows until the View item brings them back, each on its own point.
TEST_F(TargetDialog, DeletedAndHiddenTargetsStayHiddenThroughTheZoomAndReturnInPlace) {
    place("4892", "5860", 0, "T1");
    place("48", "58", 1, "T2");
    // Queued before the press, because the question comes up while the dialog runs inside that
    // call.
    script.answer(MsgAnswer::Yes);
    ASSERT_TRUE(press_opens<FrmNumTarget>(centre(trp(2)), [](FrmNumTarget& d) { d.cmdDel()->click(); }));
    ASSERT_FALSE(trp(2).visible());
    // Starting at level 2, the steps go to 1, back to 2, up to 3 and down to 2. The targets are
    // hidden during both steps in, so the icon must be moved while invisible; otherwise it would
    // come back at a point from another level.
    const struct {
        const char* step;
        QPointF first;
        bool first_shown;
    } steps[] = {
        {"mnuZoomOut", {500, 400}, true},           {"mnuShowArtyTargets", {500, 400}, false},
        {"mnuZoomIn", {1000, 800}, false},          {"mnuZoomIn", {2000, 1600}, false},
        {"mnuShowArtyTargets", {2000, 1600}, true}, {"mnuZoomOut", {1000, 800}, true},
    };
    for (const auto& c : steps) {
        w->action(c.step)->trigger();
        SCOPED_TRACE(c.step);
        EXPECT_EQ(centre(trp(1)), c.first);
        EXPECT_EQ(trp(1).visible(), c.first_shown);
        // The picture keeps its size at each level, so the centre is scaled and the corner follows
        // from it. Doubling the corner 989.5 would give 1979, while a centre of 2000 needs 1989.5.
        EXPECT_EQ(trp(1).geometry().size(), QSizeF(21, 21));
        // Holds also right after the View item shows the targets again: the deleted one must be
        // left out.
        EXPECT_FALSE(trp(2).visible());
    }
    EXPECT_EQ(centre(trp(2)), QPointF(954, 830));  // moved along while hidden
}

// The label tool keeps the toolbar off while it waits for clicks, and a click on an icon then
// still opens its editor. Leaving the editor, by any button, must not switch the toolbar back on.
TEST_F(TargetDialog, EditModeLeavesTheToolbarOfARunningToolAlone) {
    place("4892", "5860", 0);
    // Together these two lines stand for a running label tool: its mode is set and the toolbar is
    // off before the editor opens.
    s->label_mode = true;
    w->disable_all();
    const QPointF at = centre(trp(1));
    // The delete button has to come last, since it hides the icon that each pass clicks on.
    for (const char* button : {"cmdCancel", "cmdUpdate", "cmdDel"}) {
        script.answer(MsgAnswer::Yes);
        EXPECT_TRUE(press_opens<FrmNumTarget>(at, [&](FrmNumTarget& d) {
            // Looked up by object name; findChild gives null for a name the dialog does not have.
            d.findChild<QPushButton*>(QString::fromLatin1(button))->click();
            EXPECT_FALSE(d.isVisible()) << button;
        }));
        EXPECT_FALSE(w->button("cmdZoomIn")->isEnabled()) << button;
        EXPECT_FALSE(w->menu().menu("mnuTools")->isEnabled()) << button;
    }
}

TEST_F(TargetDialog, RightClickOnAnIconOpensNothingTheMiddleButtonDoes) {
    place("4892", "5860", 1);
    // The callback is empty because no dialog is expected to come up.
    EXPECT_FALSE(press_opens<FrmNumTarget>(
        centre(trp(1)), [](FrmNumTarget&) {}, Qt::RightButton));
    EXPECT_TRUE(press_opens<FrmNumTarget>(
        centre(trp(1)), [](FrmNumTarget& d) { d.cmdCancel()->click(); }, Qt::MiddleButton));
}

TEST_F(TargetDialog, ADoubleQuoteIsRefusedAsItIsTyped) {
    in_new_target([&](FrmNumTarget& d) {
        d.txtTRPno()->setFocus();
        // The characters arrive one by one, so the quote is refused on its own and the "1" typed
        // after it is still taken.
        QTest::keyClicks(d.txtTRPno(), QStringLiteral("T\"1"));
        EXPECT_EQ(d.txtTRPno()->text(), QStringLiteral("T1"));
        QTest::keyClicks(d.txtDescr(), QStringLiteral("a\"b"));
        EXPECT_EQ(d.txtDescr()->toPlainText(), QStringLiteral("ab"));
        d.cmdCancel()->click();
    });
    // One message for each box that refused a quote.
    EXPECT_EQ(script.messages(), QStringList(2, kNoQuoteMessage));
}

TEST_F(TargetDialog, ClearEverythingTakesEveryTargetOffTheMap) {
    place("4892", "5860", 0);
    place("4800", "5800", 1);
    w->data_kinds()[DataKind::Targets].clear();
    EXPECT_EQ(s->target_count, 0);
    EXPECT_EQ(s->cur_target, 0);
    // Clearing removes the control itself, unlike Delete, which keeps it hidden with the "del"
    // tag.
    EXPECT_FALSE(map()->array<ImageControl>(QStringLiteral("imgTrp")).exists(1));
    // Numbering starts again at 1, and a new control must be made in a slot that was used before.
    place("4892", "5860", 0);
    EXPECT_EQ(s->target_count, 1);
    EXPECT_TRUE(trp(1).visible());
}

// An editor opened from an icon that takes its point from the map comes back in edit mode, and
// Update moves that target, not a new one.
TEST_F(TargetDialog, EditModeTakesItsPointFromTheMapAndStaysInEditMode) {
    // Placed at (954, 830), away from the point clicked later, so that the move can be seen.
    place("48", "58", 1, "T7");
    EXPECT_TRUE(
        press_opens<FrmNumTarget>(centre(trp(1)), [&](FrmNumTarget& d) { d.cmdSelectCoord()->click(); }));
    EXPECT_TRUE(w->map_mouse().coord_requests().setnumtarg);
    EXPECT_TRUE(press_opens<FrmNumTarget>(QPointF(1000.7, 800.2), [&](FrmNumTarget& d) {
        EXPECT_EQ(d.cmdUpdate()->text(), QStringLiteral("Update"));
        EXPECT_EQ(d.txtLongdata()->text(), QStringLiteral("4892"));
        EXPECT_EQ(d.txtLatdata()->text(), QStringLiteral("5860"));
        // The id survives the time the dialog is hidden; the click on the map replaces the
        // coordinates alone.
        EXPECT_EQ(d.txtTRPno()->text(), QStringLiteral("T7"));
        d.cmdUpdate()->click();
        EXPECT_FALSE(d.isVisible());
    }));
    // Still one target: the pending selection kept its link to the slot being edited.
    EXPECT_EQ(s->target_count, 1);
    EXPECT_EQ(s->arty_targets[1].east, 4892);
    EXPECT_EQ(s->arty_targets[1].north, 5860);
    EXPECT_EQ(centre(trp(1)), QPointF(1000, 800));
}

// Clear everything while an editor waits for its point: the wait ends with the dialog, so the
// next click on the map opens nothing.
TEST_F(TargetDialog, ClearEverythingEndsAPendingSelection) {
    place("48", "58", 0);
    EXPECT_TRUE(
        press_opens<FrmNumTarget>(centre(trp(1)), [&](FrmNumTarget& d) { d.cmdSelectCoord()->click(); }));
    // Clears while setnumtarg is pending. If the request outlived the target, the next click would
    // reopen an editor for a record that is gone.
    w->data_kinds()[DataKind::Targets].clear();
    EXPECT_FALSE(w->map_mouse().coord_requests().setnumtarg);
    // There is no icon at this point, so a dialog could come up here just from a request left
    // pending.
    EXPECT_FALSE(press_opens<FrmNumTarget>(QPointF(1000, 800), [](FrmNumTarget&) {}));
    EXPECT_EQ(s->target_count, 0);
}

}  // namespace
}  // namespace vimra
