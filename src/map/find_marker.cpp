#include "map/find_marker.h"

#include "map/map_view.h"
#include "model/state.h"
#include "platform/canvas/control_array.h"
#include "platform/canvas/line_control.h"
#include "platform/canvas/map_picture.h"
#include "platform/canvas/shape_control.h"
#include "platform/core/colour.h"
#include "platform/core/conventions.h"

#include <QScrollBar>

namespace vimra {
namespace {

constexpr double kCircleSize = 33;
constexpr double kCircleOffset = 16;  // from the centre to the circle's top-left corner
constexpr double kStrokeReach = 24;   // from the centre to each end of a stroke
constexpr int kPenWidth = 3;

LineControl& stroke(MapPicture& map, const char* name) {
    LineControl& line = map.add_array<LineControl>(QString::fromLatin1(name), 0)(0);
    line.set_visible(false);
    line.set_border_colour(rgb(255, 0, 0));
    line.set_border_width(kPenWidth);
    return line;
}

}  // namespace

int centred_scroll_value(double point, int view_extent, int map_extent, int maximum) {
    const double half = view_extent / 2.0;
    if (half > point) return 0;
    if (point <= map_extent - half) return static_cast<int>(round_half_even(point - half));
    return maximum;
}

void centre_view_on(MapView& view, double x, double y) {
    QScrollBar* h = view.scrlHmap();
    QScrollBar* v = view.scrlVmap();
    h->setValue(centred_scroll_value(x, view.view_width(), view.map_width(), h->maximum()));
    v->setValue(centred_scroll_value(y, view.view_height(), view.map_height(), v->maximum()));
}

FindMarker::FindMarker(State& state, MapView& view)
    : s_(state), view_(view), blink_(state.blink_count, kBlinks) {
    MapPicture& map = *view.picMap();
    circle_ = &map.add_array<ShapeControl>(QStringLiteral("shpFindgrid"), 0)(0);
    circle_->set_visible(false);
    circle_->set_shape(shape_kind::kCircle);
    circle_->set_border_colour(syscolour::kWindowText);
    circle_->set_border_width(kPenWidth);
    circle_->set_fill_style(fill_style::kTransparent);
    circle_->move(0, 0, kCircleSize, kCircleSize);
    stroke_x_ = &stroke(map, "linFindgridx");
    stroke_y_ = &stroke(map, "linFindgridy");

    blink_.timer().setObjectName(QStringLiteral("tmrTimer"));
    blink_.on_tick = [this] { invert(); };
    blink_.on_finished = [this] { finished(); };
}

std::array<Control*, 3> FindMarker::parts() const { return {circle_, stroke_x_, stroke_y_}; }

void FindMarker::show_at(double x, double y) {
    centre_view_on(view_, x, y);
    place(x, y);
    blink_.start();
}

void FindMarker::place(double x, double y) {
    circle_->move(x - kCircleOffset, y - kCircleOffset);
    stroke_x_->set_points(x - kStrokeReach, y, x + kStrokeReach, y);
    stroke_y_->set_points(x, y + kStrokeReach, x, y - kStrokeReach);
    // Icons and labels loaded later lie above the marker's design-time controls: bring it up so
    // that it is not hidden under the very object it marks.
    for (Control* c : parts()) {
        c->bring_to_front();
        c->set_visible(true);
    }
}

void FindMarker::invert() {
    for (Control* c : parts()) c->set_visible(!c->visible());
}

void FindMarker::finished() {
    // Flags are cleared before the lists show, so a Find pressed in a reopened list starts afresh.
    if (s_.arrow_find_active) {
        s_.arrow_find_active = false;
        if (show_arrow_list) show_arrow_list();
    }
    if (s_.polyline_find_active) {
        s_.polyline_find_active = false;
        if (show_polyline_list) show_polyline_list();
    }
}

}  // namespace vimra
