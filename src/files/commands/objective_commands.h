#pragma once
// The objective file commands: "objectives..." under File > Save and File > Load (mnuSaveObj,
// mnuLoadObj), also run by the batch commands and by Exit.
//
// The saver writes a copy of every objective converted to base scale; the records on the map stay
// at the current zoom. A name that does not fit its slot is refused, with a message naming the
// objective, before any dialog or file is touched. The loader reads and checks the whole file
// first (count, capacity, every item, every value at the current zoom): a refused file changes
// nothing. Loaded objectives are appended after those present; no saved flag changes on a load.

#include "model/state.h"
#include "platform/ui/file_dialog.h"

namespace vimra {

// What the loader needs of the objectives on the map: objective `index`, read into
// objectives(index) at the current zoom, gets its shape and name label (the elements are loaded
// when `index` is above 0), shown whatever View > "Objectives" says.
class ObjectiveMapPlacer {
public:
    virtual ~ObjectiveMapPlacer() = default;
    virtual void place_loaded_objective(int index) = 0;
};

enum class ObjectiveSaveResult { Saved, NothingToSave, Cancelled, Failed };
enum class ObjectiveLoadResult { Loaded, NothingLoaded, Refused };

ObjectiveSaveResult save_objectives(State& s, FileDialog& dialog);
ObjectiveLoadResult load_objectives(State& s, ObjectiveMapPlacer& map, FileDialog& dialog);

// An objective's size and label position between the current zoom and base scale; false when a
// value would not fit its 16-bit field (the copy is then unchanged).
bool objective_to_base_scale(Objective& o, int zoom_level);
void objective_to_current_zoom(Objective& o, int zoom_level);

}  // namespace vimra
