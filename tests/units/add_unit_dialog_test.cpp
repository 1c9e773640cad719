// The add/edit unit dialog: its first state, the side and type strip, colours, the Place and
// Update buttons with their messages, editing a unit, and the close box.

#include "add_unit_fixture.h"
#include "support/plain_text.h"

#include "model/force_element.h"
#include "platform/core/colour.h"
#include "platform/ui/forms.h"
#include "platform/ui/option_group.h"
#include "units/frm_addunits_open.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

namespace vimra {
namespace {

using testing_units::AddUnitTest;
using testing_units::shared_graphics;

// Drives one add/edit unit dialog per test through its controls and click handlers, then checks
// what it shows and what it writes into State. A Place press stores the record in
// units[unit_count], moves cur_unit there and raises place_cont or place_exit, while unit_count
// stays as it was. An edit runs inside open_edit_unit, which returns when the dialog is closed or
// hidden, so its checks sit in the callback of while_modal; end_edit_unit then leaves edit mode.
// Colour answers and messages pass through script, and run-time errors are collected in errors.
const std::int32_t kBlue = rgb(51, 102, 255);
const std::int32_t kRed = rgb(255, 0, 0);

// The expected picture comes from the same shared graphics the dialog is given, so a comparison
// checks which picture, echelon and colour the dialog chose, not how an icon is drawn.
QImage icon(int type_picture, int echelon, std::int32_t colour) {
    return shared_graphics().compose_list_icon(type_picture, echelon, colour, false);
}

using AddUnitDialog = AddUnitTest;

TEST_F(AddUnitDialog, FirstOpeningShowsBlueForceArmygroupOnTheSideColour) {
    FrmAddunits& d = dialog();
    EXPECT_EQ(d.objectName(), QStringLiteral("frmAddunits"));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Vimra"));
    EXPECT_TRUE(d.bluefor);
    EXPECT_FALSE(d.opfor);
    EXPECT_EQ(d.side_key(), QStringLiteral("bluefor"));
    EXPECT_EQ(d.optSide().selected(), 0);
    EXPECT_EQ(d.optEchelon().selected(), 0);
    EXPECT_EQ(d.optType().selected(), 0);
    // Options count from 0, echelons from 1 and the blue pictures from 13, so option 0 in both
    // groups means echelon 1 and picture 13.
    EXPECT_EQ(d.sel_echelon(), 1);
    EXPECT_EQ(d.sel_picture(), 13);
    EXPECT_EQ(d.current_color(), kBlue);
    EXPECT_EQ(d.preview_picture(), icon(13, 1, kBlue));
    EXPECT_TRUE(d.picUnit()->isVisibleTo(&d));
    EXPECT_TRUE(d.cmdSelectColor()->isEnabled());
    EXPECT_TRUE(d.cmdDefaultColor()->isEnabled());
    // The line joins the side's name, the type name of the selected cell and the echelon tag.
    EXPECT_EQ(d.lblUnitType()->text(), QStringLiteral("Blue Force b1 Armygroup"));
    EXPECT_EQ(d.optExp().selected(), 2);
    EXPECT_EQ(d.unit_exp(), QStringLiteral("Regular"));
    // Option 6 gives an empty element experience, while the unit's own experience starts at
    // Regular.
    EXPECT_EQ(d.optFEXP().selected(), 6);
    EXPECT_EQ(d.element_exp(), QStringLiteral(""));
    // With no category chosen there is nothing to offer in cboForce. Reset ends differently here:
    // it selects category 0.
    EXPECT_EQ(d.optCategory().selected(), -1);
    EXPECT_EQ(d.cboForce()->count(), 0);
    EXPECT_EQ(d.cboForce()->currentText(), QStringLiteral(""));
    EXPECT_EQ(d.lstForce()->count(), 0);
    EXPECT_EQ(d.txtSupply()->text(), QStringLiteral("100"));
    EXPECT_EQ(d.txtQuantity()->text(), QStringLiteral("1"));
    EXPECT_EQ(d.txtForceelementStr()->text(), QStringLiteral("100"));
    EXPECT_TRUE(d.cmdPlaceCont()->isEnabled());
    EXPECT_TRUE(d.cmdPlaceExit()->isEnabled());
    EXPECT_FALSE(d.cmdUpdate()->isEnabled());
    // Three characters still admit 9e9, so the length limit alone does not keep the supply within
    // 16 bits.
    EXPECT_EQ(d.txtUnitID()->maxLength(), 50);
    EXPECT_EQ(d.txtSupply()->maxLength(), 3);
}

TEST_F(AddUnitDialog, TypeStripHoldsTheSidesPicturesAndScrolls) {
    FrmAddunits& d = dialog();
    const ImageList& list = shared_graphics().normal();
    // First, middle and last cell of the strip. Cell 45, for example, shows picture 13 + 45 = 58
    // under the name b46, since names count from 1.
    for (const int k : {0, 45, 90}) {
        EXPECT_EQ(d.type_cell_picture(k), list.overlay(13 + k, 13 + k, kBlue)) << k;
        EXPECT_EQ(d.findChild<QLabel*>(QStringLiteral("lblTypename(%1)").arg(k))->text(),
                  QStringLiteral("b%1").arg(k + 1));
    }
    EXPECT_EQ(d.picUnitType()->width(), 91 * d.cell_width());
    QScrollBar* bar = d.scrlUnitType();
    // The bar counts pixels, not cells: at its maximum the right edge of the strip meets the right
    // edge of the visible part.
    EXPECT_EQ(bar->maximum(), d.picUnitType()->width() - d.picUnitTypeMain()->width());
    EXPECT_EQ(bar->singleStep(), d.cell_width());
    EXPECT_EQ(bar->pageStep(), 4 * d.cell_width());
    bar->setValue(3 * d.cell_width());
    // Scrolling moves the strip itself to the left inside picUnitTypeMain, hence the negative
    // position.
    EXPECT_EQ(d.picUnitType()->x(), -3 * d.cell_width());

    d.optSide().select(1);
    // The red pictures follow the blue ones, from 104 to 194, so cell 90 is 104 + 90. The side
    // switch has to refill both pictures and names in cells that already exist.
    EXPECT_EQ(d.type_cell_picture(90), list.overlay(194, 194, kRed));
    EXPECT_EQ(d.findChild<QLabel*>(QStringLiteral("lblTypename(90)"))->text(), QStringLiteral("r91"));
}

TEST_F(AddUnitDialog, SideSwitchKeepsTheCellAndTakesTheSideColour) {
    FrmAddunits& d = dialog();
    d.optType().select(90);
    // Cell 90 is 13 + 90 = 103 for blue and 104 + 90 = 194 for red. A side switch therefore keeps
    // the cell and shifts the picture by 91, in either direction.
    EXPECT_EQ(d.sel_picture(), 103);
    d.optSide().select(1);
    EXPECT_EQ(d.sel_picture(), 194);
    EXPECT_EQ(d.side_key(), QStringLiteral("opfor"));
    EXPECT_TRUE(d.opfor);
    EXPECT_EQ(d.current_color(), kRed);
    EXPECT_EQ(d.preview_picture(), icon(194, 1, kRed));
    EXPECT_EQ(d.lblUnitType()->text(), QStringLiteral("Red Force r91 Armygroup"));
    d.optEchelon().select(10);  // "None": the marker has no tag
    // The space before the echelon tag stays when the tag is empty.
    EXPECT_EQ(d.lblUnitType()->text(), QStringLiteral("Red Force r91 "));
    d.optSide().select(0);
    EXPECT_EQ(d.sel_picture(), 103);
    EXPECT_EQ(d.current_color(), kBlue);
}

TEST_F(AddUnitDialog, ChosenColourColoursThePreviewAndCancelChangesNothing) {
    FrmAddunits& d = dialog();
    const std::int32_t olive = rgb(120, 120, 0);
    // The answer is set up before the click because the handler asks for the colour while it runs.
    script.colour(olive);
    d.cmdSelectColor_Click();
    EXPECT_EQ(d.current_color(), olive);
    // The chosen colour and the side colour are held apart; that is what lets
    // cmdDefaultColor_Click return to blue below.
    EXPECT_EQ(d.base_color(), kBlue) << "the side colour is not changed";
    EXPECT_EQ(d.preview_picture(), icon(13, 1, olive));

    // Cancelling after olive was chosen tells keeping the current colour apart from falling back
    // to the side colour, which a cancel on a fresh dialog could not show.
    script.colour_cancel();
    d.cmdSelectColor_Click();
    EXPECT_EQ(d.current_color(), olive);

    d.cmdDefaultColor_Click();
    EXPECT_EQ(d.current_color(), kBlue);
    EXPECT_EQ(d.preview_picture(), icon(13, 1, kBlue));
}

TEST_F(AddUnitDialog, PlaceWithoutANameSaysSoAndArmsNothing) {
    FrmAddunits& d = dialog();
    d.cmdPlaceCont_Click();
    d.cmdPlaceExit_Click();
    // One message for each press: both buttons check the name on their own.
    EXPECT_EQ(script.messages(), QStringList({QStringLiteral("Please enter a name for the unit."),
                                              QStringLiteral("Please enter a name for the unit.")}));
    EXPECT_FALSE(s->place_cont);
    EXPECT_FALSE(s->place_exit);
    // Slot 0 is the one a first unit would take, so an empty name there shows that the refusal
    // comes before the record is written.
    EXPECT_TRUE(s->units[0].name.isEmpty());
}

TEST_F(AddUnitDialog, PlaceWritesTheNextSlotAndArmsOnlyItsOwnMode) {
    FrmAddunits& d = dialog();
    // Slots 0 and 1 count as used, so the new record belongs in slot 2. The selection, 1, is what
    // a cancelled placement must give back.
    s->unit_count = 2;
    s->cur_unit = 1;
    d.txtUnitID()->setText(QStringLiteral("Alpha"));
    d.optSide().select(1);
    d.optType().select(4);
    d.optEchelon().select(7);
    d.txtSupply()->setText(QStringLiteral("75"));
    d.cmdPlaceCont_Click();
    EXPECT_TRUE(s->place_cont);
    EXPECT_FALSE(s->place_exit);
    EXPECT_EQ(s->cur_unit, 2);
    const Unit& u = s->units[2];
    EXPECT_EQ(u.name, QStringLiteral("Alpha"));
    EXPECT_EQ(u.side, QStringLiteral("opfor"));
    // Cell 4 on the red side is 104 + 4 = 108, named r5, and echelon option 7 is stored as 8.
    EXPECT_EQ(u.type_picture, 108);
    EXPECT_EQ(u.echelon, 8);
    EXPECT_EQ(u.color, kRed);
    EXPECT_EQ(u.supply, 75);
    EXPECT_EQ(u.type_text, QStringLiteral("Red Force r5 Company"));
    EXPECT_EQ(u.experience, QStringLiteral("Regular"));
    EXPECT_EQ(d.preview_picture(), icon(108, 8, kRed)) << "what the map side places";

    // Opened again before the click: the other button rewrites the slot and takes over.
    d.txtUnitID()->setText(QStringLiteral("Bravo"));
    // unit_count is still 2, so this press writes slot 2 again instead of taking slot 3, and the
    // two mode flags change places.
    d.cmdPlaceExit_Click();
    EXPECT_FALSE(s->place_cont);
    EXPECT_TRUE(s->place_exit);
    EXPECT_EQ(s->cur_unit, 2);
    EXPECT_EQ(s->units[2].name, QStringLiteral("Bravo"));
    cancel_pending_placement(*s);
    // Back to 1 and not 2: the second press must not remember the waiting slot as the earlier
    // selection.
    EXPECT_EQ(s->cur_unit, 1);
    EXPECT_TRUE(errors.empty());
}

TEST_F(AddUnitDialog, FullUnitArrayGoesToTheErrorWindow) {
    FrmAddunits& d = dialog();
    d.txtUnitID()->setText(QStringLiteral("Last"));
    // kMaxUnits is itself a usable index, so this press succeeds; the refusal starts at
    // kUnitSlots.
    s->unit_count = kMaxUnits;
    d.cmdPlaceExit_Click();
    EXPECT_TRUE(s->place_exit);
    EXPECT_EQ(s->cur_unit, kMaxUnits);
    // Lowered by hand, so that the check after the refused press shows that this press raised
    // nothing.
    s->place_exit = false;

    s->unit_count = kUnitSlots;
    // Any value other than the slot asked for will do; it shows that a refused press leaves the
    // selection alone.
    s->cur_unit = 7;
    d.cmdPlaceExit_Click();
    // An assertion that stops the test, because the next lines index into errors.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].place, QStringLiteral("add units/place_unit"));
    EXPECT_EQ(errors[0].number, err::kSubscriptOutOfRange);
    EXPECT_FALSE(s->place_exit);
    EXPECT_EQ(s->cur_unit, 7);

    // A supply beyond 16 bits: reported the same way.
    s->unit_count = 0;
    // This reads as nine thousand million. The slot is free again by now, so the number is the
    // only cause of failure.
    d.txtSupply()->setText(QStringLiteral("9e9"));
    d.cmdPlaceCont_Click();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[1].number, err::kOverflow);
    EXPECT_FALSE(s->place_cont);
}

// A Red Force unit with its own colour, edited while the dialog was last on Blue Force.
Unit edited_unit() {
    Unit u;
    u.side = QStringLiteral("opfor");
    u.name = QStringLiteral("Red 1");
    u.type_text = QStringLiteral("Red Force r47 Battalion");
    // Cell 46 of the red side, 104 + 46, whose name r47 agrees with type_text.
    u.type_picture = 150;
    u.echelon = 7;
    // Neither side's default, so a dialog that fell back to the side colour would be noticed.
    u.color = rgb(10, 200, 30);
    u.supply = 60;
    u.force_count = 2;
    u.fe_name[0] = QStringLiteral("Tank");
    u.fe_qty[0] = 2;
    u.fe_strength[0] = 80;
    u.fe_exp[0] = QStringLiteral("Veteran");
    u.fe_name[1] = QStringLiteral("Jeep");
    u.fe_qty[1] = 1;
    // No experience is set for this element, which makes its list line end after the percent sign.
    u.fe_strength[1] = 100;
    u.experience = QStringLiteral("Veteran");
    // Deliberately not 8, the value every stored record gets, so the change can be seen.
    u.orientation = 1;
    u.parent = QStringLiteral("HQ");
    u.player_name = QStringLiteral("P");
    u.gm_email = QStringLiteral("g@example.invalid");
    // Not set from any dialog choice; it has to survive an update untouched.
    u.aoo_count = 4;
    return u;
}

TEST_F(AddUnitDialog, EditFillsFromTheRecordAndUpdateStoresItBack) {
    FrmAddunits& d = dialog();
    s->unit_count = 3;
    s->cur_unit = 1;
    s->units[1] = edited_unit();
    bool stored = false;
    // open_edit_unit does not return while the dialog is up, so the checks run from a timer inside
    // its event loop. Its result is readable only afterwards, through stored.
    while_modal<FrmAddunits>(
        [&] { stored = open_edit_unit(d); },
        [&](FrmAddunits& shown) {
            EXPECT_TRUE(s->editing_unit);
            EXPECT_FALSE(shown.cmdPlaceCont()->isEnabled());
            EXPECT_TRUE(shown.cmdUpdate()->isEnabled());
            EXPECT_EQ(shown.txtUnitID()->text(), QStringLiteral("Red 1"));
            EXPECT_EQ(shown.txtSupply()->text(), QStringLiteral("60"));
            EXPECT_EQ(shown.optSide().selected(), 1);
            // Picture 150 goes back to cell 150 - 104 = 46, and echelon 7 to option 6.
            EXPECT_EQ(shown.optType().selected(), 46);
            EXPECT_EQ(shown.optEchelon().selected(), 6);
            EXPECT_EQ(shown.optExp().selected(), 3);
            EXPECT_EQ(shown.lblParent()->text(), QStringLiteral("HQ"));
            EXPECT_EQ(shown.forceline, 2);
            ASSERT_EQ(shown.lstForce()->count(), 2);
            // Update reads the elements back out of these lines, so their layout, double spaces
            // included, has to stay readable for the parser.
            EXPECT_EQ(shown.lstForce()->item(0)->text(),
                      QStringLiteral("Tank - Qty:  2 - Str:  80 % XP: Veteran"));
            EXPECT_EQ(shown.lstForce()->item(1)->text(), QStringLiteral("Jeep - Qty:  1 - Str:  100 %"));
            EXPECT_EQ(shown.current_color(), rgb(10, 200, 30)) << "not the side default";
            EXPECT_EQ(shown.preview_picture(), icon(150, 7, rgb(10, 200, 30)));
            EXPECT_EQ(shown.lblUnitType()->text(), QStringLiteral("Red Force r47 Battalion"));
            shown.cmdUpdate_Click();
        });
    EXPECT_TRUE(stored);
    EXPECT_FALSE(s->units_saved);
    // The whole record is compared, so a field lost on the way through the dialog is caught
    // without being named here. Facing is the one difference: an update sets it to 8.
    Unit expected = edited_unit();
    expected.orientation = 8;
    EXPECT_EQ(s->units[1], expected);
    EXPECT_EQ(s->cur_unit, 1);
    EXPECT_TRUE(s->editing_unit) << "the caller redraws first";
    // The stored update left edit mode on; this call ends it and swaps the enabled buttons back.
    end_edit_unit(*s, &d);
    EXPECT_FALSE(s->editing_unit);
    EXPECT_TRUE(d.cmdPlaceCont()->isEnabled());
    EXPECT_FALSE(d.cmdUpdate()->isEnabled());
}

// A unit switched to the other side in the dialog takes the chosen colour with the picture of
// that side: "Select unit color" goes back to the unit's own picture, but to its cell on the
// dialog's side.
TEST_F(AddUnitDialog, SelectColourInEditModeKeepsThePictureOnTheDialogsSide) {
    // Both directions are tried. Pictures 59 and 150 are cell 46 on the blue and red side, 13 + 46
    // and 104 + 46, so the expected picture is always the partner of the starting one.
    const struct {
        const char* side;
        std::int16_t picture;
        int other_side_option;
        const char* stored_side;
        std::int16_t stored_picture;
    } cases[] = {{"bluefor", 59, 1, "opfor", 150}, {"opfor", 150, 0, "bluefor", 59}};
    const std::int32_t olive = rgb(120, 120, 0);
    FrmAddunits& d = dialog();
    s->unit_count = 1;
    s->cur_unit = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.side);
        s->units[0] = edited_unit();
        s->units[0].side = QString::fromLatin1(c.side);
        s->units[0].type_picture = c.picture;
        while_modal<FrmAddunits>([&] { open_edit_unit(d); },
                                 [&](FrmAddunits& shown) {
                                     // The side changes before the colour is chosen. In the other
                                     // order the test would not show whether choosing a colour
                                     // brings back the picture of the unit's old side.
                                     shown.optSide().select(c.other_side_option);
                                     script.colour(olive);
                                     // A real click, unlike a direct call of the handler, also
                                     // needs the button to be enabled and connected.
                                     shown.cmdSelectColor()->click();
                                     EXPECT_EQ(shown.sel_picture(), c.stored_picture);
                                     EXPECT_EQ(shown.preview_picture(), icon(c.stored_picture, 7, olive));
                                     shown.cmdUpdate()->click();
                                 });
        // Ends edit mode, so the next case opens the dialog from the same starting point.
        end_edit_unit(*s, &d);
        EXPECT_EQ(s->units[0].side, QString::fromLatin1(c.stored_side));
        EXPECT_EQ(s->units[0].type_picture, c.stored_picture);
        EXPECT_EQ(s->units[0].color, olive);
    }
}

