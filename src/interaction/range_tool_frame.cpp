#include "interaction/range_tool_frame.h"

#include "model/state.h"

namespace vimra {
namespace {

// The tools that may still wait for clicks when another ends, each with the button it keeps
// usable while it runs (nullptr: none).
struct RunningTool {
    bool State::*mode;
    const char* own_button;
};
constexpr RunningTool kTools[] = {
    {&State::aoo_mode, nullptr},
    {&State::range_mode, "cmdRangecheck"},
    {&State::path_mode, "cmdPathRange"},
    {&State::arrow_mode, nullptr},
    {&State::polyline_mode, "cmdPolyline"},
    {&State::waypt_mode, nullptr},
    {&State::label_mode, "cmdLabel"},
    {&State::freedraw_open, nullptr},  // the map-area window, drawing or not
};

}  // namespace

void ToolFrameHooks::release(const State& s) const {
    enable_all();
    bool any = false;
    for (const RunningTool& tool : kTools) any = any || s.*tool.mode;
    if (!any) return;
    disable_all();
    for (const RunningTool& tool : kTools) {
        if (s.*tool.mode && tool.own_button) enable(tool.own_button);
    }
}

bool other_tool_running(const State& s, bool State::*own) {
    for (const RunningTool& tool : kTools) {
        if (tool.mode != own && s.*tool.mode) return true;
    }
    return false;
}

void ToolFrameHooks::claim(const char* own_button) const {
    disable_all();
    enable(own_button);
}

}  // namespace vimra
