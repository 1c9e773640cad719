#pragma once
// The two measuring tools. The range tool measures the straight line from its anchor
// shpAnchor(0) to the pointer along the rubber band linRange(0); the path-range tool fixes a node
// with each left click (anchor shpAnchor(k), segment linRange(k)) and shows the fixed legs plus
// the leg to the pointer. Distances go to status panel 3.
//
// The path total is kept here, apart from the state's path_length, which the mouse handlers
// overwrite with the leg under the pointer while an area of operations or waypoints are drawn:
// the panel's area tool can run beside the path-range tool.

#include "interaction/range_tool_frame.h"

#include <cstdint>

namespace vimra {

struct State;
class MapMouse;
class MapView;
class LineControl;
class ShapeControl;
template <class T>
class ControlArray;

class RangeTool {
public:
    // Creates shpAnchor(0) on the map picture.
    RangeTool(MapMouse& mouse, ToolFrameHooks frame);
    RangeTool(const RangeTool&) = delete;
    RangeTool& operator=(const RangeTool&) = delete;

    // cmdRangecheck / mnuCheckRange and cmdPathRange / mnuCheckPath: each toggles its tool.
    void cmdRangecheck_Click();
    void cmdPathRange_Click();

    // Left click with the range tool on: the anchor and the band's start to (x, y).
    void set_range_anchor(double x, double y);
    // Left click with the path-range tool on: node path_nodes + 1 at (x, y).
    void add_path_node(double x, double y);
    // Right click on the map: ends the range tool / clears the path, which stays on.
    void end_range_tool();
    void clear_path();
    // The pointer moved to (x, y) while either tool is on.
    void show_range(int x, int y);

    // The fixed legs of the path in hundredths of a kilometre.
    std::int32_t path_length() const { return path_length_; }
    ControlArray<ShapeControl>& shpAnchor() const { return *anchors_; }

private:
    LineControl& band() const;
    void remove_path();

    State& s_;
    MapMouse& mouse_;
    ToolFrameHooks frame_;
    ControlArray<ShapeControl>* anchors_ = nullptr;
    std::int32_t path_length_ = 0;
};

}  // namespace vimra
