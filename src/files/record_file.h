#pragma once
// Reading and saving whole record files.
//
// A load reads the file once into memory, no further than the slots its count names, and hands
// out each slot from there. A save packs and checks every item before the disk is touched, then
// replaces the file in one step (a temporary file in the same folder, renamed over it), so a
// failure at any point leaves the old file as it was. The new contents start from the old file's
// bytes: slot 1 takes the new count and slots 2 .. n + 1 the items, each followed by zero bytes to
// the end of its slot; every other byte, in particular the old slots beyond the new items, stays
// exactly as it was.

#include "files/file_status.h"
#include "files/item_writer.h"
#include "files/record_image.h"

#include <QString>
#include <cstdint>
#include <span>

namespace vimra {

// What a load does with a name that does not exist: opening a record file creates it empty, so
// it reads as 0 items; `Fail` reports NotFound and creates nothing.
enum class MissingFile : std::uint8_t { Create, Fail };

struct RecordFileContents {
    FileStatus status;
    RecordImage image;  // holds no bytes when the status is a failure

    bool ok() const { return status.ok(); }
};

RecordFileContents read_record_file(const QString& path, int slot_length,
                                    MissingFile missing = MissingFile::Create);

// Writes items.size() as the count and items[k - 1] as item k. Nothing is written when any item
// has failed to pack or is longer than a slot; the status then names that item.
FileStatus write_record_file(const QString& path, int slot_length, std::span<const ItemWriter> items);

}  // namespace vimra
