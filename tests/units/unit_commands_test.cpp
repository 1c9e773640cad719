// The unit commands on a whole main window: copy and edit, delete, hide and their lists, delete
// all, Page Up / Page Down with the blink, and the single-unit export.

#include "app/frm_map.h"
#include "app/wire_unit_commands.h"
#include "interaction/map_mouse.h"
#include "files/record_image.h"
#include "files/unit_file_read.h"
#include "map/blink_timer.h"
#include "map/find_marker.h"
#include "map/map_view.h"
#include "model/state.h"
#include "platform/canvas/control_array.h"
#include "platform/canvas/image_control.h"
#include "platform/canvas/label_control.h"
#include "platform/canvas/map_picture.h"
#include "platform/canvas/shape_control.h"
#include "platform/ui/manual_timer.h"
#include "platform/ui/scripted_ui_services.h"
#include "support/dialog_unit.h"
#include "support/main_window.h"
#include "units/frm_addunits.h"
#include "units/frm_undelete.h"
#include "units/unit_blink.h"
#include "units/unit_commands.h"
#include "units/unit_layer.h"
#include "platform/core/conventions.h"
#include "platform/ui/option_group.h"
#include "map/grid_reference.h"
#include "map/frm_enter_coord.h"
#include "units/frm_unit_player_info.h"
#include "units/frm_force_edit.h"
#include "units/unit_info_panel.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace vimra {
namespace {

// Base fixture for the tests below. It builds and shows a whole main window with timers stepped by
// hand, and the tests then drive the window's own UnitCommands through menu actions, keys or
// direct calls. State is read back through s and the layer's controls, while script supplies the
// answers to message boxes and file dialogs.
struct UnitCommandsTest : testing_units::MainWindowTest {
    UnitCommands* cmd = nullptr;  // the window's own, wired by the window

    void SetUp() override {
        // Set before build(), so that the window's blink timers move on only when a test calls
        // tick(). With real time running, a check such as "away after one tick" would depend on
        // how fast the test runs.
        ManualTimer::set_real_timers(false);
        build();
        testing_units::show_main_window(*w);
        // Borrowed from the window, which owns it. The pointer is therefore cleared in TearDown
        // before the window is destroyed.
        cmd = &w->unit_commands();
    }
    void TearDown() override {
        cmd = nullptr;
        w.reset();
        // The switch is static and outlives the fixture, so it is put back once the window is
        // gone. Otherwise later tests in the same process would inherit stopped timers.
        ManualTimer::set_real_timers(true);
    }

    // A Blue Force unit placed centred on (x, y), as the placing click does.
    int place(int x, int y, const QString& name) {
        // dialog_writes stands in for the add dialog by writing the unit's record, and
        // place_unit_on_map then gives that record its controls at (x, y). The new unit takes the
        // last counted slot, so the result is unit_count - 1.
        testing_units::dialog_writes(*s, name);
        w->unit_layer().place_unit_on_map(x, y);
        // Set by hand so that a false flag later in a test can be put down to the command under
        // test and not to this placement.
        s->units_saved = true;
        return s->unit_count - 1;
    }
    ImageControl& icon(int i) const { return w->unit_layer().icon(i); }
    ShapeControl& marker(int i) const { return w->unit_layer().marker(i); }
    LabelControl& tag(int i) const { return w->unit_layer().tag(i); }
    QPointF centre(int i) const { return icon(i).geometry().center(); }
    void key(int code) { w->Form_KeyDown(code, 0); }
    // An ASSERT inside a helper leaves the helper and not the test, so after a failed tick the
    // test goes on with the failure recorded.
    void tick_unit_timer() { ASSERT_TRUE(cmd->blink().tmrUnit().tick()); }

    // Runs `act` on the add/edit dialog once `open` has shown it modally.
    void while_edit_dialog(const std::function<void()>& open, const std::function<void(FrmAddunits&)>& act) {
        // Declared before scope, and so destroyed after it. The queued lambda holds acted by
        // reference, and the death of scope cancels the call while acted still exists.
        bool acted = false;
        QObject scope;  // a call left waiting when `open` shows nothing dies with this frame
        // open() blocks while the dialog is modal, so the work has to be queued beforehand. The
        // zero-delay shot runs inside the dialog's own event loop, once the dialog is visible.
        QTimer::singleShot(0, &scope, [&] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (auto* d = qobject_cast<FrmAddunits*>(top); d && d->isVisible()) {
                    acted = true;
                    act(*d);
                    // If act did not close the dialog, hiding it ends the modal loop. Without this
                    // open() would not return and the test would hang.
                    if (d->isVisible()) d->hide();
                    return;
                }
            }
        });
        open();
        // Catches both ways of missing the dialog: open() returned before the shot ran, or the
        // shot ran and found no visible FrmAddunits.
        EXPECT_TRUE(acted) << "the dialog was not shown";
    }
};

// --- Page Up / Page Down ---------------------------------------------------------------------------

