// The unit information panel in the main window: what it shows of the selected unit, its
// orientation compass, "Move to coord.", the note and player windows, the element transfer as the
// unit icons carry it out, and the commands it refuses while a unit's area of operations or
// waypoints are being drawn.

#include "app/frm_map.h"
#include "app/status_bar.h"
#include "app/wire_unit_panel.h"
#include "interaction/map_mouse.h"
#include "interaction/unit_icon_mouse.h"
#include "map/frm_enter_coord.h"
#include "map/grid_reference.h"
#include "map/map_view.h"
#include "model/state.h"
#include "platform/canvas/image_control.h"
#include "platform/canvas/label_control.h"
#include "platform/canvas/map_picture.h"
#include "platform/canvas/twips.h"
#include "platform/core/conventions.h"
#include "platform/ui/option_group.h"
#include "platform/ui/scripted_ui_services.h"
#include "support/dialog_unit.h"
#include "support/main_window.h"
#include "support/plain_text.h"
#include "units/frm_force_edit.h"
#include "units/frm_freetext.h"
#include "units/frm_unit_player_info.h"
#include "units/unit_info_panel.h"
#include "units/unit_layer.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace vimra {
namespace {

// Runs the panel inside a real main window with two placed units, Alpha in slot 0 and Bravo in
// slot 1. Tests edit the records directly and then refresh the panel.
struct UnitPanel : testing_units::MainWindowTest {
    UnitInfoPanel* panel = nullptr;

    void SetUp() override {
        // The window and the state exist from here on, so the panel pointer is fetched afterwards.
        build();
        panel = &w->unit_panel();
        testing_units::show_main_window(*w);
        place(QStringLiteral("Alpha"), 200, 300);
        place(QStringLiteral("Bravo"), 400, 300);
        // Placing made Bravo current and marked the units as changed. Both are reset so that the
        // tests start from Alpha and can detect a new change.
        s->cur_unit = 0;
        s->units_saved = true;
    }

    void place(const QString& name, int x, int y) {
        // The record has to be in the next free slot before placing, as it would be after the add
        // dialog.
        testing_units::dialog_writes(*s, name);
        w->unit_layer().place_unit_on_map(x, y);
    }

