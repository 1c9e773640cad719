/*
 * Routes mouse and drag events on the map picture to the map's tools, the unit layer and the
 * status panels. The constructor hooks the picture's handlers and listens for record changes; the
 * destructor undoes both. A press first goes to a waiting coordinate request and otherwise runs
 * down the tool chain, whose rows are switched by mode flags in the shared State. Moves read the
 * same flags to stretch the one rubber band that several tools share. Drops either move a unit
 * through the unit layer or place a label by its grab offset.
 */
#include "interaction/map_mouse.h"

#include "interaction/map_mouse_readout.h"
#include "map/map_view.h"
#include "model/state.h"
#include "platform/canvas/box_control.h"
#include "platform/canvas/control_array.h"
#include "platform/canvas/image_control.h"
#include "platform/canvas/line_control.h"
#include "platform/canvas/map_picture.h"
#include "platform/core/conventions.h"
#include "platform/core/run_time_error.h"
#include "units/unit_layer.h"

#include <algorithm>
#include <cmath>

namespace vimra {

namespace {

// The cast drops fractions, so callers round first; out-of-range values stop at the ends, 40000
// becoming 32767.
std::int16_t clamp16(double v) { return static_cast<std::int16_t>(std::clamp(v, -32768.0, 32767.0)); }
// Flooring keeps points left of or above the origin in their own pixel: -0.5 gives -1, where a
// plain cast would give 0. The clamp comes first because casting a double outside the int range is
// undefined.
int floor_int(double v) { return static_cast<int>(std::clamp(std::floor(v), -2147483648.0, 2147483647.0)); }

// A tagged value that is neither Int32 nor Single counts as colour 0, black.
std::int32_t colour_of(const TaggedValue& v) {
    if (v.kind == TaggedValue::Kind::Int32) return v.i;
    if (v.kind == TaggedValue::Kind::Single) return static_cast<std::int32_t>(round_half_even(v.f));
    return 0;
}

}  // namespace

// The handlers and the listener capture this, so the object must stay at one address while they
// are installed. The band starts hidden.
MapMouse::MapMouse(State& state, MapView& view, UnitLayer& units) : s_(state), view_(view), units_(units) {
    MapPicture& map = *view.picMap();
    band_ = &map.add_array<LineControl>(QStringLiteral("linRange"), 0);
    (*band_)(0).set_visible(false);
    PictureHandlers& h = map.handlers();
    h.mouse_down = [this](int b, int sh, double x, double y) { picMap_MouseDown(b, sh, x, y); };
    h.mouse_move = [this](int b, int sh, double x, double y) { picMap_MouseMove(b, sh, x, y); };
    h.mouse_up = [this](int b, int sh, double x, double y) { picMap_MouseUp(b, sh, x, y); };
    h.drag_over = [this](Control& c, double x, double y, DragState st) { picMap_DragOver(c, x, y, st); };
    h.drag_drop = [this](Control& c, double x, double y) { picMap_DragDrop(c, x, y); };
    listener_ = s_.changes.listen([this](const RecordChange& change) { unit_changed(change); });
}

// State and view must outlive this object, since both are used here to detach the callbacks.
MapMouse::~MapMouse() {
    s_.changes.unlisten(listener_);
    view_.picMap()->handlers() = PictureHandlers{};
}

void MapMouse::set_status(int panel, const QString& text) const {
    if (view_.set_status) view_.set_status(panel, text);
}

void MapMouse::show_unit_readout(int index) {
    readout_unit_ = index;
    set_status(2, unit_readout(s_.units[static_cast<std::size_t>(index)]));
}

void MapMouse::clear_unit_readout() {
    readout_unit_ = -1;
    set_status(2, QString());
}

void MapMouse::unit_changed(const RecordChange& change) {
    if (readout_unit_ < 0) return;
    if (change.kind != ChangeKind::unit_record && change.kind != ChangeKind::unit_shown) return;
    if (change.slot != kAllSlots && change.slot != readout_unit_) return;
    // The order of the tests matters: the icon is asked for its visibility only once its slot is
    // below the unit count and known to exist. A unit deleted or hidden under the pointer thus
    // empties the panel.
    const bool still_there = readout_unit_ < s_.unit_count && units_.imgUnit().exists(readout_unit_) &&
                             units_.icon(readout_unit_).visible();
    if (still_there) show_unit_readout(readout_unit_);
    else clear_unit_readout();
}

void MapMouse::show_grid(double x, double y) const { set_status(1, grid_readout(grid_at(s_, x, y))); }

// --- mouse down -------------------------------------------------------------------------------

void MapMouse::picMap_MouseDown(int button, int /*shift*/, double x, double y) {
    // An error ends the chain at the row that raised it: earlier rows keep their effect, later
    // ones do not run for this click.
    try {
        if (button == mouse::kLeft && hand_over(x, y)) return;
        tool_chain(button, x, y);
    } catch (const RunTimeError& e) {
        if (report_error) report_error(QStringLiteral("picMap/mousedown"), e);
    }
}

// One click serves one request. With several flags set, the first in this order wins and the
// others wait for later clicks.
bool MapMouse::hand_over(double x, double y) {
    bool* flag = nullptr;
    CoordDialog dialog{};
    if (coord_.setop) {
        flag = &coord_.setop;
        dialog = CoordDialog::ObservationPoint;
    } else if (coord_.setgs) {
        flag = &coord_.setgs;
        dialog = CoordDialog::GeneralSupport;
    } else if (coord_.setnumtarg) {
        flag = &coord_.setnumtarg;
        dialog = CoordDialog::ArtilleryTarget;
    } else {
        return false;
    }
    // The point is floored here, while the moving read-out rounds, so x = 10.6 is handed over as
    // pixel 10 but shown as pixel 11. The flag is cleared before the dialog is called, so a click
    // arriving while it is open is not taken as a second answer.
    const GridText g = grid_at(s_, std::floor(x), std::floor(y));
    *flag = false;
    tools_.hand_over(dialog, four_digits(g.east), four_digits(g.north));
    return true;
}

// Every row is tested on the same click and reads the flags as the rows before left them.
void MapMouse::tool_chain(int button, double x, double y) {
    const bool left = button == mouse::kLeft;
    const bool right = button == mouse::kRight;
    MapTools& t = tools_;

    if (left && s_.polyline_mode) {
        // Set before the call, so the tool already finds the current polyline marked as in
        // progress when it adds the node.
        s_.polyline_in_progress = s_.polyline_cur;
        t.add_polyline_node(x, y);
    }
    if (right && s_.polyline_mode) t.end_polyline();
    if (left && s_.map_area_mode) t.add_map_area_node(x, y);
    if (right && s_.map_area_mode) t.end_map_area();
    // No button is tested here: a press of either button places the objective.
    if (s_.objective_mode) t.place_objective(x, y);
    if (left && s_.arrow_mode) t.add_arrow_point(x, y);
    // A right click ends the arrow tool only while it waits for its first point; after that this
    // row ignores it.
    if (right && s_.arrow_mode && s_.arrow_wait_first) {
        s_.arrow_mode = false;
        t.arrow_tool_ended();
    }
    if (s_.transfer_mode) s_.transfer_mode = false;  // abandoned; the pick stays for another try
    // Drawing an area or waypoints keeps the panel, and with it the tool's own buttons.
    if (!s_.aoo_mode && !s_.waypt_mode) t.hide_unit_panel();
    // Anchor of a right-button pan, which picMap_MouseUp completes on release.
    if (right) {
        s_.pan_anchor_x = clamp16(round_half_even(x));
        s_.pan_anchor_y = clamp16(round_half_even(y));
    }
    if (left && s_.label_mode) t.place_label(x, y);
    if (left && s_.aoo_mode) t.add_aoo_node(x, y);
    // The three-corner minimum is tested as draw_point_no above 3, so that number must run one
    // ahead of the corners placed. An earlier right click leaves the tool running.
    if (right && s_.aoo_mode && s_.draw_point_no > 3) t.finish_aoo();
    if (left && s_.waypt_mode) t.draw_waypoints(x, y);
    if (right && s_.waypt_mode) t.end_waypoints();
    // place_cont stays set, so each further left click places another unit; place_exit below is
    // cleared after one.
    if (left && s_.place_cont) {
        units_.place_unit_on_map(floor_int(x), floor_int(y));
        t.show_addunits_modeless();
    }
    if (left && s_.place_exit) {
        units_.place_unit_on_map(floor_int(x), floor_int(y));
        s_.place_exit = false;
    }
    if (left && s_.range_mode) t.set_range_anchor(x, y);
    if (left && s_.path_mode) t.add_path_node(x, y);
    if (right && s_.range_mode) t.end_range_tool();
    if (right && s_.path_mode) t.clear_path();
}

// --- move and up ------------------------------------------------------------------------------

void MapMouse::stretch_band(double x, double y) {
    LineControl& band = (*band_)(0);
    band.set_points(band.x1(), band.y1(), x, y);
}

// Measures from the band's fixed end, so it does not matter whether the band was stretched first.
// path_length is replaced, not added to.
void MapMouse::measure_band_leg(double x, double y) {
    const LineControl& band = (*band_)(0);
    s_.path_length = leg_length(s_.pixperkm, band.x1(), band.y1(), x, y);
    tools_.show_waypoint_range();
}

void MapMouse::picMap_MouseMove(int /*button*/, int /*shift*/, double x, double y) {
    show_grid(round_half_even(x), round_half_even(y));
    clear_unit_readout();
    if (s_.polyline_mode) stretch_band(x, y);
    // The band is moved before it is shown, so it never appears at its old position.
    if (s_.arrow_mode && !s_.arrow_wait_first) {
        stretch_band(x, y);
        (*band_)(0).set_visible(true);
        tools_.draw_arrowhead();
    }
    if (s_.range_mode || s_.path_mode) tools_.show_range(floor_int(x), floor_int(y));
    if (s_.map_area_mode) stretch_band(x, y);
    if (s_.aoo_mode) {
        stretch_band(x, y);
        measure_band_leg(x, y);
    }
    // cur_unit must be a valid slot while this mode is on, as it indexes the units directly.
    // Setting the colour on each move picks up a change of the unit's order colour.
    if (s_.waypt_mode) {
        (*band_)(0).set_border_colour(colour_of(s_.units[s_.cur_unit].orders_color));
        stretch_band(x, y);
        measure_band_leg(x, y);
    }
    if (s_.edgescroll_on) tools_.edge_scroll(floor_int(x), floor_int(y));
}

void MapMouse::picMap_MouseUp(int button, int /*shift*/, double x, double y) {
    if (button == mouse::kRight) view_.pan_map(x, y);
}

// --- drag and drop ----------------------------------------------------------------------------

void MapMouse::drag_over_at(const Control& source, double x, double y) {
    // Example: pointer at x = 100, grabbed 10 pixels in, width 29: the centre falls at 104.5 and
    // is read as 104.
    const QPoint p = landing_point(x, y, s_.drag_dx, s_.drag_dy, source.width(), source.height());
    const GridText g = grid_at(s_, p.x(), p.y());
    set_status(1, grid_readout(g));
    if (units_.show_unit_position) units_.show_unit_position(g.east, g.north);
}

void MapMouse::picMap_DragOver(Control& source, double x, double y, DragState /*state*/) {
    drag_over_at(source, x, y);
    if (s_.edgescroll_on) tools_.edge_scroll(floor_int(x), floor_int(y));
}

bool MapMouse::drop_label(Control& source, double x, double y) {
    const bool user = source.name() == QStringLiteral("lblUser");
    const bool objective = source.name() == QStringLiteral("lblObject");
    auto* box = dynamic_cast<BoxControl*>(&source);
    // Anything but these two label arrays is refused before it is moved or its drag ended.
    if (!box || (!user && !objective)) return false;
    // Dropped at (200, 150) after a grab at (12, 5), the label's corner lands at (188, 145).
    box->move(x - s_.label_grab_x, y - s_.label_grab_y);
    source.end_drag();
    if (user) {
        s_.labels_saved = false;
    } else {
        tools_.move_objective(source.index());
    }
    return true;
}

void MapMouse::picMap_DragDrop(Control& source, double x, double y) {
    if (units_.is_unit_icon(source)) {
        // The dragged icon is the unit moved (its drag began by selecting it).
        s_.cur_unit = static_cast<std::int16_t>(source.index());
        units_.move_unit(floor_int(x), floor_int(y));
    } else {
        drop_label(source, x, y);
    }
    // Runs for every source, even one that drop_label refused.
    source.bring_to_front();
}

}  // namespace vimra