TEST_F(UnitCommandsTest, PageUpAndDownVisitUsableUnitsInOrderAndBlinkEach) {
    // Of the four units, 1 gets deleted and 3 hidden, which leaves 0 and 2 to visit. The gaps test
    // both skipping in the middle and wrapping at the end.
    place(300, 300, QStringLiteral("A"));
    place(2500, 1900, QStringLiteral("B"));  // deleted
    place(1300, 1000, QStringLiteral("C"));
    place(600, 700, QStringLiteral("D"));  // hidden
    s->cur_unit = 1;
    cmd->delete_unit();
    s->cur_unit = 3;
    cmd->hide_unit();
    s->cur_unit = 0;

    key(33);  // Page Up
    // Page Up counts upwards through the slots: from 0 it passes the deleted 1 and stops at 2.
    EXPECT_EQ(s->cur_unit, 2);
    QScrollBar* h = w->view().scrlHmap();
    QScrollBar* v = w->view().scrlVmap();
    EXPECT_EQ(h->value(), centred_scroll_value(1300, w->view().view_width(), 2650, h->maximum()));
    EXPECT_EQ(v->value(), centred_scroll_value(1000, w->view().view_height(), 2030, v->maximum()));
    // Guards the two checks above: if the scroll range were empty, both sides could be 0 and agree
    // without the view having moved.
    EXPECT_GT(h->value(), 0);

    // Keys are ignored while the icon blinks: it is away for one tick and back after the second.
    EXPECT_TRUE(w->keys_blocked());
    tick_unit_timer();
    EXPECT_FALSE(icon(2).visible());
    // Pressed in the middle of the blink. If the key got through, the selection would wrap from 2
    // to 0.
    key(33);
    EXPECT_EQ(s->cur_unit, 2);
    tick_unit_timer();
    EXPECT_TRUE(icon(2).visible());
    EXPECT_FALSE(cmd->blink().tmrUnit().running());
    EXPECT_EQ(s->blink_count, 0);
    EXPECT_FALSE(w->keys_blocked());

    key(33);
    EXPECT_EQ(s->cur_unit, 0) << "wraps past the deleted and hidden units";
    // Unit A lies at x = 300, too close to the left edge to be centred, so the wanted scroll
    // position is cut off at 0.
    EXPECT_EQ(h->value(), 0) << "near the left edge the view goes to 0";
    // Two ticks finish the blink. Without them the next key would still be blocked and the check
    // after it would see the old selection.
    tick_unit_timer();
    tick_unit_timer();
    key(34);  // Page Down
    // Page Down counts downwards: from 0 it wraps to 3, which is hidden, and settles on 2.
    EXPECT_EQ(s->cur_unit, 2);
    tick_unit_timer();
    tick_unit_timer();
    // Stepping past these two units and blinking their neighbours must not bring their icons back.
    EXPECT_FALSE(icon(1).visible());
    EXPECT_FALSE(icon(3).visible());
    EXPECT_FALSE(s->units_saved) << "the delete above";
}

TEST_F(UnitCommandsTest, OneUsableUnitIsChosenAgainAndNoneMeansNothingHappens) {
    place(300, 300, QStringLiteral("A"));
    place(900, 900, QStringLiteral("B"));
    s->cur_unit = 1;
    cmd->delete_unit();
    s->cur_unit = 0;
    // With unit 1 deleted, the search from 0 comes round to 0 again. That counts as a hit, so the
    // unit blinks although the selection does not change.
    key(33);
    EXPECT_EQ(s->cur_unit, 0);
    EXPECT_TRUE(cmd->blinking());
    // The first blink has to be over before the next step, or the key would be ignored for being
    // blocked and blinking() would say nothing about the empty case.
    tick_unit_timer();
    tick_unit_timer();

    // Now one unit is deleted and the other hidden. The search finds nothing, so the selection
    // stays at 0 and no blink starts.
    cmd->hide_unit();
    key(34);
    EXPECT_EQ(s->cur_unit, 0);
    EXPECT_FALSE(cmd->blinking());
    EXPECT_FALSE(icon(0).visible());
    EXPECT_FALSE(icon(1).visible());
}

TEST_F(UnitCommandsTest, TheBlinkGivesBackTheIconItHidEvenWhenAnotherUnitIsSelected) {
    place(300, 300, QStringLiteral("A"));
    place(500, 500, QStringLiteral("B"));
    s->cur_unit = 0;
    key(33);  // unit 1 blinks
    tick_unit_timer();
    ASSERT_FALSE(icon(1).visible());
    // The selection changes between the two ticks. The blink has to remember which icon it took
    // away: if it used cur_unit on the second tick, icon 1 would stay invisible.
    s->cur_unit = 0;  // a click on unit 0 during the blink
    tick_unit_timer();
    EXPECT_TRUE(icon(1).visible());
    EXPECT_TRUE(icon(0).visible());

    // A unit deleted while its icon is away stays away.
    key(33);
    ASSERT_EQ(s->cur_unit, 1);
    tick_unit_timer();
    // The delete falls between the tick that takes the icon away and the tick that would bring it
    // back, so the end of the blink has to respect the deleted state and not simply show the icon.
    cmd->delete_unit();
    tick_unit_timer();
    EXPECT_FALSE(icon(1).visible());
}

TEST_F(UnitCommandsTest, TheFindMarkerBlinkNeitherEndsNorStretchesTheUnitBlink) {
    place(300, 300, QStringLiteral("A"));
    place(500, 500, QStringLiteral("B"));
    // This marker blink counts in s->blink_count, the state's shared counter, just as the window's
    // find marker and unit blink could both be running at once.
    BlinkTimer marker(s->blink_count, FindMarker::kBlinks);
    marker.start();
    marker.timer().tick();
    marker.timer().tick();
    marker.timer().tick();  // the shared count now says 3
    key(33);
    tick_unit_timer();
    // The shared count already stood at 3 when the key was pressed, more than the two ticks a unit
    // blink lasts. A unit blink that judged by that count would have ended on its first tick.
    EXPECT_TRUE(cmd->blinking()) << "not ended by the marker's count";
    // A marker tick between the two unit ticks shows that the unit blink is not lengthened by the
    // other timer either.
    marker.timer().tick();
    tick_unit_timer();
    EXPECT_FALSE(cmd->blinking()) << "two ticks of its own";
    EXPECT_TRUE(icon(1).visible());
    EXPECT_TRUE(marker.running());
    // Three ticks before the key and one after it make 4. The unit's two ticks were not added, and
    // neither the start nor the end of its blink reset the marker's count.
    EXPECT_EQ(marker.count(), 4);
}

// --- copy and edit -------------------------------------------------------------------------------

