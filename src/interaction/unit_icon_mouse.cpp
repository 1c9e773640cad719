/*
 * Routes mouse and drag events from the unit icons to the map's tools, its readouts and the unit
 * layer. The constructor hooks the handlers into the icon array and the destructor empties them
 * again. Incoming twips become pixels and then a map point through map_point, so the tools receive
 * map positions although the event came from an icon. Which tool acts is decided by the mode flags
 * in the shared State, tested anew on each event.
 */
#include "interaction/unit_icon_mouse.h"

#include "interaction/map_mouse.h"
#include "interaction/map_mouse_readout.h"
#include "model/state.h"
#include "platform/canvas/control_array.h"
#include "platform/canvas/image_control.h"
#include "platform/canvas/line_control.h"
#include "platform/canvas/twips.h"
#include "platform/core/conventions.h"
#include "units/unit_layer.h"

#include <algorithm>
#include <cmath>

namespace vimra {

namespace {
// Clamped before the cast because converting a double outside the int range is undefined. Ties go
// to the even number: 2.5 gives 2, 3.5 gives 4.
int whole(double v) { return static_cast<int>(std::clamp(round_half_even(v), -2147483648.0, 2147483647.0)); }
// Rounds towards minus infinity, where a bare cast would go towards zero: -0.5 gives -1, not 0.
int floor_int(double v) { return static_cast<int>(std::clamp(std::floor(v), -2147483648.0, 2147483647.0)); }
}  // namespace

// The lambdas capture this, so the object must stay at one address while they are installed, and
// map must outlive it because the destructor still uses it.
UnitIconMouse::UnitIconMouse(MapMouse& map) : map_(map) {
    ArrayHandlers& h = map.units().imgUnit().handlers();
    h.mouse_down = [this](int i, int b, int sh, double x, double y) { imgUnit_MouseDown(i, b, sh, x, y); };
    h.mouse_move = [this](int i, int b, int sh, double x, double y) { imgUnit_MouseMove(i, b, sh, x, y); };
    h.drag_over = [this](int i, Control& c, double x, double y, DragState st) {
        imgUnit_DragOver(i, c, x, y, st);
    };
    h.drag_drop = [this](int i, Control& c, double x, double y) { imgUnit_DragDrop(i, c, x, y); };
    h.dbl_click = [this](int i) { imgUnit_DblClick(i); };
}

// Without this the array would keep lambdas pointing to a destroyed object.
UnitIconMouse::~UnitIconMouse() { map_.units().imgUnit().handlers() = ArrayHandlers{}; }

void UnitIconMouse::pick_transfer_element(int element) {
    vimra::pick_transfer_element(map_.state(), pick_, element);
}

QPointF UnitIconMouse::map_point(int index, double x_pixels, double y_pixels) const {
    const ImageControl& icon = map_.units().icon(index);
    return {icon.left() + x_pixels, icon.top() + y_pixels};
}

// The range and path tools take this point instead of the pointer's, so a leg clicked on a unit
// starts or ends at the icon's middle. An icon at left 100 and 32 wide gives x 116.
QPointF UnitIconMouse::icon_centre(int index) const {
    const ImageControl& icon = map_.units().icon(index);
    return {icon.left() + icon.width() / 2, icon.top() + icon.height() / 2};
}

// The rows run in this order; a row that returns is final.
void UnitIconMouse::imgUnit_MouseDown(int index, int button, int shift, double x, double y) {
    State& s = map_.state();
    MapTools& t = map_.tools();
    UnitLayer& units = map_.units();
    const double px = twips_to_pixels(x);
    const double py = twips_to_pixels(y);
    const QPointF p = map_point(index, px, py);
    const bool left = button == mouse::kLeft;
    const bool right = button == mouse::kRight;
    auto show_info = [&units] {
        if (units.show_unit_info) units.show_unit_info();
    };

    // Comes before the Ctrl test, so a Ctrl+left click with the polyline tool on adds a node and
    // then goes on to the unit's note.
    if (left && s.polyline_mode) {
        s.polyline_in_progress = s.polyline_cur;
        t.add_polyline_node(p.x(), p.y());
    }
    if (right && s.polyline_mode) t.end_polyline();
    // While an orders dialog is loaded the selection stays with its unit, and no element moves
    // between units whose records its Cancel could put back.
    if (left && shift == mouse::kCtrl) {
        if (s.orders_open) return;
        s.cur_unit = static_cast<std::int16_t>(index);
        show_info();
        t.show_unit_note();
        return;
    }
    if (left && s.map_area_mode) t.add_map_area_node(p.x(), p.y());
    if (right && s.map_area_mode) t.end_map_area();
    // Either button exports the clicked unit, and the return keeps the click from also selecting
    // or dragging it.
    if (s.export_unit_mode) {
        t.export_unit(index);
        return;
    }
    if (s.objective_mode) t.place_objective(p.x(), p.y());
    if (left && s.arrow_mode) t.add_arrow_point(p.x(), p.y());
    // A right click ends the arrow tool only while it waits for a first point; with an arrow
    // begun, this row does nothing.
    if (right && s.arrow_mode && s.arrow_wait_first) {
        s.arrow_mode = false;
        t.arrow_tool_ended();
    }
    // With an orders dialog open the click only disarms the transfer, and no element moves.
    if (s.transfer_mode) {
        if (s.orders_open) {
            s.transfer_mode = false;
            return;
        }
        transfer_to(index);
        return;
    }
    // The range, path and polyline modes are not in this list, so a click with one of them on also
    // selects the unit and starts a drag, with either button.
    if (!(s.place_cont || s.place_exit || s.waypt_mode || s.aoo_mode || s.arrow_mode || s.objective_mode ||
          s.map_area_mode)) {
        s.cur_unit = static_cast<std::int16_t>(index);
        show_info();
        units.icon(index).drag();
    }
    if (left && (s.place_cont || s.place_exit)) {
        const ImageControl& icon = units.icon(index);
        // The pointer's offset is floored before the icon's position is added, and the sum is then
        // rounded: offset 10.7 in an icon at 100.5 gives 110.5, hence 110.
        const int x_map = whole(std::floor(px) + icon.left());
        const int y_map = whole(std::floor(py) + icon.top());
        if (s.place_cont) {
            units.place_unit_on_map(x_map, y_map);
            t.show_addunits_modeless();
        }
        // This mode ends after one placement, while place_cont stays set here for further clicks.
        if (s.place_exit) {
            units.place_unit_on_map(x_map, y_map);
            s.place_exit = false;
        }
    }
    const QPointF centre = icon_centre(index);
    if (left && s.range_mode) t.set_range_anchor(centre.x(), centre.y());
    if (left && s.path_mode) t.add_path_node(centre.x(), centre.y());
    if (left && s.aoo_mode) t.add_aoo_node(p.x(), p.y());
    // With draw_point_no at 3 or less a right click leaves the area tool running.
    if (right && s.aoo_mode && s.draw_point_no > 3) t.finish_aoo();
    if (left && s.waypt_mode) t.draw_waypoints(p.x(), p.y());
    if (right && s.waypt_mode) t.end_waypoints();
}

// The panel is refreshed last, whatever the result, so that it shows the lists as the transfer
// left them.
void UnitIconMouse::transfer_to(int index) {
    transfer_element(map_.state(), pick_, index);
    map_.tools().disable_transfer();
    if (map_.units().show_unit_info) map_.units().show_unit_info();
}

void UnitIconMouse::imgUnit_MouseMove(int index, int /*button*/, int /*shift*/, double x, double y) {
    State& s = map_.state();
    MapTools& t = map_.tools();
    const double px = twips_to_pixels(x);
    const double py = twips_to_pixels(y);
    // Kept by every move over an icon: when a drag starts it is the grab offset.
    s.drag_dx = static_cast<std::int16_t>(std::clamp(round_half_even(px), -32768.0, 32767.0));
    // Clamped to the 16-bit range of the field before the cast.
    s.drag_dy = static_cast<std::int16_t>(std::clamp(round_half_even(py), -32768.0, 32767.0));
    const QPointF p = map_point(index, px, py);
    map_.show_grid(round_half_even(p.x()), round_half_even(p.y()));
    map_.show_unit_readout(index);
    // The band follows the pointer only once the arrow's first point is set.
    if (s.arrow_mode && !s.arrow_wait_first) {
        map_.stretch_band(p.x(), p.y());
        map_.linRange()(0).set_visible(true);
        t.draw_arrowhead();
    }
    if (s.range_mode || s.path_mode) t.show_range(floor_int(p.x()), floor_int(p.y()));
    if (s.edgescroll_on) t.edge_scroll(floor_int(p.x()), floor_int(p.y()));
    // The map-area band does not follow the pointer over an icon.
    if (s.aoo_mode || s.waypt_mode || s.polyline_mode) {
        map_.stretch_band(p.x(), p.y());
        map_.measure_band_leg(p.x(), p.y());
    }
}

void UnitIconMouse::imgUnit_DragOver(int index, Control& source, double x, double y, DragState /*state*/) {
    const QPointF p = map_point(index, twips_to_pixels(x), twips_to_pixels(y));
    map_.drag_over_at(source, p.x(), p.y());
    if (map_.state().edgescroll_on) map_.tools().edge_scroll(floor_int(p.x()), floor_int(p.y()));
}

void UnitIconMouse::imgUnit_DragDrop(int index, Control& source, double x, double y) {
    const QPointF d = map_point(index, twips_to_pixels(x), twips_to_pixels(y));
    UnitLayer& units = map_.units();
    // The dragged icon is source, while index is the icon it was dropped on. move_unit is given
    // only a point, so cur_unit must name the dragged unit first.
    if (units.is_unit_icon(source)) {
        map_.state().cur_unit = static_cast<std::int16_t>(source.index());
        units.move_unit(whole(d.x()), whole(d.y()));
    } else if (map_.drop_label(source, d.x(), d.y())) {
        // Raised so that the icon it was dropped on does not cover it.
        source.bring_to_front();
    }
}

void UnitIconMouse::imgUnit_DblClick(int /*index*/) {
    if (map_.state().orders_open) return;  // the edit would rewrite the record Cancel puts back
    map_.tools().edit_unit();
}

}  // namespace vimra
