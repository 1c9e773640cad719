#pragma once
// The mouse and drag handlers of one array of fire-support icons (imgTrp, imgOP, imgGS). An idle
// click with any button but the right one opens the icon's editor; a click while a map tool
// waits works that tool at the clicked point (at the icon's centre for range and path, rounded
// for unit placing), in the order of the rows below; a unit icon or a label dragged over an icon
// is tracked and can be dropped there. The icons themselves are never dragged.
//
// A click on an icon never answers a pending "select coord. from map": a pending selection makes
// the click not idle, and no row of the chain takes it.

#include "platform/canvas/mouse_events.h"

#include <QPointF>
#include <QPointer>
#include <functional>

namespace vimra {

struct State;
struct CoordRequests;
class MapMouse;
class Control;
class ImageControl;
class MapPicture;
template <class T>
class ControlArray;

// No map tool waits for a click and no fire-support dialog waits for a coordinate. The label
// tool, an armed element transfer and an armed unit export do not count.
bool fire_icon_click_idle(const State& s, const CoordRequests& requests);

class FireIconMouse {
public:
    // Takes over the handlers of `icons`; `open_editor` opens the editor of record `index` in
    // edit mode and returns when it closes or hides.
    FireIconMouse(MapMouse& map, ControlArray<ImageControl>& icons,
                  std::function<void(int index)> open_editor);
    // Gives the icons' handlers back (unless the map picture is gone already).
    ~FireIconMouse();
    FireIconMouse(const FireIconMouse&) = delete;
    FireIconMouse& operator=(const FireIconMouse&) = delete;

    void MouseDown(int index, int button, int shift, double x, double y);
    void MouseMove(int index, int button, int shift, double x, double y);
    void DragOver(int index, Control& source, double x, double y, DragState state);
    void DragDrop(int index, Control& source, double x, double y);

private:
    // x and y in pixels inside the icon.
    QPointF map_point(int index, double x, double y) const;
    QPointF centre(int index) const;
    void tool_chain(int index, int button, double px, double py);

    MapMouse& map_;
    ControlArray<ImageControl>& icons_;
    QPointer<MapPicture> picture_;
    std::function<void(int)> open_editor_;
};

}  // namespace vimra