// Names and type lines are the user's text: tags in them are shown, not obeyed.
TEST_F(AddUnitDialog, ANameWithMarkupShowsItsTags) {
    FrmAddunits& d = dialog();
    s->unit_count = 1;
    s->units[0] = edited_unit();
    s->units[0].parent = QStringLiteral("<b>1 Coy</b>");
    s->units[0].type_text = QStringLiteral("<i>Red</i> Force");
    while_modal<FrmAddunits>([&] { open_edit_unit(d); },
                             [&](FrmAddunits& shown) {
                                 // On opening, both labels take their text straight from the
                                 // record; the type line is not composed anew, so its tags reach
                                 // the label.
                                 for (QLabel* label : {shown.lblParent(), shown.lblUnitType()}) {
                                     SCOPED_TRACE(label->objectName().toStdString());
                                     // A QLabel in its default automatic format turns text that
                                     // looks like markup into rich text, so the way the label
                                     // displays it has to be checked.
                                     EXPECT_TRUE(testing_units::shows_as_plain_text(*label, label->text()));
                                 }
                                 // text() returns the string as it was set, so this checks that
                                 // the tags were not stripped or escaped on the way in.
                                 EXPECT_EQ(shown.lblParent()->text(), QStringLiteral("<b>1 Coy</b>"));
                                 shown.cmdCancel()->click();
                             });
    end_edit_unit(*s, &d);
}

