#pragma once
// The mouse and drag handlers of the unit icons imgUnit. A click selects the unit and starts
// dragging its icon, and drives whichever map tool is on with the point under the pointer, so
// that the drawing tools work on top of units. Ctrl+left click opens the unit's note, a click
// while a unit export or an element transfer is armed does that to the clicked unit, and a
// double click opens the unit for editing. Icons are drop targets too: whatever is dropped on
// one lands at that point of the map.
//
// The handlers' x and y are twips inside the icon; the map point under the pointer is the
// icon's Left and Top plus the pointer's offset in pixels.

#include "interaction/unit_icon_mouse_transfer.h"
#include "platform/canvas/mouse_events.h"

#include <QPointF>

namespace vimra {

class MapMouse;
class Control;

class UnitIconMouse {
public:
    // Takes over the handlers of the imgUnit array; shares the map's tools and rubber band.
    explicit UnitIconMouse(MapMouse& map);
    // Gives the icons' handlers back.
    ~UnitIconMouse();
    UnitIconMouse(const UnitIconMouse&) = delete;
    UnitIconMouse& operator=(const UnitIconMouse&) = delete;

    // The unit panel's element list was clicked on line `element` of the selected unit.
    void pick_transfer_element(int element);
    const ElementPick& transfer_pick() const { return pick_; }

    void imgUnit_MouseDown(int index, int button, int shift, double x, double y);
    void imgUnit_MouseMove(int index, int button, int shift, double x, double y);
    void imgUnit_DragOver(int index, Control& source, double x, double y, DragState state);
    void imgUnit_DragDrop(int index, Control& source, double x, double y);
    void imgUnit_DblClick(int index);

private:
    QPointF map_point(int index, double x_pixels, double y_pixels) const;
    QPointF icon_centre(int index) const;
    void transfer_to(int index);

    MapMouse& map_;
    ElementPick pick_;
};

}  // namespace vimra
