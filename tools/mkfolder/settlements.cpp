/*
 * Chooses where towns, villages and hamlets stand. Lattice sites that pass hard limits on lake,
 * slope and river distance get a score, and the sorted list is then walked once per size class,
 * towns first. Every accepted site goes into one shared list, against which later candidates are
 * checked for distance. The seed drives noise, names and jitter through one generator, so the
 * order of draws is part of the result.
 */
#include "geometry.h"
#include "landscape.h"
#include "noise.h"
#include "place_names.h"
#include "random.h"

#include <algorithm>
#include <cmath>

namespace vimra::mkfolder {

namespace {

// A site that passed the hard limits; a higher score is tried earlier.
struct Candidate {
    QPointF p;
    double score;
};

}  // namespace

// Settlements grow where the ground is gentle and a stream is near, but not in the
// stream's bed: sites are scored on a 250 m lattice and taken best first, keeping
// each size class apart from the others.
std::vector<Settlement> place_settlements(const Terrain& terrain, std::uint64_t seed) {
    Rng rng(seed);
    const std::uint64_t noise_seed = rng.next();
    std::vector<Candidate> candidates;
    const double step = 0.25;
    for (double y = 1.4; y < terrain.height_km - 1.4; y += step)
        for (double x = 1.4; x < terrain.width_km - 1.4; x += step) {
            if (terrain.is_lake(x, y)) continue;
            const double slope = terrain.slope_at(x, y);
            if (slope > 70) continue;
            const double river = terrain.river_distance(x, y, 2.0);
            if (river < 0.14) continue;
            const double h = terrain.height_at(x, y);
            // Slope 25, a river at 0.5 km and a height of 280 give -1 + 0.9 - 0.5 = -0.6. Noise
            // that varies over several km then favours whole districts, and a small random share
            // breaks up the lattice pattern.
            double score = -slope / 25.0;
            score += river < 0.9 ? 0.9 : 0.2;
            score -= std::max(0.0, h - 220) / 120.0;
            score += 0.8 * fbm(x / 3.0, y / 3.0, noise_seed, 2);
            score += 0.3 * rng.uniform();
            candidates.push_back({QPointF(x, y), score});
        }
    // Stable, so sites with equal scores stay in scan order and a seed repeats its result.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.score > b.score; });

    PlaceNames names(rng.next());
    std::vector<Settlement> out;
    // Takes the best free sites until wanted is reached or the candidates run out, so it may place
    // fewer.
    auto take = [&](SettlementSize size, int wanted, double apart, double apart_small, double radius) {
        int got = 0;
        for (const Candidate& c : candidates) {
            if (got >= wanted) break;
            bool free = true;
            for (const Settlement& s : out) {
                // A pair with a town in it needs at least 3.2 km, a pair with a hamlet
                // apart_small, and two villages apart. A hamlet thus keeps 3.2 km from a town but
                // only 1.2 km from a village.
                const double need = s.size == SettlementSize::town || size == SettlementSize::town
                                        ? std::max(apart, 3.2)
                                        : (s.size == SettlementSize::hamlet || size == SettlementSize::hamlet
                                               ? apart_small
                                               : apart);
                if (distance(s.centre, c.p) < need) {
                    free = false;
                    break;
                }
            }
            if (!free) continue;
            // A town also needs a river beside it and room around it on the sheet.
            if (size == SettlementSize::town &&
                (terrain.river_distance(c.p.x(), c.p.y(), 1.2) >= 1.2 || c.p.x() < 6 || c.p.y() < 6 ||
                 c.p.x() > terrain.width_km - 6 || c.p.y() > terrain.height_km - 6))
                continue;
            // The name is drawn only once the site is accepted, so rejected sites use up none. A
            // site refused as a town stays available to the later passes.
            out.push_back({names.settlement(), c.p, size, radius * rng.range(0.85, 1.2)});
            ++got;
        }
    };
    // Towns have the strictest demands and must choose first; villages would otherwise occupy
    // their sites. The random factor turns the radius of 1.15 km into roughly 0.98 to 1.38 km.
    take(SettlementSize::town, 3, 15.0, 15.0, 1.15);
    take(SettlementSize::village, 56, 2.6, 2.6, 0.4);
    take(SettlementSize::hamlet, 60, 2.6, 1.2, 0.12);
    return out;
}

}  // namespace vimra::mkfolder
