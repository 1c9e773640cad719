/*
 * Runs the map tool that adds nodes to the path of the dialog's unit. start picks the node to
 * continue from, or makes node 1 at the unit's icon, then hides the dialog. Each added node goes
 * through draw_waypoints to add_node, which may ask for a date and speed, and end_waypoints
 * rebuilds the list and shows the dialog again. State::cur_waypt and the unit's wpt_count move
 * together as nodes are added, and prev_waypt_datetime carries the base date from one node to the
 * next.
 */
#include "orders/dialog/waypoint_entry.h"

#include "interaction/distance.h"
#include "interaction/map_mouse.h"
#include "map/map_view.h"
#include "model/state.h"
#include "orders/dialog/frm_orders.h"
#include "orders/dialog/path_edit.h"
#include "platform/canvas/control_array.h"
#include "platform/canvas/image_control.h"
#include "platform/canvas/line_control.h"
#include "platform/core/conventions.h"
#include "platform/core/run_time_error.h"
#include "platform/ui/forms.h"
#include "units/unit_layer.h"

#include <QCheckBox>
#include <algorithm>
#include <QLabel>
#include <QPointF>

namespace vimra {

namespace {

int band_width(const State& s) { return s.zoom_level == 1 ? 1 : s.zoom_level == 2 ? 2 : 4; }

MapPoint rounded(double x, double y) { return MapPoint{to_int32(x), to_int32(y)}; }

}  // namespace

WaypointEntry::WaypointEntry(MapMouse& mouse, OrdersServices& services)
    : s_(mouse.state()), mouse_(mouse), services_(services) {}

void WaypointEntry::start(FrmOrders& dialog) {
    dialog_ = &dialog;
    unit_ = dialog.unit_slot();
    // The map paints the path of the selected unit while waypoints are entered.
    s_.cur_unit = static_cast<std::int16_t>(unit_);
    Unit& u = dialog.unit();
    dialog.vars().haschanged = true;
    s_.prev_waypt_datetime = TaggedValue::of_text(dialog.lblCurdate()->text());
    if (u.wpt_count != 0) {
        s_.cur_waypt = static_cast<std::int16_t>(std::clamp<int>(u.wpt_count, 1, kMaxPathNodes));
        s_.prev_waypt_datetime = TaggedValue::of_text(dialog.lblEndDate()->text());
    } else {
        const ImageControl& icon = mouse_.units().icon(unit_);
        s_.cur_waypt = 1;
        // A unit without a path gets its icon's centre as node 1: left 100 and width 32 give x =
        // 116.
        u.wpt_points[1] = rounded(icon.width() / 2 + icon.left(), icon.height() / 2 + icon.top());
        u.wpt_count = 1;
        s_.changes.notify(ChangeKind::unit_path, unit_);
    }
    const MapPoint from = u.wpt_points[static_cast<std::size_t>(s_.cur_waypt)];
    LineControl& band = mouse_.linRange()(0);
    band.set_points(from.x, from.y, from.x, from.y);

    s_.waypt_mode = true;
    s_.waypts_shown = true;
    show_paths();
    band.set_visible(true);
    dialog.hide();
    s_.waypt_time_on_fly = dialog.chkWayptTime()->isChecked();
    mouse_.view().refresh();
}

void WaypointEntry::draw_waypoints(double x, double y) {
    try {
        add_node(x, y);
    } catch (const RunTimeError& e) {
        services_.report_error(QStringLiteral("map/draw_waypoints"), e);
    }
}

void WaypointEntry::add_node(double x, double y) {
    if (!dialog_ || unit_ < 0) return;
    Unit& u = dialog_->unit();
    LineControl& band = mouse_.linRange()(0);
    band.set_border_width(band_width(s_));
    // A full path (entry continued on 20 nodes) takes no node more.
    if (s_.cur_waypt >= kMaxPathNodes || u.wpt_count >= kMaxPathNodes)
        throw RunTimeError(err::kSubscriptOutOfRange);
    // A negative cur_waypt counts as 0, so the new node is at least 1. The limit test above runs
    // before any write to the path, so a refused click leaves the nodes as they were.
    s_.cur_waypt = static_cast<std::int16_t>(std::max<int>(s_.cur_waypt, 0) + 1);
    const auto k = static_cast<std::size_t>(s_.cur_waypt);
    u.wpt_points[k] = rounded(x, y);
    u.wpt_datetime[k] = TaggedValue::empty();
    u.wpt_speed[k] = TaggedValue::empty();
    u.wpt_count = s_.cur_waypt;
    s_.changes.notify(ChangeKind::unit_path, unit_);
    // Only the band's first end moves to the new node; the other end stays where it was.
    band.set_points(x, y, band.x2(), band.y2());

    std::int32_t leg = 0;
    // The first leg is measured from the icon's centre as it stands now, later legs from the
    // stored node before.
    if (u.wpt_count <= 2) {
        const ImageControl& icon = mouse_.units().icon(unit_);
        leg = distance(s_.pixperkm, icon.width() / 2 + icon.left(), icon.height() / 2 + icon.top(), x, y);
    } else {
        const MapPoint& p = u.wpt_points[k - 1];
        leg = distance(s_.pixperkm, p.x, p.y, x, y);
    }
    if (s_.waypt_time_on_fly) ask_node_time(leg);

    mouse_.set_status(5,
                      QStringLiteral("Remaining nodes:") + with_leading_blank(kMaxPathNodes - s_.cur_waypt));
    mouse_.view().refresh();
    if (s_.cur_waypt >= kMaxPathNodes) end_waypoints();
}

void WaypointEntry::ask_node_time(std::int32_t leg) {
    Unit& u = dialog_->unit();
    WaypointAsk ask;
    if (u.wpt_count == 2) {
        ask.prev_date = tagged_text(s_.prev_waypt_datetime);
        ask.prev_text = QStringLiteral("Unit orders starting date/time:");
    } else {
        ask.prev_date = tagged_text(u.wpt_datetime[static_cast<std::size_t>(u.wpt_count - 1)]);
        ask.prev_text = QStringLiteral("Previous waypoint date/time:");
    }
    ask.leg = leg;
    // leg is in hundredths of a kilometre: 250 is 2.50 km in path_length and 2500 metres here.
    ask.range = to_int32(leg * 10.0);
    ask.path_length = format_0_00(leg / 100.0);
    // After a cancelled question the previous node has no date, so prev_date is blank, while this
    // base is still the last one accepted.
    ask.wayptdatetime = s_.prev_waypt_datetime;
    ask.tempwayptdatetime = s_.prev_waypt_datetime;
    ask.path_nodes = u.wpt_count;
    QPointer<FrmOrders> dialog = dialog_;
    ask.move_orders_start = [dialog](const QString& date) {
        if (dialog) dialog->lblCurdate()->setText(date);
    };
    const WaypointAnswer answer = services_.edit_waypoint(ask);
    // The dialog may be gone when the question returns, and u was reached through it, so dialog_
    // is tested before u is written. A cancel keeps the node, without date or speed.
    if (answer.cancel_clicked || !dialog_) return;
    const auto k = static_cast<std::size_t>(s_.cur_waypt);
    u.wpt_datetime[k] = answer.wayptdatetime;
    u.wpt_speed[k] = answer.speed;
    s_.prev_waypt_datetime = answer.wayptdatetime;
    s_.changes.notify(ChangeKind::unit_path, unit_);
}

void WaypointEntry::end_waypoints() {
    mouse_.set_status(5, QString());
    mouse_.set_status(3, QString());
    s_.waypt_mode = false;
    mouse_.linRange()(0).set_visible(false);
    mouse_.view().refresh();
    // Without its dialog nobody else would hand the toolbar back.
    if (!dialog_) {
        services_.release_frame();
        return;
    }
    // The list is rebuilt first, so that the dialog opens showing the nodes just added.
    dialog_->list_waypt();
    show_modal(*dialog_);
}

void WaypointEntry::show_waypoint_range() {
    if (!dialog_ || !s_.waypt_mode) return;
    const std::int32_t total = committed_path_length(s_, dialog_->unit());
    mouse_.set_status(3, distance_text(add_leg(total, s_.path_length)));
}

}  // namespace vimra
