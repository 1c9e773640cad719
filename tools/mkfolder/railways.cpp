#include "geometry.h"
#include "landscape.h"
#include "router.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace vimra::mkfolder {

namespace {

// Railway routes may be long and costly; they search until they arrive.
constexpr double kNoBudget = 1e12;

std::vector<QPointF> to_points(const Router& router, const std::vector<int>& cells) {
    std::vector<QPointF> pts;
    for (int c : cells) pts.push_back(router.point_of(c));
    return pts;
}

void append(std::vector<int>& line, const std::vector<int>& more) {
    for (int c : more)
        if (line.empty() || line.back() != c) line.push_back(c);
}

}  // namespace

// One main line through the two towns farthest apart, running on off both sheet edges
// beyond them, and a branch from the remaining town to the main line. Gradients cost
// far more than for roads, so the lines keep to the valleys.
void build_railways(Landscape& land) {
    std::vector<QPointF> towns;
    for (const Settlement& s : land.settlements)
        if (s.size == SettlementSize::town) towns.push_back(s.centre);
    if (towns.size() < 2) return;
    Router::Costs costs;
    costs.grade_linear = 150;
    costs.grade_square = 12000;
    costs.woods = 1.1;
    costs.river_step = 6;
    costs.river_entry_km = 1.5;
    costs.avoid = 2.5;
    Router router(land, costs);
    // Keep off the roads, which follow the same valleys, except to cross them.
    for (const Road& r : land.roads)
        for (size_t k = 0; k + 1 < r.points.size(); ++k)
            for (double f = 0; f < 1.0; f += 0.25) {
                const QPointF p = r.points[k] + (r.points[k + 1] - r.points[k]) * f;
                for (double dy = -0.1; dy <= 0.1; dy += 0.1)
                    for (double dx = -0.1; dx <= 0.1; dx += 0.1)
                        router.mark_avoided(router.cell_of(p + QPointF(dx, dy)));
            }
    const double w = land.width_km();
    const double h = land.height_km();

    size_t a = 0;
    size_t b = 1;
    for (size_t i = 0; i < towns.size(); ++i)
        for (size_t j = i + 1; j < towns.size(); ++j)
            if (distance(towns[i], towns[j]) > distance(towns[a], towns[b])) {
                a = i;
                b = j;
            }
    const double step = router.step_km();
    // Leaves the sheet on the side that faces away from the other town.
    auto away = [&](QPointF from, QPointF other) -> std::function<bool(int)> {
        const QPointF d = from - other;
        const bool across = std::fabs(d.x()) > std::fabs(d.y());
        const bool low = across ? d.x() < 0 : d.y() < 0;
        return [&router, across, low, step, w, h](int c) {
            const QPointF p = router.point_of(c);
            const double v = across ? p.x() : p.y();
            const double end = across ? w : h;
            return low ? v < step / 2 : v > end - step / 2;
        };
    };
    const auto goal_a = away(towns[a], towns[b]);
    const auto goal_b = away(towns[b], towns[a]);
    std::vector<int> start = router.route_to_any(towns[a], goal_a, kNoBudget);
    std::reverse(start.begin(), start.end());
    std::vector<int> line;
    append(line, start);
    append(line, router.route(towns[a], towns[b]));
    append(line, router.route_to_any(towns[b], goal_b, kNoBudget));
    for (int c : line) router.mark_used(c);
    std::vector<QPointF> main_line = smooth_route(to_points(router, line), 8);
    land.railways.push_back(main_line);
    land.stations.push_back(nearest_point_on(main_line, towns[a]));
    land.stations.push_back(nearest_point_on(main_line, towns[b]));

    for (size_t i = 0; i < towns.size(); ++i) {
        if (i == a || i == b) continue;
        const std::vector<int> branch = router.route_to_any(
            towns[i], [&](int c) { return router.used(c); }, kNoBudget);
        if (branch.size() < 2) continue;
        std::vector<QPointF> pts = smooth_route(to_points(router, branch), 8);
        pts.back() = nearest_point_on(main_line, pts.back());
        land.railways.push_back(pts);
        land.stations.push_back(pts.front());
    }
}

}  // namespace vimra::mkfolder
