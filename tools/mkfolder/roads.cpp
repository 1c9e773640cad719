/*
 * Lays out the sheet's roads and appends them to land.roads as polylines, working from the
 * important classes down to tracks. Routed roads go from the Router, as lists of lattice cells,
 * into Network, which keeps the stretches not yet covered, smooths them and marks their cells as
 * used. Those marks make later routes cheaper along existing roads, so the order of the phases
 * shapes the result. Town streets and village lanes skip both classes and leave no marks. One
 * seeded Rng serves all random choices, so adding or moving a draw changes everything drawn after
 * it.
 */
#include "geometry.h"
#include "landscape.h"
#include "random.h"
#include "router.h"

#include <algorithm>
#include <cmath>

namespace vimra::mkfolder {

namespace {

// Adds routes to the network without drawing any stretch twice: a route is cut into the
// runs that leave the existing roads, and each run is joined to the road it branches from.
class Network {
public:
    // owner_ holds, for each lattice cell, the index in land.roads of the road that first took it,
    // or -1. Roads may be appended while a Network is alive, but not removed or reordered.
    Network(Landscape& land, Router& router) : land_(land), router_(router), owner_(cells(land), -1) {}

    // An empty route adds nothing. With cells 0-3 and 8-9 of a ten-cell route already used, s is 4
    // and e is 7, and the run passed on is cells 3 to 8: one used cell at either end, so that the
    // new road can meet the old ones.
    void add(const std::vector<int>& cells, RoadKind kind) {
        const int n = static_cast<int>(cells.size());
        int k = 0;
        while (k < n) {
            if (router_.used(cells[k])) {
                ++k;
                continue;
            }
            const int s = k;
            while (k < n && !router_.used(cells[k])) ++k;
            const int e = k - 1;
            const bool head = s > 0;
            const bool tail = e + 1 < n;
            // Gaps of one or two cells between used stretches are left undrawn and unmarked. A
            // short run at the start or end of a route is kept, since it reaches a place the
            // network does not touch yet.
            if (e - s + 1 < 3 && head && tail) continue;  // a short jog beside a road already there
            std::vector<int> run(cells.begin() + (head ? s - 1 : s), cells.begin() + (tail ? e + 2 : e + 1));
            commit(run, head, tail, kind);
        }
    }

private:
    // Must give the same count as the router's lattice, because owner_ is indexed by router cells.
    // A sheet of 30 by 20 km gives 301 * 201 = 60501.
    static size_t cells(const Landscape& land) {
        return static_cast<size_t>(std::lround(land.width_km() / 0.1) + 1) *
               (std::lround(land.height_km() / 0.1) + 1);
    }

    void commit(const std::vector<int>& run, bool head_joins, bool tail_joins, RoadKind kind) {
        std::vector<QPointF> pts;
        for (int c : run) pts.push_back(router_.point_of(c));
        pts = smooth_route(pts, 3);
        // Smoothing has moved the older road off its lattice cells, so the end is snapped to that
        // road's drawn line. This has to follow smooth_route, which would otherwise bend the line
        // towards the old end point.
        if (head_joins && owner_[run.front()] >= 0)
            pts.front() = nearest_point_on(land_.roads[owner_[run.front()]].points, pts.front());
        if (tail_joins && owner_[run.back()] >= 0)
            pts.back() = nearest_point_on(land_.roads[owner_[run.back()]].points, pts.back());
        const int id = static_cast<int>(land_.roads.size());
        land_.roads.push_back({pts, kind});
        // The joining cells at the ends are already used and keep their older owner; only the new
        // cells are given this road's index.
        for (int c : run)
            if (!router_.used(c)) {
                router_.mark_used(c);
                owner_[c] = id;
            }
    }

