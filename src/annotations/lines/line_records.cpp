/*
 * Edits the arrow and polyline tables of the state in place, and turns list entries into records
 * and map positions. Arrows lie from index 0 with arrow_count behind the last one; polylines and
 * their nodes lie from index 1, with polyline_cur and next_node naming the place the next click
 * writes. The list counts guard each deletion and each find. Edits clear the saved flag of their
 * table but notify nobody.
 */
#include "annotations/lines/line_records.h"

#include "platform/core/conventions.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vimra {
namespace {

// A zoomed node that would leave 32 bits stays where the map ends; no stored line gets there.
std::int32_t clamped32(double v) {
    constexpr double lo = std::numeric_limits<std::int32_t>::min();
    constexpr double hi = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(v, lo, hi));
}

// Levels 1 and 3 scale by pixperkm / 50, so with pixperkm 100 a coordinate of 30 becomes 60. At
// other levels, coming from level 1 doubles it and coming from elsewhere halves it, ties going to
// the even number: 5 gives 2, 7 gives 4.
std::int32_t zoomed(std::int32_t v, int level, int prev_level, int pixperkm) {
    if (level == 1 || level == 3) return clamped32(round_half_even(pixperkm / 50.0 * v));
    if (prev_level == 1) return clamped32(static_cast<double>(v) * 2);
    return clamped32(round_half_even(v * 0.5));
}

}  // namespace

int arrows_listed(const State& s) { return std::clamp<int>(s.arrow_count, 0, kMaxArrows); }

// The slot polyline_cur is not counted, as its line has not ended: 5 lists four lines, while 1 and
// 0 both list none.
int polylines_listed(const State& s) { return std::clamp<int>(s.polyline_cur - 1, 0, kMaxPolylines - 1); }

bool delete_arrow(State& s, int entry) {
    const int count = arrows_listed(s);
    if (entry < 0 || entry >= count) return false;
    // With four arrows and entry 1, arrows 2 and 3 move to 1 and 2, arrow 3 is blanked and the
    // count becomes 3.
    std::move(s.arrows.begin() + entry + 1, s.arrows.begin() + count, s.arrows.begin() + entry);
    s.arrows[static_cast<std::size_t>(count - 1)] = Arrow{};
    s.arrow_count = static_cast<std::int16_t>(count - 1);
    s.arrows_saved = false;
    return true;
}

void delete_all_arrows(State& s) {
    s.arrow_count = 0;
    s.arrows_saved = false;
}

void empty_polyline(Polyline& p) {
    p.nodes = NodeArray{};
    p.next_node = 1;
}

bool line_in_progress(const State& s) {
    const int cur = s.polyline_cur;
    return cur > 0 && cur < kMaxPolylines && s.polylines[static_cast<std::size_t>(cur)].next_node > 1;
}

bool delete_polyline(State& s, int entry) {
    const int slot = entry + 1;
    if (entry < 0 || entry >= polylines_listed(s)) return false;
    // The slot of the next line moves down too, also under the last entry: a line being drawn
    // keeps its nodes and the next click goes on from its last one.
    const int cur = s.polyline_cur;
    // With polyline_cur 5 and entry 1, slots 3 to 5 move to 2 to 4, slot 5 is emptied and
    // polyline_cur becomes 4. That decrement must come before line_in_progress, which looks at the
    // slot polyline_cur names.
    std::move(s.polylines.begin() + slot + 1, s.polylines.begin() + cur + 1, s.polylines.begin() + slot);
    empty_polyline(s.polylines[static_cast<std::size_t>(cur)]);
    s.polyline_cur = static_cast<std::int16_t>(cur - 1);
    // The painter keeps drawing the line in progress where it went.
    s.polyline_in_progress = static_cast<std::int16_t>(line_in_progress(s) ? s.polyline_cur
                                                                           : s.polyline_cur - 1);
    s.polylines_saved = false;
    return true;
}

void delete_all_polylines(State& s) {
    for (Polyline& p : s.polylines) empty_polyline(p);
    s.polyline_cur = 0;
    s.polyline_in_progress = 0;
    s.polylines_saved = false;
}

std::optional<QPoint> arrow_find_point(const State& s, int entry) {
    if (entry < 0 || entry >= arrows_listed(s)) return std::nullopt;
    const Arrow& a = s.arrows[static_cast<std::size_t>(entry)];
    // Arrow coordinates are kept at the scale of 50 pixels per km and converted here, unlike
    // polyline nodes, which zoom_polylines rewrites at each step.
    const auto at = [&s](std::int32_t v) {
        return static_cast<int>(round_half_even(static_cast<double>(v) * s.pixperkm / 50));
    };
    return QPoint(at(a.tip_x), at(a.tip_y));
}

std::optional<QPoint> polyline_find_point(const State& s, int entry) {
    if (entry < 0 || entry >= polylines_listed(s)) return std::nullopt;
    const Polyline& p = s.polylines[static_cast<std::size_t>(entry + 1)];
    if (p.next_node < 2) return std::nullopt;  // a line ended before its first node
    return QPoint(p.nodes[1].x, p.nodes[1].y);
}

void zoom_polylines(State& s, int level) {
    const int last = std::min<int>(s.polyline_cur - 1, kMaxPolylines);
    for (int i = 1; i <= last; ++i) {
        Polyline& p = s.polylines[static_cast<std::size_t>(i)];
        // Only nodes already placed are scaled, and the clamp keeps a bad next_node from running
        // past the array.
        const int nodes = std::clamp<int>(p.next_node - 1, 0, kMaxNodes);
        for (int j = 1; j <= nodes; ++j) {
            p.nodes[j].x = zoomed(p.nodes[j].x, level, s.prev_zoom_level, s.pixperkm);
            p.nodes[j].y = zoomed(p.nodes[j].y, level, s.prev_zoom_level, s.pixperkm);
        }
    }
}

}  // namespace vimra