    Unit& unit(int i) const { return s->units[static_cast<std::size_t>(i)]; }
    ImageControl& icon(int i) const { return w->unit_layer().icon(i); }
    QPushButton* button(const char* name) const { return panel->button(name); }
    GridText grid_of_icon_centre(int i) const {
        const ImageControl& c = icon(i);
        // Uses the icon's geometry and not the record: an icon at (185.5, 284.5) of 29 x 31 has
        // its centre at (200, 300).
        return pixel_to_grid(*s, to_int16(round_half_even(c.left() + c.width() / 2)),
                             to_int16(round_half_even(c.top() + c.height() / 2)));
    }
    void select(int i) {
        // The panel reads the current unit from the state, so the index is set before the refresh.
        s->cur_unit = static_cast<std::int16_t>(i);
        panel->show_unit_info();
    }
    void click_line(int row) {
        QListWidget* list = panel->lstUIforce();
        list->setCurrentRow(row);
        // Setting the current row does not count as a click, so the handler is called directly.
        panel->lstUIforce_Click();
    }
};

TEST_F(UnitPanel, ShowsEveryFieldOfTheSelectedUnitWithoutMarkingAChange) {
    Unit& u = unit(0);
    u.type_text = QStringLiteral("Mech. infantry");
    u.supply = 75;
    u.experience = QStringLiteral("Mixed");
    u.fow = 2;
    u.orientation = 3;
    u.force_count = 2;
    // Both elements have the same name, so the lines differ by their other values alone.
    u.fe_name[0] = QStringLiteral("A");
    u.fe_qty[0] = 3;
    u.fe_strength[0] = 100;
    u.fe_exp[0] = QStringLiteral("Veteran");
    u.fe_name[1] = QStringLiteral("A");
    u.fe_qty[1] = -2;
    u.fe_strength[1] = 50;
    select(0);

    const GridText grid = grid_of_icon_centre(0);
    const struct {
        QString shown;
        QString expected;
    } fields[] = {
        {panel->txtUIname()->text(), QStringLiteral("Alpha")},
        {panel->lblUItype()->text(), QStringLiteral("Mech. infantry")},
        {panel->lblUIsupplytext()->text(), QStringLiteral("75")},
        {panel->lblUIexptext()->text(), QStringLiteral("Mixed")},
        {panel->lblFOWvalue()->text(), QStringLiteral("2")},
        {panel->lblUIeastcoord()->text(), grid.east},
        {panel->lblUInorthcoord()->text(), grid.north},
    };
    for (const auto& f : fields) EXPECT_EQ(f.shown, f.expected);

    QListWidget* list = panel->lstUIforce();
    ASSERT_EQ(list->count(), 2);
    // A positive quantity is written after a blank and a negative one has its sign in that place,
    // hence "Q: 3" but "Q:-2". An element without experience has no XP part.
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("A - Q: 3 - S: 100 % XP: Veteran"));
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("A - Q:-2 - S: 50 %"));

    // Selecting the option from the record must not be taken for a choice by the user, which would
    // mark the units as changed.
    EXPECT_EQ(panel->optOrientation().selected(), 3);
    EXPECT_EQ(u.orientation, 3);
    EXPECT_TRUE(s->units_saved);
    EXPECT_FALSE(panel->picUnitInfo()->isHidden());
    EXPECT_TRUE(w->action("mnuEditUnit")->isEnabled());
    EXPECT_EQ(panel->picUIunit()->pixmap().size(), icon(0).picture().size());
    EXPECT_EQ(panel->picUIunit()->palette().color(QPalette::Window), QColor(0xFF, 0x66, 0x33));

    // The next unit replaces every line and the orientation.
    unit(1).orientation = 8;
    select(1);
    // Bravo has no elements, so Alpha's two lines have to be cleared and not just overwritten.
    EXPECT_EQ(list->count(), 0);
    EXPECT_EQ(panel->txtUIname()->text(), QStringLiteral("Bravo"));
    EXPECT_EQ(panel->optOrientation().selected(), 8);
    EXPECT_TRUE(s->units_saved);
}

// A unit's texts are the user's: markup in them shows as typed on the panel, in the status bar
// while the pointer is over the unit, and on its name tag.
TEST_F(UnitPanel, TextsWithMarkupShowTheirTags) {
    const QString name = QStringLiteral("<b>1 Coy</b>");
    Unit& u = unit(0);
    u.name = name;
    u.type_text = QStringLiteral("<i>Mech.</i> infantry");
    u.experience = QStringLiteral("<u>Mixed</u>");
    select(0);
    EXPECT_EQ(panel->txtUIname()->text(), name);
    for (QLabel* label : {panel->lblUItype(), panel->lblUIexptext()}) {
        SCOPED_TRACE(label->objectName().toStdString());
        // Checks how the label treats the text, since text() returns the tags whether or not they
        // are rendered as markup.
        EXPECT_TRUE(testing_units::shows_as_plain_text(*label, label->text()));
    }
    EXPECT_EQ(panel->lblUIexptext()->text(), u.experience);

    // Over the icon: panel 2 names the unit.
    MapPicture* map = w->view().picMap();
    const QPoint over_icon = icon(0).pixel_rect().center();
    // The mouse event is sent to the window itself, so the icon's centre is translated from map
    // picture to window coordinates.
    QTest::mouseMove(w->windowHandle(), map->mapTo(w.get(), over_icon));
    auto* panel2 = w->sbarMap().findChild<QLabel*>(QStringLiteral("sbarMapPanel2"));
    ASSERT_NE(panel2, nullptr);
    EXPECT_TRUE(testing_units::shows_as_plain_text(*panel2, name + QStringLiteral(" - ") + u.type_text));

    // The name tag is drawn as plain text too: the tags widen it as any other characters would.
    LabelControl& tag = w->unit_layer().tag(0);
    tag.set_caption(QStringLiteral("1 Coy"));
    // Measured with the bare name first. Rendered as markup, the tagged name would be about as
    // wide in bold; as plain text it has 12 characters against 5, hence the factor of 1.5 below.
    const double bare = tag.width();
    tag.set_caption(name);
    EXPECT_GT(tag.width(), 1.5 * bare);
}

