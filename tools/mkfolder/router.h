#pragma once

#include "grid.h"
#include "landscape.h"

#include <QPointF>

#include <functional>
#include <vector>

namespace vimra::mkfolder {

// Least-cost routes over a 100 m lattice of the sheet, for roads and railways. The
// cost of a step grows with its gradient; lakes are closed, river crossings and
// woodland cost extra; cells already used can be made cheaper so routes share them.
class Router {
public:
    struct Costs {
        double grade_linear = 30;     // per unit gradient (m per m)
        double grade_square = 500;    // per gradient squared
        double woods = 1.3;           // factor inside woodland
        double river_step = 3;        // factor for a step along a river bed
        double river_entry_km = 0.3;  // extra cost of crossing onto a river
        double reuse = 1.0;           // factor on cells marked as used
        double avoid = 1.0;           // factor on cells marked to be avoided
    };

    Router(const Landscape& land, Costs costs);

    double step_km() const { return step_; }
    int cell_of(QPointF p) const;
    QPointF point_of(int cell) const;

    // Cells from one point to another, both included; empty when no way exists.
    std::vector<int> route(QPointF from, QPointF to);
    // Cells from a point to the nearest cell for which is_goal holds, within a cost
    // budget in km.
    std::vector<int> route_to_any(QPointF from, const std::function<bool(int)>& is_goal, double budget_km);

    void mark_used(int cell) { used_[cell] = 1; }
    void mark_avoided(int cell) { avoid_[cell] = 1; }
    bool used(int cell) const { return used_[cell] != 0; }

private:
    double step_cost(int a, int b, int dir) const;
    std::vector<int> search(int start, int goal, const std::function<bool(int)>& is_goal, double budget);

    double step_;
    int nx_;
    int ny_;
    Costs costs_;
    std::vector<float> height_;
    std::vector<char> blocked_;
    std::vector<char> river_;
    std::vector<char> woods_;
    std::vector<char> used_;
    std::vector<char> avoid_;
    std::vector<double> dist_;
    std::vector<int> from_;
    std::vector<int> touched_;
};

// Smooths a lattice route into a drawable line, keeping its two ends in place.
std::vector<QPointF> smooth_route(const std::vector<QPointF>& points, int passes);

}  // namespace vimra::mkfolder
