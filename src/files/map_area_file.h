#pragma once
// The map-area file (.map): a record file of 300-byte slots, the count in slot 1 and one map area
// per following slot: the name (2-byte length, then its bytes), fill mode, draw mode, fill,
// next_node and all 21 nodes (node 0 as held in memory). The corners are at base scale (zoom
// level 2).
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

// Bytes of a map-area item beside its name; a name fits its slot up to 120 bytes.
inline constexpr int kMapAreaItemFixedBytes = 180;
int map_area_name_room();

void pack_map_area(ItemWriter& w, const MapArea& a);
void unpack_map_area(ItemReader& r, MapArea& a);

bool map_area_name_fits(const QString& name);

struct MapAreaFileItems {
    int error = 0;  // the run-time error number of a refused file; 0 when every item is sound
    std::vector<MapArea> items;
    bool ok() const { return error == 0; }
};

// The count and the items of a map-area file, each checked: fill mode 0 to 2, a pattern 0 to 5
// with fill mode 2, draw mode 9 or 13, next_node 1 to 21, and every corner one that every zoom
// step and a save from any zoom level keep inside 32 bits (zoom_safe.h). A negative count is damage, and so
// is an item the file holds only in part (it ends inside the item's fields).
MapAreaFileItems read_map_area_items(const RecordImage& image);

// Writes `areas` (already at base scale) as a map-area file; nothing is written when a name does
// not fit its slot.
FileStatus write_map_area_file(const QString& path, std::span<const MapArea> areas);

}  // namespace vimra
