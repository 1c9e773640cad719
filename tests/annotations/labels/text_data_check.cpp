/*
 * Puts arbitrary bytes through a round trip of the text data reader and writer and describes the
 * first disagreement found. The first byte selects a field layout and the remainder is parsed with
 * it; what parses is written back item by item, encoded, parsed again and compared field by field.
 * A refused input counts as agreement as long as it carries an error number and no items.
 */
#include "text_data_check.h"

#include "files/text_data_file.h"

#include <array>
#include <span>
#include <vector>

namespace vimra::check {
namespace {

using F = TextField;

constexpr std::array<TextField, 13> kLabels = {F::Text,    F::Int16,   F::Int16, F::Int32,   F::Int32,
                                               F::Boolean, F::Boolean, F::Text,  F::Boolean, F::Int16,
                                               F::Boolean, F::Int16,   F::Int16};
constexpr std::array<TextField, 4> kMixed = {F::Int32, F::Text, F::Boolean, F::Int16};
constexpr std::array<TextField, 1> kOneText = {F::Text};
constexpr std::array<TextField, 2> kFlags = {F::Boolean, F::Boolean};

// The remainder picks the layout: byte 6 gives 2, a lone text, and byte 255 gives 3, two flags.
// The arrays have static storage, so the returned span stays valid after the call.
std::span<const TextField> layout_for(unsigned char pick) {
    switch (pick % 4) {
    case 0: return kLabels;
    case 1: return kMixed;
    case 2: return kOneText;
    default: return kFlags;
    }
}

bool write_back(const TextDataItem& item, std::span<const TextField> layout, TextLineWriter& w) {
    for (int f = 0; f < static_cast<int>(layout.size()); ++f) {
        switch (layout[static_cast<std::size_t>(f)]) {
        case F::Text: w.text(item.text(f)); break;
        case F::Int16: w.i16(item.i16(f)); break;
        case F::Int32: w.i32(item.i32(f)); break;
        case F::Boolean: w.boolean(item.boolean(f)); break;
        }
    }
    return w.ok();
}

std::string same_items(const TextDataItem& a, const TextDataItem& b, std::span<const TextField> layout) {
    for (int f = 0; f < static_cast<int>(layout.size()); ++f) {
        const bool same = a.text(f) == b.text(f) && a.i32(f) == b.i32(f) && a.boolean(f) == b.boolean(f);
        if (!same) return "field " + std::to_string(f + 1) + " differs after writing back";
    }
    return {};
}

}  // namespace

std::string check_text_data(QByteArrayView input) {
    // Byte 0 is read next, so there must be one; a single byte is enough and leaves an empty file
    // to parse.
    if (input.isEmpty()) return {};
    const auto layout = layout_for(static_cast<unsigned char>(input[0]));
    const TextDataContents got = parse_text_data(input.sliced(1), layout);
    if (!got.ok()) {
        if (!got.items.empty()) return "a refused file handed out items";
        if (got.error_number() == 0) return "a refused file without an error number";
        return {};
    }
    // The order matters: the optional must hold a value before it is dereferenced.
    if (!got.count || *got.count < 0 || static_cast<std::size_t>(*got.count) != got.items.size())
        return "the item count disagrees with the items read";

    std::vector<TextLineWriter> lines(got.items.size());
    for (std::size_t i = 0; i < got.items.size(); ++i) {
        if (got.items[i].size() != static_cast<int>(layout.size())) return "an item of the wrong size";
        if (!write_back(got.items[i], layout, lines[i])) return "an accepted text cannot be written back";
    }
    // Comparing with the input bytes would fail good files: bare line feeds are read, but written
    // back as CR LF.
    const TextDataContents again = parse_text_data(encode_text_data(lines), layout);
    if (!again.ok() || again.items.size() != got.items.size()) return "the written-back file does not read";
    for (std::size_t i = 0; i < got.items.size(); ++i)
        if (auto d = same_items(got.items[i], again.items[i], layout); !d.empty())
            return "item " + std::to_string(i + 1) + ": " + d;
    return {};
}

}  // namespace vimra::check
