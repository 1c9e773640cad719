#pragma once
// The mouse and drag handlers of the map picture picMap. The mouse-down handler is the
// dispatcher of every map tool: first the coordinate hand-over of the fire-support dialogs, then
// the tool chain, in which each tool flag that matches acts on the same click, in one fixed
// order. The move handler keeps the grid read-out and the rubber band current, the up handler
// completes a right-button pan, and drags of unit icons and labels end here when they are dropped
// on the bare map.

#include "interaction/map_mouse_tools.h"
#include "platform/canvas/mouse_events.h"

#include <QString>
#include <functional>

namespace vimra {

struct State;
struct RecordChange;
class MapView;
class UnitLayer;
class Control;
class LineControl;
class RunTimeError;
template <class T>
class ControlArray;

class MapMouse {
public:
    // Creates the rubber band linRange(0) on the map picture and takes over its handlers.
    MapMouse(State& state, MapView& view, UnitLayer& units);
    // Gives picMap's handlers back.
    ~MapMouse();
    MapMouse(const MapMouse&) = delete;
    MapMouse& operator=(const MapMouse&) = delete;

    MapTools& tools() { return tools_; }
    CoordRequests& coord_requests() { return coord_; }
    ControlArray<LineControl>& linRange() const { return *band_; }
    State& state() const { return s_; }
    MapView& view() const { return view_; }
    UnitLayer& units() const { return units_; }

    // Opens the error window for a run-time error that ended the mouse-down handler.
    std::function<void(const QString& place, const RunTimeError& error)> report_error;

    void picMap_MouseDown(int button, int shift, double x, double y);
    void picMap_MouseMove(int button, int shift, double x, double y);
    void picMap_MouseUp(int button, int shift, double x, double y);
    void picMap_DragOver(Control& source, double x, double y, DragState state);
    void picMap_DragDrop(Control& source, double x, double y);

    // --- shared with the handlers of the controls on the map ---
    void set_status(int panel, const QString& text) const;
    // Panel 2 := the unit under the pointer, slot `index`. The panel follows that unit's changes
    // (a rename, its deletion, Clear everything) until the pointer moves onto the bare map.
    void show_unit_readout(int index);
    // Panel 1 := the grid reference of (x, y), already whole pixels.
    void show_grid(double x, double y) const;
    // A drag passing over (x, y): the landing centre of the dragged control in panel 1 and in
    // the unit panel's position labels; edge scrolling.
    void drag_over_at(const Control& source, double x, double y);
    // The rubber band's free end to (x, y).
    void stretch_band(double x, double y);
    // path_length := the leg from the band's fixed end to (x, y); then the waypoint read-out.
    void measure_band_leg(double x, double y);
    // A user label or an objective label dropped at (x, y): its top-left corner there less the
    // grab offset. False for any other control.
    bool drop_label(Control& source, double x, double y);

private:
    bool hand_over(double x, double y);
    void tool_chain(int button, double x, double y);
    void clear_unit_readout();
    void unit_changed(const RecordChange& change);

    State& s_;
    MapView& view_;
    UnitLayer& units_;
    MapTools tools_;
    CoordRequests coord_;
    ControlArray<LineControl>* band_ = nullptr;
    int readout_unit_ = -1;  // the unit panel 2 shows, -1 for none
    int listener_ = 0;
};

}  // namespace vimra
