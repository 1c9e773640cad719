#include "files/item_reader.h"

#include "platform/core/codepage.h"
#include "platform/core/run_time_error.h"

#include <QtEndian>
#include <algorithm>
#include <bit>
#include <cstring>

namespace vimra {

int error_number(ReadFailure failure) {
    switch (failure) {
    case ReadFailure::None: return 0;
    case ReadFailure::PastSlotEnd: return err::kBadRecordLength;
    case ReadFailure::UnknownTypeCode: return err::kTypeMismatch;
    }
    return err::kTypeMismatch;
}

ItemReader::ItemReader(QByteArray data, int slot_length)
    : data_(std::move(data)), slot_length_(std::max(slot_length, 0)) {
    if (data_.size() > slot_length_) data_.truncate(slot_length_);
}

void ItemReader::fail(ReadFailure why, int at) {
    failure_ = why;
    failure_position_ = at;
    pos_ = at;
}

// True when `length` bytes from `start` lie inside the slot; otherwise the member that began at
// pos_ fails.
bool ItemReader::fits(int start, qint64 length) {
    if (!ok()) return false;
    if (start + length > slot_length_) {
        fail(ReadFailure::PastSlotEnd, pos_);
        return false;
    }
    return true;
}

std::uint32_t ItemReader::le_at(int at, int width) const {
    std::uint32_t v = 0;
    if (at + width <= data_.size()) {
        // Inside the data, the common case: one load, no byte needs its bounds test.
        const char* p = data_.constData() + at;
        return width == 2 ? qFromLittleEndian<std::uint16_t>(p) : qFromLittleEndian<std::uint32_t>(p);
    }
    for (int i = 0; i < width; ++i) {
        const qsizetype k = at + i;
        const auto byte = k < data_.size() ? static_cast<std::uint8_t>(data_[k]) : std::uint8_t{0};
        v |= std::uint32_t{byte} << (8 * i);
    }
    return v;
}

QByteArray ItemReader::bytes_at(int at, int length) const {
    QByteArray out(length, '\0');
    const qsizetype present = std::clamp<qsizetype>(data_.size() - at, 0, length);
    if (present > 0) std::memcpy(out.data(), data_.constData() + at, static_cast<std::size_t>(present));
    return out;
}

// A 2-byte length at `start`, then that many bytes. The caller has set pos_ to the member start.
QString ItemReader::counted_text_at(int start) {
    if (!fits(start, 2)) return {};
    const int length = static_cast<int>(le_at(start, 2));
    if (!fits(start + 2, length)) return {};
    pos_ = start + 2 + length;
    // Bytes inside the data are decoded where they are; only a text cut short by the end of the
    // file needs its zero bytes made.
    if (start + 2 + length <= data_.size()) return from_ansi(QByteArrayView(data_).sliced(start + 2, length));
    return from_ansi(bytes_at(start + 2, length));
}

std::int16_t ItemReader::read_i16() {
    if (!fits(pos_, 2)) return 0;
    const auto v = static_cast<std::int16_t>(le_at(pos_, 2));
    pos_ += 2;
    return v;
}

std::int32_t ItemReader::read_i32() {
    if (!fits(pos_, 4)) return 0;
    const auto v = static_cast<std::int32_t>(le_at(pos_, 4));
    pos_ += 4;
    return v;
}

QString ItemReader::read_text() { return counted_text_at(pos_); }

TaggedValue ItemReader::read_tagged() {
    const int start = pos_;
    if (!fits(start, 2)) return {};
    const auto code = le_at(start, 2);
    switch (code) {
    case 0: pos_ = start + 2; return TaggedValue::empty();
    case 3:
    case 4: {
        if (!fits(start + 2, 4)) return {};
        const std::uint32_t raw = le_at(start + 2, 4);
        pos_ = start + 6;
        return code == 3 ? TaggedValue::of_int(static_cast<std::int32_t>(raw))
                         : TaggedValue::of_single(std::bit_cast<float>(raw));
    }
    case 8: {
        TaggedValue value;
        value.text = counted_text_at(start + 2);
        if (!ok()) return {};
        value.kind = TaggedValue::Kind::Text;
        return value;
    }
    default: fail(ReadFailure::UnknownTypeCode, start); return {};
    }
}

MapPoint ItemReader::read_point() {
    // The point is one member: half a point is not read.
    if (!fits(pos_, 8)) return {};
    MapPoint p;
    p.x = static_cast<std::int32_t>(le_at(pos_, 4));
    p.y = static_cast<std::int32_t>(le_at(pos_ + 4, 4));
    pos_ += 8;
    return p;
}

void ItemReader::read_i16s(std::span<std::int16_t> out) {
    for (auto& v : out) v = read_i16();
}

void ItemReader::read_i32s(std::span<std::int32_t> out) {
    for (auto& v : out) v = read_i32();
}

void ItemReader::read_texts(std::span<QString> out) {
    for (auto& v : out) v = read_text();
}

void ItemReader::read_taggeds(std::span<TaggedValue> out) {
    for (auto& v : out) v = read_tagged();
}

void ItemReader::read_points(std::span<MapPoint> out) {
    for (auto& v : out) v = read_point();
}

}  // namespace vimra
