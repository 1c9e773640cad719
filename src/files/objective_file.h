#pragma once
// The objective file (.obj): a record file of 200-byte slots, the count in slot 1 and one
// objective per following slot: the name (2-byte length, then its bytes), width, height, fill
// colour, shape, draw mode, and the name label's top and left. Positions and sizes are at base
// scale (zoom level 2).
//
// A read checks every item before anything is handed out: a file is taken whole or not at all.

#include "files/file_status.h"
#include "files/item_reader.h"
#include "files/item_writer.h"
#include "files/record_image.h"
#include "model/records.h"

#include <QString>
#include <span>
#include <vector>

namespace vimra {

// Bytes of an objective item beside its name; a name fits its slot up to 182 bytes.
inline constexpr int kObjectiveItemFixedBytes = 18;
int objective_name_room();

void pack_objective(ItemWriter& w, const Objective& o);
void unpack_objective(ItemReader& r, Objective& o);

// Whether the name fits its slot once written in the file's code page.
bool objective_name_fits(const QString& name);

struct ObjectiveFileItems {
    int error = 0;  // the run-time error number of a refused file; 0 when every item is sound
    std::vector<Objective> items;
    bool ok() const { return error == 0; }
};

// The count and the items of an objective file, each checked: shape 0 or 2, draw mode 9 or 13,
// sizes not negative, and every size and position one that every zoom step and a save from any
// zoom level keep inside 16 bits (zoom_safe.h). A negative count is damage, and so is an item the file holds
// only in part (it ends inside the item's fields); one that ends right after the last item's fields is whole.
ObjectiveFileItems read_objective_items(const RecordImage& image);

// Writes `objectives` (already at base scale) as an objective file; nothing is written when a
// name does not fit its slot.
FileStatus write_objective_file(const QString& path, std::span<const Objective> objectives);

}  // namespace vimra
