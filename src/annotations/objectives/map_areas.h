#pragma once
// The map-area tool: the toolbar button and menu command that open the tool window frmFreedraw,
// the corners added by left clicks, the right click (or the 20th corner) that closes an area, the
// zoom rescaler and Clear everything's share. The areas are records only; the overlay painter
// draws them, and every edit here tells it so.
//
// The window stays open beside the map until its Exit. While it is open the toolbar and menus
// stay off; its end goes through the tool frame's release, so that a tool still running keeps
// its frame.

#include "annotations/objectives/frm_freedraw.h"
#include "interaction/range_tool_frame.h"

#include <QPointer>
#include <functional>

class QWidget;

namespace vimra {

struct State;
class MapMouse;
class FindMarker;

class MapAreas {
public:
    MapAreas(State& state, MapMouse& mouse, FindMarker& marker, ToolFrameHooks frame, QWidget* owner);
    ~MapAreas();
    MapAreas(const MapAreas&) = delete;
    MapAreas& operator=(const MapAreas&) = delete;

    // View > "Map areas" gets its check mark (the areas are shown while the window is open).
    std::function<void()> tick_shown = [] {};

    // cmdFreedraw and mnuDrawMapArea (F5). Opens the window; drawing starts only with its Start.
    void cmdFreedraw_Click();
    // The window while it is open, else nullptr.
    FrmFreedraw* frmFreedraw() const { return window_.data(); }

    void add_map_area_node(double x, double y);
    void end_map_area();
    void zoom_map_areas(int level);
    // Every area off the map; the saved flag stays.
    void clear();

private:
    void exit_tool();
    bool other_tool_running() const;
    void changed() const;

    State& s_;
    MapMouse& mouse_;
    FindMarker& marker_;
    ToolFrameHooks frame_;
    QWidget* owner_;
    QPointer<FrmFreedraw> window_;
};

// The list entry of area `number` (counted from 1): "3: Lake", or "3: (no name)".
QString map_area_entry(int number, const QString& name);

}  // namespace vimra
