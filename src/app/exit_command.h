#pragma once
// File > "Exit" and the window's close box: a save question for each kind changed since its last
// save, in a fixed order, then the program ends; Cancel keeps it running.

#include <functional>

namespace vimra {

struct State;

struct ExitSavers {
    // One saver per kind, in the order of the questions; an empty one saves nothing (the kind
    // has no saver yet, so its flag cannot have been cleared).
    std::function<void()> units, labels, arrows, objectives, map_areas, polylines;
};

// Asks the questions; true when the program may end.
bool ask_to_save_before_exit(State& s, const ExitSavers& savers);

}  // namespace vimra
