#pragma once
// The bytes of one record file held in memory, seen as slots of a fixed length: slot 1 holds the
// item count in its first two bytes, and item k (counting from 1) fills slot k + 1, which begins
// at byte k * slot_length whatever the items before it hold. Bytes beyond the end read as zeros.

#include "files/item_reader.h"

#include <QByteArray>
#include <QByteArrayView>
#include <cstdint>

namespace vimra {

class RecordImage {
public:
    // A slot length outside kMinSlotLength .. kMaxSlotLength is brought inside those bounds.
    explicit RecordImage(int slot_length, QByteArray bytes = {});

    int slot_length() const { return slot_length_; }
    const QByteArray& bytes() const { return bytes_; }

    // The stored count, unchanged: a damaged file may give a negative one.
    std::int16_t count() const;

    // What the file holds of item k's slot: slot_length bytes, fewer in a slot cut short by the end
    // of the file, none past it or for k < 1. The view lives as long as this image.
    QByteArrayView item_bytes(int k) const;

    // A reader over a copy of item k's slot.
    ItemReader item(int k) const { return ItemReader(item_bytes(k).toByteArray(), slot_length_); }

private:
    int slot_length_;
    QByteArray bytes_;
};

}  // namespace vimra
