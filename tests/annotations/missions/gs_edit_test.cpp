// A mission opened from its icon: the dialog in edit mode with the record's values, Update,
// Delete and Cancel, and the toolbar left as edit mode found it.

#include "annotations/missions/gs_fixture.h"

#include <QAbstractButton>
#include <QGroupBox>

namespace vimra {
namespace {

using testing_missions::GsWindowTest;
using testing_missions::Typed;

// Places missions through the new-mode dialog, opens them again by clicking their icons, and
// checks the dialog against the record and the record against the dialog. The icon's number is the
// slot being edited, so Update and Delete must touch that slot alone and leave gs_count as it was.
// An icon has to be visible to be clicked but covers its pattern, so the pixel checks hide it and
// show it again before the next click.
bool dark(QRgb c) { return qRed(c) < 60 && qGreen(c) < 60 && qBlue(c) < 60; }

using GsEdit = GsWindowTest;

TEST_F(GsEdit, AnIconOpensItsMissionWithTheRecordsValues) {
    place(Typed{.pattern = 2, .direction = 1, .length = "2000", .rate = "4", .shells = "120"});
    // Written straight into the record, so the dialog must read the stored mission when it opens
    // and not reuse what was last typed.
    s->gs_missions[1].barrage_start = QStringLiteral("0600");
    ASSERT_TRUE(in_edit_dialog(1, [&](FrmGS& d) {
        EXPECT_EQ(d.cmdUpdate()->text(), QStringLiteral("Update"));
        EXPECT_EQ(d.cmdCancel()->text(), QStringLiteral("Cancel"));
        EXPECT_EQ(box(d, "txtLongdata")->text(), QStringLiteral("4892"));
        EXPECT_EQ(box(d, "txtLatdata")->text(), QStringLiteral("5860"));
        EXPECT_EQ(box(d, "txtBattery")->text(), QStringLiteral("2nd Battery"));
        EXPECT_EQ(box(d, "txtStart")->text(), QStringLiteral("0600"));
        EXPECT_EQ(box(d, "txtLength")->text(), QStringLiteral("2000"));
        EXPECT_EQ(box(d, "txtRate")->text(), QStringLiteral("4"));
        EXPECT_EQ(box(d, "txtShells")->text(), QStringLiteral("120"));
        EXPECT_EQ(d.optPattern().selected(), 2);
        EXPECT_EQ(d.optAngle().selected(), 1);
        EXPECT_EQ(d.chosen_pattern, 2);
        EXPECT_EQ(d.chosen_direction, 1);
        EXPECT_TRUE(d.frmLine()->isVisible());
        press(d, "cmdCancel");
    }));
    EXPECT_EQ(s->cur_gs, 1);
}

// The stored direction 999 matches no button, so the group shows -1 while chosen_direction keeps
// 999.
TEST_F(GsEdit, NoDirectionOpensWithNoneChosenAndAMiddleClickOpensToo) {
    place(Typed{.pattern = 3});
    ASSERT_TRUE(in_edit_dialog(
        1,
        [&](FrmGS& d) {
            EXPECT_EQ(d.optPattern().selected(), 3);
            EXPECT_EQ(d.optAngle().selected(), -1);
            EXPECT_EQ(d.chosen_direction, 999);
            EXPECT_FALSE(d.frmLine()->isVisible());
            press(d, "cmdCancel");
        },
        Qt::MiddleButton));
    // A right click opens no dialog, so the call returns false and the empty lambda has nothing to
    // close.
    EXPECT_FALSE(in_edit_dialog(
        1, [](FrmGS&) {}, Qt::RightButton));
}

TEST_F(GsEdit, UpdateRewritesTheMissionInPlaceAndThePatternFollows) {
    place(Typed{.pattern = 0});
    const GsMission before = s->gs_missions[1];
    ASSERT_TRUE(in_edit_dialog(1, [&](FrmGS& d) { press(d, "cmdUpdate"); }));
    EXPECT_EQ(s->gs_missions[1], before);  // unchanged, on the same point
    EXPECT_EQ(icon(1).geometry().center(), QPointF(1000, 800));
    EXPECT_EQ(s->gs_count, 1);

    icon(1).set_visible(false);
    // The point 50 pixels right of the centre lies on a ring of 1000 metres at 20 metres a pixel.
    // The present pattern 0, 200 metres, reaches only 10 pixels and leaves it clear.
    const auto ring_1000 = [this] { return dark(render(QRect(900, 700, 200, 200)).pixel(1050, 800)); };
    EXPECT_FALSE(ring_1000());
    icon(1).set_visible(true);
    ASSERT_TRUE(in_edit_dialog(1, [&](FrmGS& d) {
        choose_pattern(d, 3);
        box(d, "txtLatdata")->setText(QStringLiteral("5860"));
        press(d, "cmdUpdate");
        EXPECT_FALSE(d.isVisible());  // Update closes edit mode
    }));
    EXPECT_EQ(s->gs_missions[1].pattern, QStringLiteral("3"));
    EXPECT_EQ(s->gs_count, 1);
    icon(1).set_visible(false);
    EXPECT_TRUE(ring_1000());
}

TEST_F(GsEdit, DeleteFromTheIconHidesItForGood) {
    place(Typed{});
    place(Typed{.east = "48", .north = "58"});
    script.answer(MsgAnswer::Yes);
    // Mission 1 goes although mission 2 was placed last: in edit mode Delete follows the opened
    // icon, unlike in new mode.
    ASSERT_TRUE(in_edit_dialog(1, [&](FrmGS& d) {
        press(d, "cmdDel");
        EXPECT_FALSE(d.isVisible());
    }));
    EXPECT_EQ(icon(1).tag(), QStringLiteral("del"));
    EXPECT_FALSE(icon(1).visible());
    EXPECT_TRUE(icon(2).visible());
    EXPECT_EQ(s->gs_count, 2);
}

TEST_F(GsEdit, EditModeLeavesTheToolbarAsItFoundIt) {
    place(Typed{});
    // A tool that took the toolbar and lets clicks on icons open their editors: the label tool.
    QAbstractButton* label_tool = w->button("cmdLabel");
    ASSERT_TRUE(label_tool->isEnabled());
    QTest::mouseClick(label_tool, Qt::LeftButton);
    ASSERT_TRUE(s->label_mode);
    QAbstractButton* add_units = w->button("cmdAddUnits");
    ASSERT_FALSE(add_units->isEnabled());
    // Leaving new mode enables the toolbar; leaving edit mode must not, because the label tool
    // still holds it.
    for (const char* leave : {"cmdCancel", "cmdUpdate"}) {
        ASSERT_TRUE(in_edit_dialog(1, [&](FrmGS& d) { press(d, leave); })) << leave;
        EXPECT_FALSE(add_units->isEnabled()) << leave;
        EXPECT_TRUE(s->label_mode) << leave;
    }
    // Delete comes last because it hides the icon that the earlier rounds click.
    script.answer(MsgAnswer::Yes);
    ASSERT_TRUE(in_edit_dialog(1, [&](FrmGS& d) { press(d, "cmdDel"); }));
    EXPECT_FALSE(add_units->isEnabled());
}

}  // namespace
}  // namespace vimra
