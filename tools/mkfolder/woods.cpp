/*
 * Builds a grid of woodland scores at 50 m spacing: noise gives the patches, then terrain,
 * settlements and water shift each score up or down. The result is a graded value, not a yes or
 * no.
 */
#include "landscape.h"
#include "noise.h"
#include "parallel.h"
#include "random.h"

#include <cmath>

namespace vimra::mkfolder {

// Woodland keeps to the steeper and higher ground and gives way to fields around the
// settlements and along the water.
Grid<float> grow_woods(const Terrain& terrain, const std::vector<Settlement>& settlements,
                       std::uint64_t seed) {
    // Both noise seeds are drawn before the parallel loop, so the result does not depend on thread
    // order.
    Rng rng(seed);
    const std::uint64_t a = rng.next();
    const std::uint64_t b = rng.next();
    const double step = 0.05;
    const int nx = static_cast<int>(std::lround(terrain.width_km / step)) + 1;
    const int ny = static_cast<int>(std::lround(terrain.height_km / step)) + 1;
    Grid<float> w(nx, ny, step, 0.f);
    parallel_for(ny, [&](int j) {
        for (int i = 0; i < nx; ++i) {
            const double x = i * step;
            const double y = j * step;
            const double wx = x + 0.6 * fbm(x / 1.5, y / 1.5, b, 2);
            double v = 0.85 * fbm(wx / 3.6, y / 3.6, a, 5, 0.55);
            v += 0.006 * terrain.slope_at(x, y);
            v += 0.0012 * (terrain.height_at(x, y) - 160);
            v -= 0.22;
            for (const Settlement& s : settlements) {
                const double d = std::hypot(s.centre.x() - x, s.centre.y() - y);
                const double reach = s.radius_km + (s.size == SettlementSize::hamlet ? 0.35 : 0.9);
                // At d = reach this takes off 0.9 / e, about 0.33; at the 2.5 cutoff under 0.002
                // is left, so skipping farther settlements leaves no visible edge.
                if (d < 2.5 * reach) v -= 0.9 * std::exp(-(d / reach) * (d / reach));
            }
            const double river = terrain.river_distance(x, y, 0.3);
            if (river < 0.3) v -= 0.3 * (1 - river / 0.3);
            // Read by node index, so terrain.lake must use this same 50 m layout.
            const float level = terrain.lake.at(i, j);
            if (!std::isnan(level)) v -= 0.6;
            w.at(i, j) = static_cast<float>(v);
        }
    });
    return w;
}

}  // namespace vimra::mkfolder
