/*
 * Draws a widget from its background surface, its controls and a drag outline, and keeps the
 * controls in stacking order. Changed areas are marked through invalidate; Qt later calls
 * paintEvent, which passes the exposed region to paint_to. Painting walks z_order_ forwards so
 * that higher controls cover lower ones, and control_at walks it backwards so that the topmost
 * match is found first. Attaching, detaching, raising and lowering also set painted_rects_stale_,
 * because paint_controls pairs the two lists by index.
 */
#include "platform/canvas/map_picture.h"

#include "platform/canvas/drag_tracker.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>
#include <exception>

namespace vimra {

namespace {
// Beyond this many separate marks before the next paint, one whole repaint is cheaper than
// growing Qt's dirty region rectangle by rectangle (a zoom step moves thousands of controls).
constexpr int kMaxPendingRects = 64;
}  // namespace

MapPicture::MapPicture(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    // Qt does not erase the widget before an opaque paint event, so painting has to cover every
    // exposed pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    surface_.set_on_change([this] { update(); });
    surface_.set_size(size());
}

// The picture draws nothing in the palette's colours, so the window's activation changing (each
// dialog shown or closed over the map) needs no repaint of the whole view.
bool MapPicture::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate) return true;
    return QWidget::event(event);
}

MapPicture::~MapPicture() {
    DragTracker::picture_destroyed(*this);
    for (auto& array : arrays_) array->detach_all();
    z_order_.clear();
}

// --- background ---

void MapPicture::set_back_colour(std::int32_t colour) {
    surface_.set_background(colour, surface_.background_picture());
}

void MapPicture::set_picture(const QImage& picture) {
    surface_.set_background(surface_.back_colour(), picture);
    if (auto_size_ && !picture.isNull()) resize(picture.size());
}

// --- drawing ---

void MapPicture::refresh() { repaint(); }

void MapPicture::request_repaint(const QRect& rect) {
    const QRect r = rect & this->rect();
    if (!r.isEmpty()) repaint(r);
}

void MapPicture::invalidate(const QRect& rect) {
    if (rect.isEmpty() || whole_update_pending_ || !isVisible()) return;
    // This counts calls, not distinct areas: the 65th since the last paint asks for the whole
    // widget, and later ones return at the test above until paintEvent clears both fields.
    if (++pending_updates_ > kMaxPendingRects) {
        whole_update_pending_ = true;
        update();
        return;
    }
    update(rect);
}

void MapPicture::paintEvent(QPaintEvent* event) {
    // Cleared before painting, so that marks made while the paint handler runs count towards the
    // next paint.
    pending_updates_ = 0;
    whole_update_pending_ = false;
    QPainter painter(this);
    paint_to(painter, event->region());
}

void MapPicture::paint_to(QPainter& painter, const QRegion& exposed) {
    painter.save();
    painter.setClipRegion(exposed, Qt::IntersectClip);
    surface_.begin_paint(painter, exposed);
    if (!surface_.persistent() && paint_handler_) {
        // An exception must not travel through Qt's event delivery; after a failure end_paint and
        // the controls still run.
        try {
            paint_handler_(surface_);
        } catch (const std::exception& e) {
            qWarning("paint handler failed: %s", e.what());
        }
    }
    surface_.end_paint();
    paint_controls(painter, exposed);
    if (!drag_outline_.isEmpty() && exposed.intersects(drag_outline_)) {
        // Inverting keeps the outline visible on any map colour.
        painter.setCompositionMode(QPainter::RasterOp_NotDestination);
        painter.setPen(QPen(Qt::black, 2));
        painter.setBrush(Qt::NoBrush);
        // The two-pixel pen reaches one pixel to each side of its line, so the inset keeps the
        // stroke inside drag_outline_, the area that set_drag_outline marks.
        painter.drawRect(QRectF(drag_outline_).adjusted(1, 1, -1, -1));
    }
    painter.restore();
}

namespace {
// QRect::intersects for a rectangle of positive size, without the call.
bool meets(const QRect& a, const QRect& b) {
    if (a.left() > a.right() || a.top() > a.bottom()) return a.intersects(b);
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() && b.top() <= a.bottom();
}
}  // namespace

