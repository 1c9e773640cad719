/*
 * Sends mouse input through a shown window and compares the text log of handler calls with the
 * expected sequence. The fixture scrolls the map, hooks the map and a label array to one shared
 * log, and lays a shape over the label. Tests first call arrive(), which moves the pointer and
 * empties the log, so that what follows holds just the events under test. Map events are logged in
 * map pixels and control events in twips, 15 to the pixel.
 */
#include "picture_window.h"
#include "platform/canvas/image_control.h"
#include "platform/canvas/label_control.h"
#include "platform/canvas/shape_control.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vimra {
namespace {

using Log = std::vector<std::string>;

// The casts cut off fractions, so a position of 142.5 would be logged as 142.
std::string event(const char* what, int button, int shift, double x, double y) {
    return std::string(what) + " " + std::to_string(button) + " " + std::to_string(shift) + " " +
           std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y));
}

void log_picture(MapPicture& p, Log& log) {
    p.handlers().mouse_down = [&](int b, int s, double x, double y) {
        log.push_back(event("down", b, s, x, y));
    };
    p.handlers().mouse_move = [&](int b, int s, double x, double y) {
        log.push_back(event("move", b, s, x, y));
    };
    p.handlers().mouse_up = [&](int b, int s, double x, double y) { log.push_back(event("up", b, s, x, y)); };
    p.handlers().dbl_click = [&] { log.push_back("dbl"); };
}

void log_array(ControlArrayBase& a, Log& log) {
    const std::string n = a.name().toStdString();
    // The handlers outlive this function, so the name is captured by value. The log is captured by
    // reference and has to live as long as the handlers can be called.
    auto h = [&log, n](const char* what) {
        return [&log, n, what](int i, int b, int s, double x, double y) {
            log.push_back(n + "(" + std::to_string(i) + ") " + event(what, b, s, x, y));
        };
    };
    a.handlers().mouse_down = h("down");
    a.handlers().mouse_move = h("move");
    a.handlers().mouse_up = h("up");
    a.handlers().dbl_click = [&log, n](int i) { log.push_back(n + "(" + std::to_string(i) + ") dbl"); };
}

struct Dispatch : ::testing::Test {
    test::PictureWindow w;
    Log log;
    LabelControl* label = nullptr;

    void SetUp() override {
        w.map->move(-300, -200);  // scrolled: map pixels 300..699 x 200..499 are in view
        log_picture(*w.map, log);
        auto& labels = w.map->add_array<LabelControl>(QStringLiteral("lblUser"));
        log_array(labels, log);
        label = &labels.load(1);
        label->move(320.5, 230, 40, 20);
        label->set_visible(true);
        // A shape over the label lets the clicks through to it.
        auto& shape = w.map->add_array<ShapeControl>(QStringLiteral("shpObject"))(0);
        shape.move(300, 200, 200, 200);
    }

    // The pointer moves to p (reported as a move without buttons) before the log starts.
    void arrive(QPoint p) {
        w.move(w.map, p);
        log.clear();
    }
};

TEST_F(Dispatch, MapEventsCarryButtonCodeShiftMaskAndMapPixels) {
    struct Case {
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
        const char* code;  // button and shift mask
    };
    // Button codes are left 1, right 2, middle 4. The shift mask adds Shift 1, Ctrl 2 and Alt 4,
    // so Ctrl with Alt gives 6. The point (350, 250) is inside the shape but one row below the
    // label, which covers rows 230..249, so the map gets the events.
    const Case cases[] = {
        {Qt::LeftButton, Qt::NoModifier, "1 0"},
        {Qt::RightButton, Qt::ShiftModifier, "2 1"},
        {Qt::MiddleButton, Qt::ControlModifier | Qt::AltModifier, "4 6"},
        {Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier, "1 3"},
    };
    for (const Case& c : cases) {
        arrive({350, 250});
        w.press(w.map, {350, 250}, c.button, c.modifiers);
        w.release(w.map, {350, 250}, c.button, c.modifiers);
        const std::string code = c.code;
        EXPECT_EQ(log, (Log{"down " + code + " 350,250", "up " + code + " 350,250"}));
    }
}

TEST_F(Dispatch, ControlEventsAreInTwipsFromTheControlsDrawnCorner) {
    // The label's Left of 320.5 is drawn from pixel 320.
    arrive({330, 236});
    w.press(w.map, {330, 236});
    w.release(w.map, {330, 236});
    // From the drawn corner (320, 230): (330 - 320) * 15 = 150 and (236 - 230) * 15 = 90.
    // Measuring from 320.5 would log 142 for x.
    EXPECT_EQ(log, (Log{"lblUser(1) down 1 0 150,90", "lblUser(1) up 1 0 150,90"}));
}

TEST_F(Dispatch, ThePressedTargetKeepsTheMouseUntilRelease) {
    arrive({330, 236});
    w.press(w.map, {330, 236});
    w.move(w.map, {400, 300});  // off the label, button held
    w.release(w.map, {400, 300});
    w.move(w.map, {401, 301});  // no button: the map again
    // Off the label, positions still count from its corner: (400 - 320) * 15 = 1200 and (300 -
    // 230) * 15 = 1050. The held button shows as 1 in the move; after the release the map reports
    // button 0 and plain pixels.
    EXPECT_EQ(log, (Log{"lblUser(1) down 1 0 150,90", "lblUser(1) move 1 0 1200,1050",
                        "lblUser(1) up 1 0 1200,1050", "move 0 0 401,301"}));
}

TEST_F(Dispatch, InvisibleControlsAreNotHit) {
    label->set_visible(false);
    arrive({330, 236});
    w.press(w.map, {330, 236});
    EXPECT_EQ(log, (Log{"down 1 0 330,236"}));
    // Done after the check so that the test doesn't end with the button held.
    w.release(w.map, {330, 236});
}

TEST_F(Dispatch, DoubleClickTakesThePlaceOfTheSecondPress) {
    auto& icons = w.map->add_array<ImageControl>(QStringLiteral("imgUnit"));
    log_array(icons, log);
    icons(0).set_picture(QImage(29, 31, QImage::Format_RGB32));
    icons(0).move(500, 300);
    arrive({505, 306});
    w.double_click(w.map, {505, 306});
    // A double click is press, release, press, release. The second press arrives as dbl with no
    // down, while its release still gives an up. The offsets are 5 * 15 = 75 and 6 * 15 = 90.
    EXPECT_EQ(log, (Log{"imgUnit(0) down 1 0 75,90", "imgUnit(0) up 1 0 75,90", "imgUnit(0) dbl",
                        "imgUnit(0) up 1 0 75,90"}));
}

}  // namespace
}  // namespace vimra