TEST_F(AddUnitDialog, EditKeepsAnExperienceNoOptionNames) {
    FrmAddunits& d = dialog();
    s->unit_count = 1;
    s->units[0] = edited_unit();
    s->units[0].experience = QStringLiteral("");
    // The element names stay filled in; the list must go by the count and show none of them.
    s->units[0].force_count = 0;
    while_modal<FrmAddunits>([&] { open_edit_unit(d); },
                             [&](FrmAddunits& shown) {
                                 // Nothing is selected, so Update has to keep the stored text.
                                 // Falling back to the opening choice would turn this unit into a
                                 // Regular one.
                                 EXPECT_EQ(shown.optExp().selected(), -1);
                                 EXPECT_EQ(shown.lstForce()->count(), 0);
                                 shown.cmdUpdate_Click();
                             });
    EXPECT_EQ(s->units[0].experience, QStringLiteral(""));
    EXPECT_EQ(s->units[0].force_count, 0);
}

TEST_F(AddUnitDialog, EditOfAnUnplacedSlotOpensNothing) {
    FrmAddunits& d = dialog();
    s->unit_count = 2;
    // With two units the placed slots are 0 and 1; index 2 is the slot a waiting placement would
    // occupy.
    s->cur_unit = 2;
    // Called without while_modal, which would fail because no window appears.
    EXPECT_FALSE(open_edit_unit(d));
    EXPECT_FALSE(s->editing_unit);
}

