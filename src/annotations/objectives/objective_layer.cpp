/*
 * Keeps three things in step for each objective: a shape, a name label and the record in
 * s_.objectives, all under the same index. The label fixes the position and the shape is centred
 * on it, so a record holds the label's top-left corner but the shape's size. New objectives go in
 * at objective_count, and removal closes the gap so that the used indexes stay contiguous. Element
 * 0 is never unloaded; it is hidden when no objective is left. Placing, moving, updating and
 * removing mark the objectives unsaved, while loading, clearing and zooming leave that flag alone.
 */
#include "annotations/objectives/objective_layer.h"

#include "map/zoom_math.h"
#include "model/state.h"
#include "platform/canvas/control_array.h"
#include "platform/canvas/label_control.h"
#include "platform/canvas/map_picture.h"
#include "platform/canvas/shape_control.h"
#include "platform/core/colour.h"
#include "platform/core/conventions.h"

#include <algorithm>

namespace vimra {
namespace {

// Record fields are 16 bits wide, so larger values stop at the limit instead of wrapping: 40000 is
// stored as 32767.
std::int16_t whole16(double v) {
    return static_cast<std::int16_t>(std::clamp(round_half_even(v), -32768.0, 32767.0));
}

// Factor from design size to map pixels: 1 at 50 pixels per km, 0.5 at 25.
double scale_of(const State& s) { return s.pixperkm / 50.0; }

void show_pair(ShapeControl& shape, LabelControl& label, bool shown) {
    shape.set_visible(shown);
    label.set_visible(shown);
}

}  // namespace

void style_objective_label(LabelControl& label) {
    label.set_font(FontSpec{QStringLiteral("Arial"), kObjectiveFontPoints});
    label.set_alignment(label_style::kAlignCentre);
    label.set_border_style(label_style::kSingleBorder);
    label.set_back_style(label_style::kOpaque);
    label.set_back_colour(syscolour::kWindowBackground);
    label.set_fore_colour(syscolour::kWindowText);
    // With auto-size on, the label's width depends on its caption and font, so code that centres
    // by width must set both beforehand.
    label.set_auto_size(true);
}

// Creates both arrays with element 0 alone, hidden and already styled. It is there for the whole
// life of the layer, which lets clear and remove address it without a check.
ObjectiveLayer::ObjectiveLayer(State& state, MapPicture& map) : s_(state) {
    shapes_ = &map.add_array<ShapeControl>(QStringLiteral("shpObject"), 0);
    labels_ = &map.add_array<LabelControl>(QStringLiteral("lblObject"), 0);
    ShapeControl& shape = (*shapes_)(0);
    shape.set_fill_style(fill_style::kSolid);
    shape.set_visible(false);
    LabelControl& label = (*labels_)(0);
    style_objective_label(label);
    label.set_caption(QString());
    label.set_visible(false);
    label.bring_to_front();
}

ShapeControl& ObjectiveLayer::shape(int index) const { return (*shapes_)(index); }
LabelControl& ObjectiveLayer::label(int index) const { return (*labels_)(index); }
bool ObjectiveLayer::is_label(const Control& control) const { return control.array() == labels_; }

// The two arrays are checked separately, so a pair with one half present is completed, and a call
// for a loaded pair changes nothing.
void ObjectiveLayer::ensure_elements(int index) {
    if (!shapes_->exists(index)) shapes_->load(index);
    if (!labels_->exists(index)) labels_->load(index);
}

// Works from the current sizes, so call it after any change of size, font or caption. A label at
// left 100 and 60 wide has its middle at 130; a shape 40 wide then goes to left 110.
void ObjectiveLayer::centre_shape_on_label(int index) {
    ShapeControl& sh = shape(index);
    const LabelControl& lb = label(index);
    sh.move(lb.left() + lb.width() / 2 - sh.width() / 2, lb.top() + lb.height() / 2 - sh.height() / 2);
}

// Copies from the elements to the record, so both must have their final place and size first.
// Sizes are stored as scaled pixels, not as the design's own units.
void ObjectiveLayer::record(int index) {
    const ShapeControl& sh = shape(index);
    const LabelControl& lb = label(index);
    Objective& o = s_.objectives[static_cast<std::size_t>(index)];
    o.fill_color = sh.fill_colour();
    o.draw_mode = static_cast<std::int16_t>(sh.draw_mode());
    o.shape = static_cast<std::int16_t>(sh.shape());
    o.width = whole16(sh.width());
    o.height = whole16(sh.height());
    o.top = whole16(lb.top());
    o.left = whole16(lb.left());
    o.name = lb.caption();
}

// The point (x, y) becomes the common centre of shape and label. Size, font and caption are
// therefore set before the two moves that use the widths. For example, a design 40 wide at 25
// pixels per km gives a shape 20 wide, and x = 200 puts its left edge at 190. When the table is
// full, nothing is placed.
void ObjectiveLayer::place(double x, double y, const ObjectiveDesign& design) {
    const int n = s_.objective_count;
    if (n < 0 || n >= kMaxObjectives) return;
    ensure_elements(n);
    ShapeControl& sh = shape(n);
    LabelControl& lb = label(n);
    const double f = scale_of(s_);
    sh.move(sh.left(), sh.top(), design.width * f, design.height * f);
    sh.set_fill_colour(design.fill_color);
    sh.set_shape(design.shape);
    sh.set_draw_mode(design.draw_mode);
    // The design size scaled to this zoom, whatever an earlier objective or zoom step left on the
    // element the new one was copied from.
    lb.set_font_size(kObjectiveFontPoints * f);
    lb.set_caption(design.name);
    sh.move(x - sh.width() / 2, y - sh.height() / 2);
    lb.move(x - lb.width() / 2, y - lb.height() / 2);
    lb.bring_to_front();
    show_pair(sh, lb, true);
    s_.objectives[static_cast<std::size_t>(n)] = Objective{};
    record(n);
    // Raised last, when the elements and the record at n are complete.
    s_.objective_count = static_cast<std::int16_t>(n + 1);
    s_.objectives_saved = false;
}

// Expects the label to stand at its new place already; the shape follows it. Only the position is
// recorded, as the size has not changed.
void ObjectiveLayer::move(int index) {
    if (index < 0 || index >= s_.objective_count) return;
    ShapeControl& sh = shape(index);
    sh.set_visible(false);
    centre_shape_on_label(index);
    Objective& o = s_.objectives[static_cast<std::size_t>(index)];
    o.top = whole16(label(index).top());
    o.left = whole16(label(index).left());
    label(index).bring_to_front();
    sh.set_visible(true);
    s_.objectives_saved = false;
}

void ObjectiveLayer::update(int index, const ObjectiveDesign& design) {
    if (index < 0 || index >= s_.objective_count) return;
    ShapeControl& sh = shape(index);
    LabelControl& lb = label(index);
    const double f = scale_of(s_);
    sh.set_shape(design.shape);
    sh.move(sh.left(), sh.top(), design.width * f, design.height * f);
    sh.set_fill_colour(design.fill_color);
    sh.set_draw_mode(design.draw_mode);
    lb.set_caption(design.name);
    // The new caption or shape size may have moved the middle, so centring comes after both, and
    // the record is taken after that.
    centre_shape_on_label(index);
    record(index);
    lb.bring_to_front();
    s_.objectives_saved = false;
}

// Contents move down one index while the elements keep their own. Removing index 1 of 4 copies 2
// to 1 and 3 to 2, then drops element 3. Going upwards matters, because each source must be read
// before it is overwritten. Indexes above the removed one are no longer valid for callers.
void ObjectiveLayer::remove(int index) {
    const int n = s_.objective_count;
    if (index < 0 || index >= n) return;
    for (int i = index; i <= n - 2; ++i) {
        s_.objectives[static_cast<std::size_t>(i)] = s_.objectives[static_cast<std::size_t>(i) + 1];
        ShapeControl& to = shape(i);
        const ShapeControl& from = shape(i + 1);
        to.set_shape(from.shape());
        to.move(from.left(), from.top(), from.width(), from.height());
        to.set_fill_colour(from.fill_colour());
        to.set_draw_mode(from.draw_mode());
        LabelControl& lto = label(i);
        lto.set_caption(label(i + 1).caption());
        lto.move(label(i + 1).left(), label(i + 1).top());
    }
    const int m = n - 1;
    s_.objective_count = static_cast<std::int16_t>(m);
    s_.objectives[static_cast<std::size_t>(m)] = Objective{};
    if (m > 0) {
        shapes_->unload(m);
        labels_->unload(m);
    } else {
        show_pair(shape(0), label(0), false);
        label(0).set_caption(QString());
    }
    s_.objectives_saved = false;
}

// Builds the elements from a record that is already filled in, without changing the record or
// objective_count. Position and size are taken as stored, with no scaling; only the font depends
// on the zoom level, at half size for level 1 and double for level 3.
void ObjectiveLayer::place_loaded(int index) {
    if (index < 0 || index > kMaxObjectives) return;
    ensure_elements(index);
    const Objective& o = s_.objectives[static_cast<std::size_t>(index)];
    ShapeControl& sh = shape(index);
    LabelControl& lb = label(index);
    sh.move(sh.left(), sh.top(), o.width, o.height);
    sh.set_fill_colour(o.fill_color);
    sh.set_shape(o.shape);
    sh.set_draw_mode(o.draw_mode);
    double points = kLoadedObjectiveFontPoints;
    if (s_.zoom_level == 1) points /= 2;
    if (s_.zoom_level == 3) points *= 2;
    lb.set_font_size(points);
    lb.set_caption(o.name);
    lb.move(o.left, o.top);
    centre_shape_on_label(index);
    lb.bring_to_front();
    show_pair(sh, lb, true);
}

void ObjectiveLayer::clear() {
    // Needs the old count, so the count is zeroed only after both loops. Element 0 is left out
    // here and hidden below.
    for (int i = s_.objective_count - 1; i >= 1; --i) {
        if (shapes_->exists(i)) shapes_->unload(i);
        if (labels_->exists(i)) labels_->unload(i);
    }
    for (int i = 0; i < s_.objective_count; ++i) s_.objectives[static_cast<std::size_t>(i)] = Objective{};
    s_.objective_count = 0;
    s_.cur_objective = 0;
    show_pair(shape(0), label(0), false);
    label(0).set_caption(QString());
}

// Scales relative to what the elements show now, so it must run exactly once for each zoom step.
// When halving, a label at left 100 goes to 50 and a shape 40 wide becomes 20 wide.
void ObjectiveLayer::zoom_objectives() {
    const double f = zoom_halves(s_.zoom_level, s_.prev_zoom_level) ? 0.5 : 2.0;
    for (int i = 0; i < s_.objective_count; ++i) {
        ShapeControl& sh = shape(i);
        LabelControl& lb = label(i);
        show_pair(sh, lb, false);
        // Left-aligned while the font changes, so the label keeps its top-left corner.
        lb.set_alignment(label_style::kAlignLeft);
        lb.move(lb.left() * f, lb.top() * f);
        lb.set_font_size(lb.font().size * f);
        lb.set_alignment(label_style::kAlignCentre);
        sh.move(sh.left() * f, sh.top() * f, sh.width() * f, sh.height() * f);
        // The record follows the elements, so that it matches the new zoom level.
        Objective& o = s_.objectives[static_cast<std::size_t>(i)];
        o.top = whole16(lb.top());
        o.left = whole16(lb.left());
        o.height = whole16(sh.height());
        o.width = whole16(sh.width());
        show_pair(sh, lb, true);
    }
}

}  // namespace vimra
