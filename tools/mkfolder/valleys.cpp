/*
 * Lowers the ground around rivers and adds fine relief, returning a new grid and leaving the input
 * untouched. River segments are first sampled into seeds sorted into square buckets, and the
 * distance to lakes is spread over nearby nodes. Both must be complete before the parallel pass,
 * which only reads them while it computes each node from the seeds around it. The ground, lake_of
 * and lake_level share one node layout, so a single index k serves all three.
 */
#include "terrain_steps.h"

#include "noise.h"
#include "parallel.h"

#include <algorithm>
#include <cmath>

namespace vimra::mkfolder::terrain_steps {

Grid<float> carve_valleys(const Grid<double>& ground, const std::vector<River>& rivers,
                          const std::vector<int>& lake_of, const Grid<float>& lake_level,
                          std::uint64_t seed) {
    const int nx = ground.nx;
    const int ny = ground.ny;
    const int n = nx * ny;
    const double width_km = (nx - 1) * kStepKm;
    const double height_km = (ny - 1) * kStepKm;
    // Valleys: pull the ground down towards each river so its water runs on the
    // valley floor. Seeds sample the rivers every 40 m.
    struct Seed {
        double x, y, level, radius, floor;
    };
    // Bucket side in km. The lookup visits a node's own bucket and its direct neighbours, so a
    // seed is sure to be found only while its radius is at most 1 km, which means a flow up to
    // about 3160 km2.
    const double bucket = 1.0;
    const int bnx = static_cast<int>(width_km / bucket) + 1;
    const int bny = static_cast<int>(height_km / bucket) + 1;
    std::vector<std::vector<Seed>> buckets(static_cast<size_t>(bnx) * bny);
    for (const River& r : rivers)
        for (size_t k = 0; k + 1 < r.points.size(); ++k) {
            const QPointF a = r.points[k];
            const QPointF b = r.points[k + 1];
            const double len = std::hypot(b.x() - a.x(), b.y() - a.y());
            // A 0.1 km segment gives ceil(2.5) = 3 steps, at 0, 1/3 and 2/3 of its length. The end
            // point is left to the next segment, and the minimum of 1 keeps a zero-length segment
            // from dividing by zero.
            const int steps = std::max(1, static_cast<int>(std::ceil(len / 0.04)));
            for (int q = 0; q < steps; ++q) {
                const double f = static_cast<double>(q) / steps;
                const QPointF p = a + (b - a) * f;
                const double flow = r.flow_km2[k] + (r.flow_km2[k + 1] - r.flow_km2[k]) * f;
                const double level = r.level_m[k] + (r.level_m[k + 1] - r.level_m[k]) * f;
                const double lg = std::log10(1.0 + flow);
                // Radius and flat floor grow with the logarithm of the flow: 99 km2 gives lg = 2,
                // a radius of 0.64 km and a floor over the inner 0.128 of it. Below about 15 km2
                // the floor is 0 and the valley is a plain V.
                Seed sd{p.x(), p.y(), level, 0.16 + 0.24 * lg, std::clamp(0.16 * (lg - 1.2), 0.0, 0.45)};
                const int bi = std::clamp(static_cast<int>(p.x() / bucket), 0, bnx - 1);
                const int bj = std::clamp(static_cast<int>(p.y() / bucket), 0, bny - 1);
                buckets[static_cast<size_t>(bj) * bnx + bi].push_back(sd);
            }
        }
    // Distance to the nearest lake node, up to 0.3 km: fine relief fades out towards
    // the shores so it cannot open puddles beside a lake.
    Grid<float> lake_dist(nx, ny, kStepKm, 1.f);
    // Counted in nodes. Nodes out of reach keep the initial 1, which is past the 0.3 km where the
    // fade ends, so they get full relief.
    constexpr int reach = 6;
    for (int k = 0; k < n; ++k)
        if (lake_of[k] >= 0) {
            const int i = k % nx;
            const int j = k / nx;
            for (int b = std::max(0, j - reach); b <= std::min(ny - 1, j + reach); ++b)
                for (int a = std::max(0, i - reach); a <= std::min(nx - 1, i + reach); ++a) {
                    const float d = static_cast<float>(std::hypot(a - i, b - j) * kStepKm);
                    lake_dist.at(a, b) = std::min(lake_dist.at(a, b), d);
                }
        }

    Grid<float> carved(nx, ny, kStepKm, 0.f);
    // Rows can run in parallel because each one writes only its own nodes of carved.
    parallel_for(ny, [&](int j) {
        for (int i = 0; i < nx; ++i) {
            const int k = ground.index(i, j);
            double hgt = ground.v[k];
            if (lake_of[k] < 0) {
                const double x = i * kStepKm;
                const double y = j * kStepKm;
                const int bi = static_cast<int>(x / bucket);
                const int bj = static_cast<int>(y / bucket);
                double best = hgt;
                double open = 1;  // 0 on a river, 1 beyond its valley
                for (int b = std::max(0, bj - 1); b <= std::min(bny - 1, bj + 1); ++b)
                    for (int a = std::max(0, bi - 1); a <= std::min(bnx - 1, bi + 1); ++a)
                        for (const Seed& sd : buckets[static_cast<size_t>(b) * bnx + a]) {
                            // Water at or above this node cannot lower it, so carving never raises
                            // the ground.
                            if (sd.level >= hgt) continue;
                            const double dx = sd.x - x;
                            const double dy = sd.y - y;
                            const double d2 = dx * dx + dy * dy;
                            if (d2 >= sd.radius * sd.radius) continue;
                            const double tt = std::sqrt(d2) / sd.radius;
                            const double u = std::clamp((tt - sd.floor) / (1.0 - sd.floor), 0.0, 1.0);
                            // Steep beside the floor and level at the rim, so the valley joins the
                            // ground without a kink. With ground 100, water 80, radius 0.64 and
                            // floor 0.128, a node 0.32 km away has u = 0.43 and shape = 0.67,
                            // giving about 93.4.
                            const double shape = 1.0 - (1.0 - u) * (1.0 - u);
                            best = std::min(best, sd.level + (hgt - sd.level) * shape);
                            open = std::min(open, shape);
                        }
                // Fine relief the erosion lattice is too coarse for, kept off the valley floors.
                open *= smoothstep(0.1, 0.3, lake_dist.v[k]);
                hgt = best + open * 3.0 * fbm(x / 0.7, y / 0.7, seed, 3);
                // A river leaving or entering a lake must not cut the shore below the water.
                const float shore = lake_level.v[k];
                // With water at 50 and original ground at 55, a node carved to 48 comes back up to
                // 50.3; if the ground was only 50.1, it stops there. NaN means no lake level
                // applies.
                if (!std::isnan(shore)) hgt = std::max(hgt, std::min(ground.v[k], shore + 0.3));
            }
            carved.v[k] = static_cast<float>(hgt);
        }
    });

    return carved;
}

}  // namespace vimra::mkfolder::terrain_steps