TEST_F(UnitCommandsTest, CopyPutsAUnitWithItsOwnControls10PixelsRightAndDown) {
    // Switched on first, because the tag checks below need the copy's name tag to be visible.
    s->unit_names_shown = true;
    place(400, 300, QStringLiteral("Source"));
    Unit& src = s->units[0];
    // The source gets values other than the cleared ones, so that each reset in the copy can be
    // told from a field that was empty anyway.
    src.aoo_count = 4;
    src.wpt_count = 3;
    src.free_text = QStringLiteral("orders");
    src.orders_speed = QStringLiteral("10");
    src.orders_combatmode = QStringLiteral("Attack");
    src.orders_endcoord = QStringLiteral("3275");
    const QRectF src_icon = icon(0).geometry();
    const QPointF src_marker = marker(0).geometry().topLeft();

    w->action("mnuCopyUnit")->trigger();
    ASSERT_EQ(s->unit_count, 2);
    EXPECT_EQ(s->cur_unit, 0) << "the source stays selected";
    EXPECT_FALSE(s->units_saved);
    EXPECT_EQ(icon(1).geometry(), src_icon.translated(10, 10));
    EXPECT_EQ(icon(1).picture(), icon(0).picture());
    EXPECT_EQ(marker(1).geometry().topLeft(), src_marker + QPointF(1, 1));
    EXPECT_EQ(marker(1).fill_colour(), marker(0).fill_colour());
    EXPECT_EQ(tag(1).caption(), QStringLiteral("Source"));
    EXPECT_TRUE(tag(1).visible());
    // The tag sits 2 pixels below the icon and is centred on it. With an icon 29 wide at left 100
    // and a tag 41 wide, its left is 100 - 20.5 + 14.5 = 94.
    EXPECT_DOUBLE_EQ(tag(1).top(), icon(1).top() + icon(1).height() + 2);
    EXPECT_DOUBLE_EQ(tag(1).left(), icon(1).left() - tag(1).width() / 2 + icon(1).width() / 2);

    const Unit& copy = s->units[1];
    // A count of 1, not 0, is the cleared state here. "Clear OP area" leaves aoo_count at 1 as
    // well.
    EXPECT_EQ(copy.aoo_count, 1);
    EXPECT_EQ(copy.wpt_count, 1);
    EXPECT_EQ(copy.free_text, QStringLiteral(""));
    EXPECT_EQ(copy.orders_speed, QStringLiteral(""));
    EXPECT_EQ(copy.orders_combatmode, QStringLiteral(""));
    // The end coordinate is carried over while speed, combat mode and free text are emptied, so
    // the orders are not cleared as one block.
    EXPECT_EQ(copy.orders_endcoord, QStringLiteral("3275"));
    // The record keeps the source's top and first waypoint. The 10 pixel shift is seen in the
    // copy's icon, not in these fields.
    EXPECT_EQ(copy.top, src.top);
    EXPECT_EQ(copy.wpt_points[1], src.wpt_points[1]);

    // Moving the copy must leave the source where it was, which fails if both slots share one
    // control.
    icon(1).move(1000, 1000);
    EXPECT_EQ(icon(0).geometry(), src_icon) << "separate controls";
}

TEST_F(UnitCommandsTest, CopiesOfHiddenOrDeletedUnitsAreShownAndNothingIsCopiedWithoutUnits) {
    place(400, 300, QStringLiteral("Hidden"));
    cmd->hide_unit();
    cmd->copy_unit();
    EXPECT_TRUE(icon(1).visible());
    // The hidden value comes over from the source's record (-1 is hidden, 0 is not), yet the
    // copy's icon is shown. Icon and record have to be checked separately here.
    EXPECT_EQ(s->units[1].hidden, -1);

    // Copying left the source selected, so this deletes unit 0 and the next copy is made from a
    // deleted unit into slot 2.
    cmd->delete_unit();  // unit 0
    cmd->copy_unit();
    EXPECT_TRUE(icon(2).visible());
    EXPECT_FALSE(w->unit_layer().is_deleted(2));

    // The answer is queued before the call, since the confirmation is asked and answered inside
    // delete_all_units().
    script.answer(MsgAnswer::Yes);
    cmd->delete_all_units();
    cmd->copy_unit();
    EXPECT_EQ(s->unit_count, 0);
}

TEST_F(UnitCommandsTest, EditRebuildsTheIconInPlaceAndClearsTheSavedFlag) {
    place(400, 300, QStringLiteral("Old"));
    const QPointF before = centre(0);
    const QPointF tag_before = tag(0).geometry().topLeft();
    // QAction::trigger() does nothing on a disabled action, so without this line the dialog would
    // not open and while_edit_dialog would report it.
    w->action("mnuEditUnit")->setEnabled(true);  // as the panel showing the unit leaves it
    while_edit_dialog([&] { w->action("mnuEditUnit")->trigger(); },
                      [&](FrmAddunits& d) {
                          EXPECT_TRUE(s->editing_unit);
                          d.txtUnitID()->setText(QStringLiteral("Renamed"));
                          d.cmdUpdate_Click();
                      });
    EXPECT_EQ(s->units[0].name, QStringLiteral("Renamed"));
    EXPECT_EQ(tag(0).caption(), QStringLiteral("Renamed"));
    // The icon is rebuilt, so its centre is compared rather than its identity: an edit must not
    // move the unit on the map.
    EXPECT_EQ(centre(0), before);
    // The renamed tag keeps its old Top and Left, wider from its old left edge.
    EXPECT_EQ(tag(0).geometry().topLeft(), tag_before);
    EXPECT_FALSE(s->units_saved);
    EXPECT_FALSE(s->editing_unit);
    EXPECT_EQ(s->unit_count, 1) << "edited, not added";
}

