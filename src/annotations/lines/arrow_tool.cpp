/*
 * Draws arrows on the map with two presses each and appends them to the arrow records in State.
 * The dialog's Draw sets arrow_mode and disables the toolbar; each press then goes to
 * add_arrow_point, where arrow_wait_first decides between start_arrow and store_arrow. Between the
 * two presses the arrow exists only as line elements: the shaft 0 and the head strokes 1 and 2.
 * Cancelling and ending the tool both unshade the button and release the tool frame.
 */
#include "annotations/lines/arrow_tool.h"

#include "annotations/lines/arrowhead.h"
#include "model/state.h"
#include "platform/canvas/control_array.h"
#include "platform/canvas/line_control.h"
#include "platform/ui/forms.h"
#include "platform/ui/ui_services.h"

#include <QRectF>
#include <algorithm>

namespace vimra {
namespace {

const LineStyleTexts kArrowDialog{"frmDrawArrow", "Draw arrow",
                                  "Show this windows again after drawing arrows", true};

// Map pixels the stored arrow covers at the current zoom, with room for its pen.
QRect painted_rect(const Arrow& a, int pixperkm) {
    // Records hold 50 pixels per km, so at 25 pixels per km a stored 100 lies at map pixel 50.
    const double k = pixperkm / 50.0;
    const double xs[] = {a.tail_x * k, a.tip_x * k, a.barb1_x * k, a.barb2_x * k};
    const double ys[] = {a.tail_y * k, a.tip_y * k, a.barb1_y * k, a.barb2_y * k};
    const auto [x0, x1] = std::minmax_element(std::begin(xs), std::end(xs));
    const auto [y0, y1] = std::minmax_element(std::begin(ys), std::end(ys));
    // The margin is the whole pen width, at least 1, plus 2 on every side. A stroke reaches only
    // about half its width from its centre line, so caps and smoothing fit as well.
    const double pen = std::max(1.0, a.width * k) + 2;
    // toAlignedRect rounds outwards, so partly covered edge pixels are repainted too.
    return QRectF(*x0 - pen, *y0 - pen, *x1 - *x0 + 2 * pen, *y1 - *y0 + 2 * pen).toAlignedRect();
}

}  // namespace

ArrowTool::ArrowTool(State& state, LineFrame frame) : s_(state), f_(std::move(frame)) {}

ArrowTool::~ArrowTool() { delete dialog_.data(); }

FrmLineStyle& ArrowTool::frmDrawArrow() {
    if (!dialog_) {
        // The dialog knows nothing of the tool; its Draw, Cancel and close actions arrive through
        // these two hooks.
        dialog_ = new FrmLineStyle(kArrowDialog, f_.owner);
        dialog_->on_draw = [this] { cmdDraw_Click(); };
        dialog_->on_cancel = [this] { cmdCancel_Click(); };
    }
    return *dialog_;
}

void ArrowTool::cmdArrows_Click() {
    s_.arrows_shown = true;
    f_.tick("mnuShowArrows");
    open_dialog();
}

void ArrowTool::mnuArrows_Click() { open_dialog(); }

void ArrowTool::open_dialog() {
    f_.tools.shade("cmdArrows", true);
    show_modeless(frmDrawArrow());
}

void ArrowTool::cmdDraw_Click() {
    // Checked before anything changes, so a refused Draw leaves the dialog open and the tool off.
    if (another_tool_on(s_, &State::arrow_mode)) {
        ui().message_box(
            QStringLiteral("Please finish the tool you are using first,\nthen press Draw again."),
            MsgButtons::OK, MsgIcon::Exclamation);
        return;
    }
    // Cleared once for the whole run of the tool; store_arrow does not touch it.
    s_.arrows_saved = false;
    s_.arrow_mode = true;
    s_.arrow_wait_first = true;
    f_.tools.disable_all();
    frmDrawArrow().hide();
    if (!s_.pref_no_warnings) {
        ui().message_box(
            QStringLiteral("Right-click anywhere on the map when you want to stop drawing arrows!"),
            MsgButtons::OK, MsgIcon::None);
    }
}

void ArrowTool::cmdCancel_Click() {
    f_.tools.shade("cmdArrows", false);
    frmDrawArrow().hide();
    f_.tools.release(s_);
}

void ArrowTool::arrow_tool_ended() {
    f_.tools.shade("cmdArrows", false);
    // The frame is released before the dialog can come back, since a modal dialog holds up
    // whatever follows it.
    f_.tools.release(s_);
    if (frmDrawArrow().reshow()) show_modal(frmDrawArrow());
}

bool ArrowTool::limit_reached() const {
    // Records use slots 0 to 499: with 499 stored one more fits, with 500 the press is refused.
    // Both presses are checked, so store_arrow cannot write past the last slot.
    if (s_.arrow_count < kArrowLimit) return false;
    // Shown whatever the warnings preference says: the press did nothing.
    ui().message_box(QStringLiteral("No more than 500 arrows allowed.\nYou must delete some first."),
                     MsgButtons::OK, MsgIcon::Exclamation);
    return true;
}

LineControl& ArrowTool::band(int element) const { return (*f_.linRange)(element); }

void ArrowTool::add_arrow_point(double x, double y) {
    if (limit_reached()) return;
    if (s_.arrow_wait_first) {
        start_arrow(x, y);
    } else {
        store_arrow(x, y);
    }
}

void ArrowTool::start_arrow(double x, double y) {
    LineControl& shaft = band(0);
    shaft.set_visible(false);
    // Both ends start on the press. The tail stays in x1 and y1, where store_arrow reads it back.
    shaft.set_points(x, y, x, y);
    for (int e : {1, 2}) {
        // The head elements may still be loaded, and only missing ones are loaded.
        if (!f_.linRange->exists(e)) f_.linRange->load(e);
    }
    s_.arrow_wait_first = false;
    const FrmLineStyle& d = frmDrawArrow();
    // Width and colour are taken from the dialog at the first press and hold for the whole arrow;
    // store_arrow reads them from the shaft.
    for (int e : {0, 1, 2}) {
        band(e).set_border_width(d.line_width());
        band(e).set_border_colour(d.line_colour());
    }
}

void ArrowTool::draw_arrowhead() {
    // Between arrows the head elements are not loaded, and there is nothing to draw.
    if (!f_.linRange->exists(1) || !f_.linRange->exists(2)) return;
    const LineControl& shaft = band(0);
    const ArrowHead head = arrowhead(shaft.x1(), shaft.y1(), shaft.x2(), shaft.y2(), shaft.border_width());
    // Each stroke runs from the tip to its free end, so the barb is the second point. store_arrow
    // relies on that order.
    band(1).set_points(shaft.x2(), shaft.y2(), head.barb1.x(), head.barb1.y());
    band(2).set_points(shaft.x2(), shaft.y2(), head.barb2.x(), head.barb2.y());
    band(1).set_visible(true);
    band(2).set_visible(true);
}

void ArrowTool::abandon_arrow() {
    // Makes the next press a tail again. The head is unloaded only where it exists, so this can
    // also be called with no arrow in progress.
    s_.arrow_wait_first = true;
    band(0).set_visible(false);
    for (int e : {1, 2}) {
        if (f_.linRange->exists(e)) f_.linRange->unload(e);
    }
}

void ArrowTool::store_arrow(double x, double y) {
    LineControl& shaft = band(0);
    // The tip is where this press is, with its head, even when no movement brought the band here.
    shaft.set_points(shaft.x1(), shaft.y1(), x, y);
    draw_arrowhead();
    // The head is read back from the strokes just drawn, so the record takes its barbs from what
    // the screen shows.
    const ArrowHead head{QPointF(band(1).x2(), band(1).y2()), QPointF(band(2).x2(), band(2).y2())};
    const Arrow a = arrow_record(shaft.border_colour(), shaft.border_width(), QPointF(shaft.x1(), shaft.y1()),
                                 QPointF(x, y), head, s_.pixperkm);
    const int slot = s_.arrow_count;
    // The count is also the next free index: with 3 arrows stored, the new one goes to index 3 and
    // the count becomes 4.
    s_.arrows[static_cast<std::size_t>(slot)] = a;
    s_.arrow_wait_first = true;
    s_.arrow_count = static_cast<std::int16_t>(slot + 1);
    shaft.set_visible(false);
    f_.linRange->unload(1);
    f_.linRange->unload(2);
    // Notified last, when record and count are both in place for whoever repaints.
    s_.changes.notify(ChangeKind::arrows, slot, painted_rect(a, s_.pixperkm));
}

}  // namespace vimra