TEST_F(UnitPanel, TheElementEditorChecksTheStrengthAsItWillBeStored) {
    Unit& u = unit(0);
    u.force_count = 1;
    u.fe_name[0] = QStringLiteral("Rifles");
    u.fe_qty[0] = 3;
    u.fe_strength[0] = 90;
    select(0);
    // The refusal shows a message box while the editor is open, and it needs an answer for the
    // click to return.
    script.set_auto_ok(true);
    panel->lstUIforce()->setCurrentRow(0);
    // The first function opens the dialog and the second works on it while it is open; the result
    // tells whether a dialog appeared at all.
    with_modal<FrmForceEdit>([&] { panel->lstUIforce_DblClick(); },
                             [&](FrmForceEdit& e) {
                                 e.txtStr()->setText(QStringLiteral("0.4"));
                                 e.cmdSave()->click();
                                 EXPECT_TRUE(e.isVisible()) << "0.4 rounds to 0";
                                 // 0.6 rounds to 1, the lowest strength allowed, so this save goes
                                 // through and the record holds 1.
                                 e.txtStr()->setText(QStringLiteral("0.6"));
                                 e.cmdSave()->click();
                             });
    // A single message shows that just the first save was refused.
    EXPECT_EQ(
        script.messages(),
        QStringList({QStringLiteral("Please enter a number between 1 and 100 in the strength field!")}));
    EXPECT_EQ(u.fe_strength[0], 1);
    EXPECT_EQ(panel->lstUIforce()->item(0)->text(), QStringLiteral("Rifles - Q: 3 - S: 1 %"));
}

TEST_F(UnitPanel, ThePositionIsTheIconsAfterAZoomStep) {
    select(0);
    // Taken before zooming, to show afterwards that the zoom step left the record alone.
    const std::int16_t top = unit(0).top, left = unit(0).left;
    w->mnuZoomIn_Click();
    select(0);
    // Without these two conditions the test would prove nothing, as record and icon would give the
    // same position.
    ASSERT_EQ(unit(0).top, top);  // the record still holds the earlier level's position
    ASSERT_EQ(unit(0).left, left);
    const GridText grid = grid_of_icon_centre(0);
    EXPECT_EQ(panel->lblUIeastcoord()->text(), grid.east);
    EXPECT_EQ(panel->lblUInorthcoord()->text(), grid.north);
    // The offsets are half of 29 x 31 in whole pixels. A panel reading the record would show this
    // reference.
    const GridText from_record = pixel_to_grid(*s, static_cast<std::int16_t>(left + 14),
                                               static_cast<std::int16_t>(top + 15));
    EXPECT_NE(panel->lblUIeastcoord()->text(), from_record.east);
}

// With no row to act on, the click must not enable the transfer and the double-click must not open
// the editor.
TEST_F(UnitPanel, AnEmptyElementListDoesNothingOnClickOrDoubleClick) {
    select(0);
    ASSERT_EQ(panel->lstUIforce()->count(), 0);
    panel->lstUIforce_Click();
    EXPECT_FALSE(button("cmdTransfer")->isEnabled());
    EXPECT_FALSE(with_modal<FrmForceEdit>([&] { panel->lstUIforce_DblClick(); }, [](FrmForceEdit&) {}));
    EXPECT_EQ(s->forceedit_source, 0);
}