// With "Remove all" in the dialog the unit keeps no element: its count and element 0 are
// cleared, and the saved file says so; the slots above keep what they held.
TEST_F(UnitCommandsTest, AnEditThatRemovesEveryElementClearsElementZeroInTheSavedFile) {
    place(400, 300, QStringLiteral("Old"));
    Unit& u = s->units[0];
    // Two elements with different values, so that the file can show slot 0 cleared and slot 1
    // untouched.
    u.force_count = 2;
    u.fe_name[0] = QStringLiteral("Tank");
    u.fe_qty[0] = 2;
    u.fe_strength[0] = 80;
    u.fe_name[1] = QStringLiteral("Jeep");
    u.fe_qty[1] = 1;
    u.fe_strength[1] = 100;
    w->action("mnuEditUnit")->setEnabled(true);
    while_edit_dialog([&] { w->action("mnuEditUnit")->trigger(); },
                      [&](FrmAddunits& d) {
                          ASSERT_EQ(d.lstForce()->count(), 2);
                          // Queued for the question that the "Remove all" button asks. Update then
                          // takes the empty list into the record.
                          script.answer(MsgAnswer::Yes);
                          d.findChild<QPushButton*>(QStringLiteral("cmdRemoveall"))->click();
                          d.cmdUpdate()->click();
                      });
    const QString path = folder.file(QStringLiteral("edited.uni"));
    script.file(path);
    w->action("mnuSaveUnits")->trigger();
    ASSERT_TRUE(s->units_saved);

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The raw bytes are checked instead of loading the file again, because the slots above the
    // count have to be seen as they were written.
    const QByteArray bytes = f.readAll();
    const auto i16 = [&](int at) {
        // Joins two bytes, low byte first. The casts to uint8_t stop a byte of 0x80 or more from
        // being sign-extended and spoiling the high half.
        return static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[at]) |
                                         (static_cast<std::uint8_t>(bytes[at + 1]) << 8));
    };
    // Texts are stored as a 16-bit length followed by the characters. "Jeep" with length 4 at
    // offset p therefore ends at p + 6.
    const auto after_text = [&](int at) { return at + 2 + i16(at); };
    // side, top, left, name, type text, echelon, type picture, colour, supply, force count.
    int at = after_text(6500) + 4;
    // Skips the name and the type text, then 2 + 2 + 4 + 2 = 10 bytes for echelon, type picture,
    // colour and supply, which ends at the force count.
    at = after_text(after_text(at)) + 2 + 2 + 4 + 2;
    ASSERT_LT(at + 2, bytes.size());
    EXPECT_EQ(i16(at), 0) << "force_count";
    const int names = at + 2;
    EXPECT_EQ(i16(names), 0) << "element 0 has no name";
    // An empty name takes just its two length bytes, so element 1 follows at once: two bytes of
    // length and four letters, 6 in all.
    EXPECT_EQ(bytes.mid(after_text(names), 6), QByteArray("\x04\x00Jeep", 6));
    int qty = names;
    // The file holds 31 names whatever the force count says. They vary in length, so they must be
    // walked one by one to find where the quantities begin.
    for (int k = 0; k < 31; ++k) qty = after_text(qty);
    EXPECT_EQ(i16(qty), 0) << "quantity of element 0";
    EXPECT_EQ(i16(qty + 2), 1) << "element 1 kept";
    // The 31 quantities take 2 bytes each, so the strengths begin 31 * 2 = 62 bytes after the
    // first quantity.
    EXPECT_EQ(i16(qty + 62), 0) << "strength of element 0";
}

TEST_F(UnitCommandsTest, EditAtLevelOneKeepsTheSmallIconCentredWithUpdateOrCancel) {
    place(400, 300, QStringLiteral("Small"));
    w->mnuZoomOut_Click();
    ASSERT_TRUE(small_icons_on(*s));
    ASSERT_EQ(icon(0).geometry().size(), testing_units::kSmall);
    const QPointF before = centre(0);

    // Calls edit_unit() directly, so the enabled state of the menu entry plays no part. Cancel
    // must leave the centre exactly as it was, while Update below is allowed half a pixel.
    while_edit_dialog([&] { cmd->edit_unit(); }, [&](FrmAddunits& d) { d.cmdCancel_Click(); });
    EXPECT_EQ(icon(0).geometry().size(), testing_units::kSmall);
    EXPECT_EQ(centre(0), before);
    EXPECT_TRUE(s->units_saved) << "Cancel changes nothing";

    // The redraw centres on the whole-pixel centre, so a half pixel may go.
    while_edit_dialog([&] { cmd->edit_unit(); }, [&](FrmAddunits& d) { d.cmdUpdate_Click(); });
    EXPECT_EQ(icon(0).geometry().size(), testing_units::kSmall);
    EXPECT_NEAR(centre(0).x(), before.x(), 0.5);
    EXPECT_NEAR(centre(0).y(), before.y(), 0.5);
    EXPECT_FALSE(s->units_saved);
}

// --- delete, hide, their lists and the saved flag ------------------------------------------------

TEST_F(UnitCommandsTest, DeleteClearsTheSavedFlagWhileHideUnhideUndeleteAndDeleteAllLeaveIt) {
    place(300, 300, QStringLiteral("A"));
    place(500, 500, QStringLiteral("B"));
    s->cur_unit = 0;
    w->action("mnuDeleteUnit")->trigger();
    EXPECT_TRUE(w->unit_layer().is_deleted(0));
    EXPECT_FALSE(icon(0).visible());
    EXPECT_FALSE(marker(0).visible());
    EXPECT_FALSE(s->units_saved);

    struct Case {
        const char* what;
        std::function<void()> run;
    };
    // The cases run in this order on one window and build on each other: hide takes away unit 1,
    // unhide brings it back, undelete restores unit 0 from the delete above, and delete all comes
    // last because it empties the map.
    const std::vector<Case> keep = {
        {"hide",
         [&] {
             s->cur_unit = 1;
             cmd->hide_unit();
         }},
        {"unhide",
         [&] {
             w->action("mnuUnhide")->trigger();
             // Row 0 is unit 1 here, as the deleted unit 0 is not in this list. In the undelete
             // case below, row 0 is unit 0.
             cmd->frmUndelete()->lstDeleted()->item(0)->setCheckState(Qt::Checked);
             cmd->frmUndelete()->cmdUndelete()->click();
         }},
        {"undelete",
         [&] {
             w->action("mnuUndelete")->trigger();
             cmd->frmUndelete()->lstDeleted()->item(0)->setCheckState(Qt::Checked);
             cmd->frmUndelete()->cmdUndelete()->click();
         }},
        {"delete all",
         [&] {
             script.answer(MsgAnswer::Yes);
             w->action("mnuDelAllUnits")->trigger();
         }},
    };
    for (const Case& c : keep) {
        // Raised again before each case, so that a failure names the command that cleared the flag
        // and does not spill over into the next one.
        s->units_saved = true;
        c.run();
        EXPECT_TRUE(s->units_saved) << c.what;
    }
    EXPECT_EQ(s->unit_count, 0);
}

