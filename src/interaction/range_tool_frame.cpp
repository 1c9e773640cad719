#include "interaction/range_tool_frame.h"

#include "model/state.h"

namespace vimra {

void ToolFrameHooks::release(const State& s) const {
    enable_all();
    if (!s.aoo_mode && !s.range_mode && !s.path_mode) return;
    disable_all();
    if (s.range_mode) enable("cmdRangecheck");
    if (s.path_mode) enable("cmdPathRange");
}

void ToolFrameHooks::claim(const char* own_button) const {
    disable_all();
    enable(own_button);
}

}  // namespace vimra
