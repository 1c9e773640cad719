#pragma once
// The polyline file (.pol): a record file of 300-byte slots, the count in slot 1 and polyline k
// (counting from 1) packed from the start of slot k + 1: the 21 node points (node 0 as held),
// next_node, colour and width. Nodes in the file are at base scale; in memory at the current zoom.
//
// Reading checks every item before any is used: the count, next_node 1 .. 21, the width 1 .. 50,
// and that each node in use is one that every zoom step and a save from any zoom level keep inside
// 32 bits (zoom_safe.h).

#include "files/file_status.h"
#include "files/item_reader.h"
#include "files/item_writer.h"
#include "files/record_image.h"
#include "model/records.h"

#include <QString>
#include <optional>
#include <span>
#include <vector>

namespace vimra {

inline constexpr int kPolylineItemLength = 176;
inline constexpr int kMaxPolylineWidth = 50;

void pack_polyline(ItemWriter& w, const Polyline& p);
void unpack_polyline(ItemReader& r, Polyline& p);

struct PolylineFileItems {
    int error = 0;
    std::vector<Polyline> polylines;  // at base scale
    bool ok() const { return error == 0; }
};

PolylineFileItems read_polyline_items(const RecordImage& image);

bool polyline_fits(const Polyline& p);

// A copy of `p` with its nodes in use between the current zoom and the base scale: at level 1
// times 2 (or times 0.5), at level 3 times 0.5 (or times 2), half to even; none when a node would
// leave 32 bits.
std::optional<Polyline> polyline_to_base(const Polyline& p, int zoom_level);
std::optional<Polyline> polyline_from_base(const Polyline& p, int zoom_level);

// `polylines` already at base scale.
FileStatus write_polyline_file(const QString& path, std::span<const Polyline> polylines);

}  // namespace vimra
