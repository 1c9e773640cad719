/*
 * Tells a drawing dialog whether some mode besides the caller's own flag is on, comparing member
 * pointers to skip that flag.
 */
#include "annotations/lines/line_frame.h"

#include "model/state.h"

namespace vimra {

bool another_tool_on(const State& s, bool State::*own) {
    if (other_tool_running(s, own)) return true;
    for (bool State::*mode : {&State::label_mode, &State::map_area_mode, &State::waypt_mode}) {
        if (mode != own && s.*mode) return true;
    }
    return false;
}

}  // namespace vimra
