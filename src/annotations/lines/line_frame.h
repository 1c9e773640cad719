#pragma once
// What the arrow and polyline tools and their lists need of the main window: the tool frame, the
// rubber band linRange, the status bar, the View menu's ticks, the find marker, the map's repaint.
// The wiring fills it in; tests of the tools run on the real main window.

#include "interaction/range_tool_frame.h"

#include <QString>
#include <functional>

class QWidget;

namespace vimra {

class LineControl;
class FindMarker;
template <class T>
class ControlArray;

struct State;

// Whether a map tool other than `own` waits for clicks, so that a drawing dialog left open under
// it must not start its own tool: the tools of the frame's table and those that keep their frame
// by themselves (labels, map areas, waypoints).
bool another_tool_on(const State& s, bool State::*own);

struct LineFrame {
    ToolFrameHooks tools;
    ControlArray<LineControl>* linRange = nullptr;
    FindMarker* find_marker = nullptr;
    QWidget* owner = nullptr;  // parent of the dialogs
    std::function<void(int panel, const QString& text)> set_status = [](int, const QString&) {};
    std::function<void(const char* item)> tick = [](const char*) {};  // a View menu item checked
};

}  // namespace vimra
