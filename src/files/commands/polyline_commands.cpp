/*
 * Appends the polylines of a file to those on the map, writes the finished ones out, and empties
 * every slot. Lines are held from slot 1 up, and polyline_cur names the slot the next line goes
 * into, so finished lines lie below it. Loading and saving both convert copies between base scale
 * and the current zoom, and both give up at the first line that does not fit, before a line on the
 * map or the target file has changed. Errors are told to the user here; callers get only the
 * outcome.
 */
#include "files/commands/polyline_commands.h"

#include "files/commands/file_command_frame.h"
#include "files/polyline_file.h"
#include "files/record_file.h"
#include "files/record_slots.h"
#include "platform/core/run_time_error.h"

#include <vector>

namespace vimra {
namespace {

void empty_slot(Polyline& p) {
    p.nodes = NodeArray{};
    p.next_node = 1;
}

// The loaded lines at the current zoom, or none when one would not fit there.
std::optional<std::vector<Polyline>> at_current_zoom(const std::vector<Polyline>& lines, int zoom_level) {
    std::vector<Polyline> out;
    out.reserve(lines.size());
    for (const Polyline& p : lines) {
        std::optional<Polyline> z = polyline_from_base(p, zoom_level);
        if (!z) return std::nullopt;
        out.push_back(*z);
    }
    return out;
}

}  // namespace

LineLoadResult load_polylines(State& s, FileDialog& dialog) {
    // Slot 0 is not used for lines, so an empty map starts at 1. This stays so even when the load
    // is then cancelled or refused.
    if (s.polyline_cur == 0) s.polyline_cur = 1;
    const FileKind& kind = polyline_file_kind();
    const RecordFileToLoad read = read_record_file_to_load(s, dialog, kind, kPolylineSlotLength);
    if (!read.file) return read.refused ? LineLoadResult::Refused : LineLoadResult::NothingLoaded;
    const RecordFileContents& file = *read.file;
    const int n = file.image.count();
    if (n > 0 && !capacity_allows(kind, s.polyline_cur, n)) return LineLoadResult::Refused;
    const PolylineFileItems items = read_polyline_items(file.image);
    std::optional<std::vector<Polyline>> lines;
    if (items.ok()) lines = at_current_zoom(items.polylines, s.zoom_level);
    if (!items.ok() || !lines) {
        tell_load_error(kind, items.ok() ? err::kOverflow : items.error);
        return LineLoadResult::Refused;
    }
    if (lines->empty()) return LineLoadResult::NothingLoaded;
    const int first = s.polyline_cur;
    std::copy(lines->begin(), lines->end(), s.polylines.begin() + first);
    // With polyline_cur at 3 and two lines in the file, slots 3 and 4 are filled and polyline_cur
    // becomes 5.
    s.polyline_cur = static_cast<std::int16_t>(first + n);
    // The slot the next click writes into holds nothing of the file.
    if (s.polyline_cur <= kMaxPolylines) empty_slot(s.polylines[static_cast<std::size_t>(s.polyline_cur)]);
    s.changes.notify(ChangeKind::polylines);
    return LineLoadResult::Loaded;
}

bool save_polylines(State& s, FileDialog& dialog) {
    const FileKind& kind = polyline_file_kind();
    // Having nothing to save counts as success, unlike a cancelled dialog, which returns false
    // below.
    if (s.polyline_cur <= 0) {
        tell_nothing_to_save(s, kind);
        return true;
    }
    // Copies are converted, so the lines on the map keep their nodes exactly.
    std::vector<Polyline> copies;
    // The slot at polyline_cur itself is left out: a polyline_cur of 4 saves slots 1 to 3.
    const int last = std::min<int>(s.polyline_cur - 1, kMaxPolylines - 1);
    for (int k = 1; k <= last; ++k) {
        std::optional<Polyline> base = polyline_to_base(s.polylines[static_cast<std::size_t>(k)],
                                                        s.zoom_level);
        if (!base) {
            tell_save_error(kind, err::kOverflow);
            return false;
        }
        copies.push_back(*base);
    }
    const std::optional<QString> path = file_to_save(s, dialog, kind);
    if (!path) return false;
    const FileStatus written = write_polyline_file(*path, copies);
    if (!written.ok()) {
        tell_save_error(kind, written.error_number());
        return false;
    }
    s.polylines_saved = true;
    return true;
}

void clear_polylines(State& s) {
    for (Polyline& p : s.polylines) empty_slot(p);
    s.polyline_cur = 0;
    s.polyline_in_progress = 0;
    s.changes.notify(ChangeKind::polylines);
}

}  // namespace vimra
