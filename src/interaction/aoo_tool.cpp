/*
 * Lets the user draw a unit's area of operation corner by corner. Starting fixes the unit and
 * resets the counter, each added corner is stored at once, and drawing ends by finishing, by
 * cancelling or when the last corner is used. The drawing flag and the counter live in the shared
 * state, so stop() resets both for whatever uses them next.
 */
#include "interaction/aoo_tool.h"

#include "interaction/map_mouse.h"
#include "map/map_view.h"
#include "model/state.h"
#include "platform/canvas/control_array.h"
#include "platform/canvas/line_control.h"
#include "platform/canvas/map_picture.h"
#include "platform/core/conventions.h"
#include "platform/ui/ui_services.h"

namespace vimra {

namespace {

bool valid_slot(int slot) { return slot >= 0 && slot < kUnitSlots; }

}  // namespace

AooTool::AooTool(MapMouse& mouse, ToolFrameHooks frame)
    : s_(mouse.state()), mouse_(mouse), frame_(std::move(frame)) {}

void AooTool::start_aoo() {
    // A second start while drawing acts as cancel: after a Yes the area is reset and the mode
    // left, otherwise drawing goes on.
    if (s_.aoo_mode) {
        const MsgAnswer a = ui().message_box(QStringLiteral("Stop drawing area of operation and reset?"),
                                             MsgButtons::YesNo, MsgIcon::Question);
        if (a != MsgAnswer::Yes) return;
        // The reset and its notice need unit_, so both come before stop(), which sets it to -1.
        if (valid_slot(unit_)) s_.units[static_cast<std::size_t>(unit_)].aoo_count = 1;
        s_.changes.notify(ChangeKind::unit_area, unit_);
        stop();
        // Shaded on start; after a cancel it shows again whether areas are shown.
        frame_.shade("cmdShowOP", s_.aoo_shown);
        mouse_.view().refresh();
        return;
    }
    if (!valid_slot(s_.cur_unit)) return;
    // Remembered so that corners keep going to this unit even if cur_unit changes while drawing.
    unit_ = s_.cur_unit;
    s_.aoo_mode = true;
    // The map-area tool shares the counter; a value it left behind would shift the corners.
    s_.draw_point_no = 1;
    frame_.disable_all();
    s_.units[static_cast<std::size_t>(unit_)].aoo_count = 1;
    s_.changes.notify(ChangeKind::unit_area, unit_);
    frame_.shade("cmdShowOP", true);
    s_.units_saved = false;
    mouse_.view().refresh();
}

// Works on the current unit, not on unit_, and leaves the drawing mode and the counter as they
// are.
void AooTool::clear_aoo() {
    if (!valid_slot(s_.cur_unit)) return;
    s_.units[static_cast<std::size_t>(s_.cur_unit)].aoo_count = 1;
    s_.changes.notify(ChangeKind::unit_area, s_.cur_unit);
    mouse_.linRange()(0).set_visible(false);
    mouse_.view().refresh();
    s_.units_saved = false;
}

void AooTool::add_corner(double x, double y) {
    if (!s_.aoo_mode) return;
    if (!valid_slot(unit_)) unit_ = s_.cur_unit;  // the flag was set without start_aoo
    if (!valid_slot(unit_)) return;
    LineControl& band = mouse_.linRange()(0);
    band.set_border_width(2);
    // Moves the band's first end to the new corner and keeps its other end.
    band.set_points(x, y, band.x2(), band.y2());
    band.set_visible(true);

    if (s_.draw_point_no < 1 || s_.draw_point_no > kMaxAooPoints) s_.draw_point_no = 1;
    Unit& u = s_.units[static_cast<std::size_t>(unit_)];
    const int k = s_.draw_point_no;
    u.aoo_points[static_cast<std::size_t>(k)] = MapPoint{to_int32(x), to_int32(y)};
    // The count follows every corner, so it always matches the last one stored, even if drawing
    // stops early.
    u.aoo_count = static_cast<std::int16_t>(k);
    s_.changes.notify(ChangeKind::unit_area, unit_);
    s_.draw_point_no = static_cast<std::int16_t>(k + 1);
    // The counter names the next free corner, so passing the maximum means the array is full and
    // the area closes by itself.
    if (s_.draw_point_no > kMaxAooPoints) {
        finish();
        return;
    }
    // After the first corner the counter is 2, so 20 + 1 - 2 = 19 nodes remain.
    mouse_.set_status(5, QStringLiteral("Remaining nodes:") +
                             with_leading_blank(kMaxAooPoints + 1 - s_.draw_point_no));
    mouse_.view().refresh();
}

void AooTool::finish() {
    // A counter of 3 means two corners are stored; finishing needs at least three, and an earlier
    // call leaves the drawing open.
    if (!s_.aoo_mode || s_.draw_point_no <= 3) return;
    mouse_.view().picMap()->surface().set_fore_colour(0);
    s_.aoo_shown = true;
    frame_.tick_show_aoo(true);
    frame_.shade("cmdShowOP", true);
    stop();
    mouse_.view().refresh();
}

void AooTool::stop() {
    s_.aoo_mode = false;
    // No valid slot: add_corner falls back to cur_unit if the mode is switched on without
    // start_aoo.
    unit_ = -1;
    s_.draw_point_no = 1;
    mouse_.linRange()(0).set_visible(false);
    mouse_.set_status(5, QString());
    frame_.release(s_);
}

}  // namespace vimra
