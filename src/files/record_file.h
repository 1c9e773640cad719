#pragma once
// Reading and saving whole record files.
//
// A load reads the file once into memory, no further than the slots its count names, and hands
// out each slot from there. A save packs and checks every item before the disk is touched, then
// replaces the file in one step (files/save_file.h), so a failure at any point leaves the old
// file as it was. The new contents start from the old file's bytes: slot 1 takes the new count
// and slots 2 .. n + 1 the items, each followed by zero bytes to the end of its slot; every other
// byte, in particular the old slots beyond the new items, stays exactly as it was.

#include "files/file_status.h"
#include "files/item_writer.h"
#include "files/record_image.h"

#include <QString>
#include <cstdint>
#include <span>

namespace vimra {

struct RecordFileContents {
    FileStatus status;
    RecordImage image;  // holds no bytes when the status is a failure

    bool ok() const { return status.ok(); }
};

// A load creates nothing: a name that does not exist gives NotFound, and anything but a regular
// file (after symlinks) CannotOpen, without a byte read.
RecordFileContents read_record_file(const QString& path, int slot_length);

// Writes items.size() as the count and items[k - 1] as item k. Nothing is written when any item
// has failed to pack or is longer than a slot; the status then names that item.
FileStatus write_record_file(const QString& path, int slot_length, std::span<const ItemWriter> items);

}  // namespace vimra
