/*
 * Reads and edits the path arrays of a unit, in which node k has its point, date and speed at the
 * same index k, counted from 1. The loops take their upper bound from path_nodes_in_use, so a bad
 * wpt_count cannot lead them past the arrays. Entry texts are put together from the grid, date and
 * speed helpers.
 */
#include "orders/dialog/path_edit.h"

#include "interaction/distance.h"
#include "map/grid_reference.h"
#include "model/state.h"
#include "orders/calendar.h"
#include "orders/dialog/orders_rules.h"
#include "platform/core/conventions.h"

#include <algorithm>
#include <array>
#include <vector>

namespace vimra {

int path_nodes_in_use(const Unit& u) { return std::clamp<int>(u.wpt_count, 0, kMaxPathNodes); }

QString tagged_text(const TaggedValue& v) {
    switch (v.kind) {
    case TaggedValue::Kind::Text: return v.text;
    case TaggedValue::Kind::Int32: return QString::number(v.i);
    case TaggedValue::Kind::Single: return plain_single(v.f);
    case TaggedValue::Kind::Double: return plain_number(v.d);
    case TaggedValue::Kind::Empty: return QString();
    }
    return QString();
}

QString node_grid_text(const State& s, MapPoint p) {
    const GridText g = pixel_to_grid(s, to_int16(p.x), to_int16(p.y));
    return g.east + QStringLiteral(" - ") + g.north;
}

QString waypoint_entry(const State& s, const Unit& u, int k) {
    const auto i = static_cast<std::size_t>(k);
    QString entry = node_grid_text(s, u.wpt_points[i]);
    if (!u.wpt_datetime[i].is_blank()) entry += QStringLiteral("  ") + tagged_text(u.wpt_datetime[i]);
    if (has_speed(u.wpt_speed[i]))
        entry += QStringLiteral("  ") + speed_text_0_0(speed_number(u.wpt_speed[i])) +
                 QStringLiteral(" km/h");
    return entry;
}

void delete_node(Unit& u, int k) {
    const int n = path_nodes_in_use(u);
    if (k < 1 || k > n) return;
    // Copies upwards from k so that each node is read before it is overwritten. With four nodes
    // and k = 2, nodes 3 and 4 move to 2 and 3 and the count becomes 3; slot 4 keeps its old
    // values but is no longer in use.
    for (int j = k; j < n; ++j) {
        const auto to = static_cast<std::size_t>(j);
        u.wpt_points[to] = u.wpt_points[to + 1];
        u.wpt_datetime[to] = u.wpt_datetime[to + 1];
        u.wpt_speed[to] = u.wpt_speed[to + 1];
    }
    u.wpt_count = static_cast<std::int16_t>(n - 1);
}

std::int32_t node_leg(const State& s, const Unit& u, int a, int b) {
    const MapPoint& p = u.wpt_points[static_cast<std::size_t>(a)];
    const MapPoint& q = u.wpt_points[static_cast<std::size_t>(b)];
    return distance(s.pixperkm, p.x, p.y, q.x, q.y);
}

std::int32_t committed_path_length(const State& s, const Unit& u) {
    std::int32_t total = 0;
    // Node k pairs with k + 1, so the loop stops one short of the last node: three nodes give legs
    // 1-2 and 2-3, and a path of one node or none has length 0.
    for (int k = 1; k < path_nodes_in_use(u); ++k) {
        const MapPoint& p = u.wpt_points[static_cast<std::size_t>(k)];
        const MapPoint& q = u.wpt_points[static_cast<std::size_t>(k + 1)];
        total = add_leg(total, leg(s.pixperkm, p.x, p.y, q.x, q.y));
    }
    return total;
}

bool shift_later_dates(Unit& u, int k, std::int64_t seconds) {
    const int n = path_nodes_in_use(u);
    // Holds the new dates by node number, index 0 unused. An entry without a value marks a node
    // that has no date and must stay blank.
    std::array<std::optional<QString>, kMaxPathNodes + 1> moved{};
    for (int j = std::max(k + 1, 1); j <= n; ++j) {
        const TaggedValue& d = u.wpt_datetime[static_cast<std::size_t>(j)];
        if (d.is_blank()) continue;
        moved[static_cast<std::size_t>(j)] = text_plus_seconds(tagged_text(d), seconds);
        // Leaves before the second loop has written anything, so the unit's dates either all move
        // or all stay.
        if (!moved[static_cast<std::size_t>(j)]) return false;
    }
    for (int j = std::max(k + 1, 1); j <= n; ++j) {
        const auto i = static_cast<std::size_t>(j);
        // The new date is stored as text, even where the old value was held as a number.
        if (moved[i]) u.wpt_datetime[i] = TaggedValue::of_text(*moved[i]);
    }
    return true;
}

}  // namespace vimra
