// Observation points through Tools > "Place observation point...": the range circle and the range
// as stored, "select coord. from map", Delete, and the circles through zoom steps.

#include "fire_fixture.h"

#include <gtest/gtest.h>

namespace vimra {
namespace {

// Points, icons and circles share one index that starts at 1, so op_count is also the slot of the
// point placed last. The fixture answers plain OK boxes by itself; a test that expects a yes/no
// question queues its answer in script first.
struct OpDialog : testing_fire::FireTest {
    // Goes through the dialog's own boxes, so the values pass the same conversion as typed ones.
    // The dialog stays open after OK in new mode, hence the extra click on Exit. A failing
    // ASSERT_TRUE leaves this helper, not the test that called it.
    void place(const char* east, const char* north, const char* range) {
        ASSERT_TRUE(in_new_op([&](FrmOP& d) {
            d.txtTRPno()->setText(QStringLiteral("OP1"));
            enter(d, east, north);
            d.txtRange()->setText(QString::fromLatin1(range));
            d.cmdUpdate()->click();
            d.cmdCancel()->click();
        }));
    }
    // The loops end on the exact level, so it must be one the menu steps can reach; the tests use
    // 1 to 3. Going from 3 to 1 passes through 2, which puts two scaling steps in a row.
    void zoom_to(int level) {
        while (s->zoom_level < level) w->action("mnuZoomIn")->trigger();
        while (s->zoom_level > level) w->action("mnuZoomOut")->trigger();
    }
};

TEST_F(OpDialog, NewModeOpensEmptyInItsOwnCaptions) {
    EXPECT_TRUE(in_new_op([&](FrmOP& d) {
        EXPECT_EQ(d.objectName(), QStringLiteral("frmOP"));
        EXPECT_EQ(d.cmdUpdate()->text(), QStringLiteral("OK"));
        EXPECT_EQ(d.cmdCancel()->text(), QStringLiteral("Exit"));
        EXPECT_EQ(d.txtRange()->text(), QStringLiteral("0"));
        EXPECT_EQ(d.txtLongdata()->text(), QStringLiteral("0000"));
        EXPECT_TRUE(d.txtTRPno()->text().isEmpty());
        EXPECT_FALSE(w->menu().menu("mnuTools")->isEnabled());
        d.cmdCancel()->click();
    }));
    // The menu was off while the dialog was open; Exit has to give it back.
    EXPECT_TRUE(w->menu().menu("mnuTools")->isEnabled());
}

TEST_F(OpDialog, RangeCircleIsTwiceTheRangeCentredOnThePoint) {
    place("4892", "5860", "1500");
    ASSERT_EQ(s->op_count, 1);
    EXPECT_EQ(s->obs_points[1].range, 1500);
    EXPECT_EQ(s->obs_points[1].east, 4892);
    EXPECT_EQ(s->obs_points[1].id, QStringLiteral("OP1"));
    // At level 2 one pixel stands for 20 m: 1500 m is a radius of 75 pixels, so the box is 150
    // wide and starts at 1000 - 75 = 925 and 800 - 75 = 725.
    EXPECT_EQ(circle(1).geometry(), QRectF(925, 725, 150, 150));
    EXPECT_TRUE(circle(1).visible());
    EXPECT_TRUE(op(1).visible());
    EXPECT_EQ(centre(op(1)), QPointF(1000, 800));
    EXPECT_EQ(circle(1).shape(), shape_kind::kCircle);

    zoom_to(3);
    EXPECT_EQ(circle(1).geometry(), QRectF(1850, 1450, 300, 300));
    EXPECT_EQ(centre(op(1)), QPointF(2000, 1600));
    zoom_to(1);
    // Halves are kept: 925 / 2 = 462.5, and 462.5 + 37.5 gives the centre 500. A corner rounded to
    // whole pixels would take the circle off its point.
    EXPECT_EQ(circle(1).geometry(), QRectF(462.5, 362.5, 75, 75));
    EXPECT_EQ(centre(op(1)), QPointF(500, 400));
    // Zoom steps rescale what is drawn; the record keeps its meters and grid values.
    EXPECT_EQ(s->obs_points[1].range, 1500);
    EXPECT_EQ(s->obs_points[1].east, 4892);
}

// Here the circle is sized at the moment of placing, not rescaled by a later step, so the current
// level has to enter the calculation: 1500 m is 75, 150 or 300 pixels wide at levels 1, 2 and 3.
TEST_F(OpDialog, CirclesPlacedAtEachZoomLevel) {
    const struct {
        int level;
        double width;
    } cases[] = {{1, 75}, {2, 150}, {3, 300}};
    for (const auto& c : cases) {
        zoom_to(c.level);
        place("4892", "5860", "1500");
        // Every pass adds a point, so the newest circle is the one at op_count.
        EXPECT_DOUBLE_EQ(circle(s->op_count).width(), c.width) << c.level;
        EXPECT_DOUBLE_EQ(circle(s->op_count).height(), c.width) << c.level;
    }
}

// The record holds whole meters with halves going to the even neighbour: 1500.5 becomes 1500,
// 1501.5 becomes 1502. The circle is drawn from the unrounded entry, 1500.5 / 10 = 150.05 pixels.
// Text counts up to where its leading number ends, so "800 m" is 800, and text without one is 0.
TEST_F(OpDialog, RangeAsStored) {
    const struct {
        const char* text;
        int stored;
        double width;
    } cases[] = {
        {"1500.5", 1500, 150.05}, {"1501.5", 1502, 150.15}, {"", 0, 0}, {"abc", 0, 0}, {"800 m", 800, 80}};
    for (const auto& c : cases) {
        place("4892", "5860", c.text);
        EXPECT_EQ(s->obs_points[static_cast<std::size_t>(s->op_count)].range, c.stored) << c.text;
        EXPECT_DOUBLE_EQ(circle(s->op_count).width(), c.width) << c.text;
    }
}

// The refusal comes with a message and leaves the entries in place, so the user can correct the
// range without typing the coordinates again.
TEST_F(OpDialog, ANegativeRangeIsRefusedBeforeAnythingIsStored) {
    in_new_op([&](FrmOP& d) {
        enter(d, "4892", "5860");
        d.txtRange()->setText(QStringLiteral("-500"));
        d.cmdUpdate()->click();
        EXPECT_EQ(d.txtLongdata()->text(), QStringLiteral("4892"));  // the entries stay
        d.cmdCancel()->click();
    });
    EXPECT_EQ(s->op_count, 0);
    EXPECT_EQ(script.messages(),
              QStringList{
                  QStringLiteral("The spotting range cannot be negative. Please enter a range in meters.")});
}

TEST_F(OpDialog, SelectCoordFromMapHidesTheDialogAndTheNextMapClickFillsIt) {
    bool hidden = false;
    EXPECT_TRUE(in_new_op([&](FrmOP& d) {
        // This click ends the modal run by itself, so no Exit follows. What remains is the pending
        // request in setop, which the next click on the map uses up.
        d.cmdSelectCoord()->click();
        hidden = !d.isVisible();
    }));
    EXPECT_TRUE(hidden);
    EXPECT_EQ(script.messages(), QStringList{QStringLiteral("Click on the map to set the coordinates.")});
    EXPECT_TRUE(w->map_mouse().coord_requests().setop);

    bool shown_again = false;
    // The fractions are dropped before the conversion. At level 2 a pixel is two grid units, so x
    // = 1000 gives 4892, while rounding to 1001 would give 4894.
    EXPECT_TRUE(press_opens<FrmOP>(QPointF(1000.7, 800.2), [&](FrmOP& d) {
        shown_again = d.isModal();
        EXPECT_EQ(d.txtLongdata()->text(), QStringLiteral("4892"));
        EXPECT_EQ(d.txtLatdata()->text(), QStringLiteral("5860"));
        EXPECT_EQ(d.cmdUpdate()->text(), QStringLiteral("OK"));
        EXPECT_FALSE(w->map_mouse().coord_requests().setop);
        d.txtRange()->setText(QStringLiteral("1000"));
        d.cmdUpdate()->click();
        d.cmdCancel()->click();
    }));
    EXPECT_TRUE(shown_again);
    EXPECT_EQ(s->op_count, 1);
    // The icon sits on the point worked out from the stored coordinates, not on the raw click at
    // (1000.7, 800.2).
    EXPECT_EQ(centre(op(1)), QPointF(1000, 800));
}

TEST_F(OpDialog, WhileACoordinateIsPendingAClickOnAnIconDoesNothing) {
    place("4892", "5860", "1000");
    s->pref_no_warnings = true;  // no hint
    in_new_op([&](FrmOP& d) { d.cmdSelectCoord()->click(); });
    EXPECT_TRUE(script.messages().isEmpty());
    // With a request pending, an icon must not open its editor, and the click must not use up the
    // request either: setop is still set afterwards.
    EXPECT_FALSE(press_opens<FrmOP>(centre(op(1)), [](FrmOP&) {}));
    EXPECT_TRUE(w->map_mouse().coord_requests().setop);
    // The bare map still answers.
    EXPECT_TRUE(press_opens<FrmOP>(QPointF(300, 300), [](FrmOP& d) {
        EXPECT_NE(d.txtLongdata()->text(), QStringLiteral("0000"));
        d.cmdCancel()->click();
    }));
}

TEST_F(OpDialog, EditModeFromTheIconAndDeleteWithItsQuestion) {
    place("4892", "5860", "1500");
    const QPointF at = centre(op(1));
    // Answers are taken in the order they are queued: the first Delete gets No, the second Yes.
    script.answer(MsgAnswer::No).answer(MsgAnswer::Yes);
    EXPECT_TRUE(press_opens<FrmOP>(at, [&](FrmOP& d) {
        EXPECT_EQ(d.cmdUpdate()->text(), QStringLiteral("Update"));
        EXPECT_EQ(d.txtRange()->text(), QStringLiteral("1500"));
        EXPECT_EQ(d.txtLongdata()->text(), QStringLiteral("4892"));
        EXPECT_EQ(d.txtTRPno()->text(), QStringLiteral("OP1"));
        d.cmdDel()->click();  // No
        EXPECT_TRUE(d.isVisible());
        d.cmdDel()->click();  // Yes
        EXPECT_FALSE(d.isVisible());
    }));
    EXPECT_EQ(script.messages(), QStringList(2, QStringLiteral("Delete this observation point?")));
    EXPECT_FALSE(op(1).visible());
    EXPECT_FALSE(circle(1).visible());
    // Deleting marks the icon with this tag and hides it; the control itself stays in its slot.
    EXPECT_EQ(op(1).tag(), QStringLiteral("del"));
    // A deleted point stays hidden through zoom steps and View toggles.
    zoom_to(3);
    // Two toggles switch the points off and on again. The second would bring the deleted one back
    // if the tag were not respected.
    w->action("mnuViewOP")->trigger();
    w->action("mnuViewOP")->trigger();
    EXPECT_FALSE(op(1).visible());
    EXPECT_FALSE(circle(1).visible());
}

TEST_F(OpDialog, The500thPointIsPlacedAndThe501stRefused) {
    const QString limit = QStringLiteral(
        "No more than 500 observation points allowed.\nYou must delete some first.");
    // Sets the count directly instead of placing 499 points; slots 1 to 499 stay unfilled, and the
    // next point goes to slot 500.
    s->op_count = 499;
    EXPECT_TRUE(in_new_op([&](FrmOP& d) {
        enter(d, "4892", "5860");
        d.txtRange()->setText(QStringLiteral("1000"));
        d.cmdUpdate()->click();
        EXPECT_TRUE(script.messages().isEmpty());
        // The second attempt must use the dialog that is already open, since at 500 points the
        // menu item no longer opens one.
        enter(d, "4892", "5860");
        d.cmdUpdate()->click();
        EXPECT_EQ(d.txtLongdata()->text(), QStringLiteral("4892"));  // nothing taken
        d.cmdCancel()->click();
    }));
    EXPECT_EQ(s->op_count, 500);
    EXPECT_EQ(s->cur_op, 500);
    EXPECT_TRUE(op(500).visible() && circle(500).visible());
    EXPECT_EQ(centre(op(500)), QPointF(1000, 800));
    ASSERT_EQ(script.messages(), QStringList{limit});
    EXPECT_EQ(script.records()[0].icon, MsgIcon::Warning);
    // The menu item no longer opens the dialog and leaves the toolbar as it was.
    script.clear_records();
    EXPECT_FALSE(in_new_op([](FrmOP&) {}));
    EXPECT_EQ(script.messages(), QStringList{limit});
    EXPECT_TRUE(w->menu().menu("mnuTools")->isEnabled());
}

TEST_F(OpDialog, ClearEmptiesTheRangeToo) {
    in_new_op([&](FrmOP& d) {
        d.txtTRPno()->setText(QStringLiteral("A"));
        enter(d, "4892", "5860");
        d.cmdClear()->click();
        // Clear leaves the range empty, whereas a newly opened dialog shows "0".
        EXPECT_TRUE(d.txtRange()->text().isEmpty());
        EXPECT_TRUE(d.txtTRPno()->text().isEmpty());
        EXPECT_EQ(d.txtLatdata()->text(), QStringLiteral("0000"));
        d.cmdUpdate()->click();  // the select-from-map hint; nothing stored
        d.cmdCancel()->click();
    });
    EXPECT_EQ(s->op_count, 0);
}

}  // namespace
}  // namespace vimra
