/*
 * Runs a manual drag from grab to drop across pictures, with its state in one static session whose
 * source is null when no drag is on. begin() records the grab point, move() shifts the outline and
 * sends enter, over or leave to what lies under the pointer, and drop_at() or cancel() ends the
 * drag. A handler may itself end the drag, so the session is updated before handlers run and the
 * source is tested again after a leave. Removed controls and destroyed pictures must be reported
 * here, as the session holds plain pointers to them.
 */
#include "platform/canvas/drag_tracker.h"

#include "platform/canvas/map_picture.h"
#include "platform/canvas/twips.h"
#include "platform/core/escaped_error.h"

#include <QApplication>
#include <cmath>

namespace vimra {

namespace {

struct Session {
    Control* source = nullptr;
    QPointF grab;  // pointer inside the source when the drag began, pixels
    QPointF last_global;
    bool has_target = false;
    MapPicture* over_picture = nullptr;
    Control* over_control = nullptr;  // nullptr: the picture itself
    MapPicture* outline_picture = nullptr;
};

Session& session() {
    static Session s;
    return s;
}

MapPicture* picture_at(const QPointF& global) {
    // Climbs from the innermost widget, so a child widget lying on a picture still counts as that
    // picture.
    for (QWidget* w = QApplication::widgetAt(global.toPoint()); w; w = w->parentWidget()) {
        if (auto* picture = qobject_cast<MapPicture*>(w)) return picture;
    }
    return nullptr;
}

QPointF twips_inside(const Control& control, const QPointF& local) {
    const QPoint origin = control.pixel_rect().topLeft();
    return QPointF(pixels_to_twips(local.x() - origin.x()), pixels_to_twips(local.y() - origin.y()));
}

// What a handler throws is reported here, before it could unwind through Qt's mouse dispatch.
template <class F>
void guarded(Control* control, MapPicture& picture, QEvent::Type type, F&& f) {
    // Copied before the handler runs, since it may unload the control; afterwards the pointer is
    // tested for null but not followed.
    const QString name = control ? control->name() : QString();
    const int index = control ? control->index() : 0;
    run_handler(f, [&] {
        return control ? escaped_error_place(control_place(name, index), type)
                       : escaped_error_place(&picture, type);
    });
}

}  // namespace

// DragTracker is a friend of MapPicture; these helpers reach its handlers and outline.
struct DragAccess {
    static void over(MapPicture& picture, Control* control, Control& source, const QPointF& local,
                     DragState state) {
        const QEvent::Type type = state == DragState::Enter   ? QEvent::DragEnter
                                  : state == DragState::Leave ? QEvent::DragLeave
                                                              : QEvent::DragMove;
        if (control) {
            // A copy, so that the handler being run survives if it replaces its array's handlers.
            // Control handlers get the pointer in twips from the control's corner, picture
            // handlers in the picture's pixels.
            auto f = control->array()->handlers().drag_over;
            const QPointF t = twips_inside(*control, local);
            if (f) guarded(control, picture, type, [&] { f(control->index(), source, t.x(), t.y(), state); });
        } else {
            auto f = picture.handlers().drag_over;
            if (f) guarded(nullptr, picture, type, [&] { f(source, local.x(), local.y(), state); });
        }
    }
    static void dropped(MapPicture& picture, Control* control, Control& source, const QPointF& local) {
        if (control) {
            auto f = control->array()->handlers().drag_drop;
            const QPointF t = twips_inside(*control, local);
            if (f)
                guarded(control, picture, QEvent::Drop, [&] { f(control->index(), source, t.x(), t.y()); });
        } else {
            auto f = picture.handlers().drag_drop;
            if (f) guarded(nullptr, picture, QEvent::Drop, [&] { f(source, local.x(), local.y()); });
        }
    }
    static void outline(MapPicture* picture, const QRect& rect) {
        Session& s = session();
        // One picture at a time shows the outline: crossing to another clears the first, and a
        // null picture just clears.
        if (s.outline_picture && s.outline_picture != picture) s.outline_picture->set_drag_outline(QRect());
        s.outline_picture = picture;
        if (picture) picture->set_drag_outline(rect);
    }
};

bool DragTracker::active() { return session().source != nullptr; }

Control* DragTracker::source() { return session().source; }

void DragTracker::begin(MapPicture& from, Control& source, const QPointF& global) {
    if (active()) cancel();
    Session& s = session();
    s.source = &source;
    s.last_global = global;
    const QPointF local = from.mapFromGlobal(global);
    // With the pointer at (110, 60) and the control at (100, 50) the grab is (10, 10); a move to
    // (200, 80) then puts the outline's corner at (190, 70).
    s.grab = local - QPointF(source.pixel_rect().topLeft());
    DragAccess::outline(&from, source.pixel_rect());
}

void DragTracker::move(const QPointF& global) {
    Session& s = session();
    if (!s.source) return;
    s.last_global = global;
    MapPicture* picture = picture_at(global);
    const QPointF local = picture ? picture->mapFromGlobal(global) : QPointF();
    Control* control = picture ? picture->control_at(local) : nullptr;

    const QPointF corner = local - s.grab;
    // floor keeps the steps even across the left and top edges: a corner at -0.5 goes to -1, where
    // a cast alone would give 0.
    const QRect outline(
        QPoint(static_cast<int>(std::floor(corner.x())), static_cast<int>(std::floor(corner.y()))),
        s.source->pixel_rect().size());
    DragAccess::outline(picture, outline);

    if (s.has_target && picture == s.over_picture && control == s.over_control) {
        DragAccess::over(*picture, control, *s.source, local, DragState::Over);
        return;
    }
    if (s.has_target && s.over_picture) {
        MapPicture* old = s.over_picture;
        Control* old_control = s.over_control;
        // Cleared before the leave handler runs, so that a move made from inside it does not send
        // a second leave.
        s.has_target = false;
        DragAccess::over(*old, old_control, *s.source, old->mapFromGlobal(global), DragState::Leave);
        if (!s.source) return;  // the handler ended the drag
    }
    s.has_target = picture != nullptr;
    s.over_picture = picture;
    s.over_control = control;
    if (picture) DragAccess::over(*picture, control, *s.source, local, DragState::Enter);
}

void DragTracker::drop_at(const QPointF& global) {
    Session& s = session();
    // Taken out first, because the session is reset before the drop handler needs it.
    Control* source = s.source;
    if (!source) return;
    DragAccess::outline(nullptr, QRect());
    s = Session{};  // over before the drop handler runs: ending the drag there does nothing
    MapPicture* picture = picture_at(global);
    // A release outside the pictures ends the drag with no drop event.
    if (!picture) return;
    const QPointF local = picture->mapFromGlobal(global);
    DragAccess::dropped(*picture, picture->control_at(local), *source, local);
}

void DragTracker::drop() { drop_at(session().last_global); }

void DragTracker::cancel() {
    if (!active()) return;
    DragAccess::outline(nullptr, QRect());
    session() = Session{};
}

void DragTracker::control_removed(const Control& control) {
    Session& s = session();
    if (s.source == &control) {
        cancel();
        return;
    }
    if (s.over_control == &control) {
        // A null over_control alone would mean the picture itself, so the target is dropped as
        // well; the next move then sends an enter with no leave to the removed control.
        s.over_control = nullptr;
        s.has_target = false;
    }
}

void DragTracker::picture_destroyed(const MapPicture& picture) {
    Session& s = session();
    if (s.source && s.source->picture() == &picture) {
        s = Session{};
        return;
    }
    if (s.over_picture == &picture) {
        s.over_picture = nullptr;
        s.over_control = nullptr;
        s.has_target = false;
    }
    // Otherwise the next outline() call could try to clear the outline on a destroyed picture.
    if (s.outline_picture == &picture) s.outline_picture = nullptr;
}

}  // namespace vimra
