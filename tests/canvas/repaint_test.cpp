/*
 * Checks how much of the map is repainted, how often, and what ends up on screen. The first three
 * tests record the exposed region at every call of the map's paint handler; the last two replace
 * or remove that handler and read pixels from a grab of the viewport. Changes to controls wait for
 * the event loop, so those tests call processEvents() before they count, whereas refresh() and
 * request_repaint() are checked straight away.
 */
#include "picture_window.h"
#include "platform/canvas/image_control.h"
#include "platform/canvas/label_control.h"
#include "platform/core/colour.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace vimra {
namespace {

struct Repaint : ::testing::Test {
    test::PictureWindow w;
    // One region per paint, in map pixels, so the size of the vector is the number of repaints.
    std::vector<QRegion> paints;

    void SetUp() override {
        w.map->move(-300, -200);  // map pixels 300..699 x 200..499 in view
        w.map->set_paint_handler([this](DrawingSurface& s) { paints.push_back(s.exposed()); });
        // Runs the paints still pending from showing and scrolling the window; left in the queue,
        // they would be counted in the tests.
        QApplication::processEvents();
        paints.clear();
    }
};

TEST_F(Repaint, AMovedControlRepaintsOnlyItsOldAndNewRectangles) {
    auto& icon = w.map->add_array<ImageControl>(QStringLiteral("imgUnit"))(0);
    icon.set_picture(QImage(29, 31, QImage::Format_RGB32));
    icon.move(310.5, 210);
    QApplication::processEvents();
    paints.clear();

    icon.move(350, 260.5);
    QApplication::processEvents();
    ASSERT_EQ(paints.size(), 1u);
    // Fractions are dropped, 310.5 to 310 and 260.5 to 260. The sum is a union of two 29 x 31
    // rectangles, so a repaint of their common bounding box would fail.
    EXPECT_EQ(paints[0], QRegion(310, 210, 29, 31) + QRegion(350, 260, 29, 31));
}

TEST_F(Repaint, ManyChangesAtOnceBecomeOneRepaintOfTheView) {
    auto& labels = w.map->add_array<LabelControl>(QStringLiteral("lblUnitName"));
    for (int i = 1; i <= 300; ++i) labels.load(i).move(300 + i, 300, 20, 10);
    for (int i = 1; i <= 300; ++i) labels(i).set_visible(true);
    QApplication::processEvents();
    // 300 moves and 300 visibility changes end in a single paint. Its bounds are the whole view,
    // although the labels lie in rows 300..309.
    ASSERT_EQ(paints.size(), 1u);
    EXPECT_EQ(paints[0].boundingRect(), QRect(300, 200, 400, 300));
}

TEST_F(Repaint, ARequestedRepaintHasRunWhenTheRequestReturns) {
    w.map->refresh();
    ASSERT_EQ(paints.size(), 1u);
    EXPECT_EQ(paints[0], QRegion(300, 200, 400, 300));  // the visible part only
    w.map->request_repaint(QRect(350, 250, 10, 10));
    ASSERT_EQ(paints.size(), 2u);
    EXPECT_EQ(paints[1], QRegion(350, 250, 10, 10));
}

TEST_F(Repaint, AGrabOfTheViewShowsTheDrawingAndTheControls) {
    w.map->set_paint_handler([](DrawingSurface& s) { s.box(340, 240, 359, 259, true, rgb(255, 0, 0)); });
    auto& label = w.map->add_array<LabelControl>(QStringLiteral("lblUser"))(0);
    label.set_back_colour(rgb(0, 0, 255));
    label.move(500, 400, 20, 20);
    const QImage shot = w.viewport->grab().toImage();
    EXPECT_EQ(shot.size(), QSize(400, 300));
    // Grab pixels start at the view's corner, so (50, 50) is map pixel (350, 250), inside the red
    // box, and (210, 210) is (510, 410), inside the label.
    EXPECT_EQ(shot.pixel(50, 50) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(shot.pixel(210, 210) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(shot.pixel(10, 10) & 0xFFFFFF, 0xFFFFFFu);
}

// Each grab paints the view again: the controls show where they are now, in their stacking
// order, however often they moved, were restacked or were unloaded since the last paint.
TEST_F(Repaint, EveryPaintShowsTheControlsAsTheyAreNow) {
    // Without a handler, places that no control covers show the map's white back colour.
    w.map->set_paint_handler({});
    auto& labels = w.map->add_array<LabelControl>(QStringLiteral("lblUser"));
    LabelControl& red = labels(0);
    red.set_back_colour(rgb(255, 0, 0));
    red.move(400, 300, 20, 20);
    LabelControl& blue = labels.load(1);
    blue.set_back_colour(rgb(0, 0, 255));
    blue.move(410, 300, 20, 20);
    blue.set_visible(true);
    // Takes map pixels and subtracts the scroll offset; every call makes a fresh grab.
    auto pixel = [&](int x, int y) {
        return w.viewport->grab().toImage().pixel(x - 300, y - 200) & 0xFFFFFF;
    };

    EXPECT_EQ(pixel(415, 310), 0x0000FFu);  // the later one on top
    red.bring_to_front();
    EXPECT_EQ(pixel(415, 310), 0xFF0000u);
    red.move(500, 400);
    EXPECT_EQ(pixel(415, 310), 0x0000FFu);
    EXPECT_EQ(pixel(505, 405), 0xFF0000u);
    blue.send_to_back();
    blue.move(495, 400);
    // Blue now spans x 495..514 and red 500..519: at 497 blue is alone, at 505 both overlap and
    // red must win because blue was sent to the back.
    EXPECT_EQ(pixel(497, 405), 0x0000FFu);
    EXPECT_EQ(pixel(505, 405), 0xFF0000u);
    labels.unload(1);
    EXPECT_EQ(pixel(497, 405), 0xFFFFFFu);
    red.set_visible(false);
    EXPECT_EQ(pixel(505, 405), 0xFFFFFFu);
}

}  // namespace
}  // namespace vimra
