/*
 * Measures distances on the map with lines of the linRange array and writes the result to status
 * panel 3. A toggle sets its mode flag in State; clicks then place anchors, and show_range follows
 * the pointer. Element 0 of both arrays belongs to the range tool and elements 1 to path_nodes to
 * the path, whose last segment stays open until the next click fixes it. A mode flag has to change
 * before release(), which reads the flags to decide what to enable.
 */
#include "interaction/range_tool.h"

#include "interaction/distance.h"
#include "interaction/map_mouse.h"
#include "map/map_view.h"
#include "model/state.h"
#include "platform/canvas/control_array.h"
#include "platform/canvas/line_control.h"
#include "platform/canvas/map_picture.h"
#include "platform/canvas/shape_control.h"
#include "platform/core/colour.h"

namespace vimra {

namespace {

constexpr int kAnchorSize = 9;

void centre_on(ShapeControl& anchor, double x, double y) {
    // move() takes the top-left corner, so half the size is subtracted to put the centre on the
    // point.
    anchor.move(x - anchor.width() / 2, y - anchor.height() / 2);
    anchor.set_visible(true);
}

}  // namespace

RangeTool::RangeTool(MapMouse& mouse, ToolFrameHooks frame)
    : s_(mouse.state()), mouse_(mouse), frame_(std::move(frame)) {
    anchors_ = &mouse.view().picMap()->add_array<ShapeControl>(QStringLiteral("shpAnchor"), 0);
    ShapeControl& a = (*anchors_)(0);
    a.set_shape(shape_kind::kCircle);
    a.move(0, 0, kAnchorSize, kAnchorSize);
    a.set_fill_style(fill_style::kSolid);
    a.set_fill_colour(rgb(255, 0, 0));
    a.set_back_style(1);
    a.set_back_colour(rgb(255, 0, 0));
    a.set_border_colour(rgb(255, 255, 0));
    a.set_visible(false);
}

LineControl& RangeTool::band() const { return mouse_.linRange()(0); }

void RangeTool::cmdRangecheck_Click() {
    s_.range_mode = !s_.range_mode;
    if (s_.range_mode) {
        band().set_border_width(2);
        band().set_border_colour(rgb(0, 0, 0));
        frame_.shade("cmdRangecheck", true);
        frame_.claim("cmdRangecheck");
    } else {
        frame_.shade("cmdRangecheck", false);
        (*anchors_)(0).set_visible(false);
        band().set_border_width(2);
        band().set_visible(false);
        mouse_.set_status(3, QString());
        frame_.release(s_);
    }
}

void RangeTool::cmdPathRange_Click() {
    s_.path_mode = !s_.path_mode;
    if (s_.path_mode) {
        band().set_border_width(2);
        frame_.shade("cmdPathRange", true);
        frame_.claim("cmdPathRange");
    } else {
        frame_.shade("cmdPathRange", false);
        remove_path();
        mouse_.set_status(3, QString());
        frame_.release(s_);
    }
}

void RangeTool::set_range_anchor(double x, double y) {
    centre_on((*anchors_)(0), x, y);
    LineControl& line = band();
    // Only the start moves; the end keeps its old place until show_range sets it to the pointer.
    line.set_points(x, y, line.x2(), line.y2());
    line.set_visible(true);
}

void RangeTool::add_path_node(double x, double y) {
    ControlArray<LineControl>& lines = mouse_.linRange();
    if (s_.path_nodes >= ControlArrayBase::kMaxIndex) return;  // no index left for another node
    const int n = s_.path_nodes + 1;
    // A segment left by another tool under this index would be taken over, not loaded twice.
    ShapeControl& anchor = anchors_->exists(n) ? (*anchors_)(n) : anchors_->load(n);
    LineControl& segment = lines.exists(n) ? lines(n) : lines.load(n);
    s_.path_nodes = static_cast<std::int16_t>(n);
    segment.set_border_width(2);
    centre_on(anchor, x, y);
    // The new segment starts with no length and gets its end from show_range or from the next
    // node.
    segment.set_points(x, y, x, y);
    segment.set_visible(true);
    // The first node closes no leg. With n = 2, segment 1 gets its end at the new node and its
    // length joins path_length_, while segment 2 becomes the open one.
    if (n > 1) {
        LineControl& previous = lines(n - 1);
        previous.set_points(previous.x1(), previous.y1(), x, y);
        path_length_ = add_leg(path_length_, leg(s_.pixperkm, previous.x1(), previous.y1(), x, y));
    }
}

void RangeTool::end_range_tool() {
    s_.range_mode = false;
    (*anchors_)(0).set_visible(false);
    band().set_visible(false);
    mouse_.set_status(3, QString());
    frame_.release(s_);
    frame_.shade("cmdRangecheck", false);
}

void RangeTool::clear_path() {
    (*anchors_)(0).set_visible(false);
    band().set_visible(false);
    remove_path();
    mouse_.set_status(3, QString());
}

void RangeTool::remove_path() {
    ControlArray<LineControl>& lines = mouse_.linRange();
    // Element 0 is kept, as band() and the range anchor need it. The exists() checks let a segment
    // that is already gone pass.
    for (int k = 1; k <= s_.path_nodes; ++k) {
        if (anchors_->exists(k)) anchors_->unload(k);
        if (lines.exists(k)) lines.unload(k);
    }
    s_.path_nodes = 0;
    path_length_ = 0;
}

void RangeTool::show_range(int x, int y) {
    if (s_.range_mode) {
        LineControl& line = band();
        line.set_points(line.x1(), line.y1(), x, y);
        mouse_.set_status(3, distance_text(distance(s_.pixperkm, line.x1(), line.y1(), x, y)));
    }
    if (s_.path_mode && s_.path_nodes > 0) {
        ControlArray<LineControl>& lines = mouse_.linRange();
        if (!lines.exists(s_.path_nodes)) return;
        LineControl& segment = lines(s_.path_nodes);
        segment.set_points(segment.x1(), segment.y1(), x, y);
        // The total is a local sum, so pointer moves do not pile up: with 250 fixed, an open leg
        // of 40 shows 290 and one of 55 then shows 305.
        const std::int32_t total = add_leg(path_length_, leg(s_.pixperkm, segment.x1(), segment.y1(), x, y));
        mouse_.set_status(3, distance_text(total));
    }
}

}  // namespace vimra
