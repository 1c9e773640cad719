/*
 * Creates, edits, hides and rescales the text labels on the map, with State holding the count, the
 * current index and the saved flag. A click loads the next array element, runs the dialog and then
 * either styles and centres the element or unloads it. Editing passes a label's look to the same
 * dialog and writes the result back. Zooming adjusts the elements in place, one level at a time,
 * so zoom_level and prev_zoom_level must both be set before zoom_labels runs.
 */
#include "annotations/labels/user_labels.h"

#include "annotations/labels/frm_userlabel.h"
#include "annotations/labels/label_look.h"
#include "map/map_view.h"
#include "model/state.h"
#include "platform/canvas/control_array.h"
#include "platform/canvas/label_control.h"
#include "platform/canvas/map_picture.h"
#include "platform/core/run_time_error.h"

#include <QPushButton>

namespace vimra {

namespace {

// The map's scale at a zoom level against the base scale (level 2).
double map_factor(int zoom_level) { return zoom_level == 1 ? 0.5 : zoom_level == 3 ? 2.0 : 1.0; }

}  // namespace

UserLabels::UserLabels(State& state, MapView& view, ToolFrameHooks frame, QWidget* owner)
    : s_(state), view_(view), frame_(std::move(frame)), owner_(owner) {
    labels_ = &view.picMap()->add_array<LabelControl>(QStringLiteral("lblUser"), 0);
    // The template every new label starts from: single border, sized to its text, no tag.
    LabelControl& t = (*labels_)(0);
    t.set_visible(false);
    t.set_border_style(label_style::kSingleBorder);
    t.set_auto_size(true);
    t.set_fore_colour(syscolour::kWindowText);
    t.set_back_colour(syscolour::kWindowBackground);
}

// The QPointer is null if the dialog's parent has already destroyed it, and deleting null does
// nothing.
UserLabels::~UserLabels() { delete dialog_.data(); }

LabelControl& UserLabels::label(int index) const { return (*labels_)(index); }

bool UserLabels::is_deleted(const LabelControl& label) { return label.tag() == kDeletedTag; }

FrmUserlabel& UserLabels::frmUserlabel() {
    if (!dialog_) {
        dialog_ = new FrmUserlabel(s_, owner_);
        dialog_->delete_label = [this] {
            // Index 0 is the template and must not be tagged. A deletion leaves label_count alone,
            // so the other labels keep their indices.
            if (!labels_->exists(s_.cur_label) || s_.cur_label < 1) return;
            LabelControl& l = label(s_.cur_label);
            l.set_tag(kDeletedTag);
            l.set_visible(false);
            s_.labels_saved = false;
        };
    }
    return *dialog_;
}

void UserLabels::cmdLabel_Click() {
    // The flag flips first and the rest follows it: one press claims the tool frame, the next
    // gives it back.
    s_.label_mode = !s_.label_mode;
    if (!s_.label_mode) {
        frame_.release(s_);
        shade_button(false);
    } else {
        shade_button(true);
        frame_.claim("cmdLabel");
    }
}

void UserLabels::place_label(double x, double y) {
    try {
        place(x, y);
    } catch (const RunTimeError& e) {
        if (report_error) report_error(QStringLiteral("place_label"), e);
    }
}

// A placement that fails leaves nothing behind: no counted, hidden element that a save would
// write or a zoom step would show.
void UserLabels::place(double x, double y) {
    // The index must fit the array and the 16-bit counter. Throwing here comes before any state
    // has changed.
    if (s_.label_count >= ControlArrayBase::kMaxIndex) throw RunTimeError(err::kOverflow);
    const std::int16_t before = s_.label_count;
    const int i = before + 1;
    LabelControl& l = labels_->load(i);
    s_.label_count = static_cast<std::int16_t>(i);
    s_.cur_label = static_cast<std::int16_t>(i);
    try {
        s_.userlabel_canceled = false;
        FrmUserlabel& d = frmUserlabel();
        d.cmdDelete->setEnabled(false);
        d.show_dialog();
        if (s_.userlabel_canceled) {
            labels_->unload(i);
            s_.label_count = before;
            return;
        }
        // With the preference on, the dialog's size is taken as base scale: 10 points become 20 at
        // level 3 and 5 at level 1.
        const double size = s_.pref_zoom_labels ? map_factor(s_.zoom_level) : 1.0;
        apply_look(l, d.preview(), size);
        // An auto-sized label gets its width and height from its caption and font, so centring has
        // to wait until the look is applied.
        l.move(x - l.width() / 2, y - l.height() / 2);
        l.set_visible(true);
        s_.labels_saved = false;
    } catch (...) {
        if (labels_->exists(i)) labels_->unload(i);
        s_.label_count = before;
        throw;
    }
}

void UserLabels::zoom_labels() {
    // Level 1 is reached by zooming out and level 3 by zooming in. Level 2 can be either: it
    // counts as in when the previous level was 1, otherwise as out.
    const bool out = s_.zoom_level == 1 || (s_.zoom_level == 2 && s_.prev_zoom_level != 1);
    try {
        for (int i = 1; i <= s_.label_count; ++i) {
            if (!labels_->exists(i)) continue;
            LabelControl& l = label(i);
            // Hidden while font and position change, so the intermediate states are not shown.
            l.set_visible(false);
            if (s_.pref_zoom_labels) {
                const double f = out ? 0.5 : 2.0;
                l.set_font_size(l.font().size * f);
                l.move(l.left() * f, l.top() * f);
            } else if (out) {
                // Halves the centre, not the corner: left 100 and width 40 have their centre at
                // 120, the new left is 50 - 10 = 40 and the centre 60.
                l.move(l.left() / 2 - l.width() / 4, l.top() / 2 - l.height() / 4);
            } else {
                // The same label zooming in: 200 + 20 = 220, which puts the centre at 240, twice
                // 120.
                l.move(l.left() * 2 + l.width() / 2, l.top() * 2 + l.height() / 2);
            }
            // Deleted labels are moved along with the rest but stay hidden.
            if (!is_deleted(l) && s_.labels_shown) l.set_visible(true);
        }
    } catch (const RunTimeError& e) {
        if (report_error) report_error(QStringLiteral("zoom_labels"), e);
    }
}

// The preview shows the label at the base scale's size whatever the preference says.
double UserLabels::preview_factor() const { return 1.0 / map_factor(s_.zoom_level); }

void UserLabels::edit_label(int index) {
    if (index < 1 || index > s_.label_count || !labels_->exists(index)) return;
    s_.cur_label = static_cast<std::int16_t>(index);
    FrmUserlabel& d = frmUserlabel();
    // At level 3 this is 0.5: a 16 point label is previewed at 8, and the inverse factor below
    // makes it 16 again.
    const double f = preview_factor();
    d.set_preview(look_of(label(index), f));
    d.cmdDelete->setEnabled(true);
    d.show_dialog();
    d.cmdDelete->setEnabled(false);
    // The element is looked up again by index after the dialog, because a reference taken before
    // it would dangle if the element had been unloaded meanwhile.
    if (s_.userlabel_canceled || !labels_->exists(index)) return;
    apply_look(label(index), d.preview(), 1.0 / f);
    s_.labels_saved = false;
}

}  // namespace vimra