TEST_F(UnitPanel, DoubleClickOnAnElementOpensItsEditorAndShowsThePanelAgain) {
    Unit& u = unit(0);
    u.force_count = 2;
    u.fe_name[1] = QStringLiteral("Mortars");
    u.fe_qty[1] = 4;
    u.fe_strength[1] = 80;
    u.fe_exp[1] = QStringLiteral("Crack");
    select(0);
    panel->lstUIforce()->setCurrentRow(1);
    const bool opened = with_modal<FrmForceEdit>(
        [&] { panel->lstUIforce_DblClick(); },
        [&](FrmForceEdit& e) {
            EXPECT_EQ(e.txtForce()->text(), QStringLiteral("Mortars"));
            EXPECT_EQ(e.txtQty()->text(), QStringLiteral("4"));
            EXPECT_EQ(e.txtStr()->text(), QStringLiteral("80"));
            EXPECT_EQ(e.exp, QStringLiteral("Crack"));
            EXPECT_EQ(e.optXP().selected(), 4);
            // The panel is rebuilt from the record after the dialog closes, even on Cancel, so the
            // line below shows this name.
            u.fe_name[1] = QStringLiteral("Changed");  // stands in for the editor's Save
            e.cmdCancel()->click();
        });
    EXPECT_TRUE(opened);
    // Holds the row that was opened, so the editor works on the second element.
    EXPECT_EQ(s->forceedit_source, 1);
    EXPECT_EQ(panel->lstUIforce()->item(1)->text(), QStringLiteral("Changed - Q: 4 - S: 80 % XP: Crack"));
}

TEST_F(UnitPanel, ChoosingAnOrientationSetsItAndMarksTheUnitsChanged) {
    const struct {
        int option;
        const char* caption;
    } cases[] = {{0, "N"}, {3, "SE"}, {8, "G"}};
    // Option 3 is three eighth-turns from N, which is SE. The loop covers the first option, one in
    // between and the last.
    select(0);
    for (const auto& c : cases) {
        // Reset in each round, or the first click would hide a missing change mark in the later
        // ones.
        s->units_saved = true;
        QAbstractButton* option = panel->optOrientation().button(c.option);
        EXPECT_EQ(option->text(), QString::fromLatin1(c.caption));
        option->click();
        EXPECT_EQ(unit(0).orientation, c.option) << c.caption;
        EXPECT_FALSE(s->units_saved) << c.caption;
    }
    EXPECT_EQ(unit(1).orientation, 0);  // only the selected unit turns
}

TEST_F(UnitPanel, TheOrientationOptionsFollowDisableAllAndEnableAll) {
    select(0);
    w->disable_all();
    // The nine options are checked one by one, so that one left out of the switch would be named
    // in the failure.
    for (int i = 0; i < 9; ++i) EXPECT_FALSE(panel->optOrientation().button(i)->isEnabled()) << i;
    EXPECT_FALSE(button("cmdEnterCoord")->isEnabled());
    w->enable_all();
    for (int i = 0; i < 9; ++i) EXPECT_TRUE(panel->optOrientation().button(i)->isEnabled()) << i;
}

TEST_F(UnitPanel, MoveToCoordCentresTheIconOnTheTypedReferenceAfterACancel) {
    select(0);
    const QRectF before = icon(0).geometry();
    // Types both values and then ends the dialog with OK or Cancel; returns whether the dialog
    // opened.
    const auto enter = [&](const char* east, const char* north, bool ok) {
        return with_modal<FrmEnterCoord>([&] { button("cmdEnterCoord")->click(); },
                                         [&](FrmEnterCoord& d) {
                                             d.txtLongdata()->setText(QString::fromLatin1(east));
                                             d.txtLatdata()->setText(QString::fromLatin1(north));
                                             (ok ? d.cmdOK() : d.cmdCancel())->click();
                                         });
    };
    ASSERT_TRUE(enter("3512", "7020", false));
    // The values were typed before cancelling, so neither the icon nor the saved flag may show a
    // trace of them.
    EXPECT_EQ(icon(0).geometry(), before);
    EXPECT_TRUE(s->units_saved);

    // If this offset were still applied, the icon would land 7 pixels too far left.
    s->drag_dx = 7;  // left over from an earlier drag
    ASSERT_TRUE(enter("3512", "7020", true));
    const PixelPoint p = grid_to_pixel(*s, QStringLiteral("3512"), QStringLiteral("7020"));
    // The typed reference is the icon's centre, so half of 29 x 31 is taken off and the result
    // rounded to whole pixels, ties to even.
    EXPECT_EQ(icon(0).left(), round_half_even(p.x - 14.5));
    EXPECT_EQ(icon(0).top(), round_half_even(p.y - 15.5));
    EXPECT_EQ(s->drag_dx, 0);
    EXPECT_FALSE(s->units_saved);
    EXPECT_EQ(panel->lblUIeastcoord()->text(), grid_of_icon_centre(0).east);
    // The first waypoint follows to the new centre, as it does after a drag.
    EXPECT_EQ(unit(0).wpt_points[1].x, static_cast<std::int32_t>(round_half_even(icon(0).left() + 14.5)));
}

