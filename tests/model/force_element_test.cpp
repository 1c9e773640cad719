/*
 * Checks the one-line text forms of a force element in both directions. Three builders turn name,
 * quantity, strength and experience into text, and read_element_line takes such text apart again,
 * with experience_from_line tested separately on very short input. The dialog and loaded forms
 * share the markers that the reader looks for, so their output is fed straight back into it, while
 * the shorter panel form is for display and must be refused. Bad input is expected to raise a
 * RunTimeError whose number tells overflow, a malformed line and a bad slot apart.
 */
#include "model/force_element.h"

#include "platform/core/run_time_error.h"

#include <gtest/gtest.h>

namespace vimra {
namespace {

// Turns the outcome of a read into a number the tests can compare: the RunTimeError's number, or 0
// when the line was accepted. The parsed element is dropped, and an exception of another type is
// not caught here, so it fails the calling test.
int error_of(const QString& line) {
    try {
        read_element_line(line);
    } catch (const RunTimeError& e) {
        return e.number();
    }
    return 0;
}

// Spaces and dashes count here, because the reader searches for exact markers. An empty experience
// drops the whole XP part, not just the grade.
TEST(ElementLines, BuiltFormsAreExact) {
    EXPECT_EQ(dialog_line(QStringLiteral("Rifle squad"), QStringLiteral("3"), QStringLiteral("100"),
                          QStringLiteral("")),
              QStringLiteral("Rifle squad - Qty: 3 - Str: 100 %"));
    EXPECT_EQ(dialog_line(QStringLiteral("Tank"), QStringLiteral("2"), QStringLiteral("80"),
                          QStringLiteral("Green")),
              QStringLiteral("Tank - Qty: 2 - Str: 80 % - XP: Green"));
    // Numbers keep a column for the sign: 2 becomes " 2" after "Qty: ", giving two spaces, while
    // -3 puts its minus in that column. Unlike the dialog form, XP follows the percent sign
    // without a dash.
    EXPECT_EQ(loaded_line(QStringLiteral("Tank"), 2, 80, QStringLiteral("Veteran")),
              QStringLiteral("Tank - Qty:  2 - Str:  80 % XP: Veteran"));
    EXPECT_EQ(loaded_line(QStringLiteral("Tank"), -3, 80, QStringLiteral("")),
              QStringLiteral("Tank - Qty: -3 - Str:  80 %"));
    EXPECT_EQ(panel_line(QStringLiteral("Tank"), 2, 80, QStringLiteral("Veteran")),
              QStringLiteral("Tank - Q: 2 - S: 80 % XP: Veteran"));
    // The label "Q:" has no space of its own, so the gap seen before a positive number is the sign
    // column and disappears for -3.
    EXPECT_EQ(panel_line(QStringLiteral("Tank"), -3, 0, QStringLiteral("")),
              QStringLiteral("Tank - Q:-3 - S: 0 %"));
}

// Quantity and strength must survive over the full signed 16-bit range, and both the dialog and
// the loaded spacing must parse to the same fields. A line that ends in "%" has no grade and
// yields an empty experience.
TEST(ElementLines, ReadBackRecoversTheElement) {
    struct Case {
        QString line;
        QString name;
        int qty, strength;
        QString exp;
    };
    const Case cases[] = {
        {dialog_line(QStringLiteral("Rifle squad"), QStringLiteral("3"), QStringLiteral("100"),
                     QStringLiteral("")),
         QStringLiteral("Rifle squad"), 3, 100, QStringLiteral("")},
        {dialog_line(QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("50"),
                     QStringLiteral("Conscripts")),
         QStringLiteral("A"), 1, 50, QStringLiteral("Conscripts")},
        {dialog_line(QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("50"), QStringLiteral("Green")),
         QStringLiteral("A"), 1, 50, QStringLiteral("Green")},
        {dialog_line(QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("50"),
                     QStringLiteral("Regular")),
         QStringLiteral("A"), 1, 50, QStringLiteral("Regular")},
        {dialog_line(QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("50"),
                     QStringLiteral("Veteran")),
         QStringLiteral("A"), 1, 50, QStringLiteral("Veteran")},
        {dialog_line(QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("50"), QStringLiteral("Crack")),
         QStringLiteral("A"), 1, 50, QStringLiteral("Crack")},
        {dialog_line(QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("50"), QStringLiteral("Elite")),
         QStringLiteral("A"), 1, 50, QStringLiteral("Elite")},
        {loaded_line(QStringLiteral("Tank"), 2, 80, QStringLiteral("Veteran")), QStringLiteral("Tank"), 2, 80,
         QStringLiteral("Veteran")},
        {loaded_line(QStringLiteral("Tank"), -3, 80, QStringLiteral("")), QStringLiteral("Tank"), -3, 80,
         QStringLiteral("")},
        {loaded_line(QStringLiteral("Tank"), -32768, 32767, QStringLiteral("Elite")), QStringLiteral("Tank"),
         -32768, 32767, QStringLiteral("Elite")},
        // Typed decimals are rounded half to even; an empty entry is 0.
        {dialog_line(QStringLiteral("A"), QStringLiteral("2.5"), QStringLiteral("3.5"), QStringLiteral("")),
         QStringLiteral("A"), 2, 4, QStringLiteral("")},
        {dialog_line(QStringLiteral("A"), QStringLiteral(""), QStringLiteral(""), QStringLiteral("")),
         QStringLiteral("A"), 0, 0, QStringLiteral("")},
        {dialog_line(QStringLiteral(""), QStringLiteral("4"), QStringLiteral("10"), QStringLiteral("")),
         QStringLiteral(""), 4, 10, QStringLiteral("")},
        // Separators inside a name: the name ends at the first "Qty: ", the quantity at the next
        // " - Str: " after it.
        {dialog_line(QStringLiteral("HQ - Staff"), QStringLiteral("1"), QStringLiteral("90"),
                     QStringLiteral("")),
         QStringLiteral("HQ - Staff"), 1, 90, QStringLiteral("")},
        {dialog_line(QStringLiteral("Gun - Str: 9"), QStringLiteral("2"), QStringLiteral("70"),
                     QStringLiteral("")),
         QStringLiteral("Gun - Str: 9"), 2, 70, QStringLiteral("")},
        // Only the last two characters tell the grade.
        {QStringLiteral("Scout - Qty: 1 - Str: 5 % Elite"), QStringLiteral("Scout"), 1, 5,
         QStringLiteral("Elite")},
        {QStringLiteral("Scout - Qty: 1 - Str: 5 % XP: Mixed"), QStringLiteral("Scout"), 1, 5,
         QStringLiteral("")},
        // Fewer than three characters before "Qty: ": the name is what is there less up to three.
        {QStringLiteral("Qty: 5 - Str: 6 %"), QStringLiteral(""), 5, 6, QStringLiteral("")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        // An exception here ends the whole test, so the cases after a refused line would not run;
        // the trace above names the line concerned.
        const ElementLine e = read_element_line(c.line);
        EXPECT_EQ(e.name, c.name);
        EXPECT_EQ(e.qty, c.qty);
        EXPECT_EQ(e.strength, c.strength);
        EXPECT_EQ(e.exp, c.exp);
    }
}

// The range is checked after rounding, and for strength as well as quantity. Values just outside
// it, such as -32769, must raise an error and not wrap round to a valid number.
TEST(ElementLines, ValuesBeyond16BitsAreOverflow) {
    EXPECT_EQ(error_of(dialog_line(QStringLiteral("A"), QStringLiteral("99999"), QStringLiteral("50"),
                                   QStringLiteral(""))),
              err::kOverflow);
    EXPECT_EQ(error_of(dialog_line(QStringLiteral("A"), QStringLiteral("-32769"), QStringLiteral("50"),
                                   QStringLiteral(""))),
              err::kOverflow);
    // Exponent notation is read as a number, so this is nine billion and not 9 followed by stray
    // text.
    EXPECT_EQ(error_of(dialog_line(QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("9e9"),
                                   QStringLiteral(""))),
              err::kOverflow);
    EXPECT_EQ(error_of(dialog_line(QStringLiteral("A"), QStringLiteral("32767.5"), QStringLiteral("50"),
                                   QStringLiteral(""))),
              err::kOverflow);  // rounds to 32768
}

// The reader needs "Qty: " and, somewhere after it, " - Str: ". In "A - Str: 5 - Qty: 4" both are
// present but in the wrong order, so it fails like an empty line.
TEST(ElementLines, LinesWithoutBothMarkersAreRefused) {
    const QString malformed[] = {
        QStringLiteral(""),
        QStringLiteral("x"),
        QStringLiteral("Rifle squad"),
        QStringLiteral("A - Qty: 5"),           // no strength part
        QStringLiteral("A - Str: 5 - Qty: 4"),  // strength marker only before the quantity
        panel_line(QStringLiteral("Tank"), 2, 80,
                   QStringLiteral("Veteran")),  // the panel form is not read back
    };
    for (const QString& line : malformed) {
        SCOPED_TRACE(line.toStdString());
        EXPECT_EQ(error_of(line), err::kIllegalFunctionCall);
    }
}

// The grade is looked up from the last two characters, so "en" alone is enough for Green. Shorter
// text gives an empty grade without an error, although read_element_line refuses the same lines.
TEST(ElementLines, ExperienceOfShortLines) {
    EXPECT_EQ(experience_from_line(QStringLiteral("")), QStringLiteral(""));
    EXPECT_EQ(experience_from_line(QStringLiteral("n")), QStringLiteral(""));
    EXPECT_EQ(experience_from_line(QStringLiteral("en")), QStringLiteral("Green"));
}

// Slot 30 must still be readable, while -1 and kMaxForceElements must be refused by both builders
// that take a unit and an index.
TEST(ElementLines, UnitSlotsOutsideTheArraysAreRefused) {
    Unit u;
    u.fe_name[30] = QStringLiteral("Last");
    u.fe_qty[30] = 7;
    u.fe_strength[30] = 60;
    EXPECT_EQ(loaded_line(u, 30), QStringLiteral("Last - Qty:  7 - Str:  60 %"));
    EXPECT_EQ(panel_line(u, 30), QStringLiteral("Last - Q: 7 - S: 60 %"));
    for (int i : {-1, kMaxForceElements}) {
        // The plus sign turns each lambda into a plain function pointer. Without it the two would
        // have different closure types and the braced list could not be deduced. The lambdas also
        // pick the overload that takes a unit.
        for (auto build : {+[](const Unit&x, int k) { return loaded_line(x, k); },
                           +[](const Unit&x, int k) { return panel_line(x, k); }}) {
            try {
                build(u, i);
                // Reached only if the builder returned normally. It records a failure without
                // throwing, so the remaining slots and builders are still tried.
                ADD_FAILURE() << "slot " << i << " was read";
            } catch (const RunTimeError& e) {
                EXPECT_EQ(e.number(), err::kSubscriptOutOfRange);
            }
        }
    }
}

}  // namespace
}  // namespace vimra