TEST_F(UnitCommandsTest, ListLinesRightAlignTheIndex) {
    // The index is a space followed by the number padded to three places: 0 gives four characters,
    // "   0". From 1000 on the padding is used up and the line simply grows, " 1000".
    EXPECT_EQ(undelete_line(0, QStringLiteral("A"), QStringLiteral("Inf")), QStringLiteral("   0 : A - Inf"));
    EXPECT_EQ(undelete_line(9, QStringLiteral("A"), QStringLiteral("Inf")), QStringLiteral("   9 : A - Inf"));
    EXPECT_EQ(undelete_line(10, QStringLiteral("A"), QStringLiteral("Inf")),
              QStringLiteral("  10 : A - Inf"));
    EXPECT_EQ(undelete_line(99, QStringLiteral("A"), QStringLiteral("Inf")),
              QStringLiteral("  99 : A - Inf"));
    EXPECT_EQ(undelete_line(100, QStringLiteral("A"), QStringLiteral("Inf")),
              QStringLiteral(" 100 : A - Inf"));
    EXPECT_EQ(undelete_line(1000, QStringLiteral("A"), QStringLiteral("Inf")),
              QStringLiteral(" 1000 : A - Inf"));
    EXPECT_EQ(FrmUndelete::line_index(QStringLiteral(" 1000 : A - Inf")), 1000);
    // The index is what stands before the first colon, so a unit name that itself contains " : "
    // does not change the result: 7, not 3.
    EXPECT_EQ(FrmUndelete::line_index(QStringLiteral("   7 : 3 : x - y")), 7);
}

TEST_F(UnitCommandsTest, UndeleteListsDeletedUnitsAndUnhideOnlyHiddenLiveOnes) {
    place(300, 300, QStringLiteral("Both"));
    place(500, 500, QStringLiteral("Hidden"));
    place(700, 700, QStringLiteral("Live"));
    s->cur_unit = 0;
    // Unit 0 ends up both hidden and deleted. Being deleted decides where it belongs, so it must
    // be missing from the unhide list and appear in the undelete list.
    cmd->hide_unit();
    cmd->delete_unit();
    s->cur_unit = 1;
    cmd->hide_unit();
    s->cur_unit = 2;

    w->action("mnuUnhide")->trigger();
    FrmUndelete* list = cmd->frmUndelete();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->cmdUndelete()->text(), QStringLiteral("Unhide selected"));
    // The button stays disabled until a line is checked, so an empty choice cannot be sent.
    EXPECT_FALSE(list->cmdUndelete()->isEnabled());
    ASSERT_EQ(list->lstDeleted()->count(), 1);
    // The number in the line is the unit's slot, not the row: this is row 0 but unit 1.
    EXPECT_EQ(list->lstDeleted()->item(0)->text(), QStringLiteral("   1 : Hidden - Infantry"));

    // Opening the other list rebuilds the window for it.
    w->action("mnuUndelete")->trigger();
    // Fetched again because the window was rebuilt. The pointer taken for the unhide list must not
    // be used after the switch.
    list = cmd->frmUndelete();
    EXPECT_EQ(list->cmdUndelete()->text(), QStringLiteral("Undelete selected"));
    ASSERT_EQ(list->lstDeleted()->count(), 1);
    EXPECT_EQ(list->lstDeleted()->item(0)->text(), QStringLiteral("   0 : Both - Infantry"));
    list->lstDeleted()->item(0)->setCheckState(Qt::Checked);
    EXPECT_TRUE(list->cmdUndelete()->isEnabled());
    list->cmdUndelete()->click();
    EXPECT_FALSE(cmd->frmUndelete());
    EXPECT_FALSE(s->undelete_mode);
    EXPECT_FALSE(w->unit_layer().is_deleted(0));
    EXPECT_EQ(s->units[0].hidden, 0) << "undeleting also unhides";
    EXPECT_TRUE(icon(0).visible());
    EXPECT_TRUE(marker(0).visible());
    // Undeleting one unit leaves the others alone: unit 1 is still hidden.
    EXPECT_EQ(s->units[1].hidden, -1);
    EXPECT_EQ(s->cur_unit, 2) << "the selection is not touched";
}

TEST_F(UnitCommandsTest, AListOfReplacedSlotsIsClosedAndNeverActs) {
    place(300, 300, QStringLiteral("Old"));
    cmd->delete_unit();
    w->action("mnuUndelete")->trigger();
    ASSERT_TRUE(cmd->frmUndelete());
    QPointer<QListWidget> lines = cmd->frmUndelete()->lstDeleted();

    script.answer(MsgAnswer::Yes);
    // Deleting all units empties the slots that the open list refers to, so the list has to go
    // with them.
    w->action("mnuDelAllUnits")->trigger();
    EXPECT_FALSE(cmd->frmUndelete()) << "delete all closes the list";
    EXPECT_EQ(script.messages().back(),
              QStringLiteral("If you delete all units, they cannot be undeleted!\nAre you sure you want to "
                             "delete all units?"));
    // Slot 0 now holds a different unit. A list left open from before would still offer index 0
    // and act on this one.
    place(600, 600, QStringLiteral("New"));  // goes into slot 0
    EXPECT_FALSE(w->unit_layer().is_deleted(0));

    // A loader or "Clear everything" announces its new slots the same way.
    w->action("mnuUndelete")->trigger();
    // The window opens even with nothing to show: the new unit in slot 0 is not deleted, so there
    // are no lines.
    EXPECT_EQ(cmd->frmUndelete()->lstDeleted()->count(), 0);
    const auto generation = cmd->slots_generation();
    cmd->unit_slots_replaced();
    EXPECT_FALSE(cmd->frmUndelete());
    // The number goes up by one for a replacement, so code that noted it earlier can tell that its
    // slot indexes are out of date.
    EXPECT_EQ(cmd->slots_generation(), generation + 1);
}

