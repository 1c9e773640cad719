// The mouse handlers of a fire-support icon array over the map's tools: which row acts on a
// click on an icon, at which point, and what a drop on an icon does.

#include "annotations/fire/fire_icon_mouse.h"

#include "interaction/mouse_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace vimra {
namespace {

// Puts one visible icon at index 1 of imgTrp, above a hidden element 0, and hangs the handlers on
// that array. The editor callback writes to the same log as the map tools, so a single list shows
// who answered a click and in which order.
struct FireIconMouseTest : test::MouseFixture {
    ControlArray<ImageControl>* trp = nullptr;
    std::unique_ptr<FireIconMouse> handlers;

    void SetUp() override {
        test::MouseFixture::SetUp();
        trp = &view->picMap()->add_array<ImageControl>(QStringLiteral("imgTrp"), 0);
        (*trp)(0).set_visible(false);
        ImageControl& icon = trp->load(1);
        icon.set_picture(testing_units::solid(QSize(20, 20), qRgb(0, 160, 0)));
        // The half-pixel position makes whole offsets on the icon end in .5 on the map, which lets
        // the tests tell rounding to even from plain rounding up.
        icon.move(489.5, 389.5);  // centre (499.5, 399.5)
        icon.set_visible(true);
        handlers = std::make_unique<FireIconMouse>(
            *mouse, *trp, [this](int i) { log << QStringLiteral("editor %1").arg(i); });
    }
    // x and y are pixels from the icon's top left corner, handed over in twips. The default 4, 5
    // lies at 489.5 + 4 = 493.5 and 389.5 + 5 = 394.5 on the map, away from the centre, so a tool
    // that snaps to the centre can be told from one that uses the pointer.
    void click(int button, double x = 4, double y = 5) {
        handlers->MouseDown(1, button, 0, twips(x), twips(y));
    }
};

// The whole log is compared after one click, so an extra call fails just as a missing one does.
// Range and path tools snap to the icon's centre, while the other drawing tools take the point
// under the pointer. In the last case two tools are armed and both act on the same click, the
// range anchor first.
TEST_F(FireIconMouseTest, WhichRowActsOnAClick) {
    const QString p = QStringLiteral(" 493.5,394.5");  // the point under the pointer
    const QString c = QStringLiteral(" 499.5,399.5");  // the icon's centre
    const struct {
        const char* what;
        int button;
        // Runs after the reset in the loop, so it sets only what differs from an idle map.
        std::function<void(State&, CoordRequests&)> arm;
        QStringList expected;
    } cases[] = {
        {"idle, left", mouse::kLeft, [](State&, CoordRequests&) {}, {QStringLiteral("editor 1")}},
        {"idle, middle", mouse::kMiddle, [](State&, CoordRequests&) {}, {QStringLiteral("editor 1")}},
        {"idle, right", mouse::kRight, [](State&, CoordRequests&) {}, {}},
        {"the label tool counts as idle",
         mouse::kLeft,
         [](State& s, CoordRequests&) { s.label_mode = true; },
         {QStringLiteral("editor 1")}},
        {"an armed transfer counts as idle",
         mouse::kLeft,
         [](State& s, CoordRequests&) { s.transfer_mode = true; },
         {QStringLiteral("editor 1")}},
        {"a pending coordinate takes no click on an icon",
         mouse::kLeft,
         [](State&, CoordRequests& r) { r.setop = true; },
         {}},
        {"pending for the targets", mouse::kLeft, [](State&, CoordRequests& r) { r.setnumtarg = true; }, {}},
        {"pending for the missions", mouse::kMiddle, [](State&, CoordRequests& r) { r.setgs = true; }, {}},
        {"range anchor at the centre",
         mouse::kLeft,
         [](State& s, CoordRequests&) { s.range_mode = true; },
         {QStringLiteral("set_range_anchor") + c}},
        {"a right click keeps the range tool",
         mouse::kRight,
         [](State& s, CoordRequests&) { s.range_mode = true; },
         {}},
        {"path node at the centre",
         mouse::kLeft,
         [](State& s, CoordRequests&) { s.path_mode = true; },
         {QStringLiteral("add_path_node") + c}},
        {"objective, right button",
         mouse::kRight,
         [](State& s, CoordRequests&) { s.objective_mode = true; },
         {QStringLiteral("place_objective") + p}},
        {"polyline node",
         mouse::kLeft,
         [](State& s, CoordRequests&) { s.polyline_mode = true; },
         {QStringLiteral("add_polyline_node") + p}},
        {"polyline end",
         mouse::kRight,
         [](State& s, CoordRequests&) { s.polyline_mode = true; },
         {QStringLiteral("end_polyline")}},
        {"map area node",
         mouse::kLeft,
         [](State& s, CoordRequests&) { s.map_area_mode = true; },
         {QStringLiteral("add_map_area_node") + p}},
        {"map area end",
         mouse::kRight,
         [](State& s, CoordRequests&) { s.map_area_mode = true; },
         {QStringLiteral("end_map_area")}},
        {"arrow point",
         mouse::kLeft,
         [](State& s, CoordRequests&) { s.arrow_mode = true; },
         {QStringLiteral("add_arrow_point") + p}},
        {"arrow tool ended",
         mouse::kRight,
         [](State& s, CoordRequests&) { s.arrow_mode = true; },
         {QStringLiteral("arrow_tool_ended")}},
        {"area corner",
         mouse::kLeft,
         [](State& s, CoordRequests&) { s.aoo_mode = true; },
         {QStringLiteral("add_aoo_node") + p}},
        {"area closed",
         mouse::kRight,
         [](State& s, CoordRequests&) {
             s.aoo_mode = true;
             // The reset leaves this number at 1, so the case that closes an area has to raise it
             // itself.
             s.draw_point_no = 4;
         },
         {QStringLiteral("finish_aoo")}},
        {"waypoint",
         mouse::kLeft,
         [](State& s, CoordRequests&) { s.waypt_mode = true; },
         {QStringLiteral("draw_waypoints") + p}},
        {"waypoints ended",
         mouse::kRight,
         [](State& s, CoordRequests&) { s.waypt_mode = true; },
         {QStringLiteral("end_waypoints")}},
        {"measuring comes before the area",
         mouse::kLeft,
         [](State& s, CoordRequests&) { s.aoo_mode = s.range_mode = true; },
         {QStringLiteral("set_range_anchor") + c, QStringLiteral("add_aoo_node") + p}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        // One state object serves the whole table. A flag left over from an earlier case,
        // range_mode for instance, would add its own entry to the next log, so a new case that
        // arms another field needs that field reset here too.
        s->polyline_mode = s->aoo_mode = s->range_mode = s->path_mode = s->label_mode = false;
        s->waypt_mode = s->arrow_mode = s->objective_mode = s->map_area_mode = s->transfer_mode = false;
        s->arrow_wait_first = true;
        s->draw_point_no = 1;
        // A request still pending from the case before would swallow the click and leave the log
        // empty.
        mouse->coord_requests() = CoordRequests{};
        k.arm(*s, mouse->coord_requests());
        // Cleared after arming, so that only what the click itself causes is compared.
        log.clear();
        click(k.button);
        EXPECT_EQ(log, k.expected);
    }
}

TEST_F(FireIconMouseTest, PlacingAUnitThroughAnIconTakesTheWholePixelUnderThePointer) {
    dialog_writes(QStringLiteral("New"));
    s->place_exit = true;
    // floor(4.6) + 489.5 = 493.5 and floor(5.6) + 389.5 = 394.5, both to even.
    click(mouse::kLeft, 4.6, 5.6);
    ASSERT_EQ(s->unit_count, 1);
    // The unit's corner lies 14.5 left of and 15.5 above the rounded point. The y value is the one
    // that proves the floor: 5.6 + 389.5 = 395.1 would round to 395 instead of 394.
    EXPECT_EQ(icon(0).geometry().topLeft(), QPointF(494 - 14.5, 394 - 15.5));
    // A single click places one unit and ends the mode.
    EXPECT_FALSE(s->place_exit);
    // Placing uses up the click, so the icon's own editor must stay closed.
    EXPECT_FALSE(log.contains(QStringLiteral("editor 1")));
}

// A move over the icon has to act like a move over the bare map: the position is converted to map
// pixels, the readout goes to panel 1 and the armed range tool follows the pointer.
TEST_F(FireIconMouseTest, AMoveReadsTheGridAndLeavesPanelTwo) {
    panel[2] = QStringLiteral("unit");
    s->range_mode = true;
    handlers->MouseMove(1, 0, 0, twips(10.5), twips(10.6));  // (500, 400.1)
    EXPECT_EQ(panel[1], readout(500, 400));
    // The text set beforehand has to survive the move.
    EXPECT_EQ(panel[2], QStringLiteral("unit"));
    EXPECT_EQ(log, QStringList{QStringLiteral("show_range 500,400")});
}

TEST_F(FireIconMouseTest, AUnitDroppedOnAnIconMovesToThePointRoundedToNearest) {
    add_unit(200, 200, QStringLiteral("A"));
    // The grab offset within the dragged unit. It is taken off the drop point: 494 - 4 = 490 and
    // 394 - 5 = 389.
    s->drag_dx = 4;
    s->drag_dy = 5;
    // Starts as true so that the check at the end proves the drop marked the units as changed.
    s->units_saved = true;
    handlers->DragDrop(1, icon(0), twips(4), twips(5));  // (493.5, 394.5) to even: (494, 394)
    EXPECT_EQ(icon(0).geometry().topLeft(), QPointF(490, 389));
    EXPECT_FALSE(s->units_saved);
}

}  // namespace
}  // namespace vimra
