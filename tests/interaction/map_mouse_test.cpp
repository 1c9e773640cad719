// The map picture's handlers: which tool rows act on one click and in what order, the
// fire-support hand-over, the read-outs and rubber bands of a move, right-button panning, and
// what a drag passing over or dropped on the bare map does.

#include "mouse_fixture.h"

#include <QScrollBar>
#include <functional>

namespace vimra::test {
namespace {

using MapMouseTest = MouseFixture;

// Brings the state back to no armed tool between cases that share one State. It leaves the units,
// the scale and the rubber band as they are, so a test that changes those must allow for it.
void no_tools(State& s) {
    s.polyline_mode = s.map_area_mode = s.objective_mode = s.arrow_mode = false;
    // True stands for no arrow begun; an arrow is half drawn when arrow_mode is on and this is
    // false.
    s.arrow_wait_first = true;
    s.transfer_mode = s.aoo_mode = s.waypt_mode = s.label_mode = false;
    s.place_cont = s.place_exit = s.range_mode = s.path_mode = s.edgescroll_on = false;
    // Counts from 1 and names the next corner, so 4 means that three corners are set.
    s.draw_point_no = 1;
    s.pan_anchor_x = s.pan_anchor_y = 0;
}

// One click on a state that arm has changed after no_tools(). expected is the complete log in
// order, so an extra, missing or misplaced call fails the case.
struct ChainCase {
    const char* what;
    int button;
    std::function<void(State&)> arm;
    QStringList expected;
};

TEST_F(MapMouseTest, EveryMatchingToolRowActsOnTheSameClickInOrder) {
    // The drawing tools receive the pointer position with its fraction, not a whole pixel.
    const QString at = QStringLiteral(" 10.75,20.25");
    // The objective row acts on whatever button is pressed, while the polyline row wants left or
    // right and the label row ignores the middle one. An area or waypoint tool keeps the unit
    // panel open. Where the panel is hidden, that comes after the drawing rows and before the
    // measuring and label rows.
    const ChainCase cases[] = {
        {"no tool", mouse::kLeft, [](State&) {}, {QStringLiteral("hide_unit_panel")}},
        {"polyline, left",
         mouse::kLeft,
         [](State& s) { s.polyline_mode = true; },
         {QStringLiteral("add_polyline_node") + at, QStringLiteral("hide_unit_panel")}},
        {"ends of three tools, right",
         mouse::kRight,
         [](State& s) { s.polyline_mode = s.map_area_mode = s.arrow_mode = true; },
         {QStringLiteral("end_polyline"), QStringLiteral("end_map_area"), QStringLiteral("arrow_tool_ended"),
          QStringLiteral("hide_unit_panel")}},
        {"half-drawn arrow, right",
         mouse::kRight,
         [](State& s) {
             s.arrow_mode = true;
             // With its first point set the arrow ignores the right click: arrow_tool_ended is not
             // logged and the mode stays on.
             s.arrow_wait_first = false;
         },
         {QStringLiteral("hide_unit_panel")}},
        {"middle button",
         mouse::kMiddle,
         [](State& s) { s.objective_mode = s.polyline_mode = s.label_mode = s.transfer_mode = true; },
         {QStringLiteral("place_objective") + at, QStringLiteral("hide_unit_panel")}},
        {"objective, arrow and label, left",
         mouse::kLeft,
         [](State& s) { s.objective_mode = s.arrow_mode = s.label_mode = true; },
         {QStringLiteral("place_objective") + at, QStringLiteral("add_arrow_point") + at,
          QStringLiteral("hide_unit_panel"), QStringLiteral("place_label") + at}},
        {"area of operations keeps the panel",
         mouse::kLeft,
         [](State& s) { s.aoo_mode = true; },
         {QStringLiteral("add_aoo_node") + at}},
        {"area with three corners, right",
         mouse::kRight,
         [](State& s) {
             s.aoo_mode = true;
             s.draw_point_no = 4;
         },
         {QStringLiteral("finish_aoo")}},
        {"area with two corners, right",
         mouse::kRight,
         [](State& s) {
             s.aoo_mode = true;
             // Two corners make no area, so the right click neither finishes it nor hides the
             // panel.
             s.draw_point_no = 3;
         },
         {}},
        {"polyline and waypoints, left",
         mouse::kLeft,
         [](State& s) { s.polyline_mode = s.waypt_mode = true; },
         {QStringLiteral("add_polyline_node") + at, QStringLiteral("draw_waypoints") + at}},
        {"waypoints, right",
         mouse::kRight,
         [](State& s) { s.waypt_mode = true; },
         {QStringLiteral("end_waypoints")}},
        {"both measuring tools, left",
         mouse::kLeft,
         [](State& s) { s.range_mode = s.path_mode = true; },
         {QStringLiteral("hide_unit_panel"), QStringLiteral("set_range_anchor") + at,
          QStringLiteral("add_path_node") + at}},
        {"both measuring tools, right",
         mouse::kRight,
         [](State& s) { s.range_mode = s.path_mode = true; },
         {QStringLiteral("hide_unit_panel"), QStringLiteral("end_range_tool"), QStringLiteral("clear_path")}},
        {"an unknown button",
         3,
         [](State& s) { s.polyline_mode = s.objective_mode = true; },
         {QStringLiteral("place_objective") + at, QStringLiteral("hide_unit_panel")}},
    };
    for (const ChainCase& c : cases) {
        SCOPED_TRACE(c.what);
        no_tools(*s);
        c.arm(*s);
        // Read before the click, because a right click switches arrow_mode off unless an arrow is
        // half drawn.
        const bool half_drawn_arrow = s->arrow_mode && !s->arrow_wait_first;
        log.clear();
        mouse->picMap_MouseDown(c.button, 0, 10.75, 20.25);
        EXPECT_EQ(log, c.expected);
        EXPECT_FALSE(s->transfer_mode);  // any click on the map abandons a transfer
        if (c.button == mouse::kRight) {
            // Also when the click ended a tool: the pan happens on release.
            EXPECT_EQ(s->pan_anchor_x, 11);
            // The anchor is rounded to the nearest pixel: 10.75 gives 11 and 20.25 gives 20.
            EXPECT_EQ(s->pan_anchor_y, 20);
            EXPECT_EQ(s->arrow_mode, half_drawn_arrow);
        } else {
            // no_tools() set the anchor to 0, so another value would mean that this button had
            // started a pan.
            EXPECT_EQ(s->pan_anchor_x, 0);
        }
    }
}

TEST_F(MapMouseTest, PlacingClicksPutTheUnitAtTheWholePixelBelowThePointer) {
    // The unit has to be written before the click, which places it and counts it.
    dialog_writes(QStringLiteral("Cont"));
    s->place_cont = true;
    // The fraction is cut off, giving (200, 300); less half of the 29 by 31 icon that is (185.5,
    // 284.5). Rounding to the nearest pixel would put the icon one pixel further right and down.
    mouse->picMap_MouseDown(mouse::kLeft, 0, 200.9, 300.9);
    EXPECT_EQ(log,
              (QStringList{QStringLiteral("hide_unit_panel"), QStringLiteral("show_addunits_modeless")}));
    EXPECT_EQ(s->unit_count, 1);
    EXPECT_EQ(icon(0).geometry().topLeft(), QPointF(185.5, 284.5));  // centred on (200, 300)
    // One click uses up the placement; the reopened dialog has to arm the next one.
    EXPECT_FALSE(s->place_cont);

    dialog_writes(QStringLiteral("Exit"));
    s->place_exit = true;
    mouse->picMap_MouseDown(mouse::kLeft, 0, 400.2, 500.99);
    EXPECT_EQ(s->unit_count, 2);
    EXPECT_EQ(icon(1).geometry().topLeft(), QPointF(385.5, 484.5));
    EXPECT_FALSE(s->place_exit);
}

TEST_F(MapMouseTest, TheCoordinateHandOverTakesTheLeftClickAlone) {
    s->polyline_mode = true;
    s->place_exit = true;
    // Held by reference, so the flags that a hand-over clears are seen here.
    auto& req = mouse->coord_requests();
    req.setop = req.setgs = true;
    mouse->picMap_MouseDown(mouse::kRight, 0, 1000.9, 800.9);
    EXPECT_EQ(log, (QStringList{QStringLiteral("end_polyline"),
                                QStringLiteral("hide_unit_panel")}));  // a right click skips it
    EXPECT_TRUE(req.setop);

    log.clear();
    // One left click serves one request, setop before setgs, and the other rows are skipped: the
    // panel is not hidden and place_exit stays armed with no unit placed.
    mouse->picMap_MouseDown(mouse::kLeft, 0, 1000.9, 800.9);  // down to (1000, 800): 48.92, 58.60
    EXPECT_EQ(log, QStringList{QStringLiteral("hand_over 0 4892 5860")});
    EXPECT_FALSE(req.setop);
    EXPECT_TRUE(req.setgs);
    EXPECT_TRUE(s->place_exit);
    EXPECT_EQ(s->unit_count, 0);

    // With two requests waiting, two clicks serve them in the fixed order setgs, then setnumtarg,
    // handed over as 1 and 2.
    req.setnumtarg = true;
    log.clear();
    mouse->picMap_MouseDown(mouse::kLeft, 0, 1000, 800);
    mouse->picMap_MouseDown(mouse::kLeft, 0, 1000, 800);
    EXPECT_EQ(
        log, (QStringList{QStringLiteral("hand_over 1 4892 5860"), QStringLiteral("hand_over 2 4892 5860")}));
    EXPECT_FALSE(req.setgs || req.setnumtarg);
}

TEST_F(MapMouseTest, ARunTimeErrorEndsTheClickInTheErrorWindow) {
    QString place;
    int number = 0;
    // The handler catches the error and passes it on here with the name of the place, so nothing
    // is thrown into the test.
    mouse->report_error = [&](const QString& p, const RunTimeError& e) {
        place = p;
        number = e.number();
    };
    s->polyline_mode = s->range_mode = true;
    // The polyline row comes early in the chain, so the panel and range rows behind it would show
    // up in the log if the click went on.
    mouse->tools().add_polyline_node = [](double, double) { throw RunTimeError(err::kOverflow); };
    mouse->picMap_MouseDown(mouse::kLeft, 0, 5, 5);
    EXPECT_EQ(place, QStringLiteral("picMap/mousedown"));
    EXPECT_EQ(number, err::kOverflow);
    EXPECT_TRUE(log.isEmpty());  // the later rows are skipped
}

TEST_F(MapMouseTest, TheReadOutsFollowThePointer) {
    add_unit(300, 300, QStringLiteral("1st Bn"));
    mouse->picMap_MouseMove(0, 0, 1000.4, 799.6);  // rounded to (1000, 800)
    EXPECT_EQ(panel[1], QStringLiteral("Eastern: 48.92 - Northern: 58.60"));

    icons->imgUnit_MouseMove(0, 0, 0, twips(5), twips(6));  // the icon's top-left is (285.5, 284.5)
    EXPECT_EQ(panel[1], readout(290, 290));                 // 290.5 to even
    EXPECT_EQ(panel[2], QStringLiteral("1st Bn - Infantry"));
    // The grab point inside the icon is kept in whole pixels; a following drag subtracts it from
    // the pointer position.
    EXPECT_EQ(s->drag_dx, 5);
    EXPECT_EQ(s->drag_dy, 6);

    mouse->picMap_MouseMove(0, 0, 10, 10);
    EXPECT_EQ(panel[2], QString());  // the bare map
}

TEST_F(MapMouseTest, TheRubberBandFollowsTheDrawingTools) {
    // Fixes the start of the legs measured below. Moving the pointer changes the band's end alone,
    // so the waypoint leg further down also starts at (100, 100).
    band().set_points(100, 100, 100, 100);
    s->aoo_mode = true;
    mouse->picMap_MouseMove(0, 0, 130, 140);
    EXPECT_EQ(QPointF(band().x2(), band().y2()), QPointF(130, 140));
    EXPECT_EQ(s->path_length, 100);  // 60 and 80 hundredths at 50 pixels per km
    EXPECT_EQ(log, QStringList{QStringLiteral("show_waypoint_range")});

    // Without this the area tool would stay armed and act on the next move as well.
    no_tools(*s);
    s->waypt_mode = true;
    s->units[s->cur_unit].orders_color = TaggedValue::of_int(0x0000FF);
    s->pixperkm = 100;
    // The leg is 60 by 80 pixels, which at 100 pixels per km is 60 and 80 hundredths and again
    // gives 100.
    mouse->picMap_MouseMove(0, 0, 160, 180);
    EXPECT_EQ(band().border_colour(), 0x0000FF);
    EXPECT_EQ(s->path_length, 100);

    no_tools(*s);
    s->arrow_mode = true;
    s->arrow_wait_first = false;
    s->range_mode = s->edgescroll_on = true;
    log.clear();
    // Range and edge scrolling get the whole pixel below, so 60.7 becomes 60 and not 61. All three
    // armed tools act on the one move.
    mouse->picMap_MouseMove(0, 0, 50.5, 60.7);
    EXPECT_TRUE(band().visible());
    EXPECT_EQ(log, (QStringList{QStringLiteral("draw_arrowhead"), QStringLiteral("show_range 50,60"),
                                QStringLiteral("edge_scroll 50,60")}));
}

TEST_F(MapMouseTest, RightButtonPanningMovesOnRelease) {
    QScrollBar* h = view->scrlHmap();
    // Starts away from 0 so that a scroll in either direction would show.
    h->setValue(50);
    mouse->picMap_MouseDown(mouse::kRight, 0, 400, 300);
    // The press just sets the anchor; the release scrolls by the distance between them, 400 - 300
    // = 100, from 50 to 150.
    EXPECT_EQ(h->value(), 50);
    mouse->picMap_MouseUp(mouse::kRight, 0, 300, 300);
    EXPECT_EQ(h->value(), 150);  // dragging right to left scrolls the view right

    s->range_mode = true;
    log.clear();
    mouse->picMap_MouseDown(mouse::kRight, 0, 500, 300);
    // Press and release at the same point give a distance of 0, so ending the tool leaves the view
    // where it is.
    mouse->picMap_MouseUp(mouse::kRight, 0, 500, 300);
    EXPECT_EQ(log, (QStringList{QStringLiteral("hide_unit_panel"), QStringLiteral("end_range_tool")}));
    EXPECT_EQ(h->value(), 150);
    // The release lies 500 pixels left of the last press, so a pan by this button would move the
    // scroll bar.
    mouse->picMap_MouseUp(mouse::kLeft, 0, 0, 0);  // only the right button pans
    EXPECT_EQ(h->value(), 150);
}

TEST_F(MapMouseTest, ADraggedUnitShowsWhereItsCentreWouldLandAndDropsThere) {
    // With names shown, the unit's tag has to move along with its icon, which is checked after the
    // drop.
    s->unit_names_shown = true;
    const int dragged = add_unit(300, 300, QStringLiteral("Dragged"));
    const int other = add_unit(600, 300, QStringLiteral("Other"));
    s->cur_unit = static_cast<std::int16_t>(dragged);
    s->units[dragged].wpt_count = 2;
    // A second waypoint far from the drop shows that the move changes just point 1, the unit's own
    // position.
    s->units[dragged].wpt_points[2] = {900, 900};
    // Records the grab offset that the drag handlers below subtract, so it must come before them.
    icons->imgUnit_MouseMove(dragged, 1, 0, twips(5), twips(6));  // grabbed at (5, 6)

    // The landing centre is the pointer less the grab offset plus half the icon: 100 - 5 + 14.5 =
    // 109.5 and 200 - 6 + 15.5 = 209.5.
    mouse->picMap_DragOver(icon(dragged), 100, 200, DragState::Over);
    EXPECT_EQ(panel[1], readout(110, 210));  // 109.5 and 209.5 to even
    const GridText g = pixel_to_grid(*s, 110, 210);
    EXPECT_EQ(east, g.east);
    EXPECT_EQ(north, g.north);

    // Over the other unit's icon (top-left 585.5, 284.5) the landing centre is shown the same way.
    icons->imgUnit_DragOver(other, icon(dragged), twips(10), twips(10), DragState::Over);
    EXPECT_EQ(panel[1], readout(605, 304));  // 595.5 - 5 + 14.5 and 294.5 - 6 + 15.5

    s->units_saved = true;
    mouse->picMap_DragDrop(icon(dragged), 100.9, 200.9);  // the map's drop rounds down
    // The drop point becomes (100, 200), and less the grab offset (5, 6) the corner is (95, 194).
    EXPECT_EQ(icon(dragged).geometry(), QRectF(95, 194, 29, 31));
    const LabelControl& tag = units->tag(dragged);
    EXPECT_DOUBLE_EQ(tag.top(), 194 + 31 + 2);
    EXPECT_DOUBLE_EQ(tag.left() + tag.width() / 2, 95 + 14.5);
    // The overview shows the 2650 by 2030 map at 248 by 190, so the marker's corner is the icon's
    // divided by those ratios, about (8.9, 18.2).
    EXPECT_EQ(units->marker(dragged).geometry().topLeft(),
              QPointF(95 / (2650.0 / 248), 194 / (2030.0 / 190)));
    // The stored position is the icon's centre, (109.5, 209.5), rounded to even.
    EXPECT_EQ(s->units[dragged].wpt_points[1], (MapPoint{110, 210}));
    EXPECT_EQ(s->units[dragged].wpt_points[2], (MapPoint{900, 900}));
    EXPECT_FALSE(s->units_saved);
}

TEST_F(MapMouseTest, DroppedLabelsLandAtTheDropLessTheirGrabOffset) {
    MapPicture& map = *view->picMap();
    auto& user = map.add_array<LabelControl>(QStringLiteral("lblUser"), 0)(0);
    auto& objective = map.add_array<LabelControl>(QStringLiteral("lblObject"), 0)(0);
    add_unit(600, 300, QStringLiteral("Under"));
    // Labels have a grab offset of their own, apart from the units' drag_dx and drag_dy.
    s->label_grab_x = 10;
    s->label_grab_y = 4;

    // The corner lands at 300 - 10 = 290 and 120 - 4 = 116.
    mouse->picMap_DragDrop(user, 300, 120);
    EXPECT_EQ(user.geometry().topLeft(), QPointF(290, 116));
    EXPECT_FALSE(s->labels_saved);
    // The dropped label is stacked last, which puts it on top of the other controls.
    EXPECT_EQ(map.z_order().back(), &user);

    // On a unit icon (top-left 585.5, 284.5) the drop point is the point under the pointer.
    s->labels_saved = true;
    // The offset inside the icon is first turned into a map point: 585.5 + 20 - 10 = 595.5 and
    // 284.5 + 10 - 4 = 290.5.
    icons->imgUnit_DragDrop(0, objective, twips(20), twips(10));
    EXPECT_EQ(objective.geometry().topLeft(), QPointF(595.5, 290.5));
    EXPECT_EQ(log, QStringList{QStringLiteral("move_objective 0")});
    // An objective's new place is passed on through move_objective and leaves labels_saved alone,
    // unlike the drop of a user label above.
    EXPECT_TRUE(s->labels_saved);

    // The overview is no place for a label: only its stacking changes.
    units->picOverviewMap_DragDrop(user, 50, 50);
    EXPECT_EQ(user.geometry().topLeft(), QPointF(290, 116));
}

}  // namespace
}  // namespace vimra::test
