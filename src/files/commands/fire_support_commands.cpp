/*
 * Loads and saves three kinds of numbered map records through one pair of templates. Each public
 * function binds a kind's row, record array, counter and file functions into a small struct and
 * hands it to load() or save(). A load goes from choosing a path through the reader and the
 * capacity check to place(), which fills the slots, has the icons made and raises the counter
 * last. A save gathers the records whose icons are not marked deleted before it asks for a path.
 * Record and icon share one slot number, starting at 1.
 */
#include "files/commands/fire_support_commands.h"

#include "files/commands/file_command_frame.h"
#include "files/gs_file.h"
#include "files/op_file.h"
#include "files/target_file.h"
#include "platform/core/run_time_error.h"

#include <algorithm>
#include <span>
#include <vector>

namespace vimra {
namespace {

// One kind: its row, its records and counter in the state, its format.
template <class Item, std::size_t N>
struct FireKind {
    const FileKind& kind;
    std::array<Item, N>& records;
    // A reference, so the count place() stores reaches the State; ConstFireKind holds a plain copy
    // because saving changes no counter.
    std::int16_t& count;
    FireSupportFile<Item> (*read)(const QString& path);
};

template <class Item, std::size_t N>
struct ConstFireKind {
    const FileKind& kind;
    const std::array<Item, N>& records;
    std::int16_t count;
    std::vector<TextLineWriter> (*lines)(std::span<const Item> items);
};

// The array length is one above the maximum because slots run from 1 to that maximum; element 0
// stays unused by load and save.
auto targets(State& s) {
    return FireKind<ArtyTarget, kMaxArtyTargets + 1>{target_file_kind(), s.arty_targets, s.target_count,
                                                     read_target_file};
}
auto obs_points(State& s) {
    return FireKind<ObservationPoint, kMaxObsPoints + 1>{op_file_kind(), s.obs_points, s.op_count,
                                                         read_op_file};
}
auto missions(State& s) {
    return FireKind<GsMission, kMaxGsMissions + 1>{gs_file_kind(), s.gs_missions, s.gs_count, read_gs_file};
}

FireLoadResult refused(const FileKind& kind, int error_number) {
    tell_load_error(kind, error_number);
    return FireLoadResult::Refused;
}

// Writes the checked items into the slots after the present ones and places their icons; a
// failure puts every slot and icon back as it was.
template <class Item, std::size_t N>
FireLoadResult place(FireKind<Item, N> k, FireIconMap& icons, std::vector<Item>& items) {
    // With a count of 4 and three items, first is 5 and slots 5, 6 and 7 are filled. Nothing here
    // checks the end of the array, so load() must have passed capacity_allows() before calling.
    const int first = k.count + 1;
    const int n = static_cast<int>(items.size());
    try {
        // Comes before any record is touched, so a failure here has nothing to undo.
        icons.prepare_load();
    } catch (const RunTimeError& e) {
        return refused(k.kind, e.number());
    }
    // Kept for the rollback, since the next step overwrites these slots. The records must be in
    // place before the loop because place_loaded() works from them.
    std::vector<Item> before(k.records.begin() + first, k.records.begin() + first + n);
    std::ranges::move(items, k.records.begin() + first);
    int placed = 0;
    try {
        for (; placed < n; ++placed) icons.place_loaded(first + placed);
    } catch (const RunTimeError& e) {
        // With first at 5, a failure at slot 6 leaves placed at 1: slots 6 and 5 are removed, and
        // slot 7, never begun, is not touched.
        for (int j = placed; j >= 0; --j) icons.remove_loaded(first + j);  // the failing one too
        std::ranges::move(before, k.records.begin() + first);
        return refused(k.kind, e.number());
    }
    k.count = static_cast<std::int16_t>(k.count + n);
    return FireLoadResult::Loaded;
}

template <class Item, std::size_t N>
FireLoadResult load(State& s, FireKind<Item, N> k, FireIconMap& icons, FileDialog& dialog) {
    const std::optional<QString> path = file_to_load(s, dialog, k.kind);
    if (!path) return FireLoadResult::NothingLoaded;
    FireSupportFile<Item> contents = k.read(*path);
    if (contents.not_found) {
        if (!s.named_mode) tell_text_file_missing(*path);
        return FireLoadResult::NothingLoaded;
    }
    if (contents.count_error != 0) return refused(k.kind, contents.count_error);
    // Tested before item_error, so a file with too many items is turned down for its count even
    // when one of its items is bad as well.
    if (!capacity_allows(k.kind, k.count, contents.count)) return FireLoadResult::Refused;
    if (contents.item_error != 0) return refused(k.kind, contents.item_error);
    if (contents.items.empty()) return FireLoadResult::NothingLoaded;
    return place(k, icons, contents.items);
}

template <class Item, std::size_t N>
FireSaveResult save(const State& s, ConstFireKind<Item, N> k, const FireIconMap& icons, FileDialog& dialog) {
    std::vector<Item> items;
    // Keeps the loop inside the array: a negative count saves nothing, one past the end stops at
    // the last slot.
    const int last = std::clamp<int>(k.count, 0, static_cast<int>(N) - 1);
    // Deleted slots leave no gap in the file: of slots 1, 2 and 3 with 2 deleted, two items are
    // written, and a later load gives them consecutive slots.
    for (int i = 1; i <= last; ++i)
        if (!icons.is_deleted(i)) items.push_back(k.records[static_cast<std::size_t>(i)]);
    if (items.empty()) {
        tell_nothing_to_save(s, k.kind);
        return FireSaveResult::NothingToSave;
    }
    const std::optional<QString> path = file_to_save(s, dialog, k.kind);
    if (!path) return FireSaveResult::Cancelled;
    const FileStatus written = write_text_data_file(*path, k.lines(items));
    if (!written.ok()) {
        tell_save_error(k.kind, written.error_number());
        return FireSaveResult::Failed;
    }
    return FireSaveResult::Saved;
}

}  // namespace

FireLoadResult load_targets(State& s, FireIconMap& icons, FileDialog& dialog) {
    return load(s, targets(s), icons, dialog);
}
FireLoadResult load_obs_points(State& s, FireIconMap& icons, FileDialog& dialog) {
    return load(s, obs_points(s), icons, dialog);
}
FireLoadResult load_gs_missions(State& s, FireIconMap& icons, FileDialog& dialog) {
    return load(s, missions(s), icons, dialog);
}

FireSaveResult save_targets(const State& s, const FireIconMap& icons, FileDialog& dialog) {
    return save(s,
                ConstFireKind<ArtyTarget, kMaxArtyTargets + 1>{target_file_kind(), s.arty_targets,
                                                               s.target_count, target_file_lines},
                icons, dialog);
}
FireSaveResult save_obs_points(const State& s, const FireIconMap& icons, FileDialog& dialog) {
    return save(s,
                ConstFireKind<ObservationPoint, kMaxObsPoints + 1>{op_file_kind(), s.obs_points, s.op_count,
                                                                   op_file_lines},
                icons, dialog);
}
FireSaveResult save_gs_missions(const State& s, const FireIconMap& icons, FileDialog& dialog) {
    return save(s,
                ConstFireKind<GsMission, kMaxGsMissions + 1>{gs_file_kind(), s.gs_missions, s.gs_count,
                                                             gs_file_lines},
                icons, dialog);
}

}  // namespace vimra