TEST_F(UnitCommandsTest, DeleteAllAnsweredNoChangesNothingAndRemovesEveryControlOtherwise) {
    place(300, 300, QStringLiteral("A"));
    place(500, 500, QStringLiteral("B"));
    script.answer(MsgAnswer::No);
    cmd->delete_all_units();
    EXPECT_EQ(s->unit_count, 2);

    // With warnings turned off no question is asked, so no answer is queued for this call.
    s->pref_no_warnings = true;
    cmd->delete_all_units();
    EXPECT_EQ(s->unit_count, 0);
    EXPECT_EQ(s->cur_unit, 0);
    // The control of slot 1 is removed, while slot 0 keeps its own, hidden and with an empty tag.
    EXPECT_FALSE(w->unit_layer().imgUnit().exists(1));
    EXPECT_FALSE(w->unit_layer().shpUnit().exists(1));
    EXPECT_FALSE(icon(0).visible());
    EXPECT_EQ(tag(0).caption(), QStringLiteral(""));
    // unit_count alone says which slots are in use. Old records above it keep their contents, so
    // code must not take a filled name for a live unit.
    EXPECT_EQ(s->units[1].name, QStringLiteral("B")) << "records stay";
}

// --- export -------------------------------------------------------------------------------------

TEST_F(UnitCommandsTest, ExportWritesOneUnitAtBaseScale) {
    place(400, 300, QStringLiteral("Exported"));
    w->mnuZoomIn_Click();
    ASSERT_EQ(s->zoom_level, 3);
    // Odd coordinates at zoom level 3, so that going back to base scale has to round and the
    // expected numbers below are not simple halves.
    icon(0).move(501, 201);
    s->export_unit_mode = true;
    const QString path = folder.file(QStringLiteral("one.uni"));
    script.file(path);
    cmd->export_unit(0);
    EXPECT_FALSE(s->export_unit_mode);
    // An export writes a copy of one unit. It must not make the whole map count as saved, nor as
    // changed.
    EXPECT_TRUE(s->units_saved) << "neither saved nor changed";
    EXPECT_EQ(s->units[0].top, 201) << "the live record keeps the current zoom";

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_EQ(bytes.left(2), QByteArray("\x01\x00", 2));
    const RecordImage image(6500, bytes);
    // Read back with the program's own unit reader, so the test also shows that an exported file
    // can be loaded again.
    const UnitFileItems items = read_unit_items(image, 1);
    ASSERT_TRUE(items.ok());
    EXPECT_EQ(items.units[0].name, QStringLiteral("Exported"));
    // The halved top is 100, less a quarter of the icon height: 100 - 7.75 = 92.25, giving 92. The
    // 31 / 4 is meant as a real division, since whole numbers would give 93. The left goes the
    // same way: 250 - 7.25 = 242.75, giving 243.
    EXPECT_EQ(items.units[0].top, 92);    // nearest(100 - 31 / 4)
    EXPECT_EQ(items.units[0].left, 243);  // nearest(250 - 29 / 4)
    EXPECT_EQ(script.messages().size(), 0u);
}

TEST_F(UnitCommandsTest, ExportCancelledOrFailingTellsAsItShould) {
    place(400, 300, QStringLiteral("Exported"));
    s->export_unit_mode = true;
    script.file_cancel();
    // The cancelled export goes through the map tools, the failing one below through the command
    // itself. The export mode has to end after a cancel too, or the next map click would still be
    // taken as choosing a unit.
    w->map_mouse().tools().export_unit(0);
    EXPECT_FALSE(s->export_unit_mode);
    EXPECT_TRUE(script.messages().isEmpty());
    EXPECT_EQ(script.records().back().file.filter, QStringLiteral("uni|*.uni"));
    EXPECT_EQ(script.records().back().file.initial_folder, s->app_path);

    // The folder does not exist, so the file cannot be opened for writing. The queued OK answers
    // the error box that follows.
    script.file(folder.file(QStringLiteral("no/such/folder/one.uni"))).answer(MsgAnswer::OK);
    cmd->export_unit(0);
    ASSERT_EQ(script.messages().size(), 1);
    EXPECT_TRUE(script.messages()[0].startsWith(QStringLiteral("An error occured. Error number ")));
    EXPECT_TRUE(script.messages()[0].contains(QStringLiteral(" Please report this to ")));
}

// --- a placement waiting for its click ------------------------------------------------------------

// "Place unit and exit" has written the next slot, which has no controls on the map yet. Every
// command of the menus and of the unit panel gives that placement up first and acts on the unit
// the panel shows (A), or on the slots; none fails for want of the unplaced slot's controls, and
// the next click on the map places nothing.
struct PendingPlacement : UnitCommandsTest {
    UnitInfoPanel* panel = nullptr;

    void SetUp() override {
        UnitCommandsTest::SetUp();
        panel = &w->unit_panel();
        // With warnings off and plain message boxes answered automatically, the case table can run
        // through without an answer queued for each command.
        s->pref_no_warnings = true;
        script.set_auto_ok(true);
    }

    // Units A and B, A shown on the panel, and a new unit waiting for its click.
    void units_and_a_waiting_placement(const std::function<void()>& prepare) {
        ManualTimer::set_real_timers(false);
        // The function runs once per case on the same window, so the units left by the previous
        // case are removed first.
        cmd->delete_all_units();
        place(300, 300, QStringLiteral("A"));
        place(500, 400, QStringLiteral("B"));
        Unit& a = s->units[0];
        // Any value other than 0 would do: the orientation case presses button 0 and could not
        // show a change if the unit already stood there.
        a.orientation = 8;
        a.force_count = 1;
        a.fe_name[0] = QStringLiteral("Rifles");
        a.fe_qty[0] = 1;
        a.fe_strength[0] = 90;
        a.player_name = QStringLiteral("Player of A");
        s->cur_unit = 0;
        panel->show_unit_info();
        // Runs before the dialog opens. A command used after that point would already give up the
        // placement the case is meant to have waiting.
        if (prepare) prepare();
        while_edit_dialog([&] { w->action("mnuUnits")->trigger(); },
                          [&](FrmAddunits& d) {
                              d.txtUnitID()->setText(QStringLiteral("New"));
                              d.cmdPlaceExit()->click();
                          });
        ASSERT_TRUE(s->place_exit);
        // The waiting unit sits one slot past the last counted one: with A and B on the map,
        // cur_unit and unit_count are both 2. Slot 2 has a record but no controls.
        ASSERT_EQ(s->cur_unit, s->unit_count);
    }

