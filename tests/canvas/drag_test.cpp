/*
 * Sends mouse presses, moves and releases to a PictureWindow and compares the drag events that
 * reach the controls, the map and the overview with an expected log. A press on the icon runs its
 * mouse-down handler, which starts the drag; moves then produce enter, over and leave events, and
 * the release produces a drop on whatever lies under the pointer. The handlers append to one
 * shared log, so the tests check the order of events as well as their content.
 */
#include "picture_window.h"
#include "platform/canvas/image_control.h"
#include "platform/canvas/label_control.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vimra {
namespace {

using Log = std::vector<std::string>;

const char* state_name(DragState s) {
    return s == DragState::Enter ? "enter" : s == DragState::Leave ? "leave" : "over";
}

// Cuts coordinates to whole numbers so that log entries can be compared as plain text.
std::string point(double x, double y) {
    return std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y));
}

// A unit icon that starts a manual drag from its mouse-down, as the program's icons do, and
// a label, the map and the overview that log what reaches them.
struct Drag : ::testing::Test {
    test::PictureWindow w;
    Log log;
    ImageControl* icon = nullptr;

    void SetUp() override {
        // Scrolls the map so that the icon at (310, 210) lies 10 pixels from the window's top left
        // corner; the coordinates given to press, move and release are still the map's own.
        w.map->move(-300, -200);
        auto& icons = w.map->add_array<ImageControl>(QStringLiteral("imgUnit"));
        icon = &icons.load(3);
        icon->set_picture(QImage(29, 31, QImage::Format_RGB32));
        icon->move(310, 210);
        icon->set_visible(true);
        icons.handlers().mouse_down = [&](int i, int, int, double, double) { icons(i).drag(); };
        // Logged only to prove its absence: a release that ends a drag must not also arrive as a
        // mouse up.
        icons.handlers().mouse_up = [&](int, int, int, double, double) { log.push_back("icon up"); };
        icons.handlers().drag_drop = [&](int i, Control& src, double x, double y) {
            log.push_back("icon" + std::to_string(i) + " drop " + src.name().toStdString() + " " +
                          point(x, y));
        };

        auto& labels = w.map->add_array<LabelControl>(QStringLiteral("lblUser"));
        LabelControl& label = labels.load(1);
        label.move(400, 300, 50, 20);
        label.set_visible(true);
        labels.handlers().drag_over = [&](int i, Control&, double x, double y, DragState s) {
            log.push_back("lbl" + std::to_string(i) + " " + state_name(s) + " " + point(x, y));
        };
        labels.handlers().drag_drop = [&](int i, Control& src, double x, double y) {
            log.push_back("lbl" + std::to_string(i) + " drop " + src.name().toStdString() + " " +
                          point(x, y));
        };
        for (auto [picture, name] : {std::pair{w.map, "map"}, std::pair{w.overview, "overview"}}) {
            const std::string n = name;
            // The name is captured by value because the handler outlives this pass of the loop.
            picture->handlers().drag_over = [this, n](Control&, double x, double y, DragState s) {
                log.push_back(n + " " + state_name(s) + " " + point(x, y));
            };
            picture->handlers().drag_drop = [this, n](Control& src, double x, double y) {
                log.push_back(n + " drop " + std::to_string(src.index()) + " " + point(x, y));
            };
        }
    }

    void grab_icon() { w.press(w.map, {315, 216}); }  // 5, 6 pixels inside it
};

TEST_F(Drag, OverAndDropFollowThePointerAcrossControlsAndTheMap) {
    grab_icon();
    w.move(w.map, {360, 260});
    w.move(w.map, {420, 305});
    // The icon was grabbed 5 and 6 pixels inside its corner, so with the pointer at (420, 305) the
    // outline starts at (415, 299).
    EXPECT_EQ(w.map->drag_outline(), QRect(415, 299, 29, 31));  // keeps the grab offset
    w.move(w.map, {425, 306});
    w.release(w.map, {425, 306});
    // The map reports pixels, but a control reports 15 units to the pixel from its own corner:
    // (420, 305) is 20 and 5 pixels into the label at (400, 300), hence 300,75. The release at an
    // unchanged position adds no further over event.
    EXPECT_EQ(log, (Log{"map enter 360,260", "map leave 420,305", "lbl1 enter 300,75", "lbl1 over 375,90",
                        "lbl1 drop imgUnit 375,90"}));
    EXPECT_FALSE(MapPicture::drag_active());
    EXPECT_TRUE(w.map->drag_outline().isEmpty());
}

TEST_F(Drag, ReleaseOnTheBareMapDropsThereInMapPixels) {
    grab_icon();
    w.move(w.map, {500, 400});
    w.release(w.map, {500, 400});
    EXPECT_EQ(log.back(), "map drop 3 500,400");
}

TEST_F(Drag, ReleaseWithoutMovingDropsTheIconOnItself) {
    grab_icon();
    w.release(w.map, {315, 216});
    // The pointer is still 5 and 6 pixels inside the icon, which gives 75,90 at 15 units to the
    // pixel.
    EXPECT_EQ(log, (Log{"icon3 drop imgUnit 75,90"}));  // no mouse up during a drag
}

TEST_F(Drag, ADropOnTheOverviewReachesTheOverview) {
    grab_icon();
    w.move(w.overview, {40, 30});
    w.release(w.overview, {40, 30});
    // The pointer goes straight from the icon to the overview, so the map gets neither an enter
    // nor a leave.
    EXPECT_EQ(log, (Log{"overview enter 40,30", "overview drop 3 40,30"}));
    EXPECT_TRUE(w.overview->drag_outline().isEmpty());
}

TEST_F(Drag, UnloadingTheDraggedControlEndsTheDragWithoutADrop) {
    grab_icon();
    w.move(w.map, {360, 260});
    w.map->array<ImageControl>(QStringLiteral("imgUnit")).unload(3);
    EXPECT_FALSE(MapPicture::drag_active());
    // With the drag already over, this release must log nothing, and the map gets no leave for the
    // vanished control either.
    w.release(w.map, {360, 260});
    EXPECT_EQ(log, (Log{"map enter 360,260"}));
}

}  // namespace
}  // namespace vimra
