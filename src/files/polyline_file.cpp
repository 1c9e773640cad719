/*
 * Packs polylines into record slots, reads them back with checks, and scales their nodes between a
 * zoom level and the base scale. Reading and writing do no scaling, so a caller applies
 * polyline_from_base after a read and polyline_to_base before a write. Both scaling functions work
 * on a copy and return nothing if a coordinate leaves 32 bits.
 */
#include "files/polyline_file.h"

#include "files/record_file.h"
#include "files/record_slots.h"
#include "files/zoom_safe.h"
#include "platform/core/conventions.h"
#include "platform/core/run_time_error.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vimra {
namespace {

// The clamp keeps node loops inside the array even for a next_node that polyline_fits has not
// checked: 0 gives no nodes, and a value too large stops at kMaxNodes.
int nodes_in_use(const Polyline& p) { return std::clamp<int>(p.next_node - 1, 0, kMaxNodes); }

std::optional<std::int32_t> scaled(std::int32_t v, double factor) {
    const double r = round_half_even(v * factor);
    // The range is tested on the rounded double, because converting an out-of-range double to an
    // integer is undefined.
    if (r < std::numeric_limits<std::int32_t>::min() || r > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(r);
}

std::optional<Polyline> scaled_copy(const Polyline& p, double factor) {
    Polyline copy = p;
    if (factor == 1.0) return copy;
    // Node 0 and the nodes not in use keep their unscaled values.
    for (int j = 1; j <= nodes_in_use(p); ++j) {
        const std::optional<std::int32_t> x = scaled(p.nodes[j].x, factor);
        const std::optional<std::int32_t> y = scaled(p.nodes[j].y, factor);
        if (!x || !y) return std::nullopt;
        copy.nodes[j] = {*x, *y};
    }
    return copy;
}

double to_base_factor(int zoom_level) { return zoom_level == 1 ? 2.0 : zoom_level == 3 ? 0.5 : 1.0; }

}  // namespace

void pack_polyline(ItemWriter& w, const Polyline& p) {
    w.write_points(p.nodes);
    w.write_i16(p.next_node);
    w.write_i32(p.color);
    w.write_i16(p.width);
}

void unpack_polyline(ItemReader& r, Polyline& p) {
    r.read_points(p.nodes);
    p.next_node = r.read_i16();
    p.color = r.read_i32();
    p.width = r.read_i16();
}

bool polyline_fits(const Polyline& p) {
    if (p.next_node < 1 || p.next_node > kMaxNodes + 1) return false;
    if (p.width < 1 || p.width > kMaxPolylineWidth) return false;
    for (int j = 1; j <= nodes_in_use(p); ++j)
        if (!zoom_safe<32>(p.nodes[j].x) || !zoom_safe<32>(p.nodes[j].y)) return false;
    return true;
}

PolylineFileItems read_polyline_items(const RecordImage& image) {
    PolylineFileItems out;
    const int n = image.count();
    if (n < 0) return {err::kBadRecordNumber, {}};
    out.polylines.reserve(static_cast<std::size_t>(n));
    for (int k = 1; k <= n; ++k) {
        // A polyline holds no text, so its packed length is fixed and one size test before
        // unpacking is enough to find a cut-off item.
        if (image.item_bytes(k).size() < kPolylineItemLength) return {err::kInputPastEndOfFile, {}};
        ItemReader r = image.item(k);
        Polyline p;
        unpack_polyline(r, p);
        if (!r.ok()) return {error_number(r.failure()), {}};
        if (!polyline_fits(p)) return {err::kInvalidPropertyValue, {}};
        out.polylines.push_back(p);
    }
    return out;
}

std::optional<Polyline> polyline_to_base(const Polyline& p, int zoom_level) {
    return scaled_copy(p, to_base_factor(zoom_level));
}

// The factors are powers of two, so the reciprocal is exact, but halving can round. At level 1 a
// base coordinate of 5 becomes 2.5, rounds to the even 2, and returns to base as 4.
std::optional<Polyline> polyline_from_base(const Polyline& p, int zoom_level) {
    return scaled_copy(p, 1.0 / to_base_factor(zoom_level));
}

FileStatus write_polyline_file(const QString& path, std::span<const Polyline> polylines) {
    std::vector<ItemWriter> items(polylines.size());
    for (std::size_t i = 0; i < polylines.size(); ++i) pack_polyline(items[i], polylines[i]);
    return write_record_file(path, kPolylineSlotLength, items);
}

}  // namespace vimra
