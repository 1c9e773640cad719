#pragma once
// The unit savers of the File > Save menu and the file writing of the single-unit export.
//
// A save brings every unit's top and left up to date from its icon, copies the units it selects
// (never the deleted ones) into units_to_save(1 ..), converts the copies to base scale and packs
// them all before any file is chosen or touched; the file is then replaced in one step, keeping
// the old file's slots beyond the new items. Every failure is reported; none leaves a partly
// written file.
//
// units_saved becomes True only when the file holds every unit not marked deleted: always for
// "units...", and for a one-side save only when no live unit of another side was left out, so
// that Exit still asks about units that are in no file.

#include "files/file_status.h"
#include "files/commands/unit_map.h"
#include "model/state.h"
#include "platform/ui/file_dialog.h"

#include <QString>

namespace vimra {

enum class UnitSelection { All, Bluefor, Opfor };

enum class UnitSaveResult {
    Saved,
    NothingToSave,  // no unit in use ("No units to save." outside named mode)
    Cancelled,      // the save dialog was cancelled
    Failed,         // reported to the user; no file was changed
};

// The command behind "units..." (mnuSaveUnits), "Save Blue Force units..." (mnuSaveBlue, side
// "bluefor") and "Save Red Force units..." (mnuSaveRed, side exactly "opfor"). In named mode the
// file is named_base + ".uni" and no dialog is shown.
UnitSaveResult save_units(State& s, const UnitMapView& map, FileDialog& dialog, UnitSelection which);

inline UnitSaveResult save_all_units(State& s, const UnitMapView& map, FileDialog& dialog) {
    return save_units(s, map, dialog, UnitSelection::All);
}

// File > "Export single unit..." (mnuExportUnit): tells the user what comes next and arms
// export_unit_mode for the next click on a unit icon.
void arm_export_unit(State& s);

// What export_unit writes: unit `slot`'s top and left are brought up to date from its icon, and a
// base-scale copy becomes item 1 of a unit file of count 1 (later slots of an existing file stay).
// units_saved is not changed. The caller reports a failure (status.error_number()).
FileStatus write_single_unit_file(const QString& path, State& s, const UnitMapView& map, int slot);

}  // namespace vimra