void MapPicture::paint_controls(QPainter& painter, const QRegion& exposed) const {
    const QRect bounds = exposed.boundingRect();
    if (bounds.isEmpty()) return;
    const bool one_rect = exposed.rectCount() == 1;
    if (painted_rects_stale_) {
        painted_rects_.resize(z_order_.size());
        for (std::size_t i = 0; i < z_order_.size(); ++i) painted_rects_[i] = z_order_[i]->painted_rect_;
        painted_rects_stale_ = false;
    }
    for (std::size_t i = 0; i < painted_rects_.size(); ++i) {
        const QRect& r = painted_rects_[i];  // empty while invisible
        if (!meets(r, bounds)) continue;
        // Two marks in opposite corners have a bounding rectangle over the whole picture; this
        // finer test skips the controls lying between them.
        if (!one_rect && !exposed.intersects(r)) continue;
        z_order_[i]->paint(painter);
    }
}

void MapPicture::resizeEvent(QResizeEvent* event) {
    surface_.set_size(event->size());
    QWidget::resizeEvent(event);
}

// --- controls ---

ControlArrayBase& MapPicture::register_array(std::unique_ptr<ControlArrayBase> array) {
    arrays_.push_back(std::move(array));
    return *arrays_.back();
}

ControlArrayBase* MapPicture::find_array(const QString& name) const {
    for (const auto& array : arrays_) {
        if (array->name() == name) return array.get();
    }
    return nullptr;
}

Control* MapPicture::control_at(const QPointF& point) const {
    // Rounding down keeps outside points out: -0.5 becomes -1, where a plain cast would give 0 and
    // hit a control at the left edge.
    const QPoint cell(static_cast<int>(std::floor(point.x())), static_cast<int>(std::floor(point.y())));
    for (auto it = z_order_.rbegin(); it != z_order_.rend(); ++it) {
        Control* c = *it;
        if (c->visible_ && c->pixel_rect_.contains(cell) && c->enabled_ && c->catches_mouse()) return c;
    }
    return nullptr;
}

// Binary search by z key, which relies on z_order_ being sorted by unique keys. The control must
// still carry the key it was filed under, so callers look it up before assigning a new one.
std::vector<Control*>::iterator MapPicture::z_position(const Control& control) {
    return std::lower_bound(z_order_.begin(), z_order_.end(), control.z_,
                            [](const Control* c, std::int64_t z) { return c->z_ < z; });
}

void MapPicture::attach_control(Control& control) {
    control.picture_ = this;
    control.z_ = ++top_z_;
    z_order_.push_back(&control);
    painted_rects_stale_ = true;
    control.refresh_painted_rect();
}

void MapPicture::detach_control(Control& control) {
    const auto it = z_position(control);
    if (it != z_order_.end() && *it == &control) z_order_.erase(it);
    painted_rects_stale_ = true;
    // The old area is marked before painted_rect_ is cleared; afterwards nothing here would tell
    // where the control had been.
    invalidate(control.painted_rect_);
    control.painted_rect_ = QRect();
    release_capture_of(control);
    DragTracker::control_removed(control);
    control.picture_ = nullptr;
}

void MapPicture::raise_control(Control& control) {
    if (!z_order_.empty() && z_order_.back() == &control) return;
    z_order_.erase(z_position(control));
    // Other keys stay as they are: with controls at 1, 2 and 3, raising the first gives it 4 and
    // leaves 2, 3, 4.
    control.z_ = ++top_z_;
    z_order_.push_back(&control);
    painted_rects_stale_ = true;
    invalidate(control.painted_rect_);
}

void MapPicture::lower_control(Control& control) {
    if (!z_order_.empty() && z_order_.front() == &control) return;
    z_order_.erase(z_position(control));
    // Bottom keys count down from zero: the first control lowered gets -1, below every key
    // attach_control hands out.
    control.z_ = --bottom_z_;
    z_order_.insert(z_order_.begin(), &control);
    painted_rects_stale_ = true;
    invalidate(control.painted_rect_);
}

// --- manual drag ---

bool MapPicture::drag_active() { return DragTracker::active(); }

Control* MapPicture::dragged_control() { return DragTracker::source(); }

void MapPicture::begin_drag(Control& control) {
    // The press that starts a drag ends as a drop, not as a mouse up.
    capture_ = Capture{};
    DragTracker::begin(*this, control, mapToGlobal(last_pointer_));
}

void MapPicture::finish_drag(Control& control, bool drop) {
    if (DragTracker::source() != &control) return;
    if (drop) {
        DragTracker::drop();
    } else {
        DragTracker::cancel();
    }
}

void MapPicture::set_drag_outline(const QRect& outline) {
    if (outline == drag_outline_) return;
    // Both outlines are marked, the old one to be wiped and the new one to be drawn; invalidate
    // ignores an empty one.
    invalidate(drag_outline_);
    drag_outline_ = outline;
    invalidate(drag_outline_);
}

}  // namespace vimra
