/*
 * Builds one item's bytes in memory by appending to a single buffer. The writers of single values
 * test ok() first and then use put_u16, put_u32 or put_counted, which append without that test. A
 * failure keeps the bytes packed so far and records where the refused member would have begun. The
 * array writers repeat the single-value ones, so after a failure they run through without effect.
 */
#include "files/item_writer.h"

#include "platform/core/codepage.h"

#include <bit>
#include <limits>

namespace vimra {

// Takes the buffer's present size as the position, so it has to run before bytes of the refused
// member are appended.
void ItemWriter::fail(WriteFailure why) {
    failure_ = why;
    failure_position_ = bytes_.size();
}

void ItemWriter::put_u16(std::uint16_t v) {
    bytes_.append(static_cast<char>(v & 0xFF));
    bytes_.append(static_cast<char>(v >> 8));
}

// 0x12345678 is stored as the bytes 78 56 34 12.
void ItemWriter::put_u32(std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) bytes_.append(static_cast<char>((v >> shift) & 0xFF));
}

// The limit applies to the encoded bytes, and it is tested before the length goes in, so a refusal
// adds nothing.
bool ItemWriter::put_counted(const QByteArray& ansi) {
    if (ansi.size() > std::numeric_limits<std::uint16_t>::max()) {
        fail(WriteFailure::TextTooLong);
        return false;
    }
    put_u16(static_cast<std::uint16_t>(ansi.size()));
    bytes_.append(ansi);
    return true;
}

void ItemWriter::write_i16(std::int16_t v) {
    if (ok()) put_u16(static_cast<std::uint16_t>(v));
}

void ItemWriter::write_i32(std::int32_t v) {
    if (ok()) put_u32(static_cast<std::uint32_t>(v));
}

void ItemWriter::write_text(const QString& text) {
    if (ok()) put_counted(to_ansi(text));
}

void ItemWriter::write_tagged(const TaggedValue& value) {
    if (!ok()) return;
    switch (value.kind) {
    case TaggedValue::Kind::Empty: put_u16(0); return;
    case TaggedValue::Kind::Int32:
        put_u16(3);
        put_u32(static_cast<std::uint32_t>(value.i));
        return;
    case TaggedValue::Kind::Single:
        put_u16(4);
        put_u32(std::bit_cast<std::uint32_t>(value.f));
        return;
    case TaggedValue::Kind::Text:
        put_u16(8);
        // A refused text takes its type code back out, so the item ends where the failure is.
        if (!put_counted(to_ansi(value.text))) {
            // With 10 bytes packed before this member, put_counted fails at offset 12; removing
            // the type code brings size and position back to 10.
            bytes_.chop(2);
            failure_position_ = bytes_.size();
        }
        return;
    case TaggedValue::Kind::Double: break;
    }
    fail(WriteFailure::UnwritableKind);
}

void ItemWriter::write_point(MapPoint p) {
    write_i32(p.x);
    write_i32(p.y);
}

void ItemWriter::write_i16s(std::span<const std::int16_t> values) {
    for (auto v : values) write_i16(v);
}

void ItemWriter::write_i32s(std::span<const std::int32_t> values) {
    for (auto v : values) write_i32(v);
}

void ItemWriter::write_texts(std::span<const QString> texts) {
    for (const auto& t : texts) write_text(t);
}

void ItemWriter::write_taggeds(std::span<const TaggedValue> values) {
    for (const auto& v : values) write_tagged(v);
}

void ItemWriter::write_points(std::span<const MapPoint> points) {
    for (auto p : points) write_point(p);
}

}  // namespace vimra
