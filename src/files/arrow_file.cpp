/*
 * Converts arrows between their records and the packed items of a record file. pack_arrow and
 * unpack_arrow must go through the fields in the same order, since the items carry no field names.
 * Reading unpacks and checks one item after another and hands out the list only if all pass;
 * writing packs every arrow before the file is touched.
 */
#include "files/arrow_file.h"

#include "files/record_file.h"
#include "files/record_slots.h"
#include "platform/core/run_time_error.h"

#include <cstdlib>
#include <limits>

namespace vimra {
namespace {

// Doubled at zoom level 3, a point must still be a 32-bit value.
constexpr std::int64_t kLargestCoordinate = std::numeric_limits<std::int32_t>::max() / 2;

// llabs works in 64 bits, so even the lowest 32-bit value has a proper absolute value. The limit
// is 1073741823: doubled it gives 2147483646, which still fits, while 1073741824 is refused.
bool coordinate_fits(std::int32_t v) { return std::llabs(v) <= kLargestCoordinate; }

}  // namespace

// The sizes add up to kArrowItemLength: 4 for the colour, 2 for the width and 8 times 4 for the
// coordinates make 38 bytes. A new field changes that constant and the format of existing files.
void pack_arrow(ItemWriter& w, const Arrow& a) {
    w.write_i32(a.color);
    w.write_i16(a.width);
    for (std::int32_t v : {a.tail_x, a.tail_y, a.tip_x, a.tip_y, a.barb1_x, a.barb1_y, a.barb2_x, a.barb2_y})
        w.write_i32(v);
}

void unpack_arrow(ItemReader& r, Arrow& a) {
    a.color = r.read_i32();
    a.width = r.read_i16();
    for (std::int32_t* v :
         {&a.tail_x, &a.tail_y, &a.tip_x, &a.tip_y, &a.barb1_x, &a.barb1_y, &a.barb2_x, &a.barb2_y})
        *v = r.read_i32();
}

bool arrow_fits(const Arrow& a) {
    if (a.width < 0 || a.width > kMaxArrowWidth) return false;
    for (std::int32_t v : {a.tail_x, a.tail_y, a.tip_x, a.tip_y, a.barb1_x, a.barb1_y, a.barb2_x, a.barb2_y})
        if (!coordinate_fits(v)) return false;
    return true;
}

ArrowFileItems read_arrow_items(const RecordImage& image) {
    ArrowFileItems out;
    const int n = image.count();
    // Must come before the reserve, where a negative count cast to size_t would become a huge
    // size.
    if (n < 0) return {err::kBadRecordNumber, {}};
    out.arrows.reserve(static_cast<std::size_t>(n));
    for (int k = 1; k <= n; ++k) {
        // Each failure returns a fresh, empty list, so if item 3 of 5 is bad, the two good arrows
        // before it are dropped as well.
        if (image.item_bytes(k).size() < kArrowItemLength) return {err::kInputPastEndOfFile, {}};
        ItemReader r = image.item(k);
        Arrow a;
        unpack_arrow(r, a);
        if (!r.ok()) return {error_number(r.failure()), {}};
        if (!arrow_fits(a)) return {err::kInvalidPropertyValue, {}};
        out.arrows.push_back(a);
    }
    return out;
}

FileStatus write_arrow_file(const QString& path, std::span<const Arrow> arrows) {
    std::vector<ItemWriter> items(arrows.size());
    for (std::size_t i = 0; i < arrows.size(); ++i) pack_arrow(items[i], arrows[i]);
    return write_record_file(path, kArrowSlotLength, items);
}

}  // namespace vimra
