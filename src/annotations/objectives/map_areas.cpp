/*
 * Takes a map area from its first corner to a closed record, then rescales or drops the closed
 * ones. s_.map_area_count is both the number of closed areas and the index of the one being drawn,
 * so new corners go into that slot and closing an area moves the count on. The window talks back
 * through hooks that capture this object, and this object calls the window when its list must
 * change. Edits call changed() once the records are up to date.
 */
#include "annotations/objectives/map_areas.h"

#include "interaction/map_mouse.h"
#include "map/find_marker.h"
#include "map/map_view.h"
#include "model/state.h"
#include "platform/canvas/control_array.h"
#include "platform/canvas/line_control.h"
#include "platform/canvas/map_picture.h"
#include "platform/core/colour.h"
#include "platform/core/conventions.h"
#include "platform/ui/forms.h"

#include <algorithm>
#include <cmath>

namespace vimra {
namespace {

// Halves go to the even number (37.5 gives 38, 36.5 gives 36), and the clamp keeps the cast within
// range.
std::int32_t whole32(double v) {
    return static_cast<std::int32_t>(std::clamp(round_half_even(v), -2147483648.0, 2147483647.0));
}

// The upper bound is included because the count, used as an index, reaches kMaxMapAreas once that
// many areas are closed.
bool valid_area(int index) { return index >= 0 && index <= kMaxMapAreas; }

}  // namespace

QString map_area_entry(int number, const QString& name) {
    return QString::number(number) + QStringLiteral(": ") +
           (name.isEmpty() ? QStringLiteral("(no name)") : name);
}

MapAreas::MapAreas(State& state, MapMouse& mouse, FindMarker& marker, ToolFrameHooks frame, QWidget* owner)
    : s_(state), mouse_(mouse), marker_(marker), frame_(std::move(frame)), owner_(owner) {}

// The window's hooks hold this object's address, so the window must not outlive it. If its owner
// has already destroyed it, the QPointer is null and the delete does nothing.
MapAreas::~MapAreas() { delete window_.data(); }

void MapAreas::changed() const { s_.changes.notify(ChangeKind::map_areas); }

bool MapAreas::other_tool_running() const { return vimra::other_tool_running(s_, &State::freedraw_open); }

void MapAreas::cmdFreedraw_Click() {
    if (window_) {
        window_->raise();
        return;
    }
    // One tool at a time: another that waits for clicks keeps the map to itself.
    if (other_tool_running()) return;
    frame_.shade("cmdFreedraw", true);
    s_.freedraw_open = true;
    frame_.disable_all();
    s_.map_areas_shown = true;
    tick_shown();
    changed();

    FreedrawHooks hooks;
    hooks.find = [this](double x, double y) { marker_.show_at(x, y); };
    hooks.changed = [this] { changed(); };
    hooks.restarted = [this] {
        mouse_.linRange()(0).set_visible(false);
        mouse_.set_status(5, QString());
    };
    hooks.exit = [this] { exit_tool(); };
    hooks.may_start = [this] { return !other_tool_running(); };
    window_ = new FrmFreedraw(s_, std::move(hooks), owner_);
    show_modeless(*window_);
}

void MapAreas::exit_tool() {
    s_.map_area_mode = false;
    s_.freedraw_open = false;
    // Another tool may have started while the window was open; it keeps its frame.
    frame_.release(s_);
    frame_.shade("cmdFreedraw", false);
    if (FrmFreedraw* w = window_.data()) {
        // Cleared first, so that the next click on the tool opens a new window. Deletion is
        // deferred because this runs from the window's own Exit hook, and control still has to
        // return into it.
        window_.clear();
        w->hide();
        w->deleteLater();
    }
}

void MapAreas::add_map_area_node(double x, double y) {
    const int i = s_.map_area_count;
    if (!valid_area(i)) return;
    mouse_.view().picMap()->surface().set_draw_width(1);
    LineControl& band = mouse_.linRange()(0);
    band.set_border_width(1);
    band.set_border_colour(rgb(0, 0, 0));
    band.set_points(x, y, band.x2(), band.y2());
    band.set_visible(true);

    MapArea& area = s_.map_areas[static_cast<std::size_t>(i)];
    // next_node is the slot of the next corner, counted from 1: k stored corners leave it at k +
    // 1. A value out of range starts the area over at slot 1.
    if (area.next_node < 1 || area.next_node > kMaxNodes) area.next_node = 1;
    area.nodes[static_cast<std::size_t>(area.next_node)] = MapPoint{whole32(x), whole32(y)};
    area.next_node = static_cast<std::int16_t>(area.next_node + 1);
    s_.draw_point_no = static_cast<std::int16_t>(s_.draw_point_no + 1);
    changed();
    if (area.next_node > kMaxNodes) {
        end_map_area();
        return;
    }
    // With 20 corners allowed, the first one moves next_node to 2, and 20 + 1 - 2 = 19 remain.
    mouse_.set_status(5, QStringLiteral("Remaining nodes:") +
                             with_leading_blank(kMaxNodes + 1 - area.next_node));
}

void MapAreas::end_map_area() {
    // A free slot must follow the current one, because the next area's record is prepared there.
    if (!s_.map_area_mode || !valid_area(s_.map_area_count) || s_.map_area_count >= kMaxMapAreas) return;
    mouse_.view().picMap()->surface().set_draw_width(1);
    s_.map_area_count = static_cast<std::int16_t>(s_.map_area_count + 1);
    s_.map_areas[static_cast<std::size_t>(s_.map_area_count)].next_node = 1;
    s_.draw_point_no = 1;
    mouse_.linRange()(0).set_visible(false);
    mouse_.set_status(5, QString());
    s_.map_area_mode = false;
    if (window_) window_->area_closed();
    changed();
}

// Corners are rescaled in place from their rounded values, so steps there and back can drift: 75
// halves to 37.5, is stored as 38 and doubles to 76.
void MapAreas::zoom_map_areas(int level) {
    for (int i = 0; i < std::clamp<int>(s_.map_area_count, 0, kMaxMapAreas); ++i) {
        MapArea& area = s_.map_areas[static_cast<std::size_t>(i)];
        const int last = std::clamp<int>(area.next_node - 1, 0, kMaxNodes);
        for (int j = 1; j <= last; ++j) {
            MapPoint& p = area.nodes[static_cast<std::size_t>(j)];
            for (std::int32_t* v : {&p.x, &p.y}) {
                if (level == 1 || level == 3) {
                    *v = whole32(s_.pixperkm / 50.0 * *v);
                } else if (s_.prev_zoom_level == 1) {
                    *v = whole32(*v * 2.0);
                } else {
                    *v = whole32(*v * 0.5);
                }
            }
        }
    }
    changed();
}

void MapAreas::clear() {
    // Must be zero before the window rebuilds its list from the records.
    s_.map_area_count = 0;
    if (window_) window_->fill_list();
    changed();
}

}  // namespace vimra
