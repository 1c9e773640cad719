/*
 * Finds least-cost paths over a regular lattice and smooths them into lines. The constructor
 * samples terrain and woods once into arrays with one entry per cell, stored row by row; searches
 * then read only these arrays and the used and avoided marks that callers set in between. Both
 * public route calls convert points to cells and share one search. That search keeps its working
 * state in members, so one Router must not run two searches at the same time.
 */
#include "router.h"

#include "parallel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

namespace vimra::mkfolder {

namespace {

// The four straight directions come first and the four diagonals last; step_cost relies on this
// when it tests dir < 4.
const int kDi[8] = {1, -1, 0, 0, 1, 1, -1, -1};
const int kDj[8] = {0, 0, 1, -1, 1, -1, 1, -1};

}  // namespace

Router::Router(const Landscape& land, Costs costs) : step_(0.1), costs_(costs) {
    const Terrain& t = land.terrain;
    // Both borders carry cells, hence the + 1: 30 km gives 301 columns. Rounding matters because a
    // quotient such as 0.3 / 0.1 comes out just below 3 and would be cut to 2.
    nx_ = static_cast<int>(std::lround(t.width_km / step_)) + 1;
    ny_ = static_cast<int>(std::lround(t.height_km / step_)) + 1;
    const size_t n = static_cast<size_t>(nx_) * ny_;
    height_.resize(n);
    blocked_.assign(n, 0);
    river_.assign(n, 0);
    woods_.assign(n, 0);
    used_.assign(n, 0);
    avoid_.assign(n, 0);
    dist_.assign(n, std::numeric_limits<double>::infinity());
    from_.assign(n, -1);
    // Each row writes only its own cells, and every flag is a whole char, so rows can be filled at
    // the same time. Packed bits would let neighbouring rows touch the same byte.
    parallel_for(ny_, [&](int j) {
        for (int i = 0; i < nx_; ++i) {
            const size_t k = static_cast<size_t>(j) * nx_ + i;
            const double x = i * step_;
            const double y = j * step_;
            height_[k] = static_cast<float>(t.height_at(x, y));
            // Lakes and a narrow strip of their shore, so smoothed lines stay on land.
            blocked_[k] = t.is_lake(x, y) || t.is_lake(x + 0.07, y) || t.is_lake(x - 0.07, y) ||
                          t.is_lake(x, y + 0.07) || t.is_lake(x, y - 0.07);
            // The limit is just over half a step: a river running midway between two columns is 50
            // m from both and still marks them.
            river_[k] = t.river_distance(x, y, 0.1) < 0.055;
            woods_[k] = land.woods.linear(x, y) > 0;
        }
    });
}

// Rounds to the nearest cell and pulls points off the sheet onto its border. (1.26, 0.04) becomes
// column 13, row 0, which point_of turns back into (1.3, 0).
int Router::cell_of(QPointF p) const {
    const int i = std::clamp(static_cast<int>(std::lround(p.x() / step_)), 0, nx_ - 1);
    const int j = std::clamp(static_cast<int>(std::lround(p.y() / step_)), 0, ny_ - 1);
    return j * nx_ + i;
}

QPointF Router::point_of(int cell) const { return QPointF((cell % nx_) * step_, (cell / nx_) * step_); }

double Router::step_cost(int a, int b, int dir) const {
    const double len = dir < 4 ? step_ : step_ * 1.41421356;
    // Heights are in metres and len is in km. A rise of 5 m over 100 m is a grade of 0.05, so the
    // default costs give f = 1 + 1.5 + 1.25 = 3.75 and the step costs 0.375 km.
    const double grade = std::fabs(height_[b] - height_[a]) / (len * 1000.0);
    double f = 1.0 + costs_.grade_linear * grade + costs_.grade_square * grade * grade;
    if (woods_[b]) f *= costs_.woods;
    double extra = 0;
    if (river_[b]) {
        f *= costs_.river_step;
        // Charged only when stepping from dry ground onto the river, and not scaled by the
        // factors. A flat first step onto a river costs 0.1 * 3 + 0.3 = 0.6 by default.
        if (!river_[a]) extra = costs_.river_entry_km;
    }
    if (used_[b]) f *= costs_.reuse;
    if (avoid_[b]) f *= costs_.avoid;
    return len * f + extra;
}

// With goal >= 0 this is A* towards that cell; with goal -1 it spreads evenly by cost until
// is_goal accepts a cell. Only the cells touched by the previous search are reset, which keeps
// short searches cheap on a large sheet.
std::vector<int> Router::search(int start, int goal, const std::function<bool(int)>& is_goal, double budget) {
    for (int k : touched_) {
        dist_[k] = std::numeric_limits<double>::infinity();
        from_[k] = -1;
    }
    touched_.clear();
    const QPointF target = goal >= 0 ? point_of(goal) : QPointF();
    // The estimate must not exceed the true cost, or the path may not be the cheapest. Reuse can
    // lower the cost of a km, so it scales the estimate: 0.55 gives 0.5225. A woods, river or
    // avoid factor below 1 would need the same care.
    const double h_factor = std::min(1.0, costs_.reuse) * 0.95;
    auto heuristic = [&](int k) {
        if (goal < 0) return 0.0;
        const QPointF p = point_of(k);
        return std::hypot(p.x() - target.x(), p.y() - target.y()) * h_factor;
    };
    using Item = std::pair<double, int>;
    std::priority_queue<Item, std::vector<Item>, std::greater<Item>> open;
    dist_[start] = 0;
    touched_.push_back(start);
    open.push({heuristic(start), start});
    int found = -1;
    while (!open.empty()) {
        const auto [f, k] = open.top();
        open.pop();
        const double g = dist_[k];
        // The queue cannot update an entry, so a cell is pushed again whenever it gets cheaper.
        // Older entries show a larger cost than dist_ and are skipped here; the margin absorbs
        // rounding.
        if (f - heuristic(k) > g + 1e-12) continue;
        if (k == goal || (goal < 0 && is_goal && is_goal(k) && k != start)) {
            found = k;
            break;
        }
        if (g > budget) break;
        const int i = k % nx_;
        const int j = k / nx_;
        for (int d = 0; d < 8; ++d) {
            const int a = i + kDi[d];
            const int b = j + kDj[d];
            if (a < 0 || b < 0 || a >= nx_ || b >= ny_) continue;
            const int m = b * nx_ + a;
            // The goal may itself lie in a closed cell, for example a sheet edge point in a lake;
            // no route passes through such a cell.
            if (blocked_[m] && m != goal) continue;
            const double ng = g + step_cost(k, m, d);
            if (ng < dist_[m]) {
                // Infinity means the cell is new to this search, so this has to be tested before
                // dist_ is set. It puts each cell in touched_ once.
                if (std::isinf(dist_[m])) touched_.push_back(m);
                dist_[m] = ng;
                from_[m] = k;
                open.push({ng + heuristic(m), m});
            }
        }
    }
    std::vector<int> path;
    if (found < 0) return path;
    // The start keeps from_ = -1, which ends the walk back.
    for (int k = found; k >= 0; k = from_[k]) path.push_back(k);
    std::reverse(path.begin(), path.end());
    return path;
}

std::vector<int> Router::route(QPointF from, QPointF to) {
    return search(cell_of(from), cell_of(to), nullptr, std::numeric_limits<double>::infinity());
}

std::vector<int> Router::route_to_any(QPointF from, const std::function<bool(int)>& is_goal,
                                      double budget_km) {
    return search(cell_of(from), -1, is_goal, budget_km);
}

std::vector<QPointF> smooth_route(const std::vector<QPointF>& points, int passes) {
    std::vector<QPointF> p = points;
    for (int pass = 0; pass < passes && p.size() > 2; ++pass) {
        std::vector<QPointF> q(p);
        // Reads the old points and writes to the copy, so a pass does not feed on its own results.
        // Heights 0, 1, 0 give (0 + 2 + 0) / 4 = 0.5 in the middle.
        for (size_t k = 1; k + 1 < p.size(); ++k) q[k] = (p[k - 1] + 2 * p[k] + p[k + 1]) / 4;
        p.swap(q);
    }
    // Corner cutting rounds what is left of the lattice steps.
    for (int pass = 0; pass < 2 && p.size() > 2; ++pass) {
        // Each pass doubles the number of points, so ten become forty after both. The ends are
        // added separately because the cuts alone would pull them inwards.
        std::vector<QPointF> q;
        q.push_back(p.front());
        for (size_t k = 0; k + 1 < p.size(); ++k) {
            q.push_back(p[k] * 0.75 + p[k + 1] * 0.25);
            q.push_back(p[k] * 0.25 + p[k + 1] * 0.75);
        }
        q.push_back(p.back());
        p.swap(q);
    }
    return p;
}

}  // namespace vimra::mkfolder
