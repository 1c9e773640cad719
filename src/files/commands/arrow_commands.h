#pragma once
// The arrow file commands: File > Load > ... > "arrows..." (mnuLoadArrows) appends the arrows of
// a file after those present, File > Save > ... > "arrows..." (mnuSaveArrows) writes them all.
// Both follow named_mode and load_any_mode as every kind does. The whole file is read and checked
// before anything changes; a refused file leaves the arrows as they were and says why.

#include "model/state.h"
#include "platform/ui/file_dialog.h"

namespace vimra {

enum class LineLoadResult { Loaded, NothingLoaded, Refused };

LineLoadResult load_arrows(State& s, FileDialog& dialog);
// False when the arrows are not safe on disk (dialog cancelled, save failed); nothing to save
// counts as safe. Sets arrows_saved after a good save.
bool save_arrows(State& s, FileDialog& dialog);
// Clear everything's share of the records: no arrow left, none half drawn.
void clear_arrows(State& s);

}  // namespace vimra
