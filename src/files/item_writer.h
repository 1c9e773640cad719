#pragma once
// Packs the members of one record-file item, in order, without gaps or alignment. Every integer
// is written byte by byte, little-endian, whatever the host.
//
// A failure is sticky: once a member cannot be written the writer ignores every later member,
// so a format can write its whole member list and check `ok()` once at the end.

#include "model/map_point.h"
#include "model/tagged_value.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <span>

namespace vimra {

enum class WriteFailure : std::uint8_t {
    None,
    TextTooLong,     // more than 65535 bytes cannot carry a 2-byte length
    UnwritableKind,  // a tagged value of a kind that files never hold (Double)
};

class ItemWriter {
public:
    void write_i16(std::int16_t v);
    void write_i32(std::int32_t v);
    // A 2-byte unsigned length, then the text in the single-byte code page.
    void write_text(const QString& text);
    // A 2-byte type code (0, 3, 4 or 8), then the value.
    void write_tagged(const TaggedValue& value);
    // x, then y.
    void write_point(MapPoint p);

    // Fixed arrays: every element in index order; no count is stored.
    void write_i16s(std::span<const std::int16_t> values);
    void write_i32s(std::span<const std::int32_t> values);
    void write_texts(std::span<const QString> texts);
    void write_taggeds(std::span<const TaggedValue> values);
    void write_points(std::span<const MapPoint> points);

    const QByteArray& bytes() const { return bytes_; }
    qsizetype size() const { return bytes_.size(); }
    bool ok() const { return failure_ == WriteFailure::None; }
    WriteFailure failure() const { return failure_; }
    // Offset in the item of the member that could not be written.
    qsizetype failure_position() const { return failure_position_; }

private:
    void put_u16(std::uint16_t v);
    void put_u32(std::uint32_t v);
    bool put_counted(const QByteArray& ansi);
    void fail(WriteFailure why);

    QByteArray bytes_;
    WriteFailure failure_ = WriteFailure::None;
    qsizetype failure_position_ = 0;
};

}  // namespace vimra
