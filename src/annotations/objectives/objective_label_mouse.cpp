// The mouse handlers of the objectives' name labels lblObject: a click drives the map's tools at
// the point under the pointer (the objective and arrow points exact, the others rounded down to
// whole pixels inside the label), and with no tool waiting begins dragging the label; a double
// click opens the objective for editing; drops land where they would on the map.

#include "annotations/objectives/objectives.h"
#include "interaction/map_mouse.h"
#include "model/state.h"
#include "platform/canvas/control_array.h"
#include "platform/canvas/label_control.h"
#include "platform/canvas/line_control.h"
#include "platform/canvas/twips.h"
#include "platform/core/conventions.h"
#include "units/unit_layer.h"

#include <QPointF>
#include <algorithm>
#include <cmath>

namespace vimra {
namespace {

int floor_int(double v) { return static_cast<int>(std::clamp(std::floor(v), -2147483648.0, 2147483647.0)); }
int nearest(double v) {
    return static_cast<int>(std::clamp(round_half_even(v), -2147483648.0, 2147483647.0));
}
std::int16_t nearest16(double v) {
    return static_cast<std::int16_t>(std::clamp(round_half_even(v), -32768.0, 32767.0));
}

// P, the pointer in map pixels, and Q, its offset inside the label rounded down to whole pixels.
struct LabelPoints {
    QPointF p;
    QPointF q;
};

LabelPoints points_of(const LabelControl& label, double x, double y) {
    const double px = twips_to_pixels(x);
    const double py = twips_to_pixels(y);
    return {{label.left() + px, label.top() + py},
            {label.left() + std::floor(px), label.top() + std::floor(py)}};
}

}  // namespace

void Objectives::lblObject_MouseDown(int index, int button, int /*shift*/, double x, double y) {
    State& s = s_;
    MapTools& t = mouse_.tools();
    const LabelPoints at = points_of(layer_.label(index), x, y);
    const QPointF p = at.p;
    const QPointF q = at.q;
    const bool left = button == mouse::kLeft;
    const bool right = button == mouse::kRight;

    if (left && s.map_area_mode) t.add_map_area_node(q.x(), q.y());
    if (right && s.map_area_mode) t.end_map_area();
    if (left && s.objective_mode) t.place_objective(p.x(), p.y());
    if (left && s.arrow_mode) t.add_arrow_point(p.x(), p.y());
    if (right && s.arrow_mode && s.arrow_wait_first) {
        s.arrow_mode = false;
        t.arrow_tool_ended();
    }
    if (left && s.aoo_mode) t.add_aoo_node(q.x(), q.y());
    if (right && s.aoo_mode && s.draw_point_no > 3) t.finish_aoo();
    if (left && s.waypt_mode) t.draw_waypoints(q.x(), q.y());
    if (right && s.waypt_mode) t.end_waypoints();
    if (left && s.place_cont) {
        mouse_.units().place_unit_on_map(nearest(q.x()), nearest(q.y()));
        t.show_addunits_modeless();
    }
    if (left) {
        if (s.place_exit) {
            mouse_.units().place_unit_on_map(nearest(q.x()), nearest(q.y()));
            s.place_exit = false;
            return;
        }
        if (s.range_mode) {
            t.set_range_anchor(q.x(), q.y());
            return;
        }
        if (s.path_mode) {
            t.add_path_node(q.x(), q.y());
            return;
        }
    }
    // A tool may have unloaded the label (a deleted objective) while it ran.
    if (index >= s.objective_count || !layer_.lblObject().exists(index)) return;
    if (!(s.place_cont || s.place_exit || s.waypt_mode || s.aoo_mode || s.arrow_mode || s.objective_mode))
        layer_.label(index).drag();
}

void Objectives::lblObject_MouseMove(int index, int /*button*/, int /*shift*/, double x, double y) {
    State& s = s_;
    MapTools& t = mouse_.tools();
    const LabelPoints at = points_of(layer_.label(index), x, y);
    if (s.range_mode || s.path_mode) t.show_range(floor_int(at.p.x()), floor_int(at.p.y()));
    if (s.arrow_mode && !s.arrow_wait_first) {
        mouse_.stretch_band(at.q.x(), at.q.y());
        mouse_.linRange()(0).set_visible(true);
        t.draw_arrowhead();
    }
    if (s.edgescroll_on) t.edge_scroll(floor_int(at.p.x()), floor_int(at.p.y()));
    if (s.aoo_mode || s.waypt_mode) {
        mouse_.stretch_band(at.p.x(), at.p.y());
        mouse_.measure_band_leg(at.p.x(), at.p.y());
    }
    s.label_grab_x = nearest16(twips_to_pixels(x));
    s.label_grab_y = nearest16(twips_to_pixels(y));
}

void Objectives::lblObject_DragDrop(int index, Control& source, double x, double y) {
    const QPointF p = points_of(layer_.label(index), x, y).p;
    UnitLayer& units = mouse_.units();
    if (units.is_unit_icon(source)) {
        s_.cur_unit = static_cast<std::int16_t>(source.index());
        units.move_unit(nearest(p.x()), nearest(p.y()));
    } else if (mouse_.drop_label(source, p.x(), p.y())) {
        source.bring_to_front();
    }
}

}  // namespace vimra
