/*
 * Builds the relief and drainage of a map sheet and answers point queries on the result. The raw
 * surface is flooded from its edges, lakes come from the difference between flooded and raw
 * heights, rivers are traced over the levelled ground, and valleys are then carved along them to
 * give the final heights. The order is fixed by the data: tracing needs the lake index of the
 * nodes, and carving needs both the rivers and the lake levels. The working grids share one node
 * numbering, row by row, so index k means the same place in all of them.
 */
#include "terrain.h"

#include "random.h"
#include "terrain_steps.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vimra::mkfolder {

using namespace terrain_steps;

namespace {

// Lakes: filled basins deep and wide enough to hold water; shallower hollows are
// levelled off by the caller. lake_of receives each node's lake index or -1.
std::vector<Lake> find_lakes(const Grid<double>& raw, const Hydrology& hyd, std::vector<int>& lake_of) {
    const int nx = raw.nx;
    const int n = nx * raw.ny;
    const double cell_area = kStepKm * kStepKm;
    std::vector<Lake> lakes;
    lake_of.assign(n, -1);
    std::vector<int> comp(n, -1);
    int next = 0;
    std::vector<int> stack;
    // A node belongs to a basin when flooding raised it by at least 0.25 m. It is marked in comp
    // when pushed, not when popped, so no node enters the stack twice.
    for (int k0 = 0; k0 < n; ++k0) {
        if (comp[k0] >= 0 || hyd.filled[k0] - raw.v[k0] < 0.25) continue;
        std::vector<int> members;
        stack.push_back(k0);
        comp[k0] = next;
        double maxdepth = 0;
        double level = 0;
        while (!stack.empty()) {
            const int k = stack.back();
            stack.pop_back();
            members.push_back(k);
            maxdepth = std::max(maxdepth, hyd.filled[k] - raw.v[k]);
            level = std::max(level, hyd.filled[k]);
            const int i = k % nx;
            const int j = k / nx;
            // Only the four side neighbours connect, so basins that touch at a corner stay
            // separate.
            const int nb[4][2] = {{i + 1, j}, {i - 1, j}, {i, j + 1}, {i, j - 1}};
            for (const auto& q : nb) {
                if (!raw.inside(q[0], q[1])) continue;
                const int m = raw.index(q[0], q[1]);
                if (comp[m] < 0 && hyd.filled[m] - raw.v[m] >= 0.25) {
                    comp[m] = next;
                    stack.push_back(m);
                }
            }
        }
        // The number advances for rejected basins too; their nodes stay marked in comp, while
        // their lake_of remains -1.
        ++next;
        const double area = members.size() * cell_area;
        // A node covers 0.05 x 0.05 = 0.0025 km2, so the area limit asks for about 120 nodes.
        if (maxdepth < 4.0 || area < 0.3) continue;
        Lake lake;
        lake.level_m = level;
        lake.area_km2 = area;
        // The deepest node stands for the lake's middle.
        int deepest = members.front();
        for (int k : members)
            if (hyd.filled[k] - raw.v[k] > hyd.filled[deepest] - raw.v[deepest]) deepest = k;
        lake.centre = QPointF((deepest % nx) * kStepKm, (deepest / nx) * kStepKm);
        const int id = static_cast<int>(lakes.size());
        lakes.push_back(lake);
        for (int k : members) lake_of[k] = id;
    }
    return lakes;
}

}  // namespace

// Central differences reach one step to either side. With a step of 0.05 km, ground 10 m higher on
// one side than on the other gives 10 / 0.1 = 100 m per km along that axis.
double Terrain::slope_at(double x, double y) const {
    const double d = height.step;
    const double gx = (height_at(x + d, y) - height_at(x - d, y)) / (2 * d);
    const double gy = (height_at(x, y + d) - height_at(x, y - d)) / (2 * d);
    return std::sqrt(gx * gx + gy * gy);
}

// The level comes from the nearest node, but the ground height is interpolated at the exact point,
// so the shore is finer than the node spacing. NaN means no lake is near.
bool Terrain::is_lake(double x, double y) const {
    const int i = static_cast<int>(std::lround(x / lake.step));
    const int j = static_cast<int>(std::lround(y / lake.step));
    const float level = lake.clamped(i, j);
    return !std::isnan(level) && height_at(x, y) < level;
}

