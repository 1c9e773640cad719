/*
 * Saves the closed map areas to a record file and appends areas read from one, converting corners
 * between the current zoom and base scale, which is zoom level 2. Saving works on copies and
 * finishes the name and range checks before it asks for a path. Loading checks capacity and items
 * before it writes into the State, then converts each area in place, raises the count and
 * notifies. Areas are stored from index 0, but their corners from index 1.
 */
#include "files/commands/map_area_commands.h"

#include "files/commands/file_command_frame.h"
#include "files/map_area_file.h"
#include "files/record_file.h"
#include "files/record_slots.h"
#include "platform/core/conventions.h"
#include "platform/core/run_time_error.h"
#include "platform/ui/ui_services.h"

#include <algorithm>
#include <vector>

namespace vimra {
namespace {

// next_node is the index after the last corner, so 5 means corners 1 to 4. The clamp keeps loops
// inside the node array for a value of 0 or one too large.
int corners(const MapArea& a) { return std::clamp<int>(a.next_node - 1, 0, kMaxNodes); }

void tell_name_too_long(int index) {
    ui().message_box(QStringLiteral("The name of map area ") + QString::number(index + 1) +
                         QStringLiteral(" is too long for the map area file (at most ") +
                         QString::number(map_area_name_room()) +
                         QStringLiteral(" characters).\nShorten it and save again. No file was written."),
                     MsgButtons::OK, MsgIcon::Exclamation);
}

}  // namespace

bool map_area_to_base_scale(MapArea& a, int zoom_level) {
    // Converted in a copy so that a corner out of range late in the loop leaves the caller's area
    // whole.
    MapArea copy = a;
    for (int j = 1; j <= corners(copy); ++j) {
        MapPoint& p = copy.nodes[static_cast<std::size_t>(j)];
        for (std::int32_t* v : {&p.x, &p.y}) {
            // Doubling in a double cannot overflow, so the range test below sees the true result.
            // Halving rounds ties to even: at zoom 3 a corner at 5 is saved as 2 and comes back as
            // 4, while zoom 1 doubles and returns exactly.
            double scaled = *v;
            if (zoom_level == 1) scaled = *v * 2.0;
            if (zoom_level == 3) scaled = round_half_even(*v / 2.0);
            if (scaled < -2147483648.0 || scaled > 2147483647.0) return false;
            *v = static_cast<std::int32_t>(scaled);
        }
    }
    a = std::move(copy);
    return true;
}

void map_area_to_current_zoom(MapArea& a, int zoom_level) {
    if (zoom_level == 2) return;
    for (int j = 1; j <= corners(a); ++j) {
        MapPoint& p = a.nodes[static_cast<std::size_t>(j)];
        for (std::int32_t* v : {&p.x, &p.y}) {
            if (zoom_level == 1) *v = static_cast<std::int32_t>(round_half_even(*v / 2.0));
            if (zoom_level == 3) *v = *v * 2;  // the file's corners fit doubled
        }
    }
}

MapAreaSaveResult save_map_areas(State& s, FileDialog& dialog) {
    const FileKind& kind = map_area_file_kind();
    if (s.map_area_count <= 0) {
        tell_nothing_to_save(s, kind);
        return MapAreaSaveResult::NothingToSave;
    }
    const int n = std::min<int>(s.map_area_count, kMaxMapAreas);
    // Indices 0 to n - 1 hold the closed areas; one still being drawn sits at index map_area_count
    // and is not saved.
    std::vector<MapArea> copies(s.map_areas.begin(), s.map_areas.begin() + n);
    for (int k = 0; k < n; ++k) {
        if (!map_area_name_fits(copies[static_cast<std::size_t>(k)].name)) {
            tell_name_too_long(k);
            return MapAreaSaveResult::Failed;
        }
        if (!map_area_to_base_scale(copies[static_cast<std::size_t>(k)], s.zoom_level)) {
            tell_save_error(kind, err::kOverflow);
            return MapAreaSaveResult::Failed;
        }
    }
    const std::optional<QString> path = file_to_save(s, dialog, kind);
    if (!path) return MapAreaSaveResult::Cancelled;
    const FileStatus status = write_map_area_file(*path, copies);
    if (!status.ok()) {
        tell_save_error(kind, status.error_number());
        return MapAreaSaveResult::Failed;
    }
    // Set only after a successful write, so a cancelled or failed save leaves the flag as it was.
    s.map_areas_saved = true;
    return MapAreaSaveResult::Saved;
}

MapAreaLoadResult load_map_areas(State& s, FileDialog& dialog) {
    const FileKind& kind = map_area_file_kind();
    const RecordFileToLoad read = read_record_file_to_load(s, dialog, kind, kMapAreaSlotLength);
    if (!read.file) return read.refused ? MapAreaLoadResult::Refused : MapAreaLoadResult::NothingLoaded;
    const RecordFileContents& file = *read.file;
    const int n = file.image.count();
    if (!capacity_allows(kind, s.map_area_count, n)) return MapAreaLoadResult::Refused;
    MapAreaFileItems items = read_map_area_items(file.image);
    if (!items.ok()) {
        tell_load_error(kind, items.error);
        return MapAreaLoadResult::Refused;
    }
    if (n == 0) return MapAreaLoadResult::NothingLoaded;
    // With 3 closed areas and 2 in the file, the area being drawn moves from index 3 to 5 and the
    // new ones take 3 and 4. The move must precede the loop, whose first pass overwrites index 3.
    const int first = s.map_area_count;
    // The element after the closed areas is the one being drawn; it stays behind them.
    s.map_areas[static_cast<std::size_t>(first + n)] = s.map_areas[static_cast<std::size_t>(first)];
    for (int k = 0; k < n; ++k) {
        MapArea& a = s.map_areas[static_cast<std::size_t>(first + k)];
        a = std::move(items.items[static_cast<std::size_t>(k)]);
        map_area_to_current_zoom(a, s.zoom_level);
    }
    s.map_area_count = static_cast<std::int16_t>(first + n);
    // Sent after the records and the count are final, so whoever reads the State in response finds
    // the new areas.
    s.changes.notify(ChangeKind::map_areas);
    return MapAreaLoadResult::Loaded;
}

}  // namespace vimra
