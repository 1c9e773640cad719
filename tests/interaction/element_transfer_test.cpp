// Moving a force element by clicking the receiving unit's icon: how much moves for each answer,
// what the lists look like afterwards, and the transfers that must not happen (a stale pick, a
// full unit, a pick abandoned by a click on the map).

#include "interaction/unit_icon_mouse_transfer.h"
#include "mouse_fixture.h"

namespace vimra::test {
namespace {

// Moves run through the icon handlers against the shared state: give() fills a unit's element
// arrays, arm() selects a unit and picks one element, and click() presses a unit's icon to finish
// the move. list() then turns a unit's arrays into strings, so that content and order compare at
// once. Answers to the quantity question are queued in the script before the click that asks for
// them. give() belongs before arm(), because a list changed after the pick can make the pick
// stale.
struct Element {
    const char* name;
    int qty;
    int strength;
    const char* exp;
};

struct TransferTest : MouseFixture {
    static constexpr int A = 0, B = 1, C = 2;

    // The slot numbers A, B and C hold because add_unit raises unit_count: from a count of 0 the
    // icons stand at x = 200, 400 and 600.
    void SetUp() override {
        MouseFixture::SetUp();
        for (const char* name : {"A", "B", "C"})
            add_unit(200 + 200 * s->unit_count, 300, QString::fromLatin1(name));
        // What adding the units logged is dropped, so that a test sees the calls it caused itself.
        log.clear();
    }
    // Replaces the whole list; an empty one leaves the unit without elements. Entries past
    // force_count keep their old values, which list() does not read. The caller must stay within
    // kMaxForceElements.
    void give(int slot, std::initializer_list<Element> elements) {
        Unit& u = s->units[slot];
        u.force_count = 0;
        for (const Element& e : elements) {
            u.fe_name[u.force_count] = QString::fromLatin1(e.name);
            u.fe_qty[u.force_count] = static_cast<std::int16_t>(e.qty);
            u.fe_strength[u.force_count] = static_cast<std::int16_t>(e.strength);
            u.fe_exp[u.force_count] = QString::fromLatin1(e.exp);
            ++u.force_count;
        }
    }
    // An empty fe_exp still leaves its separating blank, so the expected string is "HQ 1 100 "
    // with a blank at the end.
    QStringList list(int slot) const {
        QStringList out;
        const Unit& u = s->units[slot];
        for (int i = 0; i < u.force_count; ++i)
            out << QStringLiteral("%1 %2 %3 %4")
                       .arg(u.fe_name[i])
                       .arg(u.fe_qty[i])
                       .arg(u.fe_strength[i])
                       .arg(u.fe_exp[i]);
        return out;
    }
    // The panel shows `slot`, its element is clicked and "Transfer element" pressed.
    void arm(int slot, int element) {
        // The selection is set first: the pick receives just an element index and takes its unit
        // from cur_unit.
        s->cur_unit = static_cast<std::int16_t>(slot);
        icons->pick_transfer_element(element);
        s->transfer_mode = true;
    }
    // The icon handlers take positions in twips from the icon's own corner, here 3 pixels inside
    // it.
    void click(int slot, int button = mouse::kLeft) {
        icons->imgUnit_MouseDown(slot, button, 0, twips(3), twips(3));
    }
    // Holds after a move and after a refusal alike. The unit number after show_unit_info is left
    // open because it differs between the two: the receiver after a move, the source otherwise.
    void expect_ended() {
        EXPECT_FALSE(s->transfer_mode);
        // Guards the index size() - 2 below; a failure leaves this helper but not the calling
        // test.
        ASSERT_GE(log.size(), 2);
        EXPECT_EQ(log[log.size() - 2], QStringLiteral("disable_transfer"));
        EXPECT_TRUE(log.back().startsWith(QStringLiteral("show_unit_info")));
    }
};

TEST_F(TransferTest, AnElementOfOneMovesWithoutAQuestion) {
    give(A, {{"Rifle", 10, 90, "Vet"}, {"HQ", 1, 100, ""}});
    // Starts as true so that the false expected below can come only from the transfer.
    s->units_saved = true;
    arm(A, 1);
    click(C, mouse::kRight);  // any button
    EXPECT_TRUE(script.records().empty());
    EXPECT_EQ(list(A), QStringList{QStringLiteral("Rifle 10 90 Vet")});
    EXPECT_EQ(list(C), QStringList{QStringLiteral("HQ 1 100 ")});
    EXPECT_EQ(s->cur_unit, C);  // the receiving unit is selected
    EXPECT_FALSE(s->units_saved);
    expect_ended();
}

TEST_F(TransferTest, TheAnswerDecidesHowMuchMoves) {
    struct Case {
        const char* answer;
        QStringList source, target;
        bool moved;
    };
    // The quantity is limited to what is there, so 12 moves 10. For 2.5 the target gets 2 and the
    // source keeps 10 - 2.5 = 7.5, rounded to 8, so the total stays 10. Empty, zero, negative and
    // non-numeric answers move nothing.
    const Case cases[] = {
        {"5", {QStringLiteral("Rifle 5 90 Vet")}, {QStringLiteral("Rifle 5 90 Vet")}, true},
        {"2.5",
         {QStringLiteral("Rifle 8 90 Vet")},
         {QStringLiteral("Rifle 2 90 Vet")},
         true},  // halves to even on both sides
        {"10", {}, {QStringLiteral("Rifle 10 90 Vet")}, true},
        {"12", {}, {QStringLiteral("Rifle 10 90 Vet")}, true},
        {"", {QStringLiteral("Rifle 10 90 Vet")}, {}, false},
        {"0", {QStringLiteral("Rifle 10 90 Vet")}, {}, false},
        {"many", {QStringLiteral("Rifle 10 90 Vet")}, {}, false},
        {"-3", {QStringLiteral("Rifle 10 90 Vet")}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // Both lists and the records are rebuilt for each answer, since the state carries over
        // from the case before.
        give(A, {{"Rifle", 10, 90, "Vet"}});
        give(C, {});
        script.clear_records();
        script.input(QString::fromLatin1(c.answer));
        s->units_saved = true;
        arm(A, 0);
        click(C);
        ASSERT_EQ(script.records().size(), 1u);
        EXPECT_EQ(script.records()[0].text, QStringLiteral("Transfer how many?"));
        EXPECT_EQ(script.records()[0].default_text, QStringLiteral("10"));
        EXPECT_EQ(list(A), c.source);
        EXPECT_EQ(list(C), c.target);
        EXPECT_EQ(s->cur_unit, c.moved ? C : A);
        EXPECT_EQ(s->units_saved, !c.moved);
        expect_ended();
    }
}

TEST_F(TransferTest, AWholeElementLeavesTheOthersInOrderAndArrivesLast) {
    give(A, {{"Rifle", 3, 80, "Green"}, {"Mortar", 2, 70, "Reg"}, {"Jeep", 4, 60, ""}});
    give(C, {{"HQ", 1, 100, ""}});
    script.input(QStringLiteral("2"));
    arm(A, 1);
    click(C);
    // The extra parentheses keep the commas of the braced list from splitting the macro's
    // arguments.
    EXPECT_EQ(list(A), (QStringList{QStringLiteral("Rifle 3 80 Green"), QStringLiteral("Jeep 4 60 ")}));
    EXPECT_EQ(list(C), (QStringList{QStringLiteral("HQ 1 100 "), QStringLiteral("Mortar 2 70 Reg")}));
}

TEST_F(TransferTest, ATransferToTheUnitItselfMovesOrSplitsWithinItsList) {
    give(A, {{"Rifle", 3, 80, ""}, {"Mortar", 2, 70, ""}});
    // The answers are used in this order: 3 takes the whole Rifle element to the end, which brings
    // Mortar to index 0, and 1 then splits the Mortar element of 2 into 1 and 1.
    script.input(QStringLiteral("3")).input(QStringLiteral("1"));
    arm(A, 0);
    click(A);
    EXPECT_EQ(list(A), (QStringList{QStringLiteral("Mortar 2 70 "), QStringLiteral("Rifle 3 80 ")}));
    arm(A, 0);
    click(A);
    EXPECT_EQ(list(A), (QStringList{QStringLiteral("Mortar 1 70 "), QStringLiteral("Rifle 3 80 "),
                                    QStringLiteral("Mortar 1 70 ")}));
}

TEST_F(TransferTest, ThePickKeepsItsSourceUnitWhenAnotherUnitIsSelected) {
    give(A, {{"Rifle", 10, 90, ""}, {"HQ", 1, 100, ""}});
    give(B, {{"Mortar", 2, 70, ""}});
    arm(A, 1);
    s->cur_unit = B;  // Page Down selects B before the click
    click(C);
    EXPECT_EQ(list(A), QStringList{QStringLiteral("Rifle 10 90 ")});
    EXPECT_EQ(list(B), QStringList{QStringLiteral("Mortar 2 70 ")});
    EXPECT_EQ(list(C), QStringList{QStringLiteral("HQ 1 100 ")});
}

TEST_F(TransferTest, AnElementThatIsNoLongerThereIsNotTransferred) {
    script.set_auto_ok(true);
    give(A, {{"Rifle", 10, 90, ""}, {"HQ", 1, 100, ""}});
    arm(A, 1);
    // Index 1 now lies past the end of the list, whose count is 1.
    give(A, {{"Rifle", 10, 90, ""}});  // the element list was edited since the pick
    s->units_saved = true;
    click(C);
    EXPECT_EQ(script.messages(), QStringList{transfer_stale_message()});
    EXPECT_EQ(list(A), QStringList{QStringLiteral("Rifle 10 90 ")});
    EXPECT_TRUE(list(C).isEmpty());
    EXPECT_TRUE(s->units_saved);
    expect_ended();

    // A pick written straight into the state, the selected unit holding another element there.
    script.clear_records();
    // Index 1 exists in B but holds Jeep, so a check of the index against the count would not
    // notice the stale pick; the element's values have to be compared.
    give(B, {{"Mortar", 2, 70, ""}, {"Jeep", 1, 60, ""}});
    s->transfer_name = QStringLiteral("HQ");
    s->transfer_qty = QStringLiteral("1");
    s->transfer_strength = QStringLiteral("100");
    s->transfer_index = 1;
    s->cur_unit = B;
    s->transfer_mode = true;
    click(C);
    EXPECT_EQ(script.messages(), QStringList{transfer_stale_message()});
    EXPECT_EQ(list(B).size(), 2);
}

TEST_F(TransferTest, AFullUnitRefusesTheElement) {
    script.set_auto_ok(true);
    give(A, {{"Rifle", 10, 90, ""}, {"HQ", 1, 100, ""}});
    Unit& full = s->units[C];
    full.force_count = kMaxForceElements;
    for (int i = 0; i < kMaxForceElements; ++i) full.fe_name[i] = QStringLiteral("E%1").arg(i);
    arm(A, 1);
    click(C);
    EXPECT_EQ(script.messages(), QStringList{transfer_full_message()});
    EXPECT_EQ(list(A).size(), 2);
    EXPECT_EQ(s->units[C].force_count, kMaxForceElements);
    EXPECT_EQ(s->cur_unit, A);
    expect_ended();

    // A full unit can still move one of its own elements to the end, but not split one.
    script.clear_records();
    // A quantity above 1 is needed for the question to be asked.
    full.fe_qty[0] = 4;
    // Moving all 4 frees the element's old place, so the count stays at the limit; splitting off 1
    // would need one entry more and is refused.
    script.input(QStringLiteral("4")).input(QStringLiteral("1"));
    arm(C, 0);
    click(C);
    EXPECT_EQ(full.fe_name[kMaxForceElements - 1], QStringLiteral("E0"));
    arm(C, kMaxForceElements - 1);
    click(C);
    EXPECT_EQ(script.messages(), QStringList{transfer_full_message()});
    EXPECT_EQ(full.force_count, kMaxForceElements);
    EXPECT_EQ(full.fe_qty[kMaxForceElements - 1], 4);
}

TEST_F(TransferTest, AClickOnTheMapAbandonsTheTransfer) {
    give(A, {{"HQ", 1, 100, ""}});
    arm(A, 0);
    mouse->picMap_MouseDown(mouse::kLeft, 0, 50, 50);
    EXPECT_FALSE(s->transfer_mode);
    log.clear();
    click(C);  // now an ordinary selection
    EXPECT_EQ(list(A), QStringList{QStringLiteral("HQ 1 100 ")});
    EXPECT_EQ(s->cur_unit, C);
    EXPECT_EQ(log, QStringList{QStringLiteral("show_unit_info 2")});
    // The ordinary click began a drag of the icon, which would otherwise still be running when the
    // test ends.
    icon(C).cancel_drag();
}

}  // namespace
}  // namespace vimra::test
