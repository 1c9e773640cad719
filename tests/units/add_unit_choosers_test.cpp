// The small dialogs around the add/edit unit dialog: the parent chooser, the element editor
// working on the information panel's unit, and the tactical-symbol chooser.

#include "add_unit_fixture.h"

#include "platform/ui/option_group.h"
#include "units/frm_force_edit.h"
#include "units/frm_list_units.h"
#include "units/frm_symbol_chooser.h"
#include "units/place_unit.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace vimra {
namespace {

using testing_units::AddUnitTest;
using testing_units::solid;

class AddUnitChoosers : public AddUnitTest {
protected:
    void units(int count) {
        s->unit_count = static_cast<std::int16_t>(count);
        for (int i = 0; i < count; ++i) {
            s->units[static_cast<std::size_t>(i)].name = QString("U%1").arg(i);
            s->units[static_cast<std::size_t>(i)].type_text = QString("T%1").arg(i);
        }
    }
    static QStringList lines(const QListWidget* list) {
        QStringList out;
        for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
        return out;
    }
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
    deleted = {3, 8};
    s->units[5].hidden = -1;
    QString parent = "before";
    FrmListUnits chooser(*s, parent, [this](int i) { return deleted.count(i) > 0; });
    EXPECT_EQ(lines(chooser.lstUnits()),
              QStringList({"000 U0 - T0", "001 U1 - T1", "002 U2 - T2", "004 U4 - T4", "005 U5 - T5",
                           "006 U6 - T6", "007 U7 - T7"}));
    EXPECT_FALSE(chooser.cmdOK()->isEnabled());
    pick(chooser, "007 U7 - T7");
    EXPECT_EQ(parent, "U7");

