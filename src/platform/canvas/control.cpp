/*
 * Keeps a control's visibility and geometry in step with the picture that paints it. A change of
 * either goes through changed() to refresh_painted_rect(), which invalidates the area last painted
 * and the new one. Stacking and dragging are handed to the picture; for a control without one they
 * do nothing, and property changes are just stored.
 */
#include "platform/canvas/control.h"

#include "platform/canvas/control_array.h"
#include "platform/canvas/map_picture.h"

#include <cmath>

namespace vimra {

namespace {
// Rounds halves to the even number under the default rounding mode: 215.5 gives 216, and so does
// 216.5.
int whole(double v) { return static_cast<int>(std::nearbyint(v)); }
const QString kNoName;
}  // namespace

Control::Control(ControlKind kind) : kind_(kind) {}

Control::Control(const Control& other)
    : kind_(other.kind_),
      geometry_(other.geometry_),
      pixel_rect_(other.pixel_rect_),
      visible_(other.visible_),
      enabled_(other.enabled_),
      tag_(other.tag_) {}

Control::~Control() = default;

const QString& Control::name() const { return array_ ? array_->name() : kNoName; }

QString control_place(const QString& array_name, int index) {
    return array_name + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

namespace {
QRect whole_pixels(const QRectF& g) {
    // The size is rounded on its own, not from the right and bottom edges, so a control keeps its
    // pixel size while it moves by fractions.
    return QRect(whole(g.left()), whole(g.top()), whole(g.width()), whole(g.height()));
}
}  // namespace

void Control::set_visible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    changed();
}

void Control::bring_to_front() {
    if (picture_) picture_->raise_control(*this);
}

void Control::send_to_back() {
    if (picture_) picture_->lower_control(*this);
}

void Control::drag() {
    if (picture_) picture_->begin_drag(*this);
}

void Control::end_drag() {
    if (picture_) picture_->finish_drag(*this, true);
}

void Control::cancel_drag() {
    if (picture_) picture_->finish_drag(*this, false);
}

void Control::set_geometry(const QRectF& geometry) {
    if (geometry == geometry_) return;
    geometry_ = geometry;
    pixel_rect_ = whole_pixels(geometry);
    changed();
}

void Control::changed() {
    if (picture_) refresh_painted_rect();
}

void Control::refresh_painted_rect() {
    const QRect now = visible_ ? paint_rect() : QRect();
    // Invalidated even when the rectangle stays the same, because a change of look alone also ends
    // up here.
    picture_->invalidate(painted_rect_);
    if (now != painted_rect_) {
        picture_->invalidate(now);
        picture_->painted_rects_stale_ = true;
    }
    painted_rect_ = now;
}

}  // namespace vimra
