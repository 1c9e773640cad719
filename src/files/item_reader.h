#pragma once
// Unpacks the members of one record-file item from its slot, in the order they were packed.
//
// The reader sees exactly one slot of `slot_length` bytes. The part of the slot that lies beyond
// the end of the file reads as zero bytes, so a missing slot reads as zeros, empty texts and empty
// tagged values. Nothing outside the slot is ever read.
//
// Two failures make an item unreadable, and they are told apart because the unit loader takes
// either as the sign of a file in the previous unit layout. A failure is sticky: every later
// member reads as zero or empty and the position stays where the failure happened.

#include "model/map_point.h"
#include "model/tagged_value.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <span>

namespace vimra {

enum class ReadFailure : std::uint8_t {
    None,
    PastSlotEnd,      // a member would extend beyond the last byte of the slot
    UnknownTypeCode,  // a tagged value whose type code is not 0, 3, 4 or 8
};

// The run-time error number a loader reports for an item that cannot be read (0 for None).
int error_number(ReadFailure failure);

class ItemReader {
public:
    // `data` is what the file holds of the slot; it may be shorter than the slot (or empty), and
    // anything past `slot_length` is ignored.
    ItemReader(QByteArray data, int slot_length);

    std::int16_t read_i16();
    std::int32_t read_i32();
    QString read_text();
    TaggedValue read_tagged();
    MapPoint read_point();

    // Fixed arrays: fill every element in index order.
    void read_i16s(std::span<std::int16_t> out);
    void read_i32s(std::span<std::int32_t> out);
    void read_texts(std::span<QString> out);
    void read_taggeds(std::span<TaggedValue> out);
    void read_points(std::span<MapPoint> out);

    bool ok() const { return failure_ == ReadFailure::None; }
    ReadFailure failure() const { return failure_; }
    // Offset in the slot where the member that could not be read begins.
    int failure_position() const { return failure_position_; }
    // Offset in the slot of the next member.
    int position() const { return pos_; }
    // Whether every member read so far lies inside the bytes the file holds of the slot: one that
    // reaches past them read zeros in place of what the file has lost.
    bool within_data() const { return pos_ <= data_.size(); }
    int slot_length() const { return slot_length_; }

private:
    bool fits(int start, qint64 length);
    std::uint32_t le_at(int at, int width) const;
    QByteArray bytes_at(int at, int length) const;
    QString counted_text_at(int start);
    void fail(ReadFailure why, int at);

    QByteArray data_;
    int slot_length_;
    int pos_ = 0;
    ReadFailure failure_ = ReadFailure::None;
    int failure_position_ = 0;
};

}  // namespace vimra