double Terrain::river_distance(double x, double y, double limit) const {
    // Starting from the squared limit makes the cap fall out by itself when no point is closer.
    double best = limit * limit;
    // Rounded up so the search covers the full limit: 1.2 km with 0.5 km buckets gives 3 buckets
    // each way.
    const int r = static_cast<int>(std::ceil(limit / bucket_km));
    const int bi = static_cast<int>(x / bucket_km);
    const int bj = static_cast<int>(y / bucket_km);
    for (int j = std::max(0, bj - r); j <= std::min(bucket_ny - 1, bj + r); ++j)
        for (int i = std::max(0, bi - r); i <= std::min(bucket_nx - 1, bi + r); ++i)
            for (const QPointF& p : river_buckets[static_cast<size_t>(j) * bucket_nx + i]) {
                const double dx = p.x() - x;
                const double dy = p.y() - y;
                best = std::min(best, dx * dx + dy * dy);
            }
    return std::sqrt(best);
}

Terrain build_terrain(double width_km, double height_km, std::uint64_t seed) {
    const Grid<double> raw = shape_relief(width_km, height_km, seed);
    const int nx = raw.nx;
    const int ny = raw.ny;
    const int n = nx * ny;
    const double cell_area = kStepKm * kStepKm;

    const Hydrology hyd = flood(raw);
    const std::vector<double> acc = catchment(hyd, cell_area);
    Terrain t;
    t.width_km = width_km;
    t.height_km = height_km;
    t.flow = Grid<float>(nx, ny, kStepKm, 0.f);
    for (int k = 0; k < n; ++k) t.flow.v[k] = static_cast<float>(acc[k]);

    std::vector<int> lake_of;
    t.lakes = find_lakes(raw, hyd, lake_of);

    Grid<double> ground(nx, ny, kStepKm);
    // Lake nodes keep their bed; the rest take the filled height, which levels the hollows too
    // small to be lakes.
    for (int k = 0; k < n; ++k) ground.v[k] = lake_of[k] >= 0 ? raw.v[k] : hyd.filled[k];

    t.rivers = trace_rivers(ground, hyd, acc, lake_of, seed);

    // Lake levels spread two nodes beyond the water so the shore can be traced finely.
    t.lake = Grid<float>(nx, ny, kStepKm, std::numeric_limits<float>::quiet_NaN());
    for (int k = 0; k < n; ++k)
        if (lake_of[k] >= 0) {
            const int i = k % nx;
            const int j = k / nx;
            for (int b = std::max(0, j - 2); b <= std::min(ny - 1, j + 2); ++b)
                for (int a = std::max(0, i - 2); a <= std::min(nx - 1, i + 2); ++a)
                    t.lake.at(a, b) = static_cast<float>(t.lakes[lake_of[k]].level_m);
        }

    // The mixed seed keeps the carving from reusing the plain seed passed to the earlier stages.
    t.height = carve_valleys(ground, t.rivers, lake_of, t.lake, mix64(seed ^ 0x5bd1e995u));

    // The extra bucket holds points on the far edge: at 10 km, 10 / 0.5 is index 20, which needs
    // 21 buckets.
    t.bucket_nx = static_cast<int>(width_km / t.bucket_km) + 1;
    t.bucket_ny = static_cast<int>(height_km / t.bucket_km) + 1;
    t.river_buckets.assign(static_cast<size_t>(t.bucket_nx) * t.bucket_ny, {});
    for (const River& r : t.rivers)
        for (const QPointF& p : r.points) {
            // Clamping keeps points on or slightly past the sheet edge in a valid bucket.
            const int bi = std::clamp(static_cast<int>(p.x() / t.bucket_km), 0, t.bucket_nx - 1);
            const int bj = std::clamp(static_cast<int>(p.y() / t.bucket_km), 0, t.bucket_ny - 1);
            t.river_buckets[static_cast<size_t>(bj) * t.bucket_nx + bi].push_back(p);
        }
    return t;
}

}  // namespace vimra::mkfolder
