#pragma once
// What the measuring and area tools need of the main window's frame: shading and enabling their
// toolbar buttons, disable_all / enable_all, the View menu's tick for areas of operations.
//
// The unit panel's area button stays usable while a measuring tool runs, so the area tool and a
// measuring tool can be on together. Whichever ends first must not hand the whole toolbar back
// while the other still waits for clicks: release() re-enables only what the remaining tools
// allow.

#include <functional>

namespace vimra {

struct State;

struct ToolFrameHooks {
    std::function<void(const char* button, bool shaded)> shade = [](const char*, bool) {};
    std::function<void(const char* button)> enable = [](const char*) {};
    std::function<void()> disable_all = [] {};
    std::function<void()> enable_all = [] {};
    std::function<void(bool)> tick_show_aoo = [](bool) {};  // mnuShowAOO's check mark

    // A tool ended: enable_all, unless another tool is still on (the table in the source names
    // them): then everything stays off but the buttons of the tools still running.
    void release(const State& s) const;
    // A measuring tool started: everything off but its own button.
    void claim(const char* own_button) const;
};

// Whether a tool of the table other than `own` waits for clicks: a tool whose dialog stays open
// under another must not start then.
bool other_tool_running(const State& s, bool State::*own);

}  // namespace vimra
