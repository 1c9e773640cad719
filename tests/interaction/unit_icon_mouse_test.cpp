// The unit icons' handlers: which rows act on a click on an icon, selection and the start of a
// drag, placing through an icon, the drop of a unit on its own icon, double clicks, and a
// pending placement that other clicks must not redirect.

#include "mouse_fixture.h"

#include <functional>

namespace vimra::test {
namespace {

// Starts each test with two placed units well apart, A in slot 0 and B in slot 1, which leaves
// unit_count at 2 and slot 2 free for a dialog's new unit.
struct UnitIconMouseTest : MouseFixture {
    void SetUp() override {
        MouseFixture::SetUp();
        add_unit(300, 300, QStringLiteral("A"));  // icon top-left (285.5, 284.5)
        add_unit(500, 400, QStringLiteral("B"));  // icon top-left (485.5, 384.5), centre (500, 400)
        // A is made the current unit so that selecting B shows as a change, and the log is emptied
        // so that tests can compare it whole.
        s->cur_unit = 0;
        log.clear();
    }
    void TearDown() override {
        // The active drag is static in MapPicture, so one left over would reach into the next
        // test. It is cancelled here, while the icon it points to still exists.
        if (MapPicture::drag_active()) MapPicture::dragged_control()->cancel_drag();
    }
};

// One click on B's icon with the tools armed by arm; expected is the complete log in order, so an
// extra call fails as surely as a missing one.
struct IconCase {
    const char* what;
    int button;
    int shift;
    std::function<void(State&)> arm;
    QStringList expected;
    bool drags;  // the clicked unit is selected and its icon dragged
};

// The click lies 4 pixels right and 5 down from B's corner (485.5, 384.5), which gives the map
// point (489.5, 389.5). Most tools get that point; the range anchor and the path node get the
// unit's centre instead, 485.5 + 14.5 = 500 and 384.5 + 15.5 = 400.
TEST_F(UnitIconMouseTest, ClicksOnAnIconFeedTheToolsWithThePointUnderThePointer) {
    const QString p = QStringLiteral(" 489.5,389.5");
    const QString centre = QStringLiteral(" 500,400");
    const IconCase cases[] = {
        {"plain click", mouse::kLeft, 0, [](State&) {}, {QStringLiteral("show_unit_info 1")}, true},
        {"Ctrl+left opens the note after the polyline node",
         mouse::kLeft,
         mouse::kCtrl,
         [](State& s) { s.polyline_mode = true; },
         {QStringLiteral("add_polyline_node") + p, QStringLiteral("show_unit_info 1"),
          QStringLiteral("show_unit_note 1")},
         false},
        {"Ctrl+Shift+left is no note",
         mouse::kLeft,
         mouse::kCtrl | mouse::kShift,
         [](State&) {},
         {QStringLiteral("show_unit_info 1")},
         true},
        {"export armed takes any button",
         mouse::kRight,
         0,
         [](State& s) { s.export_unit_mode = s.polyline_mode = true; },
         {QStringLiteral("end_polyline"), QStringLiteral("export_unit 1")},
         false},
        {"area of operations does not select",
         mouse::kLeft,
         0,
         [](State& s) { s.aoo_mode = true; },
         {QStringLiteral("add_aoo_node") + p},
         false},
        {"area with three corners, right",
         mouse::kRight,
         0,
         [](State& s) {
             s.aoo_mode = true;
             // The count starts at 1 with no corner set, so 4 means that three corners are there.
             s.draw_point_no = 4;
         },
         {QStringLiteral("finish_aoo")},
         false},
        {"range anchor at the centre, and the drag",
         mouse::kLeft,
         0,
         [](State& s) { s.range_mode = true; },
         {QStringLiteral("show_unit_info 1"), QStringLiteral("set_range_anchor") + centre},
         true},
        {"path node at the centre",
         mouse::kLeft,
         0,
         [](State& s) { s.path_mode = true; },
         {QStringLiteral("show_unit_info 1"), QStringLiteral("add_path_node") + centre},
         true},
        {"a right click does not end the range tool",
         mouse::kRight,
         0,
         [](State& s) { s.range_mode = true; },
         {QStringLiteral("show_unit_info 1")},
         true},
        {"labels are not placed on icons",
         mouse::kLeft,
         0,
         [](State& s) { s.label_mode = true; },
         {QStringLiteral("show_unit_info 1")},
         true},
        {"waypoints, right",
         mouse::kRight,
         0,
         [](State& s) { s.waypt_mode = true; },
         {QStringLiteral("end_waypoints")},
         false},
        {"the arrow tool ends before the selection",
         mouse::kRight,
         0,
         [](State& s) { s.arrow_mode = true; },
         {QStringLiteral("arrow_tool_ended"), QStringLiteral("show_unit_info 1")},
         true},
        {"objective, middle button",
         mouse::kMiddle,
         0,
         [](State& s) { s.objective_mode = true; },
         {QStringLiteral("place_objective") + p},
         false},
        {"map area, right",
         mouse::kRight,
         0,
         [](State& s) { s.map_area_mode = true; },
         {QStringLiteral("end_map_area")},
         false},
    };
    for (const IconCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The state is shared by all cases and a click may leave or clear modes, so every mode a
        // case arms is switched off before the next is armed.
        s->polyline_mode = s->export_unit_mode = s->aoo_mode = s->range_mode = s->path_mode = false;
        s->label_mode = s->waypt_mode = s->arrow_mode = s->objective_mode = s->map_area_mode = false;
        s->arrow_wait_first = true;
        s->draw_point_no = 1;
        // Back to A, so that a case which must not select B leaves 0 here.
        s->cur_unit = 0;
        c.arm(*s);
        log.clear();
        icons->imgUnit_MouseDown(1, c.button, c.shift, twips(4), twips(5));
        EXPECT_EQ(log, c.expected);
        // The note selects its unit without a drag.
        EXPECT_EQ(s->cur_unit, c.drags || c.shift == mouse::kCtrl ? 1 : 0);
        // Compares addresses: the dragged control has to be B's icon itself, or none at all.
        EXPECT_EQ(MapPicture::dragged_control(), c.drags ? &icon(1) : nullptr);
        // Without this the next case would begin with B's drag still active, and a case that
        // expects no drag would fail.
        if (MapPicture::drag_active()) icon(1).cancel_drag();
    }
}

// Two ways of placing while the pointer is over another unit's icon: place_exit places one unit
// and is then cleared, place_cont places one and asks for the add dialog again.
TEST_F(UnitIconMouseTest, PlacingThroughAnIconUsesTheWholePixelUnderThePointer) {
    dialog_writes(QStringLiteral("New"));
    s->place_exit = true;
    // floor(4.6) + 485.5 = 489.5 and floor(5.6) + 384.5 = 389.5, both to even.
    icons->imgUnit_MouseDown(1, mouse::kLeft, 0, twips(4.6), twips(5.6));
    EXPECT_EQ(s->unit_count, 3);
    // The new unit is centred on (490, 390), so its corner is at (475.5, 374.5), partly over B's
    // icon.
    EXPECT_EQ(icon(2).geometry().topLeft(), QPointF(490 - 14.5, 390 - 15.5));
    EXPECT_FALSE(s->place_exit);
    EXPECT_EQ(s->cur_unit, 2);
    EXPECT_EQ(MapPicture::dragged_control(), nullptr);  // no selection while placing

    // unit_count is 3 by now, so this unit goes into slot 3. The handler is called for icon 1
    // directly, whichever icon lies on top.
    dialog_writes(QStringLiteral("Next"));
    s->place_cont = true;
    icons->imgUnit_MouseDown(1, mouse::kLeft, 0, twips(4), twips(5));
    EXPECT_EQ(s->unit_count, 4);
    EXPECT_EQ(log.back(), QStringLiteral("show_addunits_modeless"));
}

// The drop point (489.5, 389.5) rounds to (490, 390), and taking off the grab offset (4, 5) leaves
// the corner at (486, 385). The unit therefore moves by half a pixel from (485.5, 384.5) even
// though the pointer stayed still.
TEST_F(UnitIconMouseTest, AClickWithoutMovingDropsTheUnitOnItsOwnPlace) {
    icons->imgUnit_MouseMove(1, 0, 0, twips(4), twips(5));
    icons->imgUnit_MouseDown(1, mouse::kLeft, 0, twips(4), twips(5));
    // Ends the drag the press began, since the drop handler is called by hand next.
    icon(1).cancel_drag();
    // Set only after the press, so that it must be the drop that marks the units as unsaved.
    s->units_saved = true;
    icons->imgUnit_DragDrop(1, icon(1), twips(4), twips(5));  // (489.5, 389.5) to even
    EXPECT_EQ(icon(1).geometry().topLeft(), QPointF(486, 385));
    EXPECT_FALSE(s->units_saved);
    EXPECT_EQ(log.back(), QStringLiteral("show_unit_info 1"));
}

TEST_F(UnitIconMouseTest, ADoubleClickEditsTheUnit) {
    icons->imgUnit_DblClick(1);
    EXPECT_EQ(log, QStringList{QStringLiteral("edit_unit")});
}

// Both clicks on A change cur_unit while slot 2 waits, so a placement that wrote to the current
// unit would overwrite A. The placing click has to go by unit_count, which stays at 2 until then.
TEST_F(UnitIconMouseTest, APendingPlacementKeepsItsOwnSlot) {
    // The dialog has written the new unit into slot 2 and waits for the placing click.
    dialog_writes(QStringLiteral("New"));
    s->place_exit = true;
    // Ctrl+click on A opens its note and selects it...
    icons->imgUnit_MouseDown(0, mouse::kLeft, mouse::kCtrl, twips(3), twips(3));
    EXPECT_EQ(s->cur_unit, 0);
    // ...and so does a transfer armed from the unit panel, which selects the receiving unit.
    Unit& b = s->units[1];
    b.force_count = 1;
    b.fe_name[0] = QStringLiteral("HQ");
    b.fe_qty[0] = 1;
    // B is the giving unit, so it has to be current when its element 0 is picked; the click on A
    // then names the receiver.
    s->cur_unit = 1;
    icons->pick_transfer_element(0);
    s->transfer_mode = true;
    icons->imgUnit_MouseDown(0, mouse::kLeft, 0, twips(3), twips(3));
    // The element has reached A, which shows that the click was taken as a transfer and not as the
    // pending placement.
    EXPECT_EQ(s->units[0].force_count, 1);
    EXPECT_EQ(s->cur_unit, 0);

    // Both halves round to even, giving the centre (700, 600) and the corner (685.5, 584.5).
    mouse->picMap_MouseDown(mouse::kLeft, 0, 700.5, 600.5);
    EXPECT_EQ(s->unit_count, 3);
    EXPECT_EQ(s->cur_unit, 2);
    EXPECT_EQ(icon(2).geometry().topLeft(), QPointF(685.5, 584.5));
    EXPECT_EQ(units->tag(2).caption(), QStringLiteral("New"));
    EXPECT_EQ(s->units[2].name, QStringLiteral("New"));
    // A and B are where they were, as they were.
    EXPECT_EQ(icon(0).geometry().topLeft(), QPointF(285.5, 284.5));
    // Caption and name are checked apart, because the tag on the map and the unit's record are
    // separate copies of the text.
    EXPECT_EQ(units->tag(0).caption(), QStringLiteral("A"));
    EXPECT_EQ(s->units[0].name, QStringLiteral("A"));
    EXPECT_EQ(icon(1).geometry().topLeft(), QPointF(485.5, 384.5));
    EXPECT_FALSE(s->place_exit);
}

}  // namespace
}  // namespace vimra::test
