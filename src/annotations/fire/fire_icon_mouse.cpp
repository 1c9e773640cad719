/*
 * Routes mouse and drag events on an array of map icons either to the icon's editor or to the map
 * tool in use. Events arrive in twips relative to the icon; they are turned into pixels and
 * shifted by the icon's corner, so the tools receive map positions. MouseDown decides between
 * editor and tools from the mode flags in State and the pending coordinate requests. MouseMove and
 * DragOver keep previews, read-outs and edge scrolling going while the pointer is over an icon,
 * and DragDrop finishes the move of a unit or label.
 */
#include "annotations/fire/fire_icon_mouse.h"

#include "interaction/map_mouse.h"
#include "model/state.h"
#include "platform/canvas/control_array.h"
#include "platform/canvas/image_control.h"
#include "platform/canvas/line_control.h"
#include "platform/canvas/map_picture.h"
#include "platform/canvas/twips.h"
#include "platform/core/conventions.h"
#include "units/unit_layer.h"

#include <algorithm>
#include <cmath>

namespace vimra {
namespace {

// Rounds halves to the even neighbour (2.5 gives 2, 3.5 gives 4). The clamp matters because
// converting a double outside the int range is undefined behaviour.
int whole(double v) { return static_cast<int>(std::clamp(round_half_even(v), -2147483648.0, 2147483647.0)); }
// Rounds towards minus infinity, so -0.5 becomes -1, where a plain cast would give 0.
int floor_int(double v) { return static_cast<int>(std::clamp(std::floor(v), -2147483648.0, 2147483647.0)); }

}  // namespace

// A single raised flag makes the click busy. A new click-driven tool needs its flag here, or
// clicking an icon would open the editor instead of working the tool.
bool fire_icon_click_idle(const State& s, const CoordRequests& r) {
    return !(r.setgs || r.setnumtarg || r.setop || s.place_cont || s.place_exit || s.waypt_mode ||
             s.aoo_mode || s.arrow_mode || s.objective_mode || s.map_area_mode || s.polyline_mode ||
             s.range_mode || s.path_mode);
}

FireIconMouse::FireIconMouse(MapMouse& map, ControlArray<ImageControl>& icons,
                             std::function<void(int)> open_editor)
    : map_(map), icons_(icons), picture_(&icons.picture()), open_editor_(std::move(open_editor)) {
    // The handlers capture this object, and one set serves the whole array, with the icon's index
    // as first argument.
    ArrayHandlers& h = icons_.handlers();
    h.mouse_down = [this](int i, int b, int sh, double x, double y) { MouseDown(i, b, sh, x, y); };
    h.mouse_move = [this](int i, int b, int sh, double x, double y) { MouseMove(i, b, sh, x, y); };
    h.drag_over = [this](int i, Control& c, double x, double y, DragState st) { DragOver(i, c, x, y, st); };
    h.drag_drop = [this](int i, Control& c, double x, double y) { DragDrop(i, c, x, y); };
}

// The main window deletes its map picture before the objects wired onto it: then there is
// nothing left to give back.
FireIconMouse::~FireIconMouse() {
    // Left in a living array, the handlers would call into a destroyed object.
    if (picture_) icons_.handlers() = ArrayHandlers{};
}

// The result is in map pixels: 8 pixels into an icon whose left edge is at 100 gives 108.
QPointF FireIconMouse::map_point(int index, double x, double y) const {
    const ImageControl& icon = icons_(index);
    return {icon.left() + x, icon.top() + y};
}

QPointF FireIconMouse::centre(int index) const {
    const ImageControl& icon = icons_(index);
    return {icon.left() + icon.width() / 2, icon.top() + icon.height() / 2};
}

void FireIconMouse::MouseDown(int index, int button, int /*shift*/, double x, double y) {
    if (fire_icon_click_idle(map_.state(), map_.coord_requests())) {
        if (button != mouse::kRight) open_editor_(index);
        // The editor may have changed the mode flags by the time it returns, so the same click
        // must not go on to the tools.
        return;
    }
    tool_chain(index, button, twips_to_pixels(x), twips_to_pixels(y));
}

// Each row tests its own flag and button on the same click, reading the flags as the rows
// before left them. Unit placing and measuring come before the area and waypoint rows here.
void FireIconMouse::tool_chain(int index, int button, double px, double py) {
    State& s = map_.state();
    MapTools& t = map_.tools();
    const bool left = button == mouse::kLeft;
    const bool right = button == mouse::kRight;
    const QPointF p = map_point(index, px, py);

    if (left && s.polyline_mode) {
        s.polyline_in_progress = s.polyline_cur;
        t.add_polyline_node(p.x(), p.y());
    }
    if (right && s.polyline_mode) t.end_polyline();
    if (left && s.map_area_mode) t.add_map_area_node(p.x(), p.y());
    if (right && s.map_area_mode) t.end_map_area();
    // No button test here: a click with any button places the objective.
    if (s.objective_mode) t.place_objective(p.x(), p.y());
    if (left && s.arrow_mode) t.add_arrow_point(p.x(), p.y());
    // A right click ends the arrow tool only while its first point is still awaited; later it has
    // no effect in this row.
    if (right && s.arrow_mode && s.arrow_wait_first) {
        s.arrow_mode = false;
        t.arrow_tool_ended();
    }
    if (left && (s.place_cont || s.place_exit)) {
        const ImageControl& icon = icons_(index);
        // The offset inside the icon is floored before the corner is added, then the sum is
        // rounded: 7.6 in an icon at 100.5 gives 107.5, hence 108.
        const int ux = whole(std::floor(px) + icon.left());
        const int uy = whole(std::floor(py) + icon.top());
        if (s.place_cont) {
            map_.units().place_unit_on_map(ux, uy);
            t.show_addunits_modeless();
        }
        if (s.place_exit) {
            map_.units().place_unit_on_map(ux, uy);
            // This mode ends after one unit, whereas the place_cont row leaves its flag up and
            // shows the add-units window again.
            s.place_exit = false;
        }
    }
    // Range and path use the centre, so clicks on different pixels of one icon give the same
    // point.
    const QPointF c = centre(index);
    if (left && s.range_mode) t.set_range_anchor(c.x(), c.y());
    if (left && s.path_mode) t.add_path_node(c.x(), c.y());
    if (left && s.aoo_mode) t.add_aoo_node(p.x(), p.y());
    // With draw_point_no at 3 or less the right click is ignored and aoo_mode stays on; from 4 it
    // finishes.
    if (right && s.aoo_mode && s.draw_point_no > 3) t.finish_aoo();
    if (left && s.waypt_mode) t.draw_waypoints(p.x(), p.y());
    if (right && s.waypt_mode) t.end_waypoints();
}

void FireIconMouse::MouseMove(int index, int /*button*/, int /*shift*/, double x, double y) {
    State& s = map_.state();
    MapTools& t = map_.tools();
    const QPointF p = map_point(index, twips_to_pixels(x), twips_to_pixels(y));
    // Panel 2 keeps what it shows.
    map_.show_grid(round_half_even(p.x()), round_half_even(p.y()));
    // The band has a start only once the first arrow point is set, so nothing is stretched before
    // that.
    if (s.arrow_mode && !s.arrow_wait_first) {
        map_.stretch_band(p.x(), p.y());
        map_.linRange()(0).set_visible(true);
        t.draw_arrowhead();
    }
    // These calls take the floor while the grid read-out rounds: at 12.7 the grid gets 13 and the
    // range 12.
    if (s.range_mode || s.path_mode) t.show_range(floor_int(p.x()), floor_int(p.y()));
    if (s.edgescroll_on) t.edge_scroll(floor_int(p.x()), floor_int(p.y()));
    if (s.aoo_mode || s.waypt_mode || s.polyline_mode) {
        map_.stretch_band(p.x(), p.y());
        map_.measure_band_leg(p.x(), p.y());
    }
}

void FireIconMouse::DragOver(int index, Control& source, double x, double y, DragState /*state*/) {
    const QPointF p = map_point(index, twips_to_pixels(x), twips_to_pixels(y));
    map_.drag_over_at(source, p.x(), p.y());
    if (map_.state().edgescroll_on) map_.tools().edge_scroll(floor_int(p.x()), floor_int(p.y()));
}

void FireIconMouse::DragDrop(int index, Control& source, double x, double y) {
    const QPointF p = map_point(index, twips_to_pixels(x), twips_to_pixels(y));
    UnitLayer& units = map_.units();
    if (units.is_unit_icon(source)) {
        // move_unit is given only a position, so cur_unit has to name the dragged unit first.
        map_.state().cur_unit = static_cast<std::int16_t>(source.index());
        units.move_unit(whole(p.x()), whole(p.y()));
    } else if (map_.drop_label(source, p.x(), p.y())) {
        source.bring_to_front();
    }
}

}  // namespace vimra
