/*
 * Routes the mouse and drag events of one label array to the map's tools, at the map point under
 * the pointer. An event's twip offset is first turned into three forms of that point; a press then
 * runs the drawing tools, followed by the rows for its label kind, steered by the mode flags in
 * the shared State. Moves stretch the rubber band that belongs to the MapMouse and store the grab
 * offset that a later drop subtracts.
 */
#include "interaction/label_mouse.h"

#include "interaction/map_mouse.h"
#include "model/state.h"
#include "platform/canvas/control_array.h"
#include "platform/canvas/label_control.h"
#include "platform/canvas/line_control.h"
#include "platform/canvas/twips.h"
#include "platform/core/conventions.h"
#include "units/unit_layer.h"

#include <algorithm>
#include <cmath>

namespace vimra {

namespace {
// Clamping comes before the cast because converting a double outside the int range is undefined
// behaviour in C++.
int whole(double v) { return static_cast<int>(std::clamp(round_half_even(v), -2147483648.0, 2147483647.0)); }
int floor_int(double v) { return static_cast<int>(std::clamp(std::floor(v), -2147483648.0, 2147483647.0)); }
std::int16_t whole16(double v) {
    return static_cast<std::int16_t>(std::clamp(round_half_even(v), -32768.0, 32767.0));
}
}  // namespace

// The handlers capture this, and both references are kept, so the map and the label array must
// outlive this object.
MapLabelMouse::MapLabelMouse(MapMouse& map, ControlArray<LabelControl>& labels, MapLabelKind kind)
    : map_(map), labels_(labels), kind_(kind) {
    ArrayHandlers& h = labels.handlers();
    h.mouse_down = [this](int i, int b, int sh, double x, double y) { MouseDown(i, b, sh, x, y); };
    h.mouse_move = [this](int i, int b, int sh, double x, double y) { MouseMove(i, b, sh, x, y); };
    h.drag_drop = [this](int i, Control& c, double x, double y) { DragDrop(i, c, x, y); };
    // Only name tags scroll the map while something is dragged over them, and only the other two
    // kinds answer a double click.
    if (kind == MapLabelKind::NameTag) {
        h.drag_over = [this](int i, Control& c, double x, double y, DragState st) {
            DragOver(i, c, x, y, st);
        };
    } else {
        h.dbl_click = [this](int i) { DblClick(i); };
    }
}

// Fresh handlers replace the lambdas that captured this; left in place, they would call into a
// destroyed object on the next event.
MapLabelMouse::~MapLabelMouse() { labels_.handlers() = ArrayHandlers{}; }

// With a label at left 100.5 and an offset of 2.6 pixels, p.x is 103.1, q.x is 102.5 and u.x is
// 102, since the half goes to the even number.
MapLabelMouse::Points MapLabelMouse::points(int index, double x_twips, double y_twips) const {
    const LabelControl& label = labels_(index);
    const double px = twips_to_pixels(x_twips);
    const double py = twips_to_pixels(y_twips);
    const QPointF q(label.left() + std::floor(px), label.top() + std::floor(py));
    return {QPointF(label.left() + px, label.top() + py), q,
            QPointF(round_half_even(q.x()), round_half_even(q.y()))};
}

// The map-area, objective and arrow rows, which every label kind runs first.
void MapLabelMouse::drawing_tools(int button, const Points& at) {
    State& s = map_.state();
    MapTools& t = map_.tools();
    const bool left = button == mouse::kLeft;
    const bool right = button == mouse::kRight;
    const QPointF exact = kind_ == MapLabelKind::Objective ? at.p : at.q;

    if (left && s.map_area_mode) t.add_map_area_node(at.q.x(), at.q.y());
    if (right && s.map_area_mode) t.end_map_area();
    if (left && s.objective_mode) t.place_objective(exact.x(), exact.y());
    if (left && s.arrow_mode) t.add_arrow_point(exact.x(), exact.y());
    // A right click ends the arrow tool only while arrow_wait_first is set. The flag drops before
    // the callback, so arrow_tool_ended already sees the mode off.
    if (right && s.arrow_mode && s.arrow_wait_first) {
        s.arrow_mode = false;
        t.arrow_tool_ended();
    }
}

void MapLabelMouse::MouseDown(int index, int button, int /*shift*/, double x, double y) {
    if (!labels_.exists(index)) return;
    const Points at = points(index, x, y);
    // An error from a tool skips the remaining rows of this press, but what earlier rows did stays
    // done. The error goes no further than this handler, and is dropped when no report_error is
    // set.
    try {
        drawing_tools(button, at);
        if (kind_ == MapLabelKind::NameTag) name_tag_down(button, at);
        else draggable_down(index, button, at);
    } catch (const RunTimeError& e) {
        if (map_.report_error) map_.report_error(labels_.name() + QStringLiteral("/mousedown"), e);
    }
}

// User and objective labels: the area and waypoint rows, placing, range and path, then the drag.
void MapLabelMouse::draggable_down(int index, int button, const Points& at) {
    // Most rows fall through to the drag test at the end; a single placement, a range anchor and a
    // path node return before it.
    State& s = map_.state();
    MapTools& t = map_.tools();
    const bool left = button == mouse::kLeft;
    const bool right = button == mouse::kRight;
    UnitLayer& units = map_.units();

    if (left && s.aoo_mode) t.add_aoo_node(at.q.x(), at.q.y());
    if (right && s.aoo_mode && s.draw_point_no > 3) t.finish_aoo();
    if (left && s.waypt_mode) t.draw_waypoints(at.q.x(), at.q.y());
    if (right && s.waypt_mode) t.end_waypoints();
    if (left && s.place_cont) {
        units.place_unit_on_map(whole(at.u.x()), whole(at.u.y()));
        t.show_addunits_modeless();
    }
    if (left) {
        if (s.place_exit) {
            units.place_unit_on_map(whole(at.u.x()), whole(at.u.y()));
            s.place_exit = false;
            // With place_exit now cleared, the test below could start a drag on the very click
            // that placed the unit.
            return;
        }
        // The drag test does not look at range_mode or path_mode, so these two returns are what
        // keep a measuring click from dragging the label.
        if (s.range_mode) {
            t.set_range_anchor(at.q.x(), at.q.y());
            return;
        }
        if (s.path_mode) {
            t.add_path_node(at.q.x(), at.q.y());
            return;
        }
    }
    // Read after the rows above, which may have ended a tool (a placement clears place_cont).
    if (!(s.place_cont || s.place_exit || s.waypt_mode || s.aoo_mode || s.arrow_mode || s.objective_mode))
        labels_(index).drag();
}

// Name tags run the rows in the icons' order, none of them final, and never drag.
void MapLabelMouse::name_tag_down(int button, const Points& at) {
    // With place_exit and range_mode both set, one left click places the unit and also sets the
    // range anchor, where a user label would stop after placing.
    State& s = map_.state();
    MapTools& t = map_.tools();
    const bool left = button == mouse::kLeft;
    const bool right = button == mouse::kRight;
    UnitLayer& units = map_.units();

    if (left && s.place_cont) {
        units.place_unit_on_map(whole(at.u.x()), whole(at.u.y()));
        t.show_addunits_modeless();
    }
    if (left && s.place_exit) {
        units.place_unit_on_map(whole(at.u.x()), whole(at.u.y()));
        s.place_exit = false;
    }
    if (left && s.range_mode) t.set_range_anchor(at.q.x(), at.q.y());
    if (left && s.path_mode) t.add_path_node(at.q.x(), at.q.y());
    if (left && s.aoo_mode) t.add_aoo_node(at.q.x(), at.q.y());
    if (right && s.aoo_mode && s.draw_point_no > 3) t.finish_aoo();
    if (left && s.waypt_mode) t.draw_waypoints(at.q.x(), at.q.y());
    if (right && s.waypt_mode) t.end_waypoints();
}

void MapLabelMouse::MouseMove(int index, int /*button*/, int /*shift*/, double x, double y) {
    if (!labels_.exists(index)) return;
    State& s = map_.state();
    MapTools& t = map_.tools();
    const Points at = points(index, x, y);
    if (s.range_mode || s.path_mode) t.show_range(floor_int(at.p.x()), floor_int(at.p.y()));
    if (s.arrow_mode && !s.arrow_wait_first) {
        // draw_arrowhead is given no point, so the band's new end is set before it is called.
        map_.stretch_band(at.q.x(), at.q.y());
        map_.linRange()(0).set_visible(true);
        t.draw_arrowhead();
    }
    if (s.edgescroll_on) t.edge_scroll(floor_int(at.p.x()), floor_int(at.p.y()));
    if (s.aoo_mode || s.waypt_mode) {
        map_.stretch_band(at.p.x(), at.p.y());
        map_.measure_band_leg(at.p.x(), at.p.y());
    }
    // The grab offset a drop of this label reads, should the next press start a drag.
    if (kind_ != MapLabelKind::NameTag) {
        // x and y are still offsets inside the label here, not map points; they are stored as
        // whole pixels within the 16-bit range.
        s.label_grab_x = whole16(twips_to_pixels(x));
        s.label_grab_y = whole16(twips_to_pixels(y));
    }
}

void MapLabelMouse::DragOver(int index, Control& /*source*/, double x, double y, DragState /*state*/) {
    if (!labels_.exists(index) || !map_.state().edgescroll_on) return;
    const Points at = points(index, x, y);
    map_.tools().edge_scroll(floor_int(at.p.x()), floor_int(at.p.y()));
}

void MapLabelMouse::DragDrop(int index, Control& source, double x, double y) {
    if (!labels_.exists(index)) return;
    const QPointF p = points(index, x, y).p;
    UnitLayer& units = map_.units();
    if (units.is_unit_icon(source)) {
        // move_unit takes only a point, so cur_unit has to name the dropped icon first.
        map_.state().cur_unit = static_cast<std::int16_t>(source.index());
        units.move_unit(whole(p.x()), whole(p.y()));
    } else if (map_.drop_label(source, p.x(), p.y())) {
        source.bring_to_front();
    }
}

void MapLabelMouse::DblClick(int index) {
    if (labels_.exists(index)) open_editor(index);
}

}  // namespace vimra
