#pragma once
// The load and save commands of the artillery-target (.trg), observation-point (.obp) and
// mission (.gsp) files, on the frame every data-file command shares (file_command_frame.h).
//
// A loader reads and checks the whole file before anything on the map changes: the count, each
// item and every value against what its record may hold, the capacity rule, then the pictures its
// icons need. Only then are the records written and the icons placed, and if one of those still
// fails, the load is taken back whole: a refused file leaves every counter, record and icon as it
// was. The kinds have no saved flag.

#include "files/commands/file_kind.h"
#include "model/state.h"
#include "platform/ui/file_dialog.h"

namespace vimra {

// What the commands need of one kind's icons on the map; the kind's owner implements it.
class FireIconMap {
public:
    virtual ~FireIconMap() = default;
    // Icon `slot` carries the deleted mark (its tag "del").
    virtual bool is_deleted(int slot) const = 0;
    // Before any icon of a load is made: loads what every icon of it needs (the targets' status
    // pictures). Throws RunTimeError when something is missing; nothing is changed then.
    virtual void prepare_load() {}
    // Item `slot` of a load, its record in place: creates its icon (and range circle), places it
    // on the record's grid reference and shows it. Throws RunTimeError, leaving no element of
    // `slot` loaded.
    virtual void place_loaded(int slot) = 0;
    // Takes back an item this load placed, or began to place when place_loaded failed. Must not
    // fail.
    virtual void remove_loaded(int slot) noexcept = 0;
};

enum class FireLoadResult { Loaded, NothingLoaded, Refused };
enum class FireSaveResult { Saved, NothingToSave, Cancelled, Failed };

FireLoadResult load_targets(State& s, FireIconMap& icons, FileDialog& dialog);
FireLoadResult load_obs_points(State& s, FireIconMap& icons, FileDialog& dialog);
FireLoadResult load_gs_missions(State& s, FireIconMap& icons, FileDialog& dialog);

FireSaveResult save_targets(const State& s, const FireIconMap& icons, FileDialog& dialog);
FireSaveResult save_obs_points(const State& s, const FireIconMap& icons, FileDialog& dialog);
FireSaveResult save_gs_missions(const State& s, const FireIconMap& icons, FileDialog& dialog);

}  // namespace vimra
