#pragma once

#include "grid.h"

#include <QPointF>

#include <cstdint>
#include <vector>

namespace vimra::mkfolder {

// A watercourse from its source (or a lake outlet) down to a confluence, a lake or the
// sheet edge. Points are in km from the top-left corner of the sheet.
struct River {
    std::vector<QPointF> points;
    std::vector<double> flow_km2;  // catchment area at each point
    std::vector<double> level_m;   // water surface, never rising downstream
    double max_flow() const { return flow_km2.empty() ? 0 : flow_km2.back(); }
};

struct Lake {
    double level_m = 0;
    QPointF centre;  // a node well inside the water, used for its name
    double area_km2 = 0;
};

// Relief and drainage of the sheet: the height field is shaped so that every river
// runs along the floor of its own valley and lakes fill closed basins.
struct Terrain {
    double width_km = 0;
    double height_km = 0;
    Grid<float> height;  // ground height in m; lake beds lie below their lake level
    Grid<float> lake;    // level of the lake at or next to a node, NaN elsewhere
    Grid<float> flow;    // catchment area in km2 draining through each node
    std::vector<River> rivers;
    std::vector<Lake> lakes;

    double height_at(double x, double y) const { return height.cubic(x, y); }
    // Height difference per km over one node step, for siting and route costs.
    double slope_at(double x, double y) const;
    bool is_lake(double x, double y) const;
    // Distance in km to the nearest river point, capped at the given limit.
    double river_distance(double x, double y, double limit) const;

    // River points bucketed by square cells of bucket_km, for the distance query.
    double bucket_km = 0.5;
    int bucket_nx = 0;
    int bucket_ny = 0;
    std::vector<std::vector<QPointF>> river_buckets;
};

Terrain build_terrain(double width_km, double height_km, std::uint64_t seed);

}  // namespace vimra::mkfolder