TEST_F(UnitPanel, TheNoteWindowKeepsItsTextOnOkWithoutTouchingTheSavedFlag) {
    // Run with both values, because a window that set the flag to a fixed value would pass one of
    // the two.
    for (const bool saved : {true, false}) {
        unit(0).free_text = QStringLiteral("old");
        s->units_saved = saved;
        select(0);
        const bool opened = with_modal<FrmFreetext>(
            [&] { w->map_mouse().tools().show_unit_note(); },
            [](FrmFreetext& f) {
                EXPECT_EQ(f.windowTitle(), QStringLiteral("Unit info"));
                EXPECT_EQ(f.txtFreetext()->toPlainText(), QStringLiteral("old"));
                // Clears the edit field alone; the record changes when OK is pressed.
                f.cmdClear()->click();
                EXPECT_EQ(f.txtFreetext()->toPlainText(), QStringLiteral(""));
                f.txtFreetext()->setPlainText(QStringLiteral("line 1\nline 2"));
                f.cmdOK()->click();
                EXPECT_FALSE(f.isVisible());
            });
        ASSERT_TRUE(opened);
        // The edit field separates lines with a single line feed, while the record stores carriage
        // return and line feed.
        EXPECT_EQ(unit(0).free_text, QStringLiteral("line 1\r\nline 2"));
        EXPECT_EQ(s->units_saved, saved);
    }
    EXPECT_TRUE(script.messages().isEmpty());
}

