/*
 * Replays a list of member reads on ItemReader and, in parallel, on a deliberately simple model
 * that works on a zero-padded copy of the slot. After each member the two must agree on the value,
 * the position and the failure state. The model stops advancing at its first failure, and from
 * then on the reader has to return zero or empty values without moving. Values read before that
 * point also go into an ItemWriter, whose bytes must equal the slot prefix. check_input decodes a
 * flat byte string into a slot length, member kinds and a file image, then runs this comparison on
 * the image's first items.
 */
#include "reader_check.h"

#include "files/item_reader.h"
#include "files/item_writer.h"
#include "files/record_image.h"
#include "platform/core/codepage.h"

#include <algorithm>
#include <array>
#include <bit>
#include <vector>

namespace vimra::check {
namespace {

// The slot as the format sees it: exactly slot_length bytes, zeros past the end of the data.
std::vector<std::uint8_t> padded(QByteArrayView slot, int slot_length) {
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(slot_length), 0);
    // Copies at most slot_length bytes, so a longer input cannot overrun the vector. A one-byte
    // slot 05 with length 4 becomes 05 00 00 00.
    const auto n = std::min<qsizetype>(slot.size(), slot_length);
    for (qsizetype i = 0; i < n; ++i) bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(slot[i]);
    return bytes;
}

struct Model {
    // Held by reference, so the padded vector must outlive the model.
    const std::vector<std::uint8_t>& bytes;
    std::size_t pos = 0;

    // The end is inclusive: in a 5-byte slot, 4 bytes at offset 1 fit because 1 + 4 = 5, while at
    // offset 2 they do not.
    bool fits(std::size_t at, std::size_t n) const { return at + n <= bytes.size(); }
    // Does no bounds check; callers test fits first. Bytes 01 02 with width 2 give 0x0201. Each
    // byte is widened to unsigned before shifting, so a shift by 24 cannot overflow a signed int.
    std::uint32_t le(std::size_t at, int width) const {
        std::uint32_t v = 0;
        for (int i = 0; i < width; ++i)
            v |= std::uint32_t{bytes[at + static_cast<std::size_t>(i)]} << (8 * i);
        return v;
    }
    QByteArray span_at(std::size_t at, std::size_t n) const {
        return QByteArray(reinterpret_cast<const char*>(bytes.data() + at), static_cast<qsizetype>(n));
    }
};

std::string where(std::size_t index, const char* what) {
    return "member " + std::to_string(index) + ": " + what;
}

}  // namespace

