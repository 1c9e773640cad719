#pragma once
// The map-area file commands: "map areas..." under File > Save and File > Load (mnuSaveMapArea,
// mnuLoadMapAreas), also run by the batch commands and by Exit.
//
// The saver writes a copy of every closed area with its corners converted to base scale; the
// records stay at the current zoom. A name that does not fit its slot is refused, with a message
// naming the area, before any dialog or file is touched. The loader reads and checks the whole
// file first: a refused file changes nothing. Loaded areas are appended after those present (an
// area being drawn moves up behind them); the painter is told, no saved flag changes.

#include "model/state.h"
#include "platform/ui/file_dialog.h"

namespace vimra {

enum class MapAreaSaveResult { Saved, NothingToSave, Cancelled, Failed };
enum class MapAreaLoadResult { Loaded, NothingLoaded, Refused };

MapAreaSaveResult save_map_areas(State& s, FileDialog& dialog);
MapAreaLoadResult load_map_areas(State& s, FileDialog& dialog);

// The corners 1 .. next_node - 1 between the current zoom and base scale; false when a corner
// would not fit 32 bits (the copy is then unchanged).
bool map_area_to_base_scale(MapArea& a, int zoom_level);
void map_area_to_current_zoom(MapArea& a, int zoom_level);

}  // namespace vimra
