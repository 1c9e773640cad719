// frmOrders: the waypoint list and its buttons, the start and end date edits, and the buttons
// that hand the path to the map, the recalculations and the report.

#include "model/state.h"
#include "orders/calendar.h"
#include "orders/dialog/frm_orders.h"
#include "orders/dialog/path_edit.h"
#include "platform/core/conventions.h"
#include "platform/core/run_time_error.h"
#include "platform/ui/option_group.h"
#include "platform/ui/ui_services.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace vimra {

// Node 1 is the start and waypoints begin at node 2, so row r of the list shows node r + 2: a path
// of 4 nodes fills rows 0 to 2. With fewer than two nodes the list, end position and end date all
// stay as they are, and callers must clear the list themselves.
void FrmOrders::list_waypt() {
    const Unit& u = unit();
    const int n = path_nodes_in_use(u);
    if (n < 2) return;
    lstWaypoints_->clear();
    for (int k = 2; k <= n; ++k) {
        lstWaypoints_->addItem(waypoint_entry(s_, u, k));
        // One waypoint with a speed of its own is enough to turn the unit's speed to mixed.
        if (has_speed(u.wpt_speed[static_cast<std::size_t>(k)])) speed_->select(kSpeedMixed);
    }
    const auto last = static_cast<std::size_t>(n);
    // The path decides where the orders end, replacing whatever was typed there. The end date
    // follows just when the last node has one.
    txtEndCoord_->setText(node_grid_text(s_, u.wpt_points[last]));
    if (!u.wpt_datetime[last].is_blank()) lblEndDate_->setText(tagged_text(u.wpt_datetime[last]));
}

// Gives the row, or -1 with nothing selected. Callers add 2 to get the node.
int FrmOrders::selected_waypoint() const {
    const QList<QListWidgetItem*> selected = lstWaypoints_->selectedItems();
    return selected.isEmpty() ? -1 : lstWaypoints_->row(selected.first());
}

void FrmOrders::lstWaypoints_Click() {
    button("cmdDelwaypt")->setEnabled(true);
    button("cmdEditwpt")->setEnabled(true);
}

// No question, and the other waypoints keep their dates.
void FrmOrders::cmdDelwaypt_Click() {
    const int index = selected_waypoint();
    // Still needed although the button starts disabled: deleting an entry rebuilds the list
    // without a selection but leaves the button enabled.
    if (index < 0) return;
    Unit& u = unit();
    if (lstWaypoints_->count() == 1) {
        // The only waypoint (or the placeholder): the start node goes with it.
        lstWaypoints_->clear();
        u.wpt_count = 0;
    } else {
        // The first row, index 0, is node 2, as the start node is not listed.
        delete_node(u, index + 2);
    }
    path_changed();
    list_waypt();
}

void FrmOrders::cmdDelall_Click() {
    if (!s_.pref_no_warnings && ui().message_box(QStringLiteral("Please confirm delete all waypoints"),
                                                 MsgButtons::YesNo, MsgIcon::Question) != MsgAnswer::Yes)
        return;
    // The count is tested first because deleting the only waypoint leaves the list without even
    // the placeholder, and item(0) would then be null.
    if (lstWaypoints_->count() > 0 && lstWaypoints_->item(0)->text() != kNoWaypoints) {
        unit().wpt_count = 0;
        path_changed();
    }
    lstWaypoints_->clear();
    lstWaypoints_->addItem(kNoWaypoints);
}

void FrmOrders::cmdEditwpt_Click() {
    const int index = selected_waypoint();
    const int s = index + 2;
    // The placeholder sits in row 0 and gives s = 2, more than the 0 or 1 nodes such a path has.
    if (index < 0 || s > path_nodes_in_use(unit())) return;  // nothing or the placeholder
    try {
        edit_waypoint(s);
    } catch (const RunTimeError& e) {
        // edit_waypoint raises this flag at its start, and an exception skips the places where it
        // lowers it again.
        vars_.ordersdate = false;
        services_.report_error(QStringLiteral("write orders/ cmdEditWaypt_click"), e);
    }
}

