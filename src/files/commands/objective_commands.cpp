/*
 * Saves objectives to a record file and appends those read from one, scaling position and size
 * between the current zoom and base scale, zoom level 2. Saving scales copies, so the records on
 * the map keep their values, and every name and range check comes before the path is asked for.
 * Loading validates the file, then fills each new record, scales it and hands its index to the map
 * placer. Records are indexed from 0, and the count rises after the last one is placed.
 */
#include "files/commands/objective_commands.h"

#include "files/commands/file_command_frame.h"
#include "files/objective_file.h"
#include "files/record_file.h"
#include "files/record_slots.h"
#include "platform/core/conventions.h"
#include "platform/core/run_time_error.h"
#include "platform/ui/ui_services.h"

#include <algorithm>
#include <array>
#include <vector>

namespace vimra {
namespace {

// The one list of zoom-dependent fields, used in both directions so that they cannot drift apart.
// The pointers lead into the objective passed in and are valid only while it lives.
std::array<std::int16_t*, 4> scaled_fields(Objective& o) { return {&o.top, &o.left, &o.height, &o.width}; }

void tell_name_too_long(int index) {
    ui().message_box(QStringLiteral("The name of objective ") + QString::number(index + 1) +
                         QStringLiteral(" is too long for the objective file (at most ") +
                         QString::number(objective_name_room()) +
                         QStringLiteral(" characters).\nShorten it and save again. No file was written."),
                     MsgButtons::OK, MsgIcon::Exclamation);
}

}  // namespace

bool objective_to_base_scale(Objective& o, int zoom_level) {
    // Scaled in a copy, so a field that does not fit leaves the objective unchanged, with no mix
    // of scaled and unscaled fields.
    Objective copy = o;
    for (std::int16_t* v : scaled_fields(copy)) {
        double scaled = *v;
        if (zoom_level == 1) scaled = *v * 2.0;
        if (zoom_level == 3) scaled = round_half_even(*v / 2.0);
        // Only the doubling at zoom 1 can fail: 16383 becomes 32766 and fits, 16384 becomes 32768
        // and is refused.
        if (scaled < -32768 || scaled > 32767) return false;
        *v = static_cast<std::int16_t>(scaled);
    }
    o = copy;
    return true;
}

void objective_to_current_zoom(Objective& o, int zoom_level) {
    if (zoom_level == 2) return;
    for (std::int16_t* v : scaled_fields(o)) {
        // Halves round to even, so 5 becomes 2 and 7 becomes 4.
        if (zoom_level == 1) *v = static_cast<std::int16_t>(round_half_even(*v / 2.0));
        if (zoom_level == 3) *v = static_cast<std::int16_t>(*v * 2);  // the file's values fit doubled
    }
}

ObjectiveSaveResult save_objectives(State& s, FileDialog& dialog) {
    const FileKind& kind = objective_file_kind();
    // Objectives without names are objectives too: the count alone says whether there are any.
    if (s.objective_count <= 0) {
        tell_nothing_to_save(s, kind);
        return ObjectiveSaveResult::NothingToSave;
    }
    const int n = std::min<int>(s.objective_count, kMaxObjectives);
    std::vector<Objective> copies(s.objectives.begin(), s.objectives.begin() + n);
    // One unsuitable objective stops the whole save, before a path is chosen. The name is tested
    // first, so an objective with both problems gets the message about its name.
    for (int k = 0; k < n; ++k) {
        if (!objective_name_fits(copies[static_cast<std::size_t>(k)].name)) {
            tell_name_too_long(k);
            return ObjectiveSaveResult::Failed;
        }
        if (!objective_to_base_scale(copies[static_cast<std::size_t>(k)], s.zoom_level)) {
            tell_save_error(kind, err::kOverflow);
            return ObjectiveSaveResult::Failed;
        }
    }
    const std::optional<QString> path = file_to_save(s, dialog, kind);
    if (!path) return ObjectiveSaveResult::Cancelled;
    const FileStatus status = write_objective_file(*path, copies);
    if (!status.ok()) {
        tell_save_error(kind, status.error_number());
        return ObjectiveSaveResult::Failed;
    }
    s.objectives_saved = true;
    return ObjectiveSaveResult::Saved;
}

ObjectiveLoadResult load_objectives(State& s, ObjectiveMapPlacer& map, FileDialog& dialog) {
    const FileKind& kind = objective_file_kind();
    const RecordFileToLoad read = read_record_file_to_load(s, dialog, kind, kObjectiveSlotLength);
    // An empty file member covers two outcomes, and the refused flag tells a rejected file from no
    // file to load.
    if (!read.file) return read.refused ? ObjectiveLoadResult::Refused : ObjectiveLoadResult::NothingLoaded;
    const RecordFileContents& file = *read.file;
    const int n = file.image.count();
    // The loop below writes from objective_count on without a bounds check, so it depends on this
    // test.
    if (!capacity_allows(kind, s.objective_count, n)) return ObjectiveLoadResult::Refused;
    ObjectiveFileItems items = read_objective_items(file.image);
    if (!items.ok()) {
        tell_load_error(kind, items.error);
        return ObjectiveLoadResult::Refused;
    }
    if (n == 0) return ObjectiveLoadResult::NothingLoaded;
    const int first = s.objective_count;
    for (int k = 0; k < n; ++k) {
        Objective& o = s.objectives[static_cast<std::size_t>(first + k)];
        o = std::move(items.items[static_cast<std::size_t>(k)]);
        objective_to_current_zoom(o, s.zoom_level);
        // Called once the record is stored and at the current zoom. objective_count still has its
        // old value here, so the placer is given indices at or above it: with 2 present and 3
        // loaded, it gets 2, 3 and 4 before the count becomes 5.
        map.place_loaded_objective(first + k);
    }
    s.objective_count = static_cast<std::int16_t>(first + n);
    return ObjectiveLoadResult::Loaded;
}

}  // namespace vimra
