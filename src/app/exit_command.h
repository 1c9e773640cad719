#pragma once
// File > "Exit" and the window's close box: a save question for each kind changed since its last
// save, in a fixed order, then the program ends; Cancel keeps it running. So does a Yes whose save
// was cancelled or failed: the program would otherwise end with the changes the user wanted kept.

#include <functional>

namespace vimra {

struct State;

struct ExitSavers {
    // One saver per kind, in the order of the questions; an empty one saves nothing (the kind
    // has no saver yet, so its flag cannot have been cleared). A saver returns false when the
    // kind is not safe on disk: its dialog was cancelled or its save failed.
    std::function<bool()> units, labels, arrows, objectives, map_areas, polylines;
};

// Asks the questions; true when the program may end.
bool ask_to_save_before_exit(State& s, const ExitSavers& savers);

}  // namespace vimra