TEST_F(UnitPanel, TheNoteWindowsCancelAsksOnlyAboutAChangeWhileWarningsAreOn) {
    // The line end in the record differs from the one in the edit field, so the comparison has to
    // allow for that or an untouched note would look changed.
    unit(0).free_text = QStringLiteral("kept\r\nnote");
    select(0);
    // Opens the note, optionally types over it, presses Cancel and hands the window to the
    // caller's checks while it is still at hand.
    const auto cancel = [&](bool edit, const std::function<void(FrmFreetext&)>& after) {
        with_modal<FrmFreetext>([&] { w->map_mouse().tools().show_unit_note(); },
                                [&](FrmFreetext& f) {
                                    if (edit) f.txtFreetext()->setPlainText(QStringLiteral("typed"));
                                    f.cmdCancel()->click();
                                    after(f);
                                });
    };
    // Unchanged (a note with the program's line ends reads back equal): closes at once.
    cancel(false, [](FrmFreetext& f) { EXPECT_FALSE(f.isVisible()); });
    EXPECT_TRUE(script.messages().isEmpty());

    // Answers are used in order: No for the first Cancel and Yes for the second, which is why the
    // question is recorded twice.
    script.answer(MsgAnswer::No).answer(MsgAnswer::Yes);
    cancel(true, [](FrmFreetext& f) {
        EXPECT_TRUE(f.isVisible());  // No keeps it open
        f.cmdCancel()->click();
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(script.messages(), QStringList({QStringLiteral("Discard all changes and exit?"),
                                              QStringLiteral("Discard all changes and exit?")}));

    // Drops the recorded questions so that the check below sees just those of the next Cancel.
    script.clear_records();
    s->pref_no_warnings = true;
    cancel(true, [](FrmFreetext& f) { EXPECT_FALSE(f.isVisible()); });
    EXPECT_TRUE(script.messages().isEmpty());
    // Neither of the two discarded edits reached the record.
    EXPECT_EQ(unit(0).free_text, QStringLiteral("kept\r\nnote"));
}

TEST_F(UnitPanel, PlayerInfoShowsTheUnitItWasOpenedForAndStoresNothing) {
    Unit& u = unit(0);
    u.player_name = QStringLiteral("Ann");
    u.player_email = QStringLiteral("ann@x.test");
    u.gm_name = QStringLiteral("Gus");
    u.gm_email = QStringLiteral("gus@x.test");
    select(0);
    QTest::mouseDClick(panel->picUIunit(), Qt::LeftButton);
    FrmUnitPlayerInfo* info = panel->frmUnitPlayerInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->isVisible());
    // No modal widget is active, which means the selection can change while the window is open, as
    // happens next.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);  // the main window goes on
    EXPECT_EQ(info->windowTitle(), QStringLiteral("Unit's player info"));
    EXPECT_EQ(info->txtPlayerName()->text(), QStringLiteral("Ann"));
    EXPECT_EQ(info->txtPlayerEmail()->text(), QStringLiteral("ann@x.test"));
    EXPECT_EQ(info->txtGMName()->text(), QStringLiteral("Gus"));
    EXPECT_EQ(info->txtGMEmail()->text(), QStringLiteral("gus@x.test"));
    EXPECT_EQ(info->txtPlayerName()->maxLength(), 50);

    // The window keeps the unit it was opened for and does not follow the selection.
    select(1);
    EXPECT_EQ(info->txtPlayerName()->text(), QStringLiteral("Ann"));

    info->txtPlayerName()->setText(QStringLiteral("Typed"));
    info->txtGMEmail()->setText(QStringLiteral("typed@x.test"));
    info->cmdOK()->click();
    // Objects deleted later go when their delete event is delivered. No event loop runs here, so
    // the event is sent by hand before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(panel->frmUnitPlayerInfo(), nullptr);
    // The record still has the old values: OK closes the window and the typed text is dropped.
    EXPECT_EQ(u.player_name, QStringLiteral("Ann"));
    EXPECT_EQ(u.gm_email, QStringLiteral("gus@x.test"));
}

TEST_F(UnitPanel, ATransferTakesThePickedElementToTheClickedUnit) {
    Unit& u = unit(0);
    u.force_count = 2;
    u.fe_name[0] = QStringLiteral("Rifles");
    u.fe_qty[0] = 3;
    u.fe_strength[0] = 90;
    u.fe_name[1] = QStringLiteral("HQ");
    u.fe_qty[1] = 1;
    u.fe_strength[1] = 100;
    u.fe_exp[1] = QStringLiteral("Elite");
    select(0);
    // A click copies the element into the transfer fields and enables the button, but the transfer
    // mode waits for the button itself.
    click_line(1);
    EXPECT_TRUE(button("cmdTransfer")->isEnabled());
    EXPECT_EQ(s->transfer_index, 1);
    EXPECT_EQ(s->transfer_name, QStringLiteral("HQ"));
    EXPECT_EQ(s->transfer_qty, QStringLiteral("1"));
    EXPECT_EQ(s->transfer_strength, QStringLiteral("100"));
    EXPECT_EQ(s->transfer_exp, QStringLiteral("Elite"));
    EXPECT_FALSE(s->transfer_mode);

    button("cmdTransfer")->click();
    EXPECT_TRUE(s->transfer_mode);
    // Presses the left button on Bravo's icon, five pixels in from its corner; the handler takes
    // its coordinates in twips.
    w->unit_icon_mouse().imgUnit_MouseDown(1, 1, 0, 5 * kTwipsPerPixel, 5 * kTwipsPerPixel);
    EXPECT_FALSE(s->transfer_mode);
    // The element moves and is not copied: Alpha goes from two to one, and Bravo receives it as
    // its first.
    EXPECT_EQ(u.force_count, 1);
    ASSERT_EQ(unit(1).force_count, 1);
    EXPECT_EQ(unit(1).fe_name[0], QStringLiteral("HQ"));
    EXPECT_EQ(s->cur_unit, 1);
    EXPECT_EQ(panel->txtUIname()->text(), QStringLiteral("Bravo"));  // the panel shows the receiving unit
    EXPECT_EQ(panel->lstUIforce()->item(0)->text(), QStringLiteral("HQ - Q: 1 - S: 100 % XP: Elite"));
    // The picked line belonged to Alpha, so nothing is picked on the panel after it switches to
    // Bravo.
    EXPECT_FALSE(button("cmdTransfer")->isEnabled());
}

TEST_F(UnitPanel, WriteOrdersBacksTheUnitUpAndOpensItsOrders) {
    unit(0).free_text = QStringLiteral("hold the bridge");
    select(0);
    // Stands for a transfer that was started and not finished when the orders are opened.
    s->transfer_mode = true;
    int opened_for = -1;
    panel->open_orders = [&](int slot) {
        opened_for = slot;
        // Compared inside the callback, because the backup has to be complete before the orders
        // can change the unit.
        EXPECT_EQ(s->unit_backup, unit(0));
    };
    button("cmdUnitOrders")->click();
    EXPECT_EQ(opened_for, 0);
    EXPECT_EQ(s->unit_backup.free_text, QStringLiteral("hold the bridge"));
    EXPECT_FALSE(s->transfer_mode);  // its waypoint clicks must not carry out a transfer
}

TEST_F(UnitPanel, OrdersAndTransferAreRefusedWhileTheUnitsAreaOrWaypointsAreDrawn) {
    for (const bool aoo : {true, false}) {
        SCOPED_TRACE(aoo ? "area of operations" : "waypoints");
        // Both units are set up again in each pass, so a transfer carried out by mistake in the
        // first cannot affect the second.
        unit(0).force_count = 1;
        unit(0).fe_name[0] = QStringLiteral("Rifles");
        unit(0).fe_qty[0] = 1;
        unit(1).force_count = 0;
        select(0);
        click_line(0);
        // Emptied so that a backup written by the refused command would be visible.
        s->unit_backup = Unit{};
        // Exactly one of the two drawing modes is on in each pass.
        s->aoo_mode = aoo;
        s->waypt_mode = !aoo;
        int orders = 0;
        panel->open_orders = [&](int) { ++orders; };

        button("cmdUnitOrders")->click();
        // An element was picked just before, so the drawing mode is what stops this transfer and
        // not the lack of a selection.
        button("cmdTransfer")->click();
        EXPECT_EQ(orders, 0);
        EXPECT_EQ(s->unit_backup, Unit{});
        EXPECT_FALSE(s->transfer_mode);

        // A click on another unit's icon then still belongs to the tool of the selected unit.
        w->unit_icon_mouse().imgUnit_MouseDown(1, 1, 0, 5 * kTwipsPerPixel, 5 * kTwipsPerPixel);
        // With no transfer pending, the click on Bravo must neither select it nor move an element
        // to it.
        EXPECT_EQ(s->cur_unit, 0);
        EXPECT_EQ(unit(0).force_count, 1);
        EXPECT_EQ(unit(1).force_count, 0);
        s->aoo_mode = false;
        s->waypt_mode = false;
    }
}

TEST_F(UnitPanel, DrawOpAreaAbandonsAPendingTransferBeforeTheToolStarts) {
    select(0);
    // Starts as true so that the test also fails if the button does not call the tool.
    bool transfer_at_start = true;
    // Records the flag at the moment the tool starts, since looking after the click could not show
    // which came first.
    panel->start_aoo = [&] { transfer_at_start = s->transfer_mode; };
    int cleared = 0;
    panel->clear_aoo = [&] { ++cleared; };
    s->transfer_mode = true;
    button("cmdDrawArea")->click();
    button("cmdClearArea")->click();
    EXPECT_FALSE(transfer_at_start);
    EXPECT_EQ(cleared, 1);
    // The caption has two blanks after "Draw", and the comparison is exact.
    EXPECT_EQ(button("cmdDrawArea")->text(), QStringLiteral("Draw  OP area"));
}

}  // namespace
}  // namespace vimra
