/*
 * Moves arrows between the state's array and a file, using the shared command frame for names and
 * messages and the arrow file code for the bytes. arrow_count marks how much of the array is in
 * use, and the commands work from it alone. Loading and clearing notify listeners of the change;
 * saving only sets arrows_saved.
 */
#include "files/commands/arrow_commands.h"

#include "files/arrow_file.h"
#include "files/commands/file_command_frame.h"
#include "files/record_file.h"
#include "files/record_slots.h"

#include <algorithm>

namespace vimra {

LineLoadResult load_arrows(State& s, FileDialog& dialog) {
    const FileKind& kind = arrow_file_kind();
    const RecordFileToLoad read = read_record_file_to_load(s, dialog, kind, kArrowSlotLength);
    if (!read.file) return read.refused ? LineLoadResult::Refused : LineLoadResult::NothingLoaded;
    const RecordFileContents& file = *read.file;
    const int n = file.image.count();
    // Only a positive count is measured against the capacity. A negative one goes on to
    // read_arrow_items, which refuses it with an error, and zero ends below as NothingLoaded.
    if (n > 0 && !capacity_allows(kind, s.arrow_count, n)) return LineLoadResult::Refused;
    const ArrowFileItems items = read_arrow_items(file.image);
    if (!items.ok()) {
        tell_load_error(kind, items.error);
        return LineLoadResult::Refused;
    }
    if (items.arrows.empty()) return LineLoadResult::NothingLoaded;
    // With 3 arrows present the new ones start at index 3. The count is raised after the copy and
    // before the notification, so listeners find the list complete.
    std::copy(items.arrows.begin(), items.arrows.end(), s.arrows.begin() + s.arrow_count);
    s.arrow_count = static_cast<std::int16_t>(s.arrow_count + n);
    s.changes.notify(ChangeKind::arrows);
    return LineLoadResult::Loaded;
}

bool save_arrows(State& s, FileDialog& dialog) {
    const FileKind& kind = arrow_file_kind();
    if (s.arrow_count <= 0) {
        tell_nothing_to_save(s, kind);
        return true;
    }
    const std::optional<QString> path = file_to_save(s, dialog, kind);
    if (!path) return false;
    // Keeps the span within kMaxArrows even if the count is higher.
    const int n = std::min<int>(s.arrow_count, kMaxArrows);
    const FileStatus written = write_arrow_file(*path, std::span<const Arrow>(s.arrows.data(), n));
    if (!written.ok()) {
        tell_save_error(kind, written.error_number());
        return false;
    }
    s.arrows_saved = true;
    return true;
}

void clear_arrows(State& s) {
    // Only the count is reset; the old records stay in the array until new arrows overwrite them.
    s.arrow_count = 0;
    s.arrow_wait_first = true;
    s.changes.notify(ChangeKind::arrows);
}

}  // namespace vimra
