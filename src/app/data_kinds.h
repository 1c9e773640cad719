#pragma once
// The nine kinds of data file and what each hands the commands that drive them all: the batch
// loads and saves, the exit questions and "Clear everything...". Each kind fills in its row
// when it is wired into the main window; an empty entry does nothing (and a missing saver counts
// as nothing to save).

#include <array>
#include <functional>

class QAction;

namespace vimra {

class FrmMap;

// In the order every batch runs them and the exit asks about the first six.
enum class DataKind { Units, Labels, Arrows, Objectives, MapAreas, Polylines, Targets, ObsPoints, Missions };
inline constexpr int kDataKindCount = 9;

struct DataKindCommands {
    // The single-kind loader, as File > Load > "Load specific file..." runs it; it follows the
    // state's named_mode and load_any_mode.
    std::function<void()> load;
    // The single-kind saver (all units for the units), following named_mode; false when the kind
    // is not safe on disk: its dialog was cancelled or the save failed. Nothing to save is safe.
    std::function<bool()> save;
    // Clear everything's share: every item of the kind off the map, its counter and current index
    // at 0, its lists closed or refreshed; the saved flag stays as it is. The caller repaints.
    std::function<void()> clear;
};

class DataKinds {
public:
    DataKindCommands& operator[](DataKind kind) { return rows_[static_cast<int>(kind)]; }
    const DataKindCommands& operator[](DataKind kind) const { return rows_[static_cast<int>(kind)]; }

private:
    std::array<DataKindCommands, kDataKindCount> rows_;
};

// Fills in the kind's row and makes its two menu items (File > Load > "Load specific file..." and
// File > Save > "Save specific file...") run its loader and saver.
void wire_data_kind(FrmMap& w, DataKind kind, const char* load_item, const char* save_item,
                    DataKindCommands commands);

}  // namespace vimra
