#include "model/force_element.h"

#include "platform/core/run_time_error.h"

#include <gtest/gtest.h>

namespace vimra {
namespace {

int error_of(const QString& line) {
    try {
        read_element_line(line);
    } catch (const RunTimeError& e) {
        return e.number();
    }
    return 0;
}

TEST(ElementLines, BuiltFormsAreExact) {
    EXPECT_EQ(dialog_line("Rifle squad", "3", "100", ""), "Rifle squad - Qty: 3 - Str: 100 %");
    EXPECT_EQ(dialog_line("Tank", "2", "80", "Green"), "Tank - Qty: 2 - Str: 80 % - XP: Green");
    EXPECT_EQ(loaded_line("Tank", 2, 80, "Veteran"), "Tank - Qty:  2 - Str:  80 % XP: Veteran");
    EXPECT_EQ(loaded_line("Tank", -3, 80, ""), "Tank - Qty: -3 - Str:  80 %");
    EXPECT_EQ(panel_line("Tank", 2, 80, "Veteran"), "Tank - Q: 2 - S: 80 % XP: Veteran");
    EXPECT_EQ(panel_line("Tank", -3, 0, ""), "Tank - Q:-3 - S: 0 %");
}

TEST(ElementLines, ReadBackRecoversTheElement) {
    struct Case {
        QString line;
        QString name;
        int qty, strength;
        QString exp;
    };
    const Case cases[] = {
        {dialog_line("Rifle squad", "3", "100", ""), "Rifle squad", 3, 100, ""},
        {dialog_line("A", "1", "50", "Conscripts"), "A", 1, 50, "Conscripts"},
        {dialog_line("A", "1", "50", "Green"), "A", 1, 50, "Green"},
        {dialog_line("A", "1", "50", "Regular"), "A", 1, 50, "Regular"},
        {dialog_line("A", "1", "50", "Veteran"), "A", 1, 50, "Veteran"},
        {dialog_line("A", "1", "50", "Crack"), "A", 1, 50, "Crack"},
        {dialog_line("A", "1", "50", "Elite"), "A", 1, 50, "Elite"},
        {loaded_line("Tank", 2, 80, "Veteran"), "Tank", 2, 80, "Veteran"},
        {loaded_line("Tank", -3, 80, ""), "Tank", -3, 80, ""},
        {loaded_line("Tank", -32768, 32767, "Elite"), "Tank", -32768, 32767, "Elite"},
        // Typed decimals are rounded half to even; an empty entry is 0.
        {dialog_line("A", "2.5", "3.5", ""), "A", 2, 4, ""},
        {dialog_line("A", "", "", ""), "A", 0, 0, ""},
        {dialog_line("", "4", "10", ""), "", 4, 10, ""},
        // Separators inside a name: the name ends at the first "Qty: ", the quantity at the next
        // " - Str: " after it.
        {dialog_line("HQ - Staff", "1", "90", ""), "HQ - Staff", 1, 90, ""},
        {dialog_line("Gun - Str: 9", "2", "70", ""), "Gun - Str: 9", 2, 70, ""},
        // Only the last two characters tell the grade.
        {"Scout - Qty: 1 - Str: 5 % Elite", "Scout", 1, 5, "Elite"},
        {"Scout - Qty: 1 - Str: 5 % XP: Mixed", "Scout", 1, 5, ""},
        // Fewer than three characters before "Qty: ": the name is what is there less up to three.
        {"Qty: 5 - Str: 6 %", "", 5, 6, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        const ElementLine e = read_element_line(c.line);
        EXPECT_EQ(e.name, c.name);
        EXPECT_EQ(e.qty, c.qty);
        EXPECT_EQ(e.strength, c.strength);
        EXPECT_EQ(e.exp, c.exp);
    }
}

TEST(ElementLines, ValuesBeyond16BitsAreOverflow) {
    EXPECT_EQ(error_of(dialog_line("A", "99999", "50", "")), err::kOverflow);
    EXPECT_EQ(error_of(dialog_line("A", "-32769", "50", "")), err::kOverflow);
    EXPECT_EQ(error_of(dialog_line("A", "1", "9e9", "")), err::kOverflow);
    EXPECT_EQ(error_of(dialog_line("A", "32767.5", "50", "")), err::kOverflow);  // rounds to 32768
}

TEST(ElementLines, LinesWithoutBothMarkersAreRefused) {
    const QString malformed[] = {
        "",
        "x",
        "Rifle squad",
        "A - Qty: 5",                          // no strength part
        "A - Str: 5 - Qty: 4",                 // strength marker only before the quantity
        panel_line("Tank", 2, 80, "Veteran"),  // the panel form is not read back
    };
    for (const QString& line : malformed) {
        SCOPED_TRACE(line.toStdString());
        EXPECT_EQ(error_of(line), err::kIllegalFunctionCall);
    }
}

TEST(ElementLines, ExperienceOfShortLines) {
    EXPECT_EQ(experience_from_line(""), "");
    EXPECT_EQ(experience_from_line("n"), "");
    EXPECT_EQ(experience_from_line("en"), "Green");
}

TEST(ElementLines, UnitSlotsOutsideTheArraysAreRefused) {
    Unit u;
    u.fe_name[30] = "Last";
    u.fe_qty[30] = 7;
    u.fe_strength[30] = 60;
    EXPECT_EQ(loaded_line(u, 30), "Last - Qty:  7 - Str:  60 %");
    EXPECT_EQ(panel_line(u, 30), "Last - Q: 7 - S: 60 %");
    for (int i : {-1, kMaxForceElements}) {
        for (auto build : {+[](const Unit&x, int k) { return loaded_line(x, k); },
                           +[](const Unit&x, int k) { return panel_line(x, k); }}) {
            try {
                build(u, i);
                ADD_FAILURE() << "slot " << i << " was read";
            } catch (const RunTimeError& e) {
                EXPECT_EQ(e.number(), err::kSubscriptOutOfRange);
            }
        }
    }
}

}  // namespace
}  // namespace vimra
