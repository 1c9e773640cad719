/*
 * Runs the drawing of polylines as a small state machine over polyline_mode, prepared_ and
 * polyline_cur. The toolbar toggle opens the dialog, Draw prepares the current slot, presses on
 * the map append nodes to it, and ending the line moves polyline_cur to a fresh slot. Since
 * prepared_ stays set after a line ends, the next left press starts another line without a new
 * Draw. The rubber band carries the pen while a line is drawn, and its visibility tells the toggle
 * and Cancel that a line has to be ended first.
 */
#include "annotations/lines/polyline_tool.h"

#include "annotations/lines/line_records.h"
#include "model/colors.h"
#include "model/state.h"
#include "platform/canvas/control_array.h"
#include "platform/canvas/line_control.h"
#include "platform/core/conventions.h"
#include "platform/ui/forms.h"
#include "platform/ui/ui_services.h"

namespace vimra {
namespace {

const LineStyleTexts kPolylineDialog{"frmDrawPolyline", "Draw polyline",
                                     "Show this windows again after drawing polyline", false};

constexpr int kLastSlot = kMaxPolylines;  // 200: never receives a node

}  // namespace

PolylineTool::PolylineTool(State& state, LineFrame frame) : s_(state), f_(std::move(frame)) {}

// The dialog also has a Qt parent, which may have destroyed it already; the QPointer is null then
// and the delete does nothing.
PolylineTool::~PolylineTool() { delete dialog_.data(); }

// Creates the dialog on first use, and again if its parent has destroyed it. Both handlers capture
// this, so the dialog must not outlive the tool; the destructor sees to that.
FrmLineStyle& PolylineTool::frmDrawPolyline() {
    if (!dialog_) {
        dialog_ = new FrmLineStyle(kPolylineDialog, f_.owner);
        dialog_->on_draw = [this] { cmdDraw_Click(); };
        dialog_->on_cancel = [this] { cmdCancel_Click(); };
    }
    return *dialog_;
}

// Asked by the painter while any rubber band shows: the dialog is not loaded from a paint.
std::int32_t PolylineTool::preview_colour() const {
    return dialog_ ? dialog_->line_colour() : kSysWindowText;
}
int PolylineTool::preview_width() const {
    return dialog_ ? dialog_->line_width() : FrmLineStyle::kDefaultWidth;
}

LineControl& PolylineTool::band() const { return (*f_.linRange)(0); }

void PolylineTool::cmdPolyline_Click() {
    // The line is ended before switch_off clears prepared_, because end_polyline returns at once
    // without it and the band would stay visible.
    if (s_.polyline_mode && band().visible()) end_polyline();
    if (s_.polyline_mode) {
        switch_off();
        return;
    }
    s_.polyline_mode = true;
    prepared_ = false;
    f_.tools.shade("cmdPolyline", true);
    f_.tools.disable_all();
    show_modeless(frmDrawPolyline());
}

void PolylineTool::switch_off() {
    s_.polyline_mode = false;
    prepared_ = false;
    f_.tools.shade("cmdPolyline", false);
    f_.tools.release(s_);
}

void PolylineTool::cmdDraw_Click() {
    if (another_tool_on(s_, &State::polyline_mode)) {
        ui().message_box(
            QStringLiteral("Please finish the tool you are using first,\nthen press Draw again."),
            MsgButtons::OK, MsgIcon::Exclamation);
        return;
    }
    // Slot 0 never holds a line; a polyline_cur of 0 means that none has been started.
    if (s_.polyline_cur == 0) s_.polyline_cur = 1;
    s_.polylines_saved = false;
    s_.polylines_shown = true;
    f_.tools.claim("cmdPolyline");
    prepared_ = true;
    FrmLineStyle& d = frmDrawPolyline();
    // At the last slot nothing is prepared, and the next press on the map reports that the table
    // is full.
    if (s_.polyline_cur < kLastSlot) {
        Polyline& p = s_.polylines[static_cast<std::size_t>(s_.polyline_cur)];
        empty_polyline(p);
        p.width = static_cast<std::int16_t>(d.line_width());
        p.color = d.line_colour();
    }
    f_.tick("mnuShowPolylines");
    d.hide();
    // The painter is told before the message box opens, as the box holds up this handler until it
    // is answered.
    s_.changes.notify(ChangeKind::polylines);
    if (!s_.pref_no_warnings) {
        ui().message_box(QStringLiteral("Right-click to stop drawing a line, then left-click\n"
                                        "to start drawing another. De-select the button on\n"
                                        "the toolbar to stop drawing completely!"),
                         MsgButtons::OK, MsgIcon::None);
    }
}

void PolylineTool::cmdCancel_Click() {
    if (s_.polyline_mode) {
        if (band().visible()) end_polyline();
        switch_off();
    } else {
        // The dialog is modeless and can be cancelled with the tool already off; the button and
        // the toolbar are then restored without touching a line.
        f_.tools.shade("cmdPolyline", false);
        f_.tools.release(s_);
    }
    // Last: ending the line in progress shows the dialog again when it is to come back.
    frmDrawPolyline().hide();
}

void PolylineTool::add_polyline_node(double x, double y) {
    // This test comes before the one on prepared_, so a full table is reported even when no Draw
    // preceded the press.
    if (s_.polyline_cur >= kLastSlot) {
        // Shown whatever the warnings preference says: the press did nothing.
        ui().message_box(QStringLiteral("No more than 200 polylines allowed.\nYou must delete some first."),
                         MsgButtons::OK, MsgIcon::Exclamation);
        return;
    }
    if (!prepared_) return;
    if (s_.polyline_cur <= 0) {  // every line was deleted while the tool ran: start again at 1
        s_.polyline_cur = 1;
        empty_polyline(s_.polylines[1]);
    }
    s_.polyline_in_progress = s_.polyline_cur;
    Polyline& p = s_.polylines[static_cast<std::size_t>(s_.polyline_cur)];
    // A next_node outside 1 to kMaxNodes starts the slot over, which keeps the write below inside
    // the node array.
    if (p.next_node < 1 || p.next_node > kMaxNodes) empty_polyline(p);

    const FrmLineStyle& d = frmDrawPolyline();
    LineControl& b = band();
    // The pen is read from the dialog at each node, so a change made there while drawing takes
    // effect from the next press. Both ends of the band start at the new node.
    b.set_border_width(d.line_width());
    b.set_border_colour(d.line_colour());
    b.set_points(x, y, x, y);
    b.set_visible(true);

    const MapPoint node{to_int32(x), to_int32(y)};
    p.nodes[static_cast<std::size_t>(p.next_node)] = node;
    p.next_node = static_cast<std::int16_t>(p.next_node + 1);
    s_.changes.notify(ChangeKind::polylines, s_.polyline_cur);
    // next_node has already moved on: with 20 nodes allowed, the first press leaves it at 2 and
    // reports 19 remaining, and the twentieth leaves it at 21 and ends the line.
    if (p.next_node < kMaxNodes + 1) {
        f_.set_status(5, QStringLiteral("Remaining nodes: ") + QString::number(kMaxNodes + 1 - p.next_node));
    } else {
        end_polyline();
    }
}

void PolylineTool::end_polyline() {
    // Makes a right press harmless when no line is prepared, and ensures that the slot after this
    // one still exists: 199 is the highest that can end, giving 200.
    if (s_.polyline_cur >= kLastSlot || s_.polyline_cur <= 0 || !prepared_) return;
    f_.set_status(5, QString());
    LineControl& b = band();
    Polyline& p = s_.polylines[static_cast<std::size_t>(s_.polyline_cur)];
    // The whole line takes the pen the band has now, which is the one of its last node, whatever
    // Draw had stored.
    if (p.next_node > 1) {
        p.color = b.border_colour();
        p.width = static_cast<std::int16_t>(b.border_width());
    } else {  // no node placed: the pen the band would have taken
        empty_polyline(p);
        p.color = frmDrawPolyline().line_colour();
        p.width = static_cast<std::int16_t>(frmDrawPolyline().line_width());
    }
    b.set_visible(false);
    const int ended = s_.polyline_cur;
    // The slot is used up even when no node was placed, so such a line still counts in the list.
    // The new slot is emptied so that the next line cannot continue from old nodes.
    s_.polyline_cur = static_cast<std::int16_t>(ended + 1);
    empty_polyline(s_.polylines[static_cast<std::size_t>(s_.polyline_cur)]);
    s_.changes.notify(ChangeKind::polylines, ended);
    if (frmDrawPolyline().reshow()) show_modeless(frmDrawPolyline());
}

void PolylineTool::line_removed() {
    // While a line is still in progress its band and node count remain valid, for example after
    // another line was deleted from the list.
    if (!s_.polyline_mode || line_in_progress(s_)) return;
    band().set_visible(false);
    f_.set_status(5, QString());
}

}  // namespace vimra
