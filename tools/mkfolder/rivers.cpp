#include "terrain_steps.h"

#include "geometry.h"
#include "noise.h"
#include "random.h"

#include <algorithm>
#include <cmath>

namespace vimra::mkfolder::terrain_steps {

namespace {

constexpr double kRiverMinFlowKm2 = 1.6;

// Monotone smoothing of a polyline's attributes with a triangular window.
template <class T>
std::vector<T> smooth(const std::vector<T>& in, int half) {
    const int n = static_cast<int>(in.size());
    std::vector<T> out(in);
    for (int k = 1; k + 1 < n; ++k) {
        const int r = std::min({half, k, n - 1 - k});
        T sum{};
        double wsum = 0;
        for (int d = -r; d <= r; ++d) {
            const double wt = r + 1 - std::abs(d);
            sum += in[k + d] * wt;
            wsum += wt;
        }
        out[k] = sum / wsum;
    }
    return out;
}

// Water on a valley floor swings from side to side instead of following the lattice:
// each point moves sideways by a smooth noise of the distance along the river, growing
// with the river and fading out at both ends so confluences stay joined.
void meander(std::vector<QPointF>& pts, const std::vector<double>& flow, std::uint64_t seed) {
    const size_t n = pts.size();
    if (n < 4) return;
    std::vector<double> along(n, 0);
    for (size_t k = 1; k < n; ++k)
        along[k] = along[k - 1] + std::hypot(pts[k].x() - pts[k - 1].x(), pts[k].y() - pts[k - 1].y());
    const double total = along.back();
    std::vector<QPointF> out(pts);
    for (size_t k = 1; k + 1 < n; ++k) {
        const QPointF tangent = pts[k + 1] - pts[k - 1];
        const double len = std::hypot(tangent.x(), tangent.y());
        if (len <= 0) continue;
        const QPointF normal(-tangent.y() / len, tangent.x() / len);
        const double lg = std::log10(std::max(1.0, flow[k]));
        const double amplitude = std::clamp(0.02 + 0.055 * lg, 0.02, 0.2);
        const double wavelength = 0.45 + 0.35 * lg;
        const double taper = smoothstep(0, 0.35, along[k]) * smoothstep(0, 0.35, total - along[k]);
        const double offset = amplitude * taper * gradient_noise(along[k] / wavelength, 0.5, seed);
        out[k] = pts[k] + normal * offset;
    }
    pts.swap(out);
}

}  // namespace

std::vector<River> trace_rivers(const Grid<double>& ground, const Hydrology& hyd,
                                const std::vector<double>& acc, const std::vector<int>& lake_of,
                                std::uint64_t seed) {
    const int nx = ground.nx;
    const int n = nx * ground.ny;
    std::vector<River> rivers;
    // Rivers: every node draining enough land, outside the lakes, traced as chains that
    // follow the larger branch at each confluence.
    std::vector<char> is_river(n, 0);
    for (int k = 0; k < n; ++k) is_river[k] = acc[k] >= kRiverMinFlowKm2 && lake_of[k] < 0;
    std::vector<int> main_up(n, -1);
    std::vector<int> lake_in(n, -1);  // largest lake node draining into a river node
    for (int k = 0; k < n; ++k) {
        const int d = hyd.down[k];
        if (d < 0 || !is_river[d]) continue;
        if (is_river[k]) {
            const int cur = main_up[d];
            if (cur < 0 || acc[k] > acc[cur] || (acc[k] == acc[cur] && k < cur)) main_up[d] = k;
        } else if (lake_of[k] >= 0) {
            if (lake_in[d] < 0 || acc[k] > acc[lake_in[d]]) lake_in[d] = k;
        }
    }

    struct Chain {
        std::vector<int> nodes;
        int joins = -1;  // node of another chain where this one ends
    };
    std::vector<Chain> chains;
    std::vector<int> chain_of(n, -1);
    for (int k = 0; k < n; ++k) {
        if (!is_river[k] || main_up[k] >= 0) continue;
        Chain c;
        if (lake_in[k] >= 0) c.nodes.push_back(lake_in[k]);
        int cur = k;
        while (true) {
            c.nodes.push_back(cur);
            chain_of[cur] = static_cast<int>(chains.size());
            const int d = hyd.down[cur];
            if (d < 0) break;
            if (lake_of[d] >= 0) {
                c.nodes.push_back(d);
                break;
            }
            if (main_up[d] != cur) {
                c.nodes.push_back(d);
                c.joins = d;
                break;
            }
            cur = d;
        }
        if (c.nodes.size() >= 2) chains.push_back(std::move(c));
    }

    // Larger rivers first, so a tributary can be joined to its smoothed parent.
    std::vector<int> by_size(chains.size());
    for (size_t c = 0; c < chains.size(); ++c) by_size[c] = static_cast<int>(c);
    std::stable_sort(by_size.begin(), by_size.end(),
                     [&](int a, int b) { return acc[chains[a].nodes.back()] > acc[chains[b].nodes.back()]; });
    std::vector<int> river_of_chain(chains.size(), -1);
    for (int c : by_size) {
        const Chain& ch = chains[c];
        std::vector<QPointF> pts;
        std::vector<double> flow;
        std::vector<double> level;
        for (int k : ch.nodes) {
            pts.emplace_back((k % nx) * kStepKm, (k / nx) * kStepKm);
            flow.push_back(acc[k]);
            level.push_back(hyd.filled[k]);
        }
        const int half = acc[ch.nodes.back()] > 60 ? 5 : 3;
        pts = smooth(smooth(pts, half), 2);
        meander(pts, flow, mix64(seed ^ static_cast<std::uint64_t>(ch.nodes.front())));
        pts = smooth(pts, 2);
        level = smooth(level, half);
        for (size_t k = 1; k < level.size(); ++k) level[k] = std::min(level[k], level[k - 1]);
        if (ch.joins >= 0 && chain_of[ch.joins] >= 0 && river_of_chain[chain_of[ch.joins]] >= 0) {
            const River& parent = rivers[river_of_chain[chain_of[ch.joins]]];
            pts.back() = nearest_point_on(parent.points, pts.back());
        }
        River r;
        r.points = std::move(pts);
        r.flow_km2 = std::move(flow);
        r.level_m = std::move(level);
        river_of_chain[c] = static_cast<int>(rivers.size());
        rivers.push_back(std::move(r));
    }

    return rivers;
}

}  // namespace vimra::mkfolder::terrain_steps