std::string check_slot(QByteArrayView slot, int slot_length, std::span<const Member> members) {
    const std::vector<std::uint8_t> bytes = padded(slot, slot_length);
    Model m{bytes};
    // The reader gets the unpadded slot, so its own handling of bytes missing from the file is
    // compared with the padded model.
    ItemReader r(slot.toByteArray(), slot_length);
    ItemWriter back;
    bool model_failed = false;

    for (std::size_t i = 0; i < members.size(); ++i) {
        const std::size_t start = m.pos;
        ReadFailure expected = ReadFailure::None;
        switch (members[i]) {
        case Member::I16:
        case Member::I32: {
            const int width = members[i] == Member::I16 ? 2 : 4;
            // The read happens before the model decides whether it fits, so the reader is also
            // exercised on members that must fail.
            const std::int32_t got = width == 2 ? r.read_i16() : r.read_i32();
            if (model_failed) {
                if (got != 0) return where(i, "value after a failure");
                break;
            }
            if (!m.fits(start, static_cast<std::size_t>(width))) {
                // Leaves the switch with m.pos unchanged; the common check after the switch then
                // compares the failure and its position.
                expected = ReadFailure::PastSlotEnd;
                break;
            }
            const std::uint32_t raw = m.le(start, width);
            // Narrowing to 16 bits first restores the sign: raw 0xffff becomes -1, not 65535.
            const std::int32_t want = width == 2 ? static_cast<std::int16_t>(raw)
                                                 : static_cast<std::int32_t>(raw);
            if (got != want) return where(i, "integer differs");
            width == 2 ? back.write_i16(static_cast<std::int16_t>(got)) : back.write_i32(got);
            m.pos += static_cast<std::size_t>(width);
            break;
        }
        case Member::Point: {
            const MapPoint got = r.read_point();
            if (model_failed) {
                if (!(got == MapPoint{})) return where(i, "point after a failure");
                break;
            }
            // A point fits as a whole or not at all. If x fits and y does not, the failure still
            // belongs to the start of the point.
            if (!m.fits(start, 8)) {
                expected = ReadFailure::PastSlotEnd;
                break;
            }
            if (got.x != static_cast<std::int32_t>(m.le(start, 4)) ||
                got.y != static_cast<std::int32_t>(m.le(start + 4, 4)))
                return where(i, "point differs");
            back.write_point(got);
            m.pos += 8;
            break;
        }
        case Member::Text: {
            const QString got = r.read_text();
            if (model_failed) {
                if (!got.isEmpty()) return where(i, "text after a failure");
                break;
            }
            // The order matters: the length may be read only once its two bytes are known to fit.
            // In a 5-byte slot, a text at 0 with length 3 fits (2 + 3 = 5), and length 4 fails.
            if (!m.fits(start, 2) || !m.fits(start + 2, m.le(start, 2))) {
                expected = ReadFailure::PastSlotEnd;
                break;
            }
            const std::size_t length = m.le(start, 2);
            // Compared as encoded bytes, which requires that decoding and encoding again gives
            // back the same bytes.
            if (to_ansi(got) != m.span_at(start + 2, length)) return where(i, "text differs");
            back.write_text(got);
            m.pos += 2 + length;
            break;
        }
        case Member::Tagged: {
            const TaggedValue got = r.read_tagged();
            if (model_failed) {
                if (!got.is_empty()) return where(i, "tagged value after a failure");
                break;
            }
            if (!m.fits(start, 2)) {
                expected = ReadFailure::PastSlotEnd;
                break;
            }
            const std::uint32_t code = m.le(start, 2);
            std::size_t size = 2;
            bool same = false;
            if (code == 0) {
                same = got.kind == TaggedValue::Kind::Empty;
            } else if (code == 3 || code == 4) {
                if (!m.fits(start, 6)) {
                    expected = ReadFailure::PastSlotEnd;
                    break;
                }
                const std::uint32_t raw = m.le(start + 2, 4);
                // The single is compared by its bits, because a NaN would not equal itself as a
                // float.
                same = code == 3
                           ? got.kind == TaggedValue::Kind::Int32 && got.i == static_cast<std::int32_t>(raw)
                           : got.kind == TaggedValue::Kind::Single &&
                                 std::bit_cast<std::uint32_t>(got.f) == raw;
                size = 6;
            } else if (code == 8) {
                // After the type code at start comes the length at start + 2 and the text at start
                // + 4, each checked before it is used.
                if (!m.fits(start + 2, 2) || !m.fits(start + 4, m.le(start + 2, 2))) {
                    expected = ReadFailure::PastSlotEnd;
                    break;
                }
                const std::size_t length = m.le(start + 2, 2);
                same = got.kind == TaggedValue::Kind::Text &&
                       to_ansi(got.text) == m.span_at(start + 4, length);
                size = 4 + length;
            } else {
                expected = ReadFailure::UnknownTypeCode;
                break;
            }
            if (!same) return where(i, "tagged value differs");
            back.write_tagged(got);
            m.pos += size;
            break;
        }
        }
        // Entered for the first failure alone. Later members leave expected at None, and
        // model_failed keeps them out of both branches.
        if (!model_failed && expected != ReadFailure::None) {
            model_failed = true;
            if (r.failure() != expected) return where(i, "wrong failure or none");
            if (r.failure_position() != static_cast<int>(start)) return where(i, "wrong failure position");
        } else if (!model_failed && !r.ok()) {
            return where(i, "failed where the model reads");
        }
        // Also holds after a failure: the reader must stay at the start of the member it could not
        // read.
        if (r.position() != static_cast<int>(m.pos)) return where(i, "position differs");
        if (r.position() > slot_length) return where(i, "position past the slot");
    }
    if (!back.ok() || back.bytes() != m.span_at(0, m.pos))
        return "read values do not pack back to the slot bytes";
    return {};
}

std::string check_input(QByteArrayView input) {
    static constexpr std::array<int, 12> kLengths = {2, 3, 4, 5, 7, 8, 11, 17, 100, 200, 300, 6500};
    // Without both header bytes there is nothing to decode, which counts as a pass.
    if (input.size() < 2) return {};
    const int slot_length = kLengths[static_cast<std::uint8_t>(input[0]) % kLengths.size()];
    // Gives 1 to 48 members, capped by the bytes that are left so that the slicing below stays in
    // range. An input of just two bytes yields no members and an empty file.
    const auto member_count = std::min<qsizetype>(static_cast<std::uint8_t>(input[1]) % 48 + 1,
                                                  input.size() - 2);
    std::vector<Member> members;
    for (qsizetype i = 0; i < member_count; ++i)
        members.push_back(static_cast<Member>(static_cast<std::uint8_t>(input[2 + i]) % kMemberKinds));

    const QByteArray file = input.sliced(2 + member_count).toByteArray();
    const RecordImage image(slot_length, file);
    // A count of -1 gives one slot to check, 3 gives four, and 10 is clamped to 4 and gives five.
    const int items = std::clamp<int>(image.count(), 0, 4) + 1;  // one slot past the count too
    for (int k = 1; k <= items; ++k) {
        const QByteArrayView slot = image.item_bytes(k);
        const qsizetype start = static_cast<qsizetype>(k) * slot_length;
        // mid clips at the end of the file, so a partly stored slot is expected short and one
        // beyond the end empty.
        const QByteArray expected = start < file.size() ? file.mid(start, slot_length) : QByteArray();
        if (slot != expected) return "item " + std::to_string(k) + " is not the slot at k * length";
        if (std::string failure = check_slot(slot, slot_length, members); !failure.empty())
            return "item " + std::to_string(k) + ", " + failure;
    }
    return {};
}

}  // namespace vimra::check