    Landscape& land_;
    Router& router_;
    std::vector<int> owner_;
};

// The side of the sheet nearest to a point, as the point on that edge.
QPointF nearest_edge(QPointF p, double w, double h, int skip = -1) {
    // Sides are numbered 0 left, 1 right, 2 y = 0, 3 y = h, and nearest_side uses the same order
    // so that its result can be passed as skip. For (3, 10) on a 40 by 30 sheet the distances are
    // 3, 37, 10 and 20: side 0 wins, and with skip = 0 the answer is (3, 0).
    const double d[4] = {p.x(), w - p.x(), p.y(), h - p.y()};
    int best = -1;
    for (int s = 0; s < 4; ++s)
        if (s != skip && (best < 0 || d[s] < d[best])) best = s;
    switch (best) {
    case 0: return QPointF(0, p.y());
    case 1: return QPointF(w, p.y());
    case 2: return QPointF(p.x(), 0);
    default: return QPointF(p.x(), h);
    }
}

int nearest_side(QPointF p, double w, double h) {
    const double d[4] = {p.x(), w - p.x(), p.y(), h - p.y()};
    return static_cast<int>(std::min_element(d, d + 4) - d);
}

constexpr double kPi = 3.14159265358979323846;

// A short straight street, dropped where it would run into water.
void add_street(Landscape& land, QPointF a, QPointF b, Rng& rng) {
    const Terrain& t = land.terrain;
    // Samples the line in tenths of its length. One sample off the sheet, in a lake or within 40 m
    // of a river drops the whole street instead of shortening it.
    for (double f = 0; f <= 1.0; f += 0.1) {
        const QPointF p = a + (b - a) * f;
        if (p.x() < 0 || p.y() < 0 || p.x() > land.width_km() || p.y() > land.height_km() ||
            t.is_lake(p.x(), p.y()) || t.river_distance(p.x(), p.y(), 0.1) < 0.04)
            return;
    }
    // side is perpendicular to the street and as long as it, so the middle shifts by at most 4 %
    // of the length: 20 m on a street of 500 m.
    const QPointF side(-(b - a).y(), (b - a).x());
    const QPointF mid = (a + b) / 2 + side * rng.range(-0.04, 0.04);
    land.roads.push_back({{a, mid, b}, RoadKind::street});
}

}  // namespace

void build_roads(Landscape& land, std::uint64_t seed) {
    Rng rng(seed);
    Router::Costs costs;
    // A used cell costs 55 % of a fresh one, so on equal ground following an existing road pays
    // until the detour is about 1.8 times as long.
    costs.reuse = 0.55;
    Router router(land, costs);
    Network net(land, router);
    const double w = land.width_km();
    const double h = land.height_km();

    std::vector<int> towns;
    std::vector<int> places;  // towns and villages
    std::vector<int> hamlets;
    for (int i = 0; i < static_cast<int>(land.settlements.size()); ++i) {
        const SettlementSize s = land.settlements[i].size;
        if (s == SettlementSize::town) towns.push_back(i);
        if (s != SettlementSize::hamlet) places.push_back(i);
        else hamlets.push_back(i);
    }
    auto at = [&](int i) { return land.settlements[i].centre; };

    // Main roads: between the towns, and from each town off the sheet on its nearest side.
    for (size_t a = 0; a < towns.size(); ++a)
        for (size_t b = a + 1; b < towns.size(); ++b)
            net.add(router.route(at(towns[a]), at(towns[b])), RoadKind::main);
    for (size_t a = 0; a < towns.size(); ++a) {
        net.add(router.route(at(towns[a]), nearest_edge(at(towns[a]), w, h)), RoadKind::main);
        // Only the first town gets a second exit, over its next nearest side.
        if (a == 0)
            net.add(router.route(at(towns[a]),
                                 nearest_edge(at(towns[a]), w, h, nearest_side(at(towns[a]), w, h))),
                    RoadKind::secondary);
    }

    // Between neighbouring villages: the Gabriel graph, which joins every place to its
    // natural neighbours without long detours.
    struct Edge {
        // a and b are indices into land.settlements, not positions in places.
        int a, b;
        double len;
    };
    std::vector<Edge> edges;
    for (size_t a = 0; a < places.size(); ++a)
        for (size_t b = a + 1; b < places.size(); ++b) {
            const double dab = distance(at(places[a]), at(places[b]));
            if (dab > 7.5) continue;
            const QPointF mid = (at(places[a]) + at(places[b])) / 2;
            bool keep = true;
            // A pair is dropped when a third place lies inside the circle that has the pair as its
            // diameter. For places 6 km apart, one 2 km from the midpoint rules the link out, as 2
            // < 3.
            for (size_t c = 0; c < places.size() && keep; ++c)
                if (c != a && c != b && distance(mid, at(places[c])) < dab / 2) keep = false;
            if (keep) edges.push_back({places[a], places[b], dab});
        }
    // Short links are laid first so that longer ones can run along them; the stable sort keeps
    // equal lengths in a repeatable order.
    std::stable_sort(edges.begin(), edges.end(), [](const Edge& x, const Edge& y) { return x.len < y.len; });
    auto is_town = [&](int i) { return land.settlements[i].size == SettlementSize::town; };
    // Links that touch a town go in before the village links, so a shared stretch gets the higher
    // class.
    for (const Edge& e : edges)
        if (is_town(e.a) || is_town(e.b)) net.add(router.route(at(e.a), at(e.b)), RoadKind::secondary);
    for (const Edge& e : edges)
        if (!is_town(e.a) && !is_town(e.b)) net.add(router.route(at(e.a), at(e.b)), RoadKind::minor);
    // Villages near the sheet edge keep a road to the next sheet.
    for (int i : places)
        if (!is_town(i)) {
            const QPointF p = at(i);
            const QPointF edge = nearest_edge(p, w, h);
            // The random draw happens only for villages within 4 km of the edge, so changing that
            // distance also shifts the later draws.
            if (distance(p, edge) < 4.0 && rng.chance(0.7)) net.add(router.route(p, edge), RoadKind::minor);
        }

    // Hamlets hang off the nearest road.
    for (int i : hamlets)
        net.add(router.route_to_any(
                    at(i), [&](int c) { return router.used(c); }, 10.0),
                RoadKind::street);

    // Town streets: a loose grid turned to the main road through the centre, cut to an
    // irregular round outline.
    for (int i : towns) {
        const Settlement& s = land.settlements[i];
        // Stays in force when no main road passes within 200 m of the centre. It is drawn in
        // either case, so the later draws do not depend on that.
        double heading = rng.range(0, kPi);
        for (const Road& r : land.roads)
            if (r.kind == RoadKind::main && r.points.size() > 2) {
                const QPointF q = nearest_point_on(r.points, s.centre);
                if (distance(q, s.centre) < 0.2) {
                    const QPointF d = r.points[r.points.size() / 2 + 1] - r.points[r.points.size() / 2 - 1];
                    heading = std::atan2(d.y(), d.x());
                    break;
                }
            }
        const QPointF u(std::cos(heading), std::sin(heading));
        const QPointF v(-u.y(), u.x());
        const double spacing = 0.16;
        const int n = static_cast<int>(s.radius_km / spacing);
        for (int axis = 0; axis < 2; ++axis)
            for (int k = -n; k <= n; ++k) {
                // The line through the centre is left out, and about one in seven of the others,
                // which opens gaps in the grid.
                if (k == 0 || rng.chance(0.15)) continue;
                const QPointF across = axis ? u : v;
                const QPointF along = axis ? v : u;
                const double off = k * spacing + rng.range(-0.025, 0.025);
                // Half the chord of the town circle at this offset, shortened at random. With
                // radius 1 km and off 0.48 the half chord is 0.877, so reach falls between 0.53
                // and 0.83. The jitter can push off past the radius, hence the max before the
                // root.
                const double reach = std::sqrt(std::max(0.0, s.radius_km * s.radius_km - off * off)) *
                                     rng.range(0.6, 0.95);
                if (reach < 0.12) continue;
                const double from = -reach * rng.range(0.5, 1.0);
                const QPointF a = s.centre + across * off + along * from;
                const QPointF b = s.centre + across * off + along * reach;
                add_street(land, a, b, rng);
            }
    }
    // Village lanes: two or three short lanes off the centre.
    for (int i : places)
        if (!is_town(i)) {
            const Settlement& s = land.settlements[i];
            const int lanes = 1 + rng.below(3);
            const double base = rng.range(0, 2 * kPi);
            for (int k = 0; k < lanes; ++k) {
                // Lanes are spread evenly around the centre and then turned by up to 0.4 rad.
                // Three lanes start 2.09 rad apart and so keep at least 1.29 rad between them.
                const double a = base + k * 2 * kPi / lanes + rng.range(-0.4, 0.4);
                const QPointF d(std::cos(a), std::sin(a));
                add_street(land, s.centre + d * 0.05, s.centre + d * s.radius_km * rng.range(0.7, 1.1), rng);
            }
        }

    // Tracks into the woods, ending where the forestry work is.
    int tracks = 0;
    // The limit on attempts ends the loop on a sheet with little gentle woodland, even if fewer
    // than 26 tracks were found.
    for (int attempt = 0; attempt < 400 && tracks < 26; ++attempt) {
        const QPointF p(rng.range(1.0, w - 1.0), rng.range(1.0, h - 1.0));
        if (land.woods.linear(p.x(), p.y()) < 0.12 || land.terrain.slope_at(p.x(), p.y()) > 90) continue;
        const std::vector<int> cells = router.route_to_any(
            p, [&](int c) { return router.used(c); }, 3.0);
        // Also rejects the empty result of a failed search. Eight cells are seven steps, so a
        // track is at least 0.7 km long.
        if (cells.size() < 8) continue;
        net.add(cells, RoadKind::track);
        ++tracks;
    }
}

}  // namespace vimra::mkfolder