TEST_F(AddUnitDialog, EscPressesUpdateInEditModeAndCancelsANewUnit) {
    FrmAddunits& d = dialog();
    s->unit_count = 1;
    s->units[0] = edited_unit();
    // Shown directly and not through open_edit_unit, so the dialog is in new-unit mode and Esc
    // must act as Cancel.
    while_modal<FrmAddunits>([&] { show_modal(d); },
                             [&](FrmAddunits& shown) {
                                 QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                                 QApplication::sendEvent(&shown, &key);
                                 // Checked inside the callback, because while_modal hides a window
                                 // that is still visible and would cover up a key that did
                                 // nothing.
                                 EXPECT_FALSE(shown.isVisible()) << "Cancel hid the dialog";
                             });
    EXPECT_TRUE(s->addunits_canceled);
    EXPECT_TRUE(s->units_saved) << "a new unit stores nothing";

    // The same key in edit mode stores the change, and open_edit_unit reports it by returning
    // true.
    while_modal<FrmAddunits>([&] { EXPECT_TRUE(open_edit_unit(d)); },
                             [&](FrmAddunits& shown) {
                                 shown.txtUnitID()->setText(QStringLiteral("Renamed"));
                                 QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                                 QApplication::sendEvent(&shown, &key);
                                 EXPECT_FALSE(shown.isVisible()) << "Update hid the dialog";
                             });
    EXPECT_EQ(s->units[0].name, QStringLiteral("Renamed"));
}

