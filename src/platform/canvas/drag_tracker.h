#pragma once
// The one manual drag of the program (there is one pointer): its source control, where it was
// grabbed, and the picture and control it is over. Any picture that receives the pointer's
// moves and the release hands them here, so a drag crosses from the map to the overview map.
// Internal to the pictures.

#include <QPointF>

namespace vimra {

class Control;
class MapPicture;

class DragTracker {
public:
    static bool active();
    static Control* source();
    static void begin(MapPicture& from, Control& source, const QPointF& global);
    // The pointer moved: outline and drag-over (enter, over, leave) follow it.
    static void move(const QPointF& global);
    // The drag ends with a drop on what is under the pointer (at the last known position).
    static void drop_at(const QPointF& global);
    static void drop();
    static void cancel();

    static void control_removed(const Control& control);
    static void picture_destroyed(const MapPicture& picture);
};

}  // namespace vimra
