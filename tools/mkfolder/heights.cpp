/*
 * Adds spot heights and marsh symbols to a landscape whose terrain, roads, settlements and woods
 * are already in place. Summits come first, found on a coarse grid and refined against the
 * terrain, then points drawn at random from the roads, which must keep clear of the heights
 * already accepted. Marsh comes last, from a jittered scan of the sheet. All random draws come
 * from one generator, so a change in the number of draws in one stage alters the stages after it.
 */
#include "geometry.h"
#include "landscape.h"
#include "noise.h"
#include "random.h"

#include <algorithm>
#include <cmath>

namespace vimra::mkfolder {

// Spot heights mark the hill tops (the highest few as survey points) and a number of
// points along the main roads; marsh symbols fill the flat wet ground beside lakes and
// slow rivers.
void place_heights_and_marsh(Landscape& land, std::uint64_t seed) {
    Rng rng(seed);
    const Terrain& t = land.terrain;
    const double w = land.width_km();
    const double h = land.height_km();

    // Hill tops: the highest point of a 1.6 km window that stands well above its surroundings.
    const double step = 0.2;
    const int nx = static_cast<int>(w / step) + 1;
    const int ny = static_cast<int>(h / step) + 1;
    Grid<double> coarse(nx, ny, step);
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) coarse.at(i, j) = t.height_at(i * step, j * step);
    struct Top {
        QPointF p;
        double height;
    };
    std::vector<Top> tops;
    // Four nodes of 0.2 km each way make the 1.6 km window. The scan below starts two nodes in,
    // which keeps candidates 0.4 km from the edge, while clamped covers the part of the window
    // beyond it.
    const int r = 4;
    for (int j = 2; j < ny - 2; ++j)
        for (int i = 2; i < nx - 2; ++i) {
            const double v = coarse.at(i, j);
            bool highest = true;
            double low = v;
            for (int b = -r; b <= r && highest; ++b)
                for (int a = -r; a <= r; ++a) {
                    const double o = coarse.clamped(i + a, j + b);
                    // Strictly greater, so equal nodes on a flat top all pass; the spacing test
                    // further down thins them out.
                    if (o > v) {
                        highest = false;
                        break;
                    }
                    low = std::min(low, o);
                }
            if (!highest || v - low < 14) continue;
            // Refine on the fine lattice.
            QPointF best(i * step, j * step);
            double besth = v;
            for (double dy = -0.15; dy <= 0.15; dy += 0.025)
                for (double dx = -0.15; dx <= 0.15; dx += 0.025) {
                    const QPointF q(i * step + dx, j * step + dy);
                    const double hq = t.height_at(q.x(), q.y());
                    if (hq > besth) {
                        besth = hq;
                        best = q;
                    }
                }
            tops.push_back({best, besth});
        }
    // Highest first, so of two tops closer than 2.4 km the higher one wins. The stable sort leaves
    // equal heights in scan order, which keeps the result repeatable.
    std::stable_sort(tops.begin(), tops.end(),
                     [](const Top& a, const Top& b) { return a.height > b.height; });
    int summits = 0;
    for (const Top& top : tops) {
        bool apart = true;
        for (const SpotHeight& s : land.spot_heights)
            if (distance(s.position, top.p) < 2.4) apart = false;
        if (!apart || top.p.x() < 0.4 || top.p.y() < 0.4 || top.p.x() > w - 0.8 || top.p.y() > h - 0.4)
            continue;
        // Rounded down, so the figure never exceeds the ground: 123.9 becomes 123. The first eight
        // accepted tops carry the summit flag.
        land.spot_heights.push_back({top.p, static_cast<int>(std::floor(top.height)), summits < 8});
        ++summits;
        if (land.spot_heights.size() >= 34) break;
    }

    // Heights along the main and secondary roads, away from the settlements.
    int on_roads = 0;
    // Up to 18 heights in at most 600 tries, so a sheet with little room still ends the loop. The
    // indexing needs at least one road, and points on each road that qualifies; minor roads count
    // as well.
    for (int attempt = 0; attempt < 600 && on_roads < 18; ++attempt) {
        const Road& road = land.roads[static_cast<size_t>(rng.below(static_cast<int>(land.roads.size())))];
        if (road.kind != RoadKind::main && road.kind != RoadKind::secondary && road.kind != RoadKind::minor)
            continue;
        const QPointF p = road.points[static_cast<size_t>(rng.below(static_cast<int>(road.points.size())))];
        bool apart = p.x() > 0.5 && p.y() > 0.5 && p.x() < w - 1.0 && p.y() < h - 0.5;
        for (const SpotHeight& s : land.spot_heights) apart = apart && distance(s.position, p) > 2.0;
        for (const Settlement& s : land.settlements)
            apart = apart && distance(s.centre, p) > s.radius_km + 0.6;
        if (!apart) continue;
        land.spot_heights.push_back({p, static_cast<int>(std::lround(t.height_at(p.x(), p.y()))), false});
        ++on_roads;
    }

    // Marsh: flat ground just above the water, patchy.
    const std::uint64_t patch = rng.next();
    for (double y = 0.1; y < h - 0.1; y += 0.09)
        for (double x = 0.1; x < w - 0.1; x += 0.12) {
            // The shift stays below half the grid spacing, so neighbours never swap places: in a
            // row they remain at least 0.12 - 0.06 = 0.06 km apart.
            const QPointF p(x + rng.range(-0.03, 0.03), y + rng.range(-0.025, 0.025));
            // The noise threshold breaks the marsh into patches; without it, symbols would cover
            // all ground that passes the later tests.
            if (t.is_lake(p.x(), p.y()) || fbm(p.x() / 0.8, p.y() / 0.8, patch, 3) < 0.28) continue;
            const double slope = t.slope_at(p.x(), p.y());
            if (slope > 9) continue;
            const int li = static_cast<int>(std::lround(p.x() / t.lake.step));
            const int lj = static_cast<int>(std::lround(p.y() / t.lake.step));
            bool wet = false;
            // Samples every second lake node within four nodes of the point, 25 at most. A value
            // that is not NaN counts as water.
            for (int b = -4; b <= 4 && !wet; b += 2)
                for (int a = -4; a <= 4 && !wet; a += 2) wet = !std::isnan(t.lake.clamped(li + a, lj + b));
            if (!wet) {
                // Beside a river the ground must be flatter than by a lake: slope below 3 instead
                // of up to 9.
                wet = slope < 3 && t.river_distance(p.x(), p.y(), 0.3) < 0.25;
            }
            for (const Settlement& s : land.settlements)
                wet = wet && distance(s.centre, p) > s.radius_km + 0.15;
            if (wet && land.woods.linear(p.x(), p.y()) < 0) land.marsh.push_back(p);
        }
}

}  // namespace vimra::mkfolder