// Expects a node from 2 up to the number in use; cmdEditwpt_Click checks that.
void FrmOrders::edit_waypoint(int s) {
    vars_.ordersdate = true;
    Unit& u = unit();
    const auto at = [](int k) { return static_cast<std::size_t>(k); };
    WaypointAsk ask;
    QString previous;
    if (s > 2) {
        // The last dated node before s wins, and undated ones are passed over: for s = 5 with
        // dates on nodes 2 and 3, node 3's is taken.
        for (int k = 1; k < s; ++k)
            if (!u.wpt_datetime[at(k)].is_blank()) previous = tagged_text(u.wpt_datetime[at(k)]);
        ask.prev_text = QStringLiteral("Previous waypoint date/time:");
    } else {
        // The start stored at the last Save, not the one the dialog shows now.
        previous = tagged_text(u.orders_start);
        ask.prev_text = QStringLiteral("Unit orders starting date/time:");
    }
    if (previous.isEmpty()) previous = tagged_text(s_.default_datetime);
    const TaggedValue p = TaggedValue::of_text(previous);
    ask.prev_date = previous;
    ask.tempwayptdatetime = p;
    s_.prev_waypt_datetime = p;
    // An undated waypoint starts from the previous date, and the shift of the later dates is then
    // measured from there too.
    const TaggedValue d0 = u.wpt_datetime[at(s)].is_blank() ? p : u.wpt_datetime[at(s)];
    ask.wayptdatetime = d0;
    const std::int32_t leg = node_leg(s_, u, s - 1, s);
    ask.leg = leg;
    // The same leg in two scales: a leg of 250 gives a range of 2500 and a path length of 2.5.
    ask.range = to_int32(leg * 10.0);
    ask.path_length = format_0_00(leg / 100.0);
    if (has_speed(u.wpt_speed[at(s)])) {
        ask.stored_speed = u.wpt_speed[at(s)];
        ask.speed_text = tagged_text(u.wpt_speed[at(s)]);
        ask.speed = static_cast<float>(speed_number(u.wpt_speed[at(s)]));
    }
    ask.ordersdate = true;
    ask.list_index = s - 2;
    ask.path_nodes = u.wpt_count;
    // Changes just the label; the record's start date waits for Save.
    ask.move_orders_start = [this](const QString& date) { lblCurdate_->setText(date); };

    const WaypointAnswer answer = services_.edit_waypoint(ask);
    if (answer.cancel_clicked) {
        vars_.ordersdate = false;
        return;
    }
    const TaggedValue d1 = answer.wayptdatetime;
    // The later dates move by as much as this one did; they are worked out before anything is
    // written, so a shift that cannot be made leaves the record as it was.
    if (s < path_nodes_in_use(u)) {
        const auto delta = text_seconds_between(tagged_text(d0), tagged_text(d1));
        // The shift works on a copy, so if it fails partway the half-moved dates are dropped with
        // it. Moving a date from "Jan 01 2000 00:00" to "Jan 01 2000 01:30" gives a delta of 5400
        // seconds for the later ones.
        Unit moved = u;
        if (!delta || !shift_later_dates(moved, s, *delta)) throw RunTimeError(err::kIllegalFunctionCall);
        u.wpt_datetime = moved.wpt_datetime;
    }
    // Must come after the dates are copied back, since that copy was taken before the edit and
    // would overwrite the new date with the old one.
    u.wpt_datetime[at(s)] = d1;
    u.wpt_speed[at(s)] = answer.speed;
    s_.prev_waypt_datetime = d1;
    path_changed();
    list_waypt();
    vars_.haschanged = true;
    // The rebuilt list has no selection, so both buttons wait for the next choice.
    button("cmdEditwpt")->setEnabled(false);
    button("cmdDelwaypt")->setEnabled(false);
    vars_.ordersdate = false;
}

QString FrmOrders::ask_orders_datetime(const QString& shown) const {
    return services_.edit_orders_datetime(shown);
}

void FrmOrders::cmdEditStartDate_Click() {
    const QString r = ask_orders_datetime(lblCurdate_->text());
    const auto later = text_seconds_between(lblEndDate_->text(), r);
    // A start later than the end pulls the end along: with the end at 06:00 and a new start at
    // 08:00 the same day, the difference is 7200 seconds and both become 08:00. If either text is
    // no date, just the start changes.
    if (later && *later > 0) lblEndDate_->setText(r);
    lblCurdate_->setText(r);
}

void FrmOrders::cmdEditEndDate_Click() {
    const QString before = lblEndDate_->text();
    QString r = ask_orders_datetime(before);
    for (;;) {
        const auto after_start = text_seconds_between(lblCurdate_->text(), r);
        // An end equal to the start is accepted, and so is a pair that cannot be compared.
        if (!after_start || *after_start >= 0) break;
        ui().message_box(QStringLiteral("Date/time at end cannot be earlier then date/time at start!"),
                         MsgButtons::OK, MsgIcon::None);
        // Each new attempt offers the end date from before the edit, not the one just refused.
        r = ask_orders_datetime(before);
    }
    lblEndDate_->setText(r);
}

void FrmOrders::cmdAddwaypt_Click() { start_waypoint_entry(); }

// Goes to the shared state at once, independent of Save and Cancel.
void FrmOrders::chkWayptTime_Click() { s_.waypt_time_on_fly = chkWayptTime_->isChecked(); }

void FrmOrders::cmdRecalc_Click() {
    services_.recalc_speed(*this);
    path_changed();
    // Rebuilds the entries from the record after the recalculation, which also drops the
    // selection.
    list_waypt();
}

void FrmOrders::cmdRecalcTime_Click() {
    services_.recalc_datetime(*this);
    path_changed();
    list_waypt();
}

void FrmOrders::cmdReport_Click() { services_.report(*this); }

}  // namespace vimra