TEST_F(AddUnitDialog, CancelAndTheCloseBoxStoreNothing) {
    FrmAddunits& d = dialog();
    s->unit_count = 1;
    s->units[0] = edited_unit();
    const Unit before = s->units[0];
    while_modal<FrmAddunits>([&] { EXPECT_FALSE(open_edit_unit(d)); },
                             [&](FrmAddunits& shown) {
                                 shown.txtUnitID()->setText(QStringLiteral("Changed"));
                                 shown.cmdCancel_Click();
                             });
    EXPECT_TRUE(s->addunits_canceled);
    // Cancel brings the Place buttons back by itself, before end_edit_unit is called.
    EXPECT_TRUE(d.cmdPlaceCont()->isEnabled());
    EXPECT_EQ(s->units[0], before);

    end_edit_unit(*s, &d);
    // The close box destroys the dialog, so d must not be used after this; the last check reads
    // only the state.
    while_modal<FrmAddunits>([&] { EXPECT_FALSE(open_edit_unit(d)); },
                             [&](FrmAddunits& shown) { shown.close(); });
    EXPECT_EQ(s->units[0], before);
}

TEST_F(AddUnitDialog, CloseBoxGivesUpAWaitingPlacement) {
    FrmAddunits& d = dialog();
    s->unit_count = 3;
    s->cur_unit = 0;
    d.txtUnitID()->setText(QStringLiteral("Waiting"));
    d.cmdPlaceExit_Click();
    // The placement has to be waiting in slot 3 first, or the closing check would prove nothing.
    ASSERT_EQ(s->cur_unit, 3);
    d.close();
    EXPECT_FALSE(s->place_exit);
    // Closing gives the selection back just as cancel_pending_placement does.
    EXPECT_EQ(s->cur_unit, 0);
}

