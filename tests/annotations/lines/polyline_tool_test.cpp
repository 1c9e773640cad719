// The polyline tool on the main window: the toggle, Draw, nodes and their count in panel 5, the
// end of a line, the limit, and the zoom step of the lines drawn.

#include "lines_window.h"

#include "model/colors.h"

namespace vimra::testing_units {
namespace {

using PolylineToolOnMap = LinesWindowTest;

// Covers the three states of the tool in order: switched on but not drawing, drawing after Draw,
// and off again. cmdAddUnits stays disabled through the first two, as the map's presses belong to
// this tool until the button is released.
TEST_F(PolylineToolOnMap, TheToggleOpensTheDialogAndPressesBeforeDrawAddNothing) {
    button("cmdPolyline")->click();
    ASSERT_NE(frmDrawPolyline(), nullptr);
    EXPECT_TRUE(s->polyline_mode);
    EXPECT_TRUE(frmDrawPolyline()->isVisible());
    EXPECT_TRUE(is_shaded(button("cmdPolyline")));
    EXPECT_FALSE(button("cmdAddUnits")->isEnabled());

    // With polyline_cur still 0 no line has been begun, so the press must leave slot 0 at its
    // defaults and the band hidden. Lines are numbered from 1, and it is Draw that moves the
    // counter there.
    left(100, 100);
    EXPECT_EQ(s->polyline_cur, 0);
    EXPECT_EQ(s->polylines[0], Polyline{});
    EXPECT_FALSE(linRange()(0).visible());

    // Both flags are set to the opposite of what Draw leaves, so the expectations below fail if
    // Draw does not write them.
    s->polylines_saved = true;
    s->polylines_shown = false;
    frmDrawPolyline()->cmdDraw()->click();
    EXPECT_EQ(s->polyline_cur, 1);
    EXPECT_FALSE(s->polylines_saved);
    EXPECT_TRUE(s->polylines_shown);
    EXPECT_TRUE(button("cmdPolyline")->isEnabled());
    EXPECT_FALSE(button("cmdAddUnits")->isEnabled());
    EXPECT_EQ(script.messages().back(), QStringLiteral("Right-click to stop drawing a line, then left-click\n"
                                                       "to start drawing another. De-select the button on\n"
                                                       "the toolbar to stop drawing completely!"));

    button("cmdPolyline")->click();  // off again
    EXPECT_FALSE(s->polyline_mode);
    EXPECT_FALSE(is_shaded(button("cmdPolyline")));
    EXPECT_TRUE(button("cmdAddUnits")->isEnabled());
}

// next_node is the index the next node will take and starts at 1, so a line of n nodes has n + 1
// there and a full line of twenty has 21.
TEST_F(PolylineToolOnMap, NodesCountDownAndTheTwentiethEndsTheLine) {
    start_polylines();
    left(100.4, 100.5);
    EXPECT_EQ(panel5(), QStringLiteral("Remaining nodes: 19"));
    EXPECT_TRUE(linRange()(0).visible());
    EXPECT_EQ(s->polylines[1].nodes[1], (MapPoint{100, 100}));  // 100.5 to the even 100
    // One node is placed already and this adds eighteen, which makes nineteen and leaves room for
    // one.
    for (int k = 2; k <= 19; ++k) left(100 + 5 * k, 100);
    EXPECT_EQ(panel5(), QStringLiteral("Remaining nodes: 1"));
    left(300, 300);
    // The twentieth node does the work of a right press: it empties the panel, hides the band and
    // moves polyline_cur from 1 to 2, where an empty slot waits.
    EXPECT_EQ(panel5(), QString());
    EXPECT_EQ(s->polyline_cur, 2);
    EXPECT_EQ(s->polylines[1].next_node, 21);
    EXPECT_EQ(s->polylines[1].nodes[20], (MapPoint{300, 300}));
    EXPECT_FALSE(linRange()(0).visible());
    EXPECT_EQ(s->polylines[2].next_node, 1);

    // The next press simply starts the next line; a right press ends it in the band's pen.
    frmDrawPolyline()->scrlWidth()->setValue(9);
    // Two left presses give next_node 3, so the right press at (30, 30) ends the line without
    // adding a node. The width of 9 was set after Draw, which shows that the scroll bar still
    // counts while drawing.
    left(10, 10);
    left(20, 20);
    right(30, 30);
    EXPECT_EQ(s->polyline_cur, 3);
    EXPECT_EQ(s->polylines[2].next_node, 3);
    EXPECT_EQ(s->polylines[2].width, 9);
    EXPECT_EQ(s->polylines[2].color, kSysWindowText);

    // A right press before any node leaves an empty line, which counts.
    right(30, 30);
    EXPECT_EQ(s->polyline_cur, 4);
    EXPECT_EQ(s->polylines[3].next_node, 1);
}

// Releasing the button ends the line as a right press would: polyline_cur goes from 1 to 2 and
// slot 1 keeps its two nodes.
TEST_F(PolylineToolOnMap, SwitchingOffKeepsTheLineInProgress) {
    start_polylines();
    left(10, 10);
    left(20, 30);
    button("cmdPolyline")->click();
    EXPECT_FALSE(s->polyline_mode);
    EXPECT_EQ(s->polyline_cur, 2);
    EXPECT_EQ(s->polylines[1].next_node, 3);
    EXPECT_TRUE(button("cmdAddUnits")->isEnabled());
}

// Cancel leaves the tool wholly off whenever it is pressed, keeps a line that has nodes, and the
// next toolbar click switches the tool on with its dialog again.
TEST_F(PolylineToolOnMap, CancelSwitchesTheToolOffAndTheButtonStartsAgain) {
    struct Case {
        const char* what;
        int nodes_after_draw;  // -1: Cancel before Draw
        int lines;             // polyline_cur - 1 afterwards
    };
    // The first case never leaves polyline_cur 0. The second ends one line and cancels on an empty
    // one, which is not counted: polyline_cur stays 2, so 1 line. The third adds two nodes to the
    // next line, which Cancel completes: polyline_cur is 3, so 2 lines.
    const Case cases[] = {
        {"before Draw", -1, 0}, {"after a line ended", 0, 1}, {"with a line in progress", 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        button("cmdPolyline")->click();
        if (c.nodes_after_draw >= 0) {
            // Without this box ticked the right press below would not be certain to bring the
            // dialog back, and Cancel has to be clicked on a visible dialog.
            frmDrawPolyline()->chkReshow()->setChecked(true);
            frmDrawPolyline()->cmdDraw()->click();
            left(10, 10);
            left(20, 20);
            right(0, 0);  // the dialog comes back
            ASSERT_TRUE(frmDrawPolyline()->isVisible());
            for (int k = 0; k < c.nodes_after_draw; ++k) left(30 + 10 * k, 30);
        }
        frmDrawPolyline()->cmdCancel()->click();
        EXPECT_FALSE(s->polyline_mode);
        EXPECT_FALSE(frmDrawPolyline()->isVisible());
        EXPECT_FALSE(is_shaded(button("cmdPolyline")));
        EXPECT_TRUE(button("cmdAddUnits")->isEnabled());
        EXPECT_TRUE(w->action("mnuDrawPolylines")->isEnabled());
        EXPECT_FALSE(linRange()(0).visible());
        // Before Draw polyline_cur is 0, and the lower bound keeps that from counting as -1 lines.
        EXPECT_EQ(std::max(s->polyline_cur - 1, 0), c.lines);
        // A copy of all slots, so that a stray node is noticed wherever the press might put it.
        const auto before = s->polylines;
        left(300, 300);  // reaches no line
        EXPECT_TRUE(s->polylines == before);

        button("cmdPolyline")->click();
        EXPECT_TRUE(s->polyline_mode);
        EXPECT_TRUE(frmDrawPolyline()->isVisible());
        EXPECT_TRUE(is_shaded(button("cmdPolyline")));
        // The cases share one window and one state. The box, the tool, the counter and the slots
        // are put back here so that the next case counts its lines from nothing.
        frmDrawPolyline()->chkReshow()->setChecked(false);
        frmDrawPolyline()->cmdCancel()->click();
        s->polyline_cur = 0;
        for (Polyline& p : s->polylines) p = Polyline{};
    }
}

// The line the 20th node ends is written whole and comes back whole.
TEST_F(PolylineToolOnMap, ALineOfTwentyNodesIsSavedAndLoadedWhole) {
    start_polylines();
    // x runs from 10 to 200 while y alternates between 120 and 100, so all nodes differ and a lost
    // or swapped one shows in the comparison.
    for (int k = 1; k <= 20; ++k) left(10 * k, 100 + (k % 2) * 20);
    ASSERT_EQ(s->polylines[1].next_node, 21);
    button("cmdPolyline")->click();
    const Polyline drawn = s->polylines[1];
    const QString file = folder.file(QStringLiteral("twenty.pln"));
    script.file(file);
    w->action("mnuSavePolylines")->trigger();
    ASSERT_TRUE(s->polylines_saved);
    script.file(file);
    w->action("mnuLoadPolylines")->trigger();
    EXPECT_TRUE(script.messages().filter(QStringLiteral("error")).isEmpty());
    // Loading adds to the lines present: the drawn line keeps slot 1, the loaded one takes slot 2,
    // which was next, and polyline_cur moves on to 3.
    ASSERT_EQ(s->polyline_cur, 3);
    EXPECT_EQ(s->polylines[2].next_node, 21);
    for (int k = 1; k <= 20; ++k) EXPECT_EQ(s->polylines[2].nodes[k], drawn.nodes[k]) << k;
}

TEST_F(PolylineToolOnMap, At199LinesEveryPressShowsTheLimit) {
    start_polylines();
    // Stands for 199 complete lines without drawing them: slots 1 to 199 count as used and slot
    // 200 is the next one.
    s->polyline_cur = 200;
    // The limit message has to appear even with warnings turned off.
    s->pref_no_warnings = true;
    script.clear_records();
    left(10, 10);
    right(10, 10);
    ASSERT_EQ(script.records().size(), 1u);
    EXPECT_EQ(script.records()[0].text,
              QStringLiteral("No more than 200 polylines allowed.\nYou must delete some first."));
    EXPECT_EQ(script.records()[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(s->polyline_cur, 200);
    // The last slot is still at its defaults, so the limit is checked before a node is written.
    EXPECT_EQ(s->polylines[200], Polyline{});
}

TEST_F(PolylineToolOnMap, ZoomStepsMoveCompleteLines) {
    start_polylines();
    left(100, 40);
    left(151, 90);
    right(0, 0);
    button("cmdPolyline")->click();
    w->mnuZoomOut_Click();
    EXPECT_EQ(s->polylines[1].nodes[2], (MapPoint{76, 45}));  // 75.5 to the even 76
    // Each step works on the rounded values of the step before. Node 2 goes 151, 76, 152, 304 in
    // x, not the 302 that doubling 151 would give, while node 1 halves evenly and goes 100, 50,
    // 100, 200.
    w->mnuZoomIn_Click();
    w->mnuZoomIn_Click();
    EXPECT_EQ(s->polylines[1].nodes[1], (MapPoint{200, 80}));
    EXPECT_EQ(s->polylines[1].nodes[2], (MapPoint{304, 180}));
}

}  // namespace
}  // namespace vimra::testing_units
