#pragma once
// The unit file (.uni): a record file of 6500-byte slots, the count in slot 1 and one unit per
// following slot. A unit item is the record's members in declaration order, packed without gaps;
// every fixed array is stored whole, and the 1-based arrays store their elements 1 to 20 only
// (their slot 0 is never used). Positions in the file are at base scale (zoom level 2).
//
// The previous version of the program wrote the first 37 members only (an OldUnit); such a file
// is told apart by an item that cannot be read in the current layout.

#include "files/file_status.h"
#include "files/item_reader.h"
#include "files/item_writer.h"
#include "model/unit.h"

#include <QString>
#include <span>

namespace vimra {

inline const QString kUnitFileExtension = QStringLiteral(".uni");
inline const QString kUnitFileFilter = QStringLiteral("uni|*.uni");
inline const QString kUnitFileDefaultName = QStringLiteral("vimra unit file");

// Bytes of an item whose texts and tagged values are all empty.
inline constexpr int kSmallestUnitItem = 752;
inline constexpr int kSmallestOldUnitItem = 746;

void pack_old_unit(ItemWriter& w, const OldUnit& u);
void pack_unit(ItemWriter& w, const Unit& u);
ItemWriter packed_unit(const Unit& u);

// Unpack in the same order; check `r.ok()` afterwards (a failure leaves the rest empty).
void unpack_old_unit(ItemReader& r, OldUnit& u);
void unpack_unit(ItemReader& r, Unit& u);

// Writes `units` (already at base scale) as a unit file. Every item is packed and checked before
// the disk is touched; the old file's slots beyond the new items stay as they were.
FileStatus write_unit_file(const QString& path, std::span<const Unit> units);

}  // namespace vimra
