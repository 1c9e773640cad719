// Force elements in the add/edit unit dialog: the per-side lists, adding with its refusals,
// removing, and editing a line in the element editor.

#include "add_unit_fixture.h"

#include "platform/ui/option_group.h"
#include "units/frm_force_edit.h"
#include "units/place_unit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace vimra {
namespace {

using testing_units::AddUnitTest;

// Elements are entered as a user would, through the name, quantity and strength fields and the Add
// button, and are read back as the text lines of the list. Those lines are the dialog's store of
// elements: the element editor and Place both parse them again, so a line's text and its numbers
// must survive that reading. The count in forceline has to follow the list through adding,
// removing and resetting. Messages, questions and their answers go through the scripted UI, and
// parse failures land in errors.
class AddUnitElements : public AddUnitTest {
protected:
    QStringList lines() {
        QStringList out;
        for (int i = 0; i < dialog().lstForce()->count(); ++i) out << dialog().lstForce()->item(i)->text();
        return out;
    }
    // The defaults pass the checks of Add, so a test names just the values it is about. All three
    // fields are written on every call, and nothing carries over from the call before. The name
    // need not be in the combo's list.
    void add(const QString& name, const QString& qty = QStringLiteral("1"),
             const QString& str = QStringLiteral("100")) {
        dialog().cboForce()->setEditText(name);
        dialog().txtQuantity()->setText(qty);
        dialog().txtForceelementStr()->setText(str);
        dialog().cmdAddforce_Click();
    }
    QStringList combo_items() {
        QStringList out;
        for (int i = 0; i < dialog().cboForce()->count(); ++i) out << dialog().cboForce()->itemText(i);
        return out;
    }
};

TEST_F(AddUnitElements, CategoriesLoadTheListOfTheSideChosenBefore) {
    // The quoted name holds a comma and must stay one entry, while the bare comma and the line end
    // separate names: three entries in all.
    write_file(QStringLiteral("data/forces/bluefor/inf.txt"),
               "\"Rifle squad, reinforced\",MG team\r\nMortar\r\n");
    write_file(QStringLiteral("data/forces/opfor/inf.txt"), "Motor rifle squad");
    FrmAddunits& d = dialog();
    d.optCategory().select(0);
    EXPECT_EQ(combo_items(), QStringList({QStringLiteral("Rifle squad, reinforced"),
                                          QStringLiteral("MG team"), QStringLiteral("Mortar")}));
    EXPECT_EQ(d.cboForce()->currentText(), QStringLiteral("Select force here"));

    d.optSide().select(1);
    EXPECT_EQ(combo_items().size(), 3) << "a side change does not reload the list";

    d.optCategory().select(1);  // no Support list in the folder
    EXPECT_TRUE(combo_items().isEmpty());
    EXPECT_EQ(d.cboForce()->currentText(), QStringLiteral("Select force here"));
    // A missing list file counts as an empty list, not as an error.
    EXPECT_TRUE(script.messages().isEmpty());

    // Choosing a category is what reads a file. By now the side is Red Force, so the same category
    // gives the other folder's list.
    d.optCategory().select(0);
    EXPECT_EQ(combo_items(), QStringList({QStringLiteral("Motor rifle squad")}));
}

TEST_F(AddUnitElements, AddRefusesBadNumbersWithItsMessages) {
    struct Case {
        const char* qty;
        const char* str;
        const char* message;  // nullptr: the element is added
    };
    // The cases run in order against one list, so the accepted ones pile up and give the three
    // lines checked after the loop.
    const Case cases[] = {
        {"0", "100", "Quantity must be greater than 0."},
        {"-1", "100", "Quantity must be greater than 0."},
        {"abc", "100", "Quantity must be greater than 0."},
        {"1", "0", "Strenght must be between 100 and 1."},
        {"1", "101", "Strenght must be between 100 and 1."},
        {"1", "100", nullptr},
        {"2.5", "1", nullptr},
        // Checked as stored, rounded half to even: 0 is no quantity, 1 and 100 are strengths.
        {"0.4", "100", "Quantity must be greater than 0."},
        {".5", "100", "Quantity must be greater than 0."},
        {"1", "0.6", nullptr},
        {"1", "0.4", "Strenght must be between 100 and 1."},
        {"1", ".5", "Strenght must be between 100 and 1."},
    };
    int added = 0;
    for (const Case& c : cases) {
        // Clears the messages of the case before, so an accepted case can be recognised by having
        // none.
        script.clear_records();
        add(QStringLiteral("Rifle squad"), QString::fromLatin1(c.qty), QString::fromLatin1(c.str));
        if (c.message) {
            EXPECT_EQ(script.messages(), QStringList({QString::fromLatin1(c.message)}))
                << c.qty << " / " << c.str;
        } else {
            EXPECT_TRUE(script.messages().isEmpty()) << c.qty << " / " << c.str;
            ++added;
        }
    }
    // The list keeps the numbers as typed, 2.5 and 0.6, although the check worked on their rounded
    // values.
    EXPECT_EQ(lines(), QStringList({QStringLiteral("Rifle squad - Qty: 1 - Str: 100 %"),
                                    QStringLiteral("Rifle squad - Qty: 2.5 - Str: 1 %"),
                                    QStringLiteral("Rifle squad - Qty: 1 - Str: 0.6 %")}));
    EXPECT_EQ(dialog().forceline, added);

    // The unit stores the rounded values the check passed.
    dialog().txtUnitID()->setText(QStringLiteral("Rounded"));
    dialog().cmdPlaceExit()->click();
    // Rounding takes effect when the unit is stored: strength 0.6 becomes 1, and quantity 2.5
    // becomes 2, the even neighbour.
    EXPECT_EQ(s->units[s->cur_unit].fe_strength[2], 1);
    EXPECT_EQ(s->units[s->cur_unit].fe_qty[1], 2);
    cancel_pending_placement(*s);

    // No name chosen: nothing at all.
    script.clear_records();
    // The combo's prompt counts as no name, just like an empty text, and is passed over without a
    // message.
    add(QStringLiteral("Select force here"));
    add(QStringLiteral(""));
    EXPECT_TRUE(script.messages().isEmpty());
    EXPECT_EQ(lines().size(), 3);
}

TEST_F(AddUnitElements, AnElementWithExperienceMakesTheUnitMixed) {
    FrmAddunits& d = dialog();
    d.optFEXP().select(1);
    add(QStringLiteral("Typed name"), QStringLiteral("2"), QStringLiteral("80"));
    EXPECT_EQ(lines(), QStringList({QStringLiteral("Typed name - Qty: 2 - Str: 80 % - XP: Green")}));
    // The unit's own experience moves to Mixed (option 6) by itself as soon as an element brings
    // one of its own.
    EXPECT_EQ(d.optExp().selected(), 6);
    EXPECT_EQ(d.unit_exp(), QStringLiteral("Mixed"));
}

TEST_F(AddUnitElements, ThirtyElementsAtMost) {
    for (int i = 0; i < 30; ++i) add(QStringLiteral("E%1").arg(i));
    EXPECT_TRUE(script.messages().isEmpty());
    // The 31st element meets the limit: it is refused with a message, and both the list and the
    // count stay at 30.
    add(QStringLiteral("One more"));
    EXPECT_EQ(script.messages(), QStringList({QStringLiteral("No more than 30 force elements possible.")}));
    EXPECT_EQ(lines().size(), 30);
    EXPECT_EQ(dialog().forceline, 30);
}

TEST_F(AddUnitElements, RemoveNeedsASelectionAndRemoveAllAsksUnlessWarningsAreOff) {
    FrmAddunits& d = dialog();
    add(QStringLiteral("A"));
    add(QStringLiteral("B"));
    add(QStringLiteral("C"));
    d.cmdRemoveforce_Click();
    EXPECT_EQ(lines().size(), 3) << "no line selected";
    // The middle line is taken so that the check covers both neighbours keeping their order and
    // the count dropping by one.
    d.lstForce()->setCurrentRow(1);
    d.cmdRemoveforce_Click();
    EXPECT_EQ(lines(), QStringList({QStringLiteral("A - Qty: 1 - Str: 100 %"),
                                    QStringLiteral("C - Qty: 1 - Str: 100 %")}));
    EXPECT_EQ(d.forceline, 2);

    script.answer(MsgAnswer::No);
    d.cmdRemoveall_Click();
    EXPECT_EQ(lines().size(), 2);
    script.answer(MsgAnswer::Yes);
    d.cmdRemoveall_Click();
    EXPECT_TRUE(lines().isEmpty());
    EXPECT_EQ(d.forceline, 0);
    // Two questions in the whole test so far, so neither adding nor removing a single line asked
    // anything.
    ASSERT_EQ(script.records().size(), 2u);
    EXPECT_EQ(script.records()[0].text, QStringLiteral("Remove all force elements?"));
    EXPECT_EQ(script.records()[0].buttons, MsgButtons::YesNo);

    add(QStringLiteral("D"));
    // With warnings off the list is emptied without a question, so no answer is set up for this
    // press.
    s->pref_no_warnings = true;
    script.clear_records();
    d.cmdRemoveall_Click();
    EXPECT_TRUE(lines().isEmpty());
    EXPECT_TRUE(script.records().empty());
}

TEST_F(AddUnitElements, ResetEmptiesTheListSoTheNextElementIsTheOnlyOne) {
    add(QStringLiteral("A"));
    add(QStringLiteral("B"));
    dialog().cmdReset_Click();
    add(QStringLiteral("C"));
    EXPECT_EQ(lines(), QStringList({QStringLiteral("C - Qty: 1 - Str: 100 %")}));
    // The count must be cleared along with the list: had it stayed at 2, this one element would be
    // counted as the third.
    EXPECT_EQ(dialog().forceline, 1);
}

TEST_F(AddUnitElements, DoubleClickEditsTheLineInTheElementEditor) {
    FrmAddunits& d = dialog();
    d.optFEXP().select(1);
    add(QStringLiteral("Tank"), QStringLiteral("2.5"), QStringLiteral("80"));
    d.optFEXP().select(6);
    add(QStringLiteral("Jeep"));
    // Adding the Green tank made the unit Mixed. Setting it back to Regular means that Mixed at
    // the end can only come from saving in the editor.
    d.optExp().select(2);
    // Marked as saved so that the check after the edit shows the editor reporting a change.
    s->units_saved = true;

    d.lstForce()->setCurrentRow(0);
    while_modal<FrmForceEdit>(
        [&] { d.lstForce_DblClick(); },
        [&](FrmForceEdit& e) {
            EXPECT_EQ(e.objectName(), QStringLiteral("frmForceEdit"));
            EXPECT_EQ(e.txtForce()->text(), QStringLiteral("Tank"));
            // The list line still says 2.5. The editor shows the quantity as read into a whole
            // number, and saving writes that form back.
            EXPECT_EQ(e.txtQty()->text(), QStringLiteral("2")) << "rounded half to even";
            EXPECT_EQ(e.txtStr()->text(), QStringLiteral("80"));
            EXPECT_EQ(e.optXP().selected(), 1);
            EXPECT_EQ(e.exp, QStringLiteral("Green"));
            e.txtQty()->setText(QStringLiteral("abc"));
            // Refused for the quantity. The next save has a valid quantity and fails on the
            // strength, which gives the two messages in this order.
            e.cmdSave_Click();
            e.txtQty()->setText(QStringLiteral("0"));  // accepted here, though Add refuses it
            e.txtStr()->setText(QStringLiteral("101"));
            e.cmdSave_Click();
            EXPECT_TRUE(e.isVisible()) << "refused twice, still open";
            e.txtStr()->setText(QStringLiteral("70"));
            e.optXP().select(3);
            e.cmdSave_Click();
        });
    EXPECT_EQ(
        script.messages(),
        QStringList({QStringLiteral("Please enter a number in the quantity field!"),
                     QStringLiteral("Please enter a number between 1 and 100 in the strength field!")}));
    EXPECT_EQ(s->forceedit_source, 2);
    // The edited line is replaced in its own row, so the order of the elements stays the same.
    EXPECT_EQ(lines()[0], QStringLiteral("Tank - Qty: 0 - Str: 70 % - XP: Veteran"));
    EXPECT_EQ(d.unit_exp(), QStringLiteral("Mixed"));
    EXPECT_FALSE(s->units_saved);

    d.lstForce()->setCurrentRow(1);
    while_modal<FrmForceEdit>([&] { d.lstForce_DblClick(); },
                              [&](FrmForceEdit& e) {
                                  EXPECT_EQ(e.optXP().selected(), 6) << "no experience shows None";
                                  e.cmdSave_Click();
                              });
    // Saving with no experience must not add an XP part, so the line comes back exactly as it was.
    EXPECT_EQ(lines()[1], QStringLiteral("Jeep - Qty: 1 - Str: 100 %"));
}

TEST_F(AddUnitElements, ALineThatCannotBeReadIsReportedNotStored) {
    FrmAddunits& d = dialog();
    add(QStringLiteral("Huge"), QStringLiteral("9e9"));  // a number above 0 to Add, but no 16-bit quantity
    ASSERT_EQ(lines().size(), 1);
    d.lstForce()->setCurrentRow(0);
    // The line is read before the editor is shown, so the failure keeps the window from opening
    // and this call can stand outside while_modal.
    d.lstForce_DblClick();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].number, err::kOverflow);

    d.txtUnitID()->setText(QStringLiteral("Unit"));
    d.cmdPlaceExit_Click();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[1].place, QStringLiteral("add units/place_unit"));
    EXPECT_FALSE(s->place_exit);
    // One unreadable element stops the whole unit: the slot keeps no name and no placement is
    // armed.
    EXPECT_TRUE(s->units[0].name.isEmpty());
}

}  // namespace
}  // namespace vimra
