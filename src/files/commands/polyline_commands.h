#pragma once
// The polyline file commands (mnuLoadPolylines, mnuSavePolylines). The saver writes converted
// copies, so saving never moves a line on the map; the loader reads and checks the whole file
// before it appends the lines after the complete ones present, converted to the current zoom.

#include "files/commands/arrow_commands.h"
#include "model/state.h"
#include "platform/ui/file_dialog.h"

namespace vimra {

LineLoadResult load_polylines(State& s, FileDialog& dialog);
bool save_polylines(State& s, FileDialog& dialog);
// Clear everything's share: polyline_cur and polyline_in_progress 0, every slot empty.
void clear_polylines(State& s);

}  // namespace vimra
