#pragma once
// The find marker of the main window: a circle with a red cross on the map picture that marks a
// found place and blinks seven times (its timer tmrTimer, 300 ms) before it disappears. Find
// coordinate, the arrow list, the polyline list and the map-area tool all show it with show_at.
// A blink that the arrow or polyline list started (arrow_find_active, polyline_find_active)
// shows that list again when it ends.

#include "map/blink_timer.h"

#include <array>
#include <functional>

namespace vimra {

struct State;
class MapView;
class ShapeControl;
class LineControl;
class Control;

// The scroll value that brings `point` to the middle of a view `view_extent` wide over a map
// `map_extent` wide: 0 near the start, `maximum` near the end, else point - view / 2 rounded
// half to even. One axis; the vertical uses the heights.
int centred_scroll_value(double point, int view_extent, int map_extent, int maximum);

// Scrolls the view so that the map point (x, y) at the current zoom is in its middle where the
// map's edges allow, each axis by itself.
void centre_view_on(MapView& view, double x, double y);

class FindMarker {
public:
    static constexpr int kBlinks = 7;

    // Puts the marker's three controls, hidden, on the view's map picture.
    FindMarker(State& state, MapView& view);
    FindMarker(const FindMarker&) = delete;
    FindMarker& operator=(const FindMarker&) = delete;

    // Reopen the arrow list and the polyline list (modeless) at the end of a blink they started.
    std::function<void()> show_arrow_list;     // frmDeleteArrows
    std::function<void()> show_polyline_list;  // frmDeletePolylines

    // Centres the view on the map point (x, y), puts the marker there and starts the blink.
    // A blink still running starts again, so the new place blinks all seven times.
    void show_at(double x, double y);
    // Only puts the marker on (x, y) and shows it.
    void place(double x, double y);

    ShapeControl& shpFindgrid() const { return *circle_; }
    LineControl& linFindgridx() const { return *stroke_x_; }
    LineControl& linFindgridy() const { return *stroke_y_; }
    BlinkTimer& blink() { return blink_; }
    ManualTimer& tmrTimer() { return blink_.timer(); }

private:
    std::array<Control*, 3> parts() const;
    void invert();
    void finished();

    State& s_;
    MapView& view_;
    ShapeControl* circle_ = nullptr;
    LineControl* stroke_x_ = nullptr;
    LineControl* stroke_y_ = nullptr;
    BlinkTimer blink_;
};

}  // namespace vimra