    void click_element_line() {
        // A real click on the viewport, because visualItemRect gives its rectangle in viewport
        // coordinates and the list's own handling of the press is wanted.
        QListWidget* list = panel->lstUIforce();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    }
    bool named_unit_counted(const char* name) const {
        // Looks at counted slots only. A placement that was given up may leave its record behind
        // above unit_count, and that does not make it a unit on the map.
        for (int i = 0; i < s->unit_count; ++i) {
            if (s->units[static_cast<std::size_t>(i)].name == QString::fromLatin1(name)) return true;
        }
        return false;
    }
};

TEST_F(PendingPlacement, EveryUnitCommandGivesItUpAndActsOnTheShownUnit) {
    int orders_for = -1;
    // Takes the place of opening the orders window and just notes the slot it was asked for. The
    // start value -1 is no slot, so a call that did not happen is seen too.
    panel->open_orders = [&](int slot) { orders_for = slot; };
    struct Case {
        const char* what;
        std::function<void()> run;
        std::function<void()> check;
        // Optional: an empty std::function tests as false, so cases without a preparation need not
        // name one.
        std::function<void()> prepare = {};
    };
    const std::vector<Case> cases = {
        {"Edit > Copy unit", [&] { w->action("mnuCopyUnit")->trigger(); },
         [&] {
             // A, B and the copy make three. The copy goes into slot 2, where the waiting unit had
             // been written, so its name has to be checked as well as the count.
             ASSERT_EQ(s->unit_count, 3);
             EXPECT_EQ(s->units[2].name, QStringLiteral("A"));
         }},
        {"Edit > Edit unit",
         [&] {
             while_edit_dialog([&] { w->action("mnuEditUnit")->trigger(); },
                               [&](FrmAddunits& d) {
                                   EXPECT_EQ(d.txtUnitID()->text(), QStringLiteral("A"));
                                   d.txtUnitID()->setText(QStringLiteral("A edited"));
                                   d.cmdUpdate()->click();
                               });
         },
         [&] { EXPECT_EQ(s->units[0].name, QStringLiteral("A edited")); }},
        {"Edit > Delete unit", [&] { w->action("mnuDeleteUnit")->trigger(); },
         [&] { EXPECT_TRUE(w->unit_layer().is_deleted(0)); }},
        {"Edit > Delete all units", [&] { w->action("mnuDelAllUnits")->trigger(); },
         [&] { EXPECT_EQ(s->unit_count, 0); }},
        {"Edit > Undelete units...", [&] { w->action("mnuUndelete")->trigger(); },
         [&] {
             ASSERT_TRUE(cmd->frmUndelete());
             ASSERT_EQ(cmd->frmUndelete()->lstDeleted()->count(), 1);
             cmd->frmUndelete()->lstDeleted()->item(0)->setCheckState(Qt::Checked);
             cmd->frmUndelete()->cmdUndelete()->click();
             EXPECT_FALSE(w->unit_layer().is_deleted(1));
         },
         [&] {
             // B is deleted so that the list has a line to offer. A is then selected and shown
             // again, as the other cases expect.
             s->cur_unit = 1;
             cmd->delete_unit();
             s->cur_unit = 0;
             panel->show_unit_info();
         }},
        {"Edit > Unhide units...", [&] { w->action("mnuUnhide")->trigger(); },
         [&] {
             ASSERT_TRUE(cmd->frmUndelete());
             cmd->frmUndelete()->cmdCancel()->click();
         }},
        {"File > Export single unit...", [&] { w->action("mnuExportUnit")->trigger(); },
         [&] {
             EXPECT_TRUE(s->export_unit_mode);
             // The click on empty map did not end this mode, so it is switched off by hand before
             // the next case uses the same window.
             s->export_unit_mode = false;
         }},
        {"Page Up", [&] { key(33); }, [&] { EXPECT_EQ(s->cur_unit, 1); }},
        {"Page Down", [&] { key(34); }, [&] { EXPECT_EQ(s->cur_unit, 1); }},
        {"panel: Edit unit",
         [&] {
             while_edit_dialog([&] { panel->button("cmdEditUnit")->click(); },
                               [&](FrmAddunits& d) {
                                   EXPECT_EQ(d.txtUnitID()->text(), QStringLiteral("A"));
                                   d.cmdCancel()->click();
                               });
         },
         [&] { EXPECT_EQ(s->units[0].name, QStringLiteral("A")); }},
        {"panel: Copy unit", [&] { panel->button("cmdCopyUnit")->click(); },
         [&] {
             ASSERT_EQ(s->unit_count, 3);
             EXPECT_EQ(s->units[2].name, QStringLiteral("A"));
         }},
        {"panel: Delete unit", [&] { panel->button("cmdDeleteUnit")->click(); },
         [&] { EXPECT_TRUE(w->unit_layer().is_deleted(0)); }},
        {"panel: Hide unit", [&] { panel->button("cmdHideUnit")->click(); },
         [&] { EXPECT_EQ(s->units[0].hidden, -1); }},
        {"panel: Move to coord.",
         [&] {
             EXPECT_TRUE(with_modal<FrmEnterCoord>([&] { panel->button("cmdEnterCoord")->click(); },
                                                   [&](FrmEnterCoord& d) {
                                                       d.txtLongdata()->setText(QStringLiteral("3512"));
                                                       d.txtLatdata()->setText(QStringLiteral("7020"));
                                                       d.cmdOK()->click();
                                                   }));
         },
         [&] {
             const PixelPoint p = grid_to_pixel(*s, QStringLiteral("3512"), QStringLiteral("7020"));
             // Half the icon's width of 29 is taken from the grid point, and halves round to the
             // even number: p.x = 700 gives 685.5 and so 686, and 701 gives 686.5 and also 686.
             EXPECT_EQ(icon(0).left(), round_half_even(p.x - 14.5));
         }},
        {"panel: Write orders", [&] { panel->button("cmdUnitOrders")->click(); },
         [&] { EXPECT_EQ(orders_for, 0); }},
        {"panel: Transfer element", [&] { panel->button("cmdTransfer")->click(); },
         [&] { EXPECT_EQ(s->transfer_name, QStringLiteral("Rifles")); }, [&] { click_element_line(); }},
        {"panel: an element line", [&] { click_element_line(); },
         [&] {
             EXPECT_TRUE(panel->button("cmdTransfer")->isEnabled());
             EXPECT_EQ(s->transfer_name, QStringLiteral("Rifles"));
         }},
        {"panel: double click on an element line",
         [&] {
             EXPECT_TRUE(with_modal<FrmForceEdit>(
                 [&] {
                     QListWidget* list = panel->lstUIforce();
                     // The signal is sent by hand, so the row is made current first, as a real
                     // double click would have done.
                     list->setCurrentRow(0);
                     emit list->itemDoubleClicked(list->item(0));
                 },
                 [&](FrmForceEdit& e) {
                     EXPECT_EQ(e.txtForce()->text(), QStringLiteral("Rifles"));
                     e.txtStr()->setText(QStringLiteral("70"));
                     e.cmdSave()->click();
                 }));
         },
         [&] { EXPECT_EQ(s->units[0].fe_strength[0], 70); }},
        {"panel: orientation N", [&] { panel->optOrientation().button(0)->click(); },
         [&] { EXPECT_EQ(s->units[0].orientation, 0); }},
        {"panel: Draw  OP area", [&] { panel->button("cmdDrawArea")->click(); },
         [&] {
             EXPECT_EQ(s->units[0].aoo_count, 1);
             // Area points count from 1, so with aoo_count at 1 the first point is in
             // aoo_points[1]. It holds the (700, 500) of the test's map click, which went to the
             // area and placed no unit.
             EXPECT_EQ(s->units[0].aoo_points[1], (MapPoint{700, 500})) << "the map click was the area's";
             // Answers the question raised by the second press, which ends the drawing. Left on,
             // the mode would take the map click of the next case.
             script.answer(MsgAnswer::Yes);
             panel->button("cmdDrawArea")->click();
             EXPECT_FALSE(s->aoo_mode);
         }},
        {"panel: Clear OP area", [&] { panel->button("cmdClearArea")->click(); },
         [&] { EXPECT_EQ(s->units[0].aoo_count, 1); }, [&] { s->units[0].aoo_count = 4; }},
        {"panel: double click on the unit picture",
         [&] { QTest::mouseDClick(panel->picUIunit(), Qt::LeftButton); },
         [&] {
             ASSERT_TRUE(panel->frmUnitPlayerInfo());
             EXPECT_EQ(panel->frmUnitPlayerInfo()->txtPlayerName()->text(), QStringLiteral("Player of A"));
             panel->frmUnitPlayerInfo()->cmdOK()->click();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        units_and_a_waiting_placement(c.prepare);
        const int count = s->unit_count;
        c.run();
        EXPECT_FALSE(s->place_exit);
        EXPECT_FALSE(s->place_cont);
        // The selection must be a counted slot again. The max covers "Delete all units", where the
        // count is 0 and cur_unit rests at 0.
        EXPECT_LT(s->cur_unit, std::max(1, static_cast<int>(s->unit_count)));
        const int after_command = s->unit_count;
        // Copying may add one unit. Anything beyond that would mean the waiting unit had been
        // counted too.
        EXPECT_LE(after_command, count + 1);
        // Comes before check(), so each check also sees that the click did not disturb the
        // command's result.
        click_map(QPoint(700, 500));
        EXPECT_EQ(s->unit_count, after_command) << "the click placed a unit";
        EXPECT_FALSE(named_unit_counted("New"));
        c.check();
        // Page Up and Page Down leave a blink running. Two ticks finish it, so that the next case
        // does not start with keys blocked.
        if (cmd->blinking()) {
            tick_unit_timer();
            tick_unit_timer();
        }
        // Message boxes are answered automatically here, so an error box would pass unnoticed
        // unless the recorded messages are searched.
        EXPECT_TRUE(script.messages().filter(QStringLiteral("Error")).isEmpty())
            << script.messages().join(u'|').toStdString();
        script.clear_records();
    }
}

// A zoom step is no unit command: the placement goes on waiting, and the panel, refreshed by the
// step, still shows its own unit rather than the unplaced slot.
TEST_F(PendingPlacement, AZoomStepRefreshesThePanelsOwnUnitAndThePlacementStillWaits) {
    units_and_a_waiting_placement({});
    w->action("mnuZoomIn")->trigger();
    // The zoom really changed, from 2 to 3, so the coordinate check below is made at the new
    // scale.
    ASSERT_EQ(s->zoom_level, 3);
    EXPECT_TRUE(s->place_exit);
    EXPECT_EQ(panel->txtUIname()->text(), QStringLiteral("A"));
    const ImageControl& a = icon(0);
    // The expected text comes from the centre of A's icon after the step, rounded half to even. A
    // panel that read the waiting slot, which has no icon, could not match it.
    const GridText grid = pixel_to_grid(*s, to_int16(round_half_even(a.left() + a.width() / 2)),
                                        to_int16(round_half_even(a.top() + a.height() / 2)));
    EXPECT_EQ(panel->lblUIeastcoord()->text(), grid.east);
    click_map(QPoint(700, 500));
    // The placement survived the zoom: this click completes it, and the new unit takes slot 2
    // after A and B.
    ASSERT_EQ(s->unit_count, 3);
    EXPECT_EQ(s->units[2].name, QStringLiteral("New"));
}

}  // namespace
}  // namespace vimra
