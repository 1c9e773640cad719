/*
 * Works out where water runs on a height grid and how much area drains through each node. flood
 * raises a surface inward from the border so that each inner node has a way out, then picks a
 * lower neighbour as its receiver and records the order in which nodes were reached. catchment
 * walks that order backwards to add up areas, so it depends on receivers standing before their
 * donors.
 */
#include "terrain_steps.h"

#include "random.h"

#include <algorithm>
#include <cmath>
#include <queue>

namespace vimra::mkfolder::terrain_steps {

Hydrology flood(const Grid<double>& h, std::uint64_t jitter) {
    const int nx = h.nx;
    const int ny = h.ny;
    const int n = nx * ny;
    Hydrology r;
    r.filled.assign(n, 0);
    r.down.assign(n, -1);
    r.order.reserve(n);
    std::vector<char> seen(n, 0);
    using Item = std::pair<double, int>;
    std::priority_queue<Item, std::vector<Item>, std::greater<Item>> queue;
    // The whole border is an outlet: these nodes keep their own height and a down of -1, where
    // flow leaves the grid.
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i)
            if (i == 0 || j == 0 || i == nx - 1 || j == ny - 1) {
                const int k = h.index(i, j);
                r.filled[k] = h.v[k];
                seen[k] = 1;
                queue.push({h.v[k], k});
            }
    static const int di[8] = {1, -1, 0, 0, 1, 1, -1, -1};
    static const int dj[8] = {0, 0, 1, -1, 1, -1, 1, -1};
    while (!queue.empty()) {
        // Lowest level first, with ties settled by node index, so the order is repeatable.
        const auto [level, k] = queue.top();
        queue.pop();
        r.order.push_back(k);
        const int i = k % nx;
        const int j = k / nx;
        for (int d = 0; d < 8; ++d) {
            const int a = i + di[d];
            const int b = j + dj[d];
            if (!h.inside(a, b)) continue;
            const int m = h.index(a, b);
            if (seen[m]) continue;
            // Marked when queued, not when taken out, so a node enters the queue and the order
            // once.
            seen[m] = 1;
            // The small rise gives hollows a slope towards their outlet. With an outlet at 50 and
            // hollow nodes at 42 and 43 behind it, the filled levels become 50.0001 and 50.0002;
            // level ground would leave no drop to follow.
            r.filled[m] = std::max(h.v[m], level + 1e-4);
            r.down[m] = k;
            queue.push({r.filled[m], m});
        }
    }
    // Water leaves each node by the steepest way down the filled surface; the flood's
    // own links would run in straight diagonal lines. A receiver is always lower, so
    // the flood order still lists receivers before their donors.
    for (int j = 1; j < ny - 1; ++j)
        for (int i = 1; i < nx - 1; ++i) {
            const int k = h.index(i, j);
            double drops[8];
            double best = 0;
            double total = 0;
            for (int d = 0; d < 8; ++d) {
                const int m = h.index(i + di[d], j + dj[d]);
                // The first four directions are straight and the rest diagonal, so the drop is
                // divided by the distance to compare slopes.
                drops[d] = std::max(0.0, (r.filled[k] - r.filled[m]) / (d < 4 ? 1.0 : 1.41421356));
                total += drops[d];
                if (drops[d] > best) {
                    best = drops[d];
                    r.down[k] = m;
                }
            }
            // With a jitter, a lower neighbour is drawn with a chance in proportion to its drop.
            // For drops 3 and 1, a draw of 0.5 gives pick = 2 and takes the first; 0.8 gives 3.2
            // and takes the second. If rounding leaves pick above zero, the steepest link stands.
            // The hash depends on the node alone, not on visiting order.
            if (jitter != 0 && total > 0) {
                double pick = static_cast<double>(mix64(jitter ^ static_cast<std::uint64_t>(k)) >> 11) *
                              0x1.0p-53 * total;
                for (int d = 0; d < 8; ++d) {
                    if (drops[d] <= 0) continue;
                    pick -= drops[d];
                    if (pick <= 0) {
                        r.down[k] = h.index(i + di[d], j + dj[d]);
                        break;
                    }
                }
            }
        }
    return r;
}

std::vector<double> catchment(const Hydrology& hyd, double cell_km2) {
    std::vector<double> acc(hyd.down.size(), cell_km2);
    // Donors come first in reverse, so each total is complete before it is passed on. In a chain
    // of three cells of 0.01 km2, the last one ends with 0.03.
    for (auto it = hyd.order.rbegin(); it != hyd.order.rend(); ++it)
        if (hyd.down[*it] >= 0) acc[hyd.down[*it]] += acc[*it];
    return acc;
}

}  // namespace vimra::mkfolder::terrain_steps