TEST_F(AddUnitDialog, ResetEndsAsTheFirstOpeningWithTheFormsTextsCleared) {
    // One name in a blue force list, so that filling cboForce during the reset can be seen.
    write_file(QStringLiteral("data/forces/bluefor/inf.txt"), "Rifle squad");
    FrmAddunits& d = dialog();
    // Side, type and echelon are moved off their defaults, so the checks below cannot pass on a
    // reset that does nothing.
    d.optSide().select(1);
    d.optType().select(20);
    d.optEchelon().select(4);
    d.txtUnitID()->setText(QStringLiteral("Name"));
    d.txtGMEmail()->setText(QStringLiteral("x"));
    d.txtSupply()->setText(QStringLiteral("50"));
    d.cmdReset_Click();
    EXPECT_EQ(d.optSide().selected(), 0);
    EXPECT_EQ(d.sel_picture(), 13);
    EXPECT_EQ(d.sel_echelon(), 1);
    EXPECT_EQ(d.current_color(), kBlue);
    EXPECT_EQ(d.preview_picture(), icon(13, 1, kBlue));
    EXPECT_EQ(d.lblUnitType()->text(), QStringLiteral("Blue Force b1 Armygroup"));
    EXPECT_EQ(d.txtUnitID()->text(), QStringLiteral(""));
    EXPECT_EQ(d.txtGMEmail()->text(), QStringLiteral(""));
    EXPECT_EQ(d.txtSupply()->text(), QStringLiteral("50")) << "supply is left as it is";
    // Unlike on the first opening, category 0 is selected, and the one name in inf.txt becomes the
    // single entry.
    EXPECT_EQ(d.optCategory().selected(), 0);
    EXPECT_EQ(d.cboForce()->count(), 1);
}

}  // namespace
}  // namespace vimra
