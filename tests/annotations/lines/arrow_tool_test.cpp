// The arrow tool on the main window: its dialog, the two presses of an arrow, the limit and the
// end of the tool, which hands the toolbar back only when no other tool runs.

#include "lines_window.h"

#include "annotations/lines/arrowhead.h"
#include "model/colors.h"

#include <QFile>
#include <QScrollBar>

namespace vimra::testing_units {
namespace {

using ArrowToolOnMap = LinesWindowTest;

// The arrows start out hidden, flag and menu check alike, so that the click has something to
// change in both.
TEST_F(ArrowToolOnMap, TheButtonOpensTheDialogAndShowsArrows) {
    s->arrows_shown = false;
    w->action("mnuShowArrows")->setChecked(false);
    button("cmdArrows")->click();
    ASSERT_NE(frmDrawArrow(), nullptr);
    EXPECT_TRUE(frmDrawArrow()->isVisible());
    EXPECT_TRUE(is_shaded(button("cmdArrows")));
    EXPECT_TRUE(s->arrows_shown);
    EXPECT_TRUE(w->action("mnuShowArrows")->isChecked());
    EXPECT_TRUE(button("cmdAddUnits")->isEnabled());  // the toolbar stays while the dialog is open
    EXPECT_EQ(frmDrawArrow()->lblWidth()->text(), QStringLiteral("5"));

    frmDrawArrow()->scrlWidth()->setValue(12);
    EXPECT_EQ(frmDrawArrow()->lblWidth()->text(), QStringLiteral("12"));
    // A cancelled colour choice must leave the default in place, so it is tried before a real
    // colour is picked.
    script.colour_cancel();
    frmDrawArrow()->cmdColor()->click();
    EXPECT_EQ(frmDrawArrow()->line_colour(), kSysWindowText);
    script.colour(rgb(0, 128, 0));
    frmDrawArrow()->cmdColor()->click();
    EXPECT_EQ(frmDrawArrow()->line_colour(), rgb(0, 128, 0));

    frmDrawArrow()->cmdDraw()->click();
    EXPECT_TRUE(s->arrow_mode);
    EXPECT_FALSE(s->arrows_saved);
    EXPECT_FALSE(frmDrawArrow()->isVisible());
    EXPECT_FALSE(button("cmdAddUnits")->isEnabled());
    EXPECT_EQ(script.messages().back(),
              QStringLiteral("Right-click anywhere on the map when you want to stop drawing arrows!"));
}

// The tip is taken from the press, not from the last movement, so both cases store the same arrow.
// At width 5 each barb is 15 long and leans 30 degrees off the shaft: from the tip at (200, 100)
// that is 13 back and 7.5 to either side, stored in whole numbers as (187, 92) and (187, 107).
TEST_F(ArrowToolOnMap, TheSecondPressStoresTheTipWhereItIsWithItsHead) {
    start_arrows();
    struct Case {
        const char* what;
        QPointF moved_to;  // the last movement before the tip press; (-1, -1) for none
    };
    const Case cases[] = {{"no movement since the tail", {-1, -1}},
                          {"the last movement elsewhere", {150, 160}}};
    // The count is not reset between the cases, so the second arrow lands at index 1 behind the
    // first.
    int k = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        left(100, 100);
        EXPECT_FALSE(s->arrow_wait_first);
        EXPECT_TRUE(linRange().exists(1));
        if (c.moved_to.x() >= 0) move(c.moved_to.x(), c.moved_to.y());
        left(200, 100);
        EXPECT_EQ(s->arrow_count, k + 1);
        EXPECT_EQ(s->arrows[static_cast<std::size_t>(k)],
                  (Arrow{kSysWindowText, 5, 100, 100, 200, 100, 187, 92, 187, 107}));
        EXPECT_TRUE(s->arrow_wait_first);
        EXPECT_FALSE(linRange()(0).visible());
        EXPECT_FALSE(linRange().exists(1));
        EXPECT_FALSE(linRange().exists(2));
        ++k;
    }
}

TEST_F(ArrowToolOnMap, TheRubberBandCarriesAHeadWhileThePointerMoves) {
    start_arrows();
    left(100, 100);
    EXPECT_FALSE(linRange()(0).visible());  // until the first movement
    move(160, 40);
    ASSERT_TRUE(linRange()(0).visible());
    // The shaft runs at 45 degrees from (100, 100) to (160, 40). The barb's end lies 14.49 left of
    // the tip and 3.87 below it, which is again 15 long and 30 degrees off the shaft. On screen
    // the ends keep their fractions, hence the tolerance.
    const LineControl& barb1 = linRange()(1);
    EXPECT_TRUE(barb1.visible());
    EXPECT_EQ(barb1.x1(), 160);
    EXPECT_NEAR(barb1.x2(), 145.51, 0.01);
    EXPECT_NEAR(barb1.y2(), 43.87, 0.01);
    EXPECT_EQ(linRange()(0).border_width(), 5);
}

// Level 3 shows the map at twice the base scale and level 1 at half of it. The press at x 400 is
// therefore stored as 200 and the width 5 as 2, while at level 1 the press at x 50 becomes 100 and
// the width 5 becomes 10.
TEST_F(ArrowToolOnMap, WidthsAndPointsAreStoredAtBaseScale) {
    w->mnuZoomIn_Click();
    ASSERT_EQ(s->zoom_level, 3);
    start_arrows();
    left(200, 300);
    left(400, 300);
    EXPECT_EQ(s->arrows[0].width, 2);
    EXPECT_EQ(s->arrows[0].tail_x, 100);
    EXPECT_EQ(s->arrows[0].tip_x, 200);
    EXPECT_EQ(s->arrows[0].tip_y, 150);
    right(10, 10);
    w->mnuZoomOut_Click();
    w->mnuZoomOut_Click();
    ASSERT_EQ(s->zoom_level, 1);
    button("cmdArrows")->click();
    frmDrawArrow()->cmdDraw()->click();
    left(10, 10);
    left(50, 10);
    EXPECT_EQ(s->arrows[1].width, 10);
    EXPECT_EQ(s->arrows[1].tip_x, 100);
}

// A width drawn at zoom level 3 is halved into the base scale, a half to the even neighbour,
// and the file holds it so.
TEST_F(ArrowToolOnMap, AWidthDrawnAtLevelThreeIsSavedRoundedHalfToEven) {
    w->mnuZoomIn_Click();
    ASSERT_EQ(s->zoom_level, 3);
    const std::pair<int, int> widths[] = {{5, 2}, {7, 4}, {6, 3}, {1, 0}};
    button("cmdArrows")->click();
    // Each round needs the dialog open: the click before the loop serves the first one, and the
    // click at the end of a round serves the next. The last round leaves it open, which is why it
    // is cancelled afterwards.
    for (const auto& [drawn, stored] : widths) {
        frmDrawArrow()->scrlWidth()->setValue(drawn);
        frmDrawArrow()->cmdDraw()->click();
        left(200, 300);
        left(400, 300);
        right(10, 10);
        button("cmdArrows")->click();
    }
    frmDrawArrow()->cmdCancel()->click();
    ASSERT_EQ(s->arrow_count, 4);
    script.file(folder.file(QStringLiteral("widths.arw")));
    w->action("mnuSaveArrows")->trigger();
    QFile f(folder.file(QStringLiteral("widths.arw")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    for (int k = 0; k < 4; ++k) {
        // Arrow k starts at byte 100 * (k + 1) and has its width at offset 4, low byte first, so
        // the first width is in bytes 104 and 105. The casts to an unsigned byte keep a value
        // above 127 from turning negative before the two are joined.
        const auto at = static_cast<qsizetype>(100 * (k + 1) + 4);
        EXPECT_EQ(static_cast<std::uint8_t>(b.at(at)) | (static_cast<std::uint8_t>(b.at(at + 1)) << 8),
                  widths[k].second)
            << "drawn " << widths[k].first;
    }
}

TEST_F(ArrowToolOnMap, AtFiveHundredArrowsEveryPressShowsTheLimit) {
    for (bool quiet : {false, true}) {
        SCOPED_TRACE(quiet ? "warnings disabled" : "warnings shown");
        s->pref_no_warnings = quiet;
        // Setting the count alone is enough to reach the limit. Neither press is accepted as a
        // tail, so the second one meets the limit as well and two messages are due, even with
        // warnings disabled.
        s->arrow_count = 500;
        start_arrows();
        script.clear_records();
        left(100, 100);
        left(120, 100);
        ASSERT_EQ(script.records().size(), 2u);
        for (const auto& r : script.records()) {
            EXPECT_EQ(r.text,
                      QStringLiteral("No more than 500 arrows allowed.\nYou must delete some first."));
            EXPECT_EQ(r.icon, MsgIcon::Exclamation);
        }
        EXPECT_EQ(s->arrow_count, 500);
        EXPECT_TRUE(s->arrow_wait_first);
        EXPECT_TRUE(s->arrow_mode);  // the tool stays on until a right press
        right(10, 10);
        EXPECT_FALSE(s->arrow_mode);
    }
}

TEST_F(ArrowToolOnMap, ARightPressBetweenArrowsEndsTheTool) {
    start_arrows();
    left(100, 100);
    right(150, 150);  // ignored while an arrow is in progress
    EXPECT_TRUE(s->arrow_mode);
    left(200, 100);
    right(150, 150);
    EXPECT_FALSE(s->arrow_mode);
    EXPECT_FALSE(is_shaded(button("cmdArrows")));
    EXPECT_TRUE(button("cmdAddUnits")->isEnabled());
    EXPECT_FALSE(frmDrawArrow()->isVisible());

    // With "show again" ticked the dialog returns, modally.
    button("cmdArrows")->click();
    frmDrawArrow()->chkReshow()->setChecked(true);
    frmDrawArrow()->cmdDraw()->click();
    // A modal dialog holds up the press that opened it, so the cancel click is handed over as a
    // callback; as a following statement it would come too late.
    EXPECT_TRUE(
        with_modal<FrmLineStyle>([&] { right(150, 150); }, [](FrmLineStyle& d) { d.cmdCancel()->click(); }));
}

// The arrow dialog can be open while another tool takes over. Draw must then be refused with one
// message and leave the dialog standing, and Cancel may clear the arrow button's shading but must
// not enable the toolbar that the range tool has disabled.
TEST_F(ArrowToolOnMap, ItsDialogNeverStartsOrReleasesUnderAnotherTool) {
    button("cmdArrows")->click();
    button("cmdRangecheck")->click();  // the toolbar was still usable under the open dialog
    ASSERT_TRUE(s->range_mode);

    script.clear_records();
    frmDrawArrow()->cmdDraw()->click();
    EXPECT_FALSE(s->arrow_mode);
    EXPECT_EQ(script.records().size(), 1u);
    EXPECT_TRUE(frmDrawArrow()->isVisible());

    frmDrawArrow()->cmdCancel()->click();
    EXPECT_FALSE(frmDrawArrow()->isVisible());
    EXPECT_FALSE(is_shaded(button("cmdArrows")));
    EXPECT_FALSE(button("cmdAddUnits")->isEnabled());  // the range tool still holds the frame
    EXPECT_TRUE(button("cmdRangecheck")->isEnabled());
    EXPECT_FALSE(button("cmdArrows")->isEnabled());
}

// The tool is ended before any tail is set, so no arrow is added; starting to draw is by itself
// enough to mark the arrows as unsaved.
TEST_F(ArrowToolOnMap, DrawWithoutAnArrowStillLeavesArrowsUnsaved) {
    start_arrows();
    right(10, 10);
    EXPECT_FALSE(s->arrows_saved);
}

}  // namespace
}  // namespace vimra::testing_units