    QString kept = "kept";
    FrmListUnits cancelled(*s, kept, {});
    cancelled.cmdCancel_Click();
    EXPECT_EQ(kept, "kept");
}

TEST_F(AddUnitChoosers, TheLastSlotIsListedAndChosenByItsNumber) {
    units(kUnitSlots);
    s->units[1000].name = "Last";
    QString parent;
    FrmListUnits chooser(*s, parent, {});
    EXPECT_EQ(chooser.lstUnits()->count(), kUnitSlots);
    pick(chooser, "1000 Last - T1000");
    EXPECT_EQ(parent, "Last");
}

TEST_F(AddUnitChoosers, AnEditedUnitIsNoParentOfItself) {
    units(3);
    s->editing_unit = true;
    s->cur_unit = 1;
    QString parent = "old";
    FrmListUnits chooser(*s, parent, {});
    pick(chooser, "001 U1 - T1");
    EXPECT_EQ(parent, "old");
    ASSERT_EQ(script.records().size(), 1u);
    EXPECT_EQ(script.records()[0].text, "You cannot set a unit as parent to itself.");
    EXPECT_EQ(script.records()[0].icon, MsgIcon::Exclamation);
}

TEST_F(AddUnitChoosers, SelectParentShowsTheChosenNameAndClearEmptiesIt) {
    units(2);
    s->units[0].name = "Same";
    s->units[1].name = "Same";
    FrmAddunits& d = dialog();
    while_modal<FrmListUnits>([&] { d.cmdParent_Click(); },
                              [&](FrmListUnits& chooser) { pick(chooser, "001 Same - T1"); });
    EXPECT_EQ(d.parentunit, "Same");
    EXPECT_EQ(d.lblParent()->text(), "Same");
    d.cmdClear_Click();
    EXPECT_EQ(d.parentunit, "");
    EXPECT_EQ(d.lblParent()->text(), "");
}

TEST_F(AddUnitChoosers, PanelElementEditStoresIntoTheSelectedUnit) {
    units(2);
    s->cur_unit = 1;
    s->forceedit_source = 1;
    FrmForceEdit editor(*s);
    editor.panel_selection = [] { return 4; };
    editor.txtForce()->setText("Recce");
    editor.txtQty()->setText("-2");
    editor.txtStr()->setText("2.5");
    editor.optXP().select(FrmForceEdit::experience_option("Crack"));
    EXPECT_EQ(editor.exp, "Crack");
    editor.cmdSave_Click();
    const Unit& u = s->units[1];
    EXPECT_EQ(u.fe_name[4], "Recce");
    EXPECT_EQ(u.fe_qty[4], -2);
    EXPECT_EQ(u.fe_strength[4], 2);
    EXPECT_EQ(u.fe_exp[4], "Crack");
    EXPECT_FALSE(s->units_saved);
    EXPECT_EQ(FrmForceEdit::experience_option("Unknown"), -1);
    EXPECT_EQ(FrmForceEdit::experience_option(""), 6);
}

class SymbolChooser : public AddUnitChoosers {
protected:
    void SetUp() override {
        AddUnitChoosers::SetUp();
        write_file("data/pictures/tacger/Army/list.txt", "tank.gif,ab,..\\x.gif,\"inf.gif\",.gif\r\n");
        const QString pic = dir.filePath("data/pictures/tacger/Army/tank.gif");
        ASSERT_TRUE(solid({29, 31}, qRgb(1, 2, 3)).save(pic, "PNG"));
    }
};

TEST_F(SymbolChooser, ListsPlainSymbolsAndSaysWhenOneIsMissing) {
    std::int32_t shown_colour = 0;
    FrmGerTac chooser(*s, false);
    chooser.on_symbol_colour = [&](std::int32_t c) { shown_colour = c; };
    chooser.optEchelon().select(2);  // Corps: no list
    EXPECT_EQ(chooser.cursize, "Corps");
    EXPECT_EQ(chooser.lstSymbols()->count(), 0);

    chooser.optEchelon().select(1);
    ASSERT_EQ(lines(chooser.lstSymbols()), QStringList({"tank", "inf"}));
    chooser.lstSymbols()->setCurrentRow(1);
    chooser.lstSymbols_Click();
    const QString missing = QDir::toNativeSeparators(dir.filePath("data/pictures/tacger/Army/inf.gif"));
    EXPECT_EQ(script.messages(),
              QStringList({"Can't find the file " + missing + "\nPlease check the filename."}));
    EXPECT_FALSE(chooser.cmdSelect()->isEnabled());

    chooser.lstSymbols()->setCurrentRow(0);
    chooser.lstSymbols_Click();
    EXPECT_EQ(chooser.cursymbol, "\\tank.gif");
    EXPECT_TRUE(chooser.cmdSelect()->isEnabled());
    EXPECT_EQ(shown_colour, rgb(255, 0, 0));

    chooser.cmdCancel_Click();
    EXPECT_EQ(chooser.cursize, "");
    EXPECT_EQ(chooser.cursymbol, "");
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
    EXPECT_EQ(d.cursize, "Army");
    EXPECT_EQ(d.cursymbol, "\\tank.gif");
    EXPECT_EQ(d.lblUnitType()->text(), "Blue Force  tank  Army");
    EXPECT_EQ(d.optType().selected(), -1);
    EXPECT_EQ(d.optEchelon().selected(), -1);
    EXPECT_EQ(d.preview_picture().pixel(0, 0), qRgb(1, 2, 3));

    d.txtUnitID()->setText("Symbol unit");
    d.cmdPlaceExit_Click();
    EXPECT_EQ(s->units[0].symbol_file, "\\tank.gif");
    EXPECT_EQ(s->units[0].symbol_size, "Army");
    EXPECT_EQ(s->units[0].type_text, "Blue Force  tank  Army");
    EXPECT_EQ(d.cursymbol, "") << "place_unit lets the symbol go";
}

// An echelon changes the marker and the type line's picture form but keeps a chosen tactical
// symbol; only a type cell makes the unit one drawn from the image lists again.
TEST_F(SymbolChooser, AnEchelonKeepsTheSymbolAndOnlyATypeCellDropsIt) {
    FrmAddunits& d = dialog();
    const auto choose_tank = [&] {
        while_modal<FrmGerTac>([&] { d.choose_tactical_symbol(); },
                               [&](FrmGerTac& chooser) {
                                   chooser.optEchelon().select(1);
                                   chooser.lstSymbols()->setCurrentRow(0);
                                   chooser.lstSymbols_Click();
                                   chooser.cmdSelect_Click();
                               });
        ASSERT_EQ(d.cursymbol, "\\tank.gif");
    };
    choose_tank();
    d.optEchelon().select(3);
    EXPECT_EQ(d.cursymbol, "\\tank.gif");
    EXPECT_EQ(d.cursize, "Army");
    EXPECT_TRUE(d.lblUnitType()->text().startsWith("Blue Force ")) << d.lblUnitType()->text().toStdString();
    EXPECT_TRUE(d.lblUnitType()->text().endsWith(" Division")) << d.lblUnitType()->text().toStdString();

    d.txtUnitID()->setText("Symbol unit");
    d.cmdPlaceExit_Click();
    EXPECT_EQ(s->units[0].symbol_file, "\\tank.gif");
    EXPECT_EQ(s->units[0].symbol_size, "Army");
    EXPECT_EQ(s->units[0].echelon, 4);
    cancel_pending_placement(*s);

    choose_tank();
    d.optType().select(5);
    EXPECT_EQ(d.cursymbol, "");
    EXPECT_EQ(d.cursize, "");
}

}  // namespace
}  // namespace vimra
