// Mouse dispatch of a picture: the press goes to the topmost image or label under the pointer,
// or to the picture; that target keeps the mouse until every button is up. A second press
// within the double-click time arrives as a double click instead of a press. While a manual
// drag runs, moves and the release feed the drag instead.

#include "platform/canvas/drag_tracker.h"
#include "platform/canvas/map_picture.h"
#include "platform/canvas/twips.h"
#include "platform/core/escaped_error.h"

#include <QMouseEvent>

namespace vimra {

// What a handler throws is reported here, before it could unwind through Qt's mouse dispatch.
void MapPicture::deliver_mouse(MouseKind kind, Control* control, int button, int shift, QPointF point) {
    const QEvent::Type type = kind == MouseKind::Down   ? QEvent::MouseButtonPress
                              : kind == MouseKind::Move ? QEvent::MouseMove
                                                        : QEvent::MouseButtonRelease;
    if (control) {
        const ArrayHandlers& h = control->array()->handlers();
        auto f = kind == MouseKind::Down ? h.mouse_down : kind == MouseKind::Move ? h.mouse_move : h.mouse_up;
        if (!f) return;
        const QPoint origin = control->pixel_rect().topLeft();
        const double x = pixels_to_twips(point.x() - origin.x());
        const double y = pixels_to_twips(point.y() - origin.y());
        const int index = control->index();
        const QString name = control->name();
        run_handler([&] { f(index, button, shift, x, y); },
                    [&] { return escaped_error_place(control_place(name, index), type); });
    } else {
        auto f = kind == MouseKind::Down   ? handlers_.mouse_down
                 : kind == MouseKind::Move ? handlers_.mouse_move
                                           : handlers_.mouse_up;
        if (f) {
            run_handler([&] { f(button, shift, point.x(), point.y()); },
                        [&] { return escaped_error_place(this, type); });
        }
    }
}

void MapPicture::deliver_dbl_click(Control* control) {
    if (control) {
        auto f = control->array()->handlers().dbl_click;
        const int index = control->index();
        const QString name = control->name();
        if (f) {
            run_handler(
                [&] { f(index); },
                [&] { return escaped_error_place(control_place(name, index), QEvent::MouseButtonDblClick); });
        }
    } else if (auto f = handlers_.dbl_click) {
        run_handler([&] { f(); }, [&] { return escaped_error_place(this, QEvent::MouseButtonDblClick); });
    }
}

void MapPicture::release_capture_of(const Control& control) {
    if (capture_.control == &control) capture_.control = nullptr;
}

void MapPicture::mousePressEvent(QMouseEvent* event) {
    event->accept();
    last_pointer_ = event->position();
    if (DragTracker::active()) return;  // the release ends the drag
    // A capture left over from a release this picture never saw (a modal dialog took it).
    if (capture_.active && event->buttons() == event->button()) capture_ = Capture{};
    if (!capture_.active) {
        Control* c = control_at(last_pointer_);
        capture_ = Capture{true, c != nullptr, c};
    }
    if (capture_.on_control && !capture_.control) return;
    deliver_mouse(MouseKind::Down, capture_.control, button_code(event->button()),
                  shift_code(event->modifiers()), last_pointer_);
}

void MapPicture::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    last_pointer_ = event->position();
    if (DragTracker::active()) return;
    Control* c = control_at(last_pointer_);
    capture_ = Capture{true, c != nullptr, c};
    deliver_dbl_click(c);
}

void MapPicture::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    last_pointer_ = event->position();
    if (DragTracker::active()) {
        DragTracker::move(event->globalPosition());
        return;
    }
    if (capture_.active && event->buttons() == Qt::NoButton) capture_ = Capture{};
    Control* target = capture_.active ? capture_.control : control_at(last_pointer_);
    if (capture_.active && capture_.on_control && !target) return;
    deliver_mouse(MouseKind::Move, target, buttons_code(event->buttons()), shift_code(event->modifiers()),
                  last_pointer_);
}

void MapPicture::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    last_pointer_ = event->position();
    if (DragTracker::active()) {
        if (event->buttons() == Qt::NoButton) DragTracker::drop_at(event->globalPosition());
        return;
    }
    if (!capture_.active) return;
    Control* target = capture_.control;
    const bool lost = capture_.on_control && !target;
    if (event->buttons() == Qt::NoButton) capture_ = Capture{};
    if (lost) return;
    deliver_mouse(MouseKind::Up, target, button_code(event->button()), shift_code(event->modifiers()),
                  last_pointer_);
}

}  // namespace vimra
