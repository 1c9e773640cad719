// The record place_unit writes, its refusals, the pending placement, and the logic the dialogs
// read their lists and check their texts with.

#include "model/state.h"
#include "platform/core/run_time_error.h"
#include "units/force_lists.h"
#include "units/frm_force_edit_rules.h"
#include "units/place_unit.h"
#include "support/special_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace vimra {
namespace {

// Checks the logic beneath the dialogs without opening one. Choices in a UnitChoices go through
// place_unit_record, which builds the record aside and then stores it in State. A new unit starts
// from a blank record and takes units[unit_count]; in edit mode the unit at cur_unit is the base,
// so fields outside the dialog survive. A refusal is thrown as a RunTimeError and leaves slots and
// selection as they were, and cancel_pending_placement takes a waiting placement back. The last
// tests cover reading force list files and checking element quantity and strength texts.
UnitChoices full_choices() {
    UnitChoices c;
    c.side_key = QStringLiteral("opfor");
    c.name = QStringLiteral("2nd Tank Bn");
    c.experience = QStringLiteral("Mixed");
    c.forceline = 2;
    c.color = 0x123456;
    c.supply_text = QStringLiteral("85");
    c.type_text = QStringLiteral("Red Force r7 Battalion");
    c.player_name = QStringLiteral("Player");
    c.player_email = QStringLiteral("p@example.invalid");
    c.gm_name = QStringLiteral("GM");
    c.gm_email = QStringLiteral("gm@example.invalid");
    c.parent = QStringLiteral("1st Div");
    c.symbol_size = QStringLiteral("Army");
    c.symbol_file = QStringLiteral("\\tank.gif");
    c.type_picture = 110;
    c.echelon = 7;
    // The two layouts an element line can have: one with single spaces and a dash before XP, and
    // the loaded one with double spaces and no dash. The parser has to accept both.
    c.element_lines = {QStringLiteral("Rifle squad - Qty: 3 - Str: 90 % - XP: Green"),
                       QStringLiteral("MG team - Qty:  2 - Str:  80 % XP: Veteran")};
    return c;
}

// A slot that a unit used before: every field that a new unit must not inherit is set.
Unit used_slot() {
    Unit u;
    u.side = QStringLiteral("bluefor");
    u.top = 10;
    u.left = 20;
    u.aoo_count = 5;
    // Counts and points are both set, so a reset that only zeroed the count would still differ
    // from a blank record.
    u.aoo_points[1] = {1, 2};
    u.wpt_count = 3;
    u.wpt_points[2] = {3, 4};
    u.wpt_datetime[2] = TaggedValue::of_text(QStringLiteral("Jan 01 2000 10:00"));
    u.wpt_speed[2] = TaggedValue::of_single(12.5f);
    u.orders_start = TaggedValue::of_text(QStringLiteral("Jan 01 2000 10:00"));
    // A whole number here, where a blank record holds an empty text, so the type of the value has
    // to be reset along with its content.
    u.orders_end = TaggedValue::of_int(7);
    u.free_text = QStringLiteral("old orders");
    u.orders_speed = QStringLiteral("Normal");
    u.orders_combatmode = QStringLiteral("Assault");
    u.fow = 2;
    u.hidden = -1;
    u.orders_endcoord = QStringLiteral("31.00 - 70.00");
    u.reserved_text[1] = QStringLiteral("kept");
    u.reserved_text_count = 1;
    u.orders_color = TaggedValue::of_int(0xFF);
    // Slot 5 lies beyond the two elements of full_choices, so writing the new elements would not
    // cover it.
    u.fe_name[5] = QStringLiteral("stale element");
    u.fe_qty[5] = 9;
    u.orientation = 1;
    return u;
}

// Needs no window or scripted answers, since place_unit_record works on State alone.
class PlaceUnitRecord : public ::testing::Test {
protected:
    std::unique_ptr<State> s = std::make_unique<State>();
};

TEST_F(PlaceUnitRecord, NewUnitTakesTheNextSlotWithEveryChoice) {
    s->unit_count = 4;
    s->cur_unit = 1;
    // The target slot is not blank, so a field that is never written shows its old value.
    s->units[4] = used_slot();
    place_unit_record(*s, full_choices());

    EXPECT_EQ(s->cur_unit, 4);
    EXPECT_EQ(s->unit_count, 4) << "counted only by the placing click";
    const Unit& u = s->units[4];
    // Each check carries a name, so a failure says which field is wrong, and the loop goes on to
    // report the others too.
    struct Field {
        const char* name;
        std::function<bool(const Unit&)> holds;
    };
    const Field fields[] = {
        {"side", [](const Unit& u) { return u.side == QStringLiteral("opfor"); }},
        {"name", [](const Unit& u) { return u.name == QStringLiteral("2nd Tank Bn"); }},
        {"experience", [](const Unit& u) { return u.experience == QStringLiteral("Mixed"); }},
        {"force_count", [](const Unit& u) { return u.force_count == 2; }},
        {"color", [](const Unit& u) { return u.color == 0x123456; }},
        {"supply", [](const Unit& u) { return u.supply == 85; }},
        {"type_text", [](const Unit& u) { return u.type_text == QStringLiteral("Red Force r7 Battalion"); }},
        {"orientation", [](const Unit& u) { return u.orientation == 8; }},
        {"player_name", [](const Unit& u) { return u.player_name == QStringLiteral("Player"); }},
        {"player_email", [](const Unit& u) { return u.player_email == QStringLiteral("p@example.invalid"); }},
        {"gm_name", [](const Unit& u) { return u.gm_name == QStringLiteral("GM"); }},
        {"gm_email", [](const Unit& u) { return u.gm_email == QStringLiteral("gm@example.invalid"); }},
        {"parent", [](const Unit& u) { return u.parent == QStringLiteral("1st Div"); }},
        {"symbol_size", [](const Unit& u) { return u.symbol_size == QStringLiteral("Army"); }},
        {"symbol_file", [](const Unit& u) { return u.symbol_file == QStringLiteral("\\tank.gif"); }},
        {"type_picture", [](const Unit& u) { return u.type_picture == 110; }},
        {"echelon", [](const Unit& u) { return u.echelon == 7; }},
        {"element 0",
         [](const Unit& u) {
             return u.fe_name[0] == QStringLiteral("Rifle squad") && u.fe_qty[0] == 3 &&
                    u.fe_strength[0] == 90 && u.fe_exp[0] == QStringLiteral("Green");
         }},
        {"element 1 (loaded line)",
         [](const Unit& u) {
             return u.fe_name[1] == QStringLiteral("MG team") && u.fe_qty[1] == 2 && u.fe_strength[1] == 80 &&
                    u.fe_exp[1] == QStringLiteral("Veteran");
         }},
    };
    for (const Field& f : fields) EXPECT_TRUE(f.holds(u)) << f.name;
}

TEST_F(PlaceUnitRecord, ReusedSlotKeepsNothingOfItsFormerUnit) {
    s->units[0] = used_slot();
    place_unit_record(*s, full_choices());

    Unit expected = new_unit_record();
    expected = build_unit_record(expected, full_choices());
    // The expected record never touched the used slot, so comparing whole records also finds
    // leftovers in fields not listed below.
    EXPECT_EQ(s->units[0], expected);
    const Unit& u = s->units[0];
    EXPECT_EQ(u.aoo_count, 0);
    EXPECT_EQ(u.wpt_count, 0);
    EXPECT_TRUE(u.free_text.isEmpty());
    EXPECT_EQ(u.hidden, 0);
    EXPECT_EQ(u.fow, 0);
    EXPECT_EQ(u.reserved_text_count, 0);
    EXPECT_TRUE(u.fe_name[5].isEmpty());
    // Blank order times are empty texts, whereas a blank waypoint time is an empty value; the two
    // do not compare the same way.
    EXPECT_EQ(u.orders_start, TaggedValue::of_text(QStringLiteral("")));
    EXPECT_EQ(u.orders_end, TaggedValue::of_text(QStringLiteral("")));
    EXPECT_EQ(u.orders_color, TaggedValue::of_int(0));
    EXPECT_TRUE(u.wpt_datetime[2].is_empty());
}

TEST_F(PlaceUnitRecord, SupplyIsTheRoundedValueOfTheText) {
    // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The text is read from the
    // front as far as it makes a number, so 7x gives 7 and abc gives 0, and a negative supply is
    // kept.
    const std::pair<const char*, int> cases[] = {{"100", 100}, {"", 0},    {"2.5", 2}, {"3.5", 4},
                                                 {"abc", 0},   {" 7x", 7}, {"-5", -5}};
    for (const auto& [text, supply] : cases) {
        UnitChoices c = full_choices();
        c.supply_text = QString::fromLatin1(text);
        EXPECT_EQ(build_unit_record(new_unit_record(), c).supply, supply) << text;
    }
}

TEST_F(PlaceUnitRecord, ElementLinesGoToTheirOwnSlots) {
    Unit base = new_unit_record();
    // Filled in advance to show which slots the lines write and which they pass over.
    base.fe_name[1] = QStringLiteral("kept");
    base.fe_qty[1] = 4;
    base.fe_name[9] = QStringLiteral("beyond the count");
    UnitChoices c = full_choices();
    c.forceline = 3;
    c.element_lines = {QStringLiteral("A - Qty: 1 - Str: 100 %"), QStringLiteral(""),
                       QStringLiteral("A - Qty: 2.5 - Str: 50 %")};
    const Unit u = build_unit_record(base, c);
    // The count follows forceline, not the number of readable lines: the empty second line is
    // still counted.
    EXPECT_EQ(u.force_count, 3);
    EXPECT_EQ(u.fe_name[0], QStringLiteral("A"));
    EXPECT_EQ(u.fe_exp[0], QStringLiteral("")) << "no experience suffix";
    EXPECT_EQ(u.fe_name[1], QStringLiteral("kept")) << "an empty line leaves its slot alone";
    EXPECT_EQ(u.fe_qty[1], 4);
    EXPECT_EQ(u.fe_name[2], QStringLiteral("A")) << "the same name twice is two elements";
    // The quantity 2.5 is rounded half to even, like the supply.
    EXPECT_EQ(u.fe_qty[2], 2);
    EXPECT_EQ(u.fe_name[9], QStringLiteral("beyond the count"));

    // The three lines are still in element_lines, but a count of 0 means none of them is read, so
    // slot 0 keeps its blank name.
    c.forceline = 0;
    const Unit none = build_unit_record(base, c);
    EXPECT_EQ(none.force_count, 0);
    EXPECT_TRUE(none.fe_name[0].isEmpty());
    EXPECT_EQ(none.fe_name[1], QStringLiteral("kept"));
}

TEST_F(PlaceUnitRecord, AllSlotsInUseIsRefusedAndTheLastSlotIsNot) {
    s->unit_count = kMaxUnits;
    s->cur_unit = 3;
    place_unit_record(*s, full_choices());
    // kMaxUnits is the index of the last slot, so a unit still fits there; one step further is
    // refused.
    EXPECT_EQ(s->cur_unit, kMaxUnits);
    EXPECT_EQ(s->units[kMaxUnits].name, QStringLiteral("2nd Tank Bn"));

    s->unit_count = kUnitSlots;
    s->cur_unit = 3;
    try {
        place_unit_record(*s, full_choices());
        // FAIL returns from the test and does not throw, so the catch below cannot swallow it.
        FAIL() << "no refusal";
    } catch (const RunTimeError& e) {
        EXPECT_EQ(e.number(), err::kSubscriptOutOfRange);
    }
    // The refusal comes before the selection moves.
    EXPECT_EQ(s->cur_unit, 3);
    EXPECT_EQ(s->unit_count, kUnitSlots);
}

// A field that fails must leave the slot whole, in edit mode as for a new unit: the record is
// built aside and stored in one step.
TEST_F(PlaceUnitRecord, AFailingFieldChangesNothing) {
    struct Case {
        const char* what;
        std::function<void(UnitChoices&)> spoil;
        int error;
    };
    // The two bad lines are put second, so the first element has already been read when the error
    // comes; storing field by field would leave it behind in the slot. A forceline of 32 asks for
    // more elements than a unit has slots.
    const Case cases[] = {
        {"supply beyond 16 bits", [](UnitChoices& c) { c.supply_text = QStringLiteral("9e9"); },
         err::kOverflow},
        {"element quantity beyond 16 bits",
         [](UnitChoices& c) { c.element_lines[1] = QStringLiteral("X - Qty: 9e9 - Str: 100 %"); },
         err::kOverflow},
        {"unreadable element line",
         [](UnitChoices& c) { c.element_lines[1] = QStringLiteral("no quantity here"); },
         err::kIllegalFunctionCall},
        {"more lines than slots", [](UnitChoices& c) { c.forceline = 32; }, err::kSubscriptOutOfRange},
    };
    for (const bool editing : {true, false}) {
        for (const Case& k : cases) {
            // A new state for each case, so that one case cannot hide or cause a failure in the
            // next.
            s = std::make_unique<State>();
            s->unit_count = 3;
            s->cur_unit = 1;
            s->editing_unit = editing;
            // Slot 1 is the target in edit mode and slot 3 for a new unit. Both are filled and
            // both are compared, so a write to the wrong one is noticed as well.
            s->units[1] = used_slot();
            s->units[3] = used_slot();
            const auto before = std::make_unique<State>(*s);
            UnitChoices c = full_choices();
            k.spoil(c);
            try {
                place_unit_record(*s, c);
                // Records the failure and carries on, so the remaining cases still run.
                ADD_FAILURE() << k.what << " was stored";
            } catch (const RunTimeError& e) {
                EXPECT_EQ(e.number(), k.error) << k.what;
            }
            EXPECT_EQ(s->units[1], before->units[1]) << k.what << (editing ? " (edit)" : " (new)");
            EXPECT_EQ(s->units[3], before->units[3]) << k.what << (editing ? " (edit)" : " (new)");
            // In new-unit mode a selection moved too early would read 3 here.
            EXPECT_EQ(s->cur_unit, 1) << k.what;
        }
    }
}

TEST_F(PlaceUnitRecord, EditRewritesTheDialogFieldsAndKeepsTheRest) {
    s->unit_count = 3;
    s->cur_unit = 1;
    s->editing_unit = true;
    s->units[1] = used_slot();
    UnitChoices c = full_choices();
    // One element is taken although the choices hold two lines.
    c.forceline = 1;
    place_unit_record(*s, c);
    const Unit& u = s->units[1];
    EXPECT_EQ(s->cur_unit, 1);
    EXPECT_EQ(u.name, QStringLiteral("2nd Tank Bn"));
    // The facing is set on every store, so it is not among the fields an edit keeps.
    EXPECT_EQ(u.orientation, 8) << "an edited unit loses its facing";
    // From here on the values come from the used slot: the edit starts from the stored unit, where
    // a new unit starts from a blank record.
    EXPECT_EQ(u.aoo_count, 5);
    EXPECT_EQ(u.wpt_count, 3);
    EXPECT_EQ(u.free_text, QStringLiteral("old orders"));
    EXPECT_EQ(u.hidden, -1);
    EXPECT_EQ(u.top, 10);
    EXPECT_EQ(u.fe_name[5], QStringLiteral("stale element")) << "slots from the count up are left";
}

TEST_F(PlaceUnitRecord, CancellingAWaitingPlacementGivesTheSelectionBack) {
    s->unit_count = 5;
    s->cur_unit = 2;
    // Moves the selection from 2 to 5 and remembers the 2. Storing the record raises no flag, so
    // the test does what the dialog's buttons do.
    place_unit_record(*s, full_choices());
    s->place_exit = true;
    // The dialog opened again and Place pressed once more: the same slot, the same way back.
    place_unit_record(*s, full_choices());
    s->place_cont = true;
    s->place_exit = false;
    ASSERT_EQ(s->cur_unit, 5);
    EXPECT_TRUE(placement_pending(*s));

    cancel_pending_placement(*s);
    // 2 and not 5: the second press found the placement already waiting and left the remembered
    // selection alone.
    EXPECT_EQ(s->cur_unit, 2);
    EXPECT_FALSE(s->place_cont);
    EXPECT_FALSE(s->place_exit);
    EXPECT_EQ(s->unit_count, 5);

    // Nothing waiting: the selection is left where it is.
    s->cur_unit = 4;
    cancel_pending_placement(*s);
    EXPECT_EQ(s->cur_unit, 4);
    // A unit placed by its click is no longer waiting, though place_exit is still up.
    place_unit_record(*s, full_choices());
    s->place_exit = true;
    // Stands in for the placing click. Slot 5 is now a counted unit, so cancelling keeps it
    // selected instead of going back to 4, and only lowers the flag.
    s->unit_count = 6;
    cancel_pending_placement(*s);
    EXPECT_EQ(s->cur_unit, 5);
    EXPECT_FALSE(s->place_exit);
}

TEST(ForceLists, QuotedNamesKeepTheirCommasAndAMissingFileListsNothing) {
    QTemporaryDir dir;
    const QString path = force_list_path(dir.path(), QStringLiteral("bluefor"), QStringLiteral("inf"));
    EXPECT_EQ(path, QDir::cleanPath(dir.path() + QStringLiteral("/data/forces/bluefor/inf.txt")));
    // The folder does not exist yet; the result is an empty list, not an error.
    EXPECT_TRUE(read_force_list(path).isEmpty());

    QDir().mkpath(dir.path() + QStringLiteral("/data/forces/bluefor"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Names end at a comma or a line end of either kind. Quotes protect a comma, outer spaces are
    // dropped and the blank line adds no entry.
    f.write("\"Rifle squad, reinforced\",  MG team \r\n\r\nMortar\xe9,\"Sniper\"\n");
    // Closed before reading, so the bytes are written out and not left in the buffer of QFile.
    f.close();
    EXPECT_EQ(read_force_list(path),
              QStringList({QStringLiteral("Rifle squad, reinforced"), QStringLiteral("MG team"),
                           QString::fromUtf8("Mortar\u00e9"), QStringLiteral("Sniper")}));

    // A FIFO lists nothing, without waiting for a writer.
    const QString fifo = force_list_path(dir.path(), QStringLiteral("bluefor"), QStringLiteral("arty"));
    VIMRA_MAKE_SPECIAL(fifo, test::Special::Fifo);
    // A plain blocking open of a FIFO for reading waits until something opens it for writing,
    // which would freeze the caller.
    test::without_waiting(fifo, [&fifo] { EXPECT_TRUE(read_force_list(fifo).isEmpty()); });
}

TEST(ForceEditRules, NumbersAsAWholeAndTheRanges) {
    // The whole text has to be a number, unlike the supply, where 7x counts as 7. Outer spaces, a
    // sign and a D exponent are accepted. 9e9 passes here, as its size is checked separately.
    const std::pair<const char*, bool> numbers[] = {
        {"1", true},  {" 12 ", true}, {"-3", true},   {"+4", true},   {"1.5", true},   {".5", true},
        {"5.", true}, {"9e9", true},  {"1D2", true},  {"", false},    {"abc", false},  {"1a", false},
        {".", false}, {"1e", false},  {"1 2", false}, {"--1", false}, {"1.2.3", false}};
    for (const auto& [text, is_number] : numbers)
        EXPECT_EQ(is_number_text(QString::fromLatin1(text)), is_number) << text;

    struct Case {
        const char* qty;
        const char* str;
        const QString& refusal;
    };
    // An empty text means no refusal. It is declared before the table because Case holds a
    // reference to it.
    const QString ok;
    // The quantity is judged first, so a pair with both texts bad reports the quantity. It may be
    // zero or negative but not as large as 9e9. The strength has to be 1 to 100 after rounding:
    // 0.6 becomes 1 and 100.5 becomes 100, which pass, while 0.5 becomes 0 and 100.6 becomes 101,
    // which do not.
    const Case cases[] = {
        {"0", "100", ok},
        {"-2", "1", ok},
        {"x", "50", kQuantityRefusal},
        {"9e9", "50", kQuantityRefusal},
        {"", "50", kQuantityRefusal},
        {"1", "0", kStrengthRefusal},
        {"1", "101", kStrengthRefusal},
        {"1", "a", kStrengthRefusal},
        {"x", "0", kQuantityRefusal},
        // The strength is checked as stored, rounded half to even.
        {"0.4", "0.6", ok},
        {"1", "100.5", ok},
        {"1", "0.5", kStrengthRefusal},
        {"1", "100.6", kStrengthRefusal},
    };
    for (const Case& c : cases)
        EXPECT_EQ(element_texts_refusal(QString::fromLatin1(c.qty), QString::fromLatin1(c.str)), c.refusal)
            << c.qty << " / " << c.str;
}

}  // namespace
}  // namespace vimra
