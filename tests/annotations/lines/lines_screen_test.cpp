// What the map shows of arrows and polylines after each edit: the painter keeps what it drew, so
// an edit that is not announced would leave the old picture in place.

#include "lines_window.h"

namespace vimra::testing_units {
namespace {

using LinesScreen = LinesWindowTest;

TEST_F(LinesScreen, AnArrowDrawnAtLevelThreeIsPaintedInItsScaledWidth) {
    w->mnuZoomIn_Click();
    start_arrows();
    left(200, 300);
    left(500, 300);  // stored at width 2, tail (100, 150), tip (250, 150)
    right(10, 10);
    EXPECT_EQ(inked_rows(300, 300), 4);
    w->mnuZoomOut_Click();
    EXPECT_EQ(inked_rows(150, 150), 2);
    w->mnuZoomOut_Click();
    EXPECT_EQ(inked_rows(75, 75), 1);

    w->action("mnuDelteArrows")->trigger();
    FrmDeleteLines* list = window<FrmDeleteLines>("frmDeleteArrows");
    QListWidget* entries = list->list();
    QTest::mouseClick(entries->viewport(), Qt::LeftButton, {},
                      entries->visualItemRect(entries->item(0)).center());
    list->cmdDelete()->click();
    EXPECT_EQ(inked_rows(75, 75), 0);
}

TEST_F(LinesScreen, APolylineShowsFromItsSecondNodeAndGoesWithDeleteAll) {
    start_polylines();
    left(100, 200);
    EXPECT_EQ(inked_rows(150, 200), 0);
    left(200, 200);
    EXPECT_EQ(inked_rows(150, 200), 5);  // in the dialog's pen while the band shows
    right(0, 0);
    EXPECT_EQ(inked_rows(150, 200), 5);
    button("cmdPolyline")->click();
    w->mnuZoomOut_Click();
    EXPECT_EQ(inked_rows(75, 100), 2);  // 5 x 25 / 50 = 2.5 to the even 2

    s->pref_no_warnings = true;
    w->action("mnuDeletePolylines")->trigger();
    window<FrmDeleteLines>("frmDeletePolylines")->cmdDelAll()->click();
    EXPECT_EQ(inked_rows(75, 100), 0);
}

}  // namespace
}  // namespace vimra::testing_units
