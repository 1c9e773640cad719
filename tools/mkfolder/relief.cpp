#include "terrain_steps.h"

#include "noise.h"
#include "parallel.h"
#include "random.h"

#include <algorithm>
#include <cmath>

namespace vimra::mkfolder::terrain_steps {

namespace {

constexpr double kErosionMarginKm = 4.0;

struct Seeds {
    std::uint64_t warp_x, warp_y, massif, hills, ridges, basins;
};

// How upland a place is, 0 to 1: a hilly upland in the north-east that falls away to
// a broad lowland in the south and west.
double upland(double x, double y, double w, double h, const Seeds& s) {
    const double wx = x + 2.2 * fbm(x / 9.0, y / 9.0, s.warp_x, 3);
    const double wy = y + 2.2 * fbm(x / 9.0, y / 9.0, s.warp_y, 3);
    const double trend = 0.65 * (1.0 - y / h) + 0.45 * (x / w) - 0.55;
    return std::clamp(0.5 + 0.55 * fbm(wx / 22.0, wy / 22.0, s.massif, 2) + 0.9 * trend, 0.0, 1.0);
}

// The land surface before running water shapes it.
double raw_height(double x, double y, double w, double h, const Seeds& s) {
    const double m = upland(x, y, w, h, s);
    const double wx = x + 2.2 * fbm(x / 9.0, y / 9.0, s.warp_x, 3);
    const double wy = y + 2.2 * fbm(x / 9.0, y / 9.0, s.warp_y, 3);
    const double hills = 0.5 + 0.5 * fbm(wx / 4.5, wy / 4.5, s.hills, 6, 0.52);
    const double crest = ridged(wx / 8.0, wy / 8.0, s.ridges, 5);
    return 55.0 + 90.0 * m + (18.0 + 120.0 * m) * hills + 110.0 * m * m * crest;
}

// Shapes the raw surface the way running water would: uplift raises the ground, rivers
// cut into it in proportion to their catchment (implicit stream-power step, solved from
// the outlets upwards) and slow creep rounds the crests. The result drains to the sheet
// edge with branching valleys instead of the closed hollows of bare noise.
Grid<double> erode(const Grid<double>& start, const Grid<double>& uplift, int iterations,
                   std::uint64_t seed) {
    Grid<double> h = start;
    const int n = h.nx * h.ny;
    const double dx_m = h.step * 1000.0;
    const double cell_m2 = dx_m * dx_m;
    std::vector<double> area(n);
    std::vector<double> next(n);
    for (int it = 0; it < iterations; ++it) {
        for (int k = 0; k < n; ++k) {
            const int i = k % h.nx;
            const int j = k / h.nx;
            if (i > 0 && j > 0 && i < h.nx - 1 && j < h.ny - 1) h.v[k] += uplift.v[k];
        }
        const Hydrology hyd = flood(h, mix64(seed + static_cast<std::uint64_t>(it) + 1));
        std::fill(area.begin(), area.end(), cell_m2);
        for (auto k = hyd.order.rbegin(); k != hyd.order.rend(); ++k)
            if (hyd.down[*k] >= 0) area[hyd.down[*k]] += area[*k];
        for (int k : hyd.order) {
            const int r = hyd.down[k];
            if (r < 0) continue;
            const int di = std::abs(k % h.nx - r % h.nx);
            const int dj = std::abs(k / h.nx - r / h.nx);
            const double dist = (di + dj == 2) ? dx_m * 1.41421356 : dx_m;
            const double f = 0.9 * std::sqrt(area[k]) / dist;
            if (h.v[k] > h.v[r]) h.v[k] = (h.v[k] + f * h.v[r]) / (1.0 + f);
        }
        // Creep: a little diffusion, edges held.
        next = h.v;
        for (int j = 1; j < h.ny - 1; ++j)
            for (int i = 1; i < h.nx - 1; ++i) {
                const int k = h.index(i, j);
                const double lap = h.v[k - 1] + h.v[k + 1] + h.v[k - h.nx] + h.v[k + h.nx] - 4 * h.v[k];
                next[k] = h.v[k] + 0.12 * lap;
            }
        h.v.swap(next);
    }
    return h;
}

}  // namespace

Grid<double> shape_relief(double width_km, double height_km, std::uint64_t seed) {
    Rng rng(seed);
    const Seeds s{rng.next(), rng.next(), rng.next(), rng.next(), rng.next(), rng.next()};
    const int nx = static_cast<int>(std::lround(width_km / kStepKm)) + 1;
    const int ny = static_cast<int>(std::lround(height_km / kStepKm)) + 1;

    // Erosion runs on a lattice of three times the node step and is interpolated onto
    // the nodes. The eroded area reaches a few km beyond the sheet, so that its edge,
    // where the water leaves, lies off the map.
    const double coarse_step = 3 * kStepKm;
    const int margin = static_cast<int>(std::lround(kErosionMarginKm / coarse_step));
    const int cnx = nx / 3 + 2 + 2 * margin;
    const int cny = ny / 3 + 2 + 2 * margin;
    Grid<double> coarse(cnx, cny, coarse_step);
    Grid<double> uplift(cnx, cny, coarse_step);
    parallel_for(cny, [&](int j) {
        for (int i = 0; i < cnx; ++i) {
            const double x = (i - margin) * coarse_step;
            const double y = (j - margin) * coarse_step;
            coarse.at(i, j) = raw_height(x, y, width_km, height_km, s);
            const double u = upland(x, y, width_km, height_km, s);
            uplift.at(i, j) = 3.0 + 20.0 * u * u;
        }
    });
    const Grid<double> shaped = erode(coarse, uplift, 30, s.ridges ^ s.hills);
    const double shift = margin * coarse_step;
    Grid<double> raw(nx, ny, kStepKm);
    parallel_for(ny, [&](int j) {
        for (int i = 0; i < nx; ++i) {
            const double x = i * kStepKm;
            const double y = j * kStepKm;
            raw.at(i, j) = shaped.cubic(x + shift, y + shift);
        }
    });

    // A few closed basins so that the sheet holds lakes of a useful size.
    Rng basin_rng(s.basins);
    for (int b = 0; b < 5; ++b) {
        const double cx = basin_rng.range(0.15, 0.85) * width_km;
        const double cy = basin_rng.range(0.15, 0.85) * height_km;
        const double radius = basin_rng.range(0.6, 1.3);
        const double depth = basin_rng.range(18.0, 30.0);
        const int r = static_cast<int>(3 * radius / kStepKm);
        const int ci = static_cast<int>(cx / kStepKm);
        const int cj = static_cast<int>(cy / kStepKm);
        for (int j = std::max(0, cj - r); j <= std::min(ny - 1, cj + r); ++j)
            for (int i = std::max(0, ci - r); i <= std::min(nx - 1, ci + r); ++i) {
                const double dx = (i - ci) * kStepKm / (radius * 1.4);
                const double dy = (j - cj) * kStepKm / radius;
                raw.at(i, j) -= depth * std::exp(-(dx * dx + dy * dy));
            }
    }

    return raw;
}

}  // namespace vimra::mkfolder::terrain_steps
