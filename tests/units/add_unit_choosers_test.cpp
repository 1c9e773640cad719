// The small dialogs around the add/edit unit dialog: the parent chooser, the element editor
// working on the information panel's unit, and the tactical-symbol chooser.

#include "add_unit_fixture.h"

#include "platform/ui/option_group.h"
#include "units/frm_force_edit.h"
#include "units/frm_list_units.h"
#include "units/frm_symbol_chooser.h"
#include "units/place_unit.h"
#include "support/special_files.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace vimra {
namespace {

using testing_units::AddUnitTest;
using testing_units::solid;

// Helpers for driving the choosers without mouse or keyboard: they fill the unit slots directly
// and call the click handlers themselves, in the order a user would cause them.
class AddUnitChoosers : public AddUnitTest {
protected:
    // Slot i gets the name Ui and the type Ti, so a list line such as "004 U4 - T4" shows which
    // slot it came from. The count must not exceed kUnitSlots. Only these two fields are set; a
    // test changes others afterwards.
    void units(int count) {
        s->unit_count = static_cast<std::int16_t>(count);
        for (int i = 0; i < count; ++i) {
            s->units[static_cast<std::size_t>(i)].name = QStringLiteral("U%1").arg(i);
            s->units[static_cast<std::size_t>(i)].type_text = QStringLiteral("T%1").arg(i);
        }
    }
    static QStringList lines(const QListWidget* list) {
        QStringList out;
        for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
        return out;
    }
    // Selecting the row, the list's click handler and OK follow each other as in real use. The
    // line must match exactly one row. A failed assertion leaves only this helper, not the calling
    // test, so the caller's own check of the result still runs.
    static void pick(FrmListUnits& chooser, const QString& line) {
        const auto found = chooser.lstUnits()->findItems(line, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << line.toStdString();
        chooser.lstUnits()->setCurrentItem(found[0]);
        chooser.lstUnits_Click();
        chooser.cmdOK_Click();
    }
};

TEST_F(AddUnitChoosers, ParentListShowsUndeletedUnitsNumberedInSlotOrder) {
    units(9);
    // One gap in the middle and one at the end. The numbers are slot numbers, not row numbers, so
    // 004 follows 002 and the list stops at 007.
    deleted = {3, 8};
    // A hidden unit is not a deleted one: U5 has to stay in the list.
    s->units[5].hidden = -1;
    QString parent = QStringLiteral("before");
    FrmListUnits chooser(*s, parent, [this](int i) { return deleted.count(i) > 0; });
    EXPECT_EQ(lines(chooser.lstUnits()),
              QStringList({QStringLiteral("000 U0 - T0"), QStringLiteral("001 U1 - T1"),
                           QStringLiteral("002 U2 - T2"), QStringLiteral("004 U4 - T4"),
                           QStringLiteral("005 U5 - T5"), QStringLiteral("006 U6 - T6"),
                           QStringLiteral("007 U7 - T7")}));
    EXPECT_FALSE(chooser.cmdOK()->isEnabled());
    pick(chooser, QStringLiteral("007 U7 - T7"));
    // The chooser writes through the reference it was given, and it stores the unit's name alone,
    // not the whole line.
    EXPECT_EQ(parent, QStringLiteral("U7"));

    QString kept = QStringLiteral("kept");
    // The chooser holds a reference to kept from the start, so this shows that Cancel leaves the
    // caller's text untouched.
    FrmListUnits cancelled(*s, kept, {});
    cancelled.cmdCancel_Click();
    EXPECT_EQ(kept, QStringLiteral("kept"));
}

TEST_F(AddUnitChoosers, TheLastSlotIsListedAndChosenByItsNumber) {
    units(kUnitSlots);
    s->units[1000].name = QStringLiteral("Last");
    QString parent;
    // With no predicate for deleted units, no slot is left out, so the count equals kUnitSlots.
    FrmListUnits chooser(*s, parent, {});
    EXPECT_EQ(chooser.lstUnits()->count(), kUnitSlots);
    // Numbers are padded to three digits, but this slot needs four. Taking just the first three
    // characters would give 100 and choose U100 instead of Last.
    pick(chooser, QStringLiteral("1000 Last - T1000"));
    EXPECT_EQ(parent, QStringLiteral("Last"));
}

TEST_F(AddUnitChoosers, AnEditedUnitIsNoParentOfItself) {
    units(3);
    // The refusal needs both values: a unit is being edited, and it is the one in slot 1. Choosing
    // that same slot shows the message and keeps the old parent.
    s->editing_unit = true;
    s->cur_unit = 1;
    QString parent = QStringLiteral("old");
    FrmListUnits chooser(*s, parent, {});
    pick(chooser, QStringLiteral("001 U1 - T1"));
    EXPECT_EQ(parent, QStringLiteral("old"));
    ASSERT_EQ(script.records().size(), 1u);
    EXPECT_EQ(script.records()[0].text, QStringLiteral("You cannot set a unit as parent to itself."));
    EXPECT_EQ(script.records()[0].icon, MsgIcon::Exclamation);
}

TEST_F(AddUnitChoosers, SelectParentShowsTheChosenNameAndClearEmptiesIt) {
    units(2);
    // With equal names only the slot number and the type tell the two lines apart, so a choice by
    // name could not be checked here.
    s->units[0].name = QStringLiteral("Same");
    s->units[1].name = QStringLiteral("Same");
    FrmAddunits& d = dialog();
    // The click opens the chooser as a modal window and returns when that closes, so what to do in
    // the chooser is handed over beforehand.
    while_modal<FrmListUnits>([&] { d.cmdParent_Click(); },
                              [&](FrmListUnits& chooser) { pick(chooser, QStringLiteral("001 Same - T1")); });
    EXPECT_EQ(d.parentunit, QStringLiteral("Same"));
    EXPECT_EQ(d.lblParent()->text(), QStringLiteral("Same"));
    d.cmdClear_Click();
    EXPECT_EQ(d.parentunit, QStringLiteral(""));
    EXPECT_EQ(d.lblParent()->text(), QStringLiteral(""));
}

TEST_F(AddUnitChoosers, PanelElementEditStoresIntoTheSelectedUnit) {
    units(2);
    // With this source the editor saves into the unit at cur_unit, and panel_selection names the
    // element: slot 1, element 4.
    s->cur_unit = 1;
    s->forceedit_source = 1;
    FrmForceEdit editor(*s);
    editor.panel_selection = [] { return 4; };
    editor.txtForce()->setText(QStringLiteral("Recce"));
    // A negative quantity is kept as typed, while the strength 2.5 is stored as the whole number
    // 2.
    editor.txtQty()->setText(QStringLiteral("-2"));
    editor.txtStr()->setText(QStringLiteral("2.5"));
    editor.optXP().select(FrmForceEdit::experience_option(QStringLiteral("Crack")));
    EXPECT_EQ(editor.exp, QStringLiteral("Crack"));
    editor.cmdSave_Click();
    const Unit& u = s->units[1];
    EXPECT_EQ(u.fe_name[4], QStringLiteral("Recce"));
    EXPECT_EQ(u.fe_qty[4], -2);
    EXPECT_EQ(u.fe_strength[4], 2);
    EXPECT_EQ(u.fe_exp[4], QStringLiteral("Crack"));
    // Saving an element counts as a change to the units, so they are marked as not saved.
    EXPECT_FALSE(s->units_saved);
    // An unknown text has no option and gives -1, but the empty text does have one, at index 6.
    EXPECT_EQ(FrmForceEdit::experience_option(QStringLiteral("Unknown")), -1);
    EXPECT_EQ(FrmForceEdit::experience_option(QStringLiteral("")), 6);
}

// Adds an Army symbol folder whose list mixes good and bad entries. Only tank and inf may be
// shown: the others have no .gif ending, contain a path, or have nothing before the ending. A
// picture exists for tank alone, so inf serves as the missing file.
class SymbolChooser : public AddUnitChoosers {
protected:
    void SetUp() override {
        // The base class has to go first, because the files below are written into the folder it
        // provides.
        AddUnitChoosers::SetUp();
        write_file(QStringLiteral("data/pictures/tacger/Army/list.txt"),
                   "tank.gif,ab,..\\x.gif,\"inf.gif\",.gif\r\n");
        const QString pic = dir.filePath(QStringLiteral("data/pictures/tacger/Army/tank.gif"));
        // The colour 1, 2, 3 is there to be recognised later in the dialog's preview.
        ASSERT_TRUE(solid({29, 31}, qRgb(1, 2, 3)).save(pic, "PNG"));
    }
};

TEST_F(SymbolChooser, ListsPlainSymbolsAndSaysWhenOneIsMissing) {
    std::int32_t shown_colour = 0;
    FrmGerTac chooser(*s, false);
    chooser.on_symbol_colour = [&](std::int32_t c) { shown_colour = c; };
    chooser.optEchelon().select(2);  // Corps: no list
    // The echelon is taken over even when its folder has no list; only the list of symbols stays
    // empty.
    EXPECT_EQ(chooser.cursize, QStringLiteral("Corps"));
    EXPECT_EQ(chooser.lstSymbols()->count(), 0);
    // Moves away from Corps so that choosing it again below is a real change and reads its list
    // anew.
    chooser.optEchelon().select(1);
    // A FIFO for a list: nothing listed, and no wait for a writer.
    const QString fifo = dir.filePath(QStringLiteral("data/pictures/tacger/Corps/list.txt"));
    // Corps had no folder until now, and a FIFO can only be made in one that exists.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(fifo).path()));
    VIMRA_MAKE_SPECIAL(fifo, test::Special::Fifo);
    test::without_waiting(fifo, [&chooser] { chooser.optEchelon().select(2); });
    EXPECT_EQ(chooser.lstSymbols()->count(), 0);

    chooser.optEchelon().select(1);
    ASSERT_EQ(lines(chooser.lstSymbols()), QStringList({QStringLiteral("tank"), QStringLiteral("inf")}));
    chooser.lstSymbols()->setCurrentRow(1);
    chooser.lstSymbols_Click();
    const QString missing = QDir::toNativeSeparators(
        dir.filePath(QStringLiteral("data/pictures/tacger/Army/inf.gif")));
    // The whole record is compared, so this also shows that neither the absent Corps list nor the
    // FIFO brought up a message.
    EXPECT_EQ(script.messages(), QStringList({QStringLiteral("Can't find the file ") + missing +
                                              QStringLiteral("\nPlease check the filename.")}));
    EXPECT_FALSE(chooser.cmdSelect()->isEnabled());

    chooser.lstSymbols()->setCurrentRow(0);
    chooser.lstSymbols_Click();
    // The symbol is kept with a leading backslash and its ending, unlike the bare name in the
    // list.
    EXPECT_EQ(chooser.cursymbol, QStringLiteral("\\tank.gif"));
    EXPECT_TRUE(chooser.cmdSelect()->isEnabled());
    EXPECT_EQ(shown_colour, rgb(255, 0, 0));

    chooser.cmdCancel_Click();
    // Cancel empties both values, even though a valid symbol had been chosen just before.
    EXPECT_EQ(chooser.cursize, QStringLiteral(""));
    EXPECT_EQ(chooser.cursymbol, QStringLiteral(""));
}

TEST_F(SymbolChooser, AChosenSymbolBecomesTheDialogsTypeLine) {
    FrmAddunits& d = dialog();
    while_modal<FrmGerTac>([&] { d.choose_tactical_symbol(); },
                           [&](FrmGerTac& chooser) {
                               chooser.optEchelon().select(1);
                               chooser.lstSymbols()->setCurrentRow(0);
                               chooser.lstSymbols_Click();
                               chooser.cmdSelect_Click();
                           });
    EXPECT_EQ(d.cursize, QStringLiteral("Army"));
    EXPECT_EQ(d.cursymbol, QStringLiteral("\\tank.gif"));
    // The type line is made of side, symbol and echelon with two spaces between them; the
    // backslash and the ending are gone from the symbol.
    EXPECT_EQ(d.lblUnitType()->text(), QStringLiteral("Blue Force  tank  Army"));
    // A symbol takes the place of the type and echelon cells, so neither group may keep a
    // selection.
    EXPECT_EQ(d.optType().selected(), -1);
    EXPECT_EQ(d.optEchelon().selected(), -1);
    EXPECT_EQ(d.preview_picture().pixel(0, 0), qRgb(1, 2, 3));

    d.txtUnitID()->setText(QStringLiteral("Symbol unit"));
    d.cmdPlaceExit_Click();
    EXPECT_EQ(s->units[0].symbol_file, QStringLiteral("\\tank.gif"));
    EXPECT_EQ(s->units[0].symbol_size, QStringLiteral("Army"));
    EXPECT_EQ(s->units[0].type_text, QStringLiteral("Blue Force  tank  Army"));
    EXPECT_EQ(d.cursymbol, QStringLiteral("")) << "place_unit lets the symbol go";
}

// An echelon changes the marker and the type line's picture form but keeps a chosen tactical
// symbol; only a type cell makes the unit one drawn from the image lists again.
TEST_F(SymbolChooser, AnEchelonKeepsTheSymbolAndOnlyATypeCellDropsIt) {
    FrmAddunits& d = dialog();
    // Needed twice, since placing a unit lets the symbol go. The assertion inside leaves only the
    // lambda if it fails.
    const auto choose_tank = [&] {
        while_modal<FrmGerTac>([&] { d.choose_tactical_symbol(); },
                               [&](FrmGerTac& chooser) {
                                   chooser.optEchelon().select(1);
                                   chooser.lstSymbols()->setCurrentRow(0);
                                   chooser.lstSymbols_Click();
                                   chooser.cmdSelect_Click();
                               });
        ASSERT_EQ(d.cursymbol, QStringLiteral("\\tank.gif"));
    };
    choose_tank();
    d.optEchelon().select(3);
    EXPECT_EQ(d.cursymbol, QStringLiteral("\\tank.gif"));
    // The size still says Army because it names the folder the symbol came from, not the echelon
    // just selected.
    EXPECT_EQ(d.cursize, QStringLiteral("Army"));
    EXPECT_TRUE(d.lblUnitType()->text().startsWith(QStringLiteral("Blue Force ")))
        << d.lblUnitType()->text().toStdString();
    EXPECT_TRUE(d.lblUnitType()->text().endsWith(QStringLiteral(" Division")))
        << d.lblUnitType()->text().toStdString();

    d.txtUnitID()->setText(QStringLiteral("Symbol unit"));
    d.cmdPlaceExit_Click();
    EXPECT_EQ(s->units[0].symbol_file, QStringLiteral("\\tank.gif"));
    EXPECT_EQ(s->units[0].symbol_size, QStringLiteral("Army"));
    // The stored echelon is one above the option's index: option 3, Division, becomes 4.
    EXPECT_EQ(s->units[0].echelon, 4);
    // The placed unit still waits for its click on the map. That is called off before the same
    // dialog is used for another choice.
    cancel_pending_placement(*s);

    choose_tank();
    // Both values must go together, as the file name means nothing without its folder.
    d.optType().select(5);
    EXPECT_EQ(d.cursymbol, QStringLiteral(""));
    EXPECT_EQ(d.cursize, QStringLiteral(""));
}

}  // namespace
}  // namespace vimra
