#pragma once
// Drawing a unit's area of operations: each left click adds a corner, a right click closes the
// polygon once it has three corners, the twentieth corner closes it at once. Status panel 5
// counts the corners left.
//
// The tool is bound to the unit that was selected when it started. Other commands stay usable
// while it runs (Ctrl+click, an element transfer, Page Up/Down, the panel's orders) and may
// select another unit; the corners, the cancel and the close still belong to the bound unit.

#include "interaction/range_tool_frame.h"

namespace vimra {

struct State;
class MapMouse;

class AooTool {
public:
    AooTool(MapMouse& mouse, ToolFrameHooks frame);

    // cmdDrawArea: starts the tool for the selected unit, or, while it runs, asks whether to stop
    // and reset (always asked, whatever the warnings preference).
    void start_aoo();
    // cmdClearArea: removes the selected unit's area.
    void clear_aoo();

    // Left click while drawing: a corner at (x, y).
    void add_corner(double x, double y);
    // Right click while drawing: closes the area when it has three corners or more.
    void finish();

    // The unit drawn for, or -1 while the tool is off.
    int unit() const { return unit_; }

private:
    void stop();

    State& s_;
    MapMouse& mouse_;
    ToolFrameHooks frame_;
    int unit_ = -1;
};

}  // namespace vimra
