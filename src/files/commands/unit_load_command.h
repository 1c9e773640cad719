#pragma once
// The unit loader: appends the units of a unit file after those already present.
//
// The whole file is read and checked first (count, capacity, every item, every point at the
// current zoom); a refused file changes nothing and says why. A file of the previous version is
// converted after the user agrees. Only then does a placement that waits for its click give way,
// and the units are copied into slots unit_count onward and placed on the map; should placing one
// of them fail, the units this load placed are taken back, so the map holds either the whole file
// or none of it. units_saved is left as it was.
//
// The items are read straight into the slots they fill, what those slots held set aside until the
// load is placed or taken back; the state's work arrays tmp_units and tmp_old_units are left alone.

#include "files/commands/unit_map.h"
#include "files/record_image.h"
#include "model/state.h"
#include "platform/ui/file_dialog.h"

#include <QString>

namespace vimra {

enum class UnitLoadResult {
    Loaded,
    NothingLoaded,  // cancelled, no such named file, or a file of fewer than 1 unit
    Refused,        // too many units, or a damaged file: reported, nothing changed
    Declined,       // the user did not want a previous-version file converted
    Failed,         // a unit could not be placed: reported, nothing changed
};

// File > Load > "Load specific file..." > "units..." (mnuLoadUnits), also run by the batch loads:
// named mode reads named_base + ".uni" (silently nothing when there is no such file), load-any
// mode the name the dialog already holds, otherwise the open dialog asks.
UnitLoadResult load_units(State& s, UnitMapPlacer& placer, FileDialog& dialog);

// The same for the bytes of a unit file already read; `file_name` names it in messages.
UnitLoadResult load_unit_image(State& s, UnitMapPlacer& placer, const RecordImage& image,
                               const QString& file_name);

// Off-map test on the stored base-scale position.
inline constexpr int kLastOnMapTop = 1998;
inline constexpr int kFirstOffMapLeft = 2650;

}  // namespace vimra
