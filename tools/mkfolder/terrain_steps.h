#pragma once

// The stages of build_terrain, each in its own file.

#include "grid.h"
#include "terrain.h"

#include <cstdint>
#include <vector>

namespace vimra::mkfolder::terrain_steps {

constexpr double kStepKm = 0.05;  // node step of the terrain grids

// Water routing over a height grid.
struct Hydrology {
    std::vector<double> filled;
    std::vector<int> down;   // node the water flows to, -1 at the edge
    std::vector<int> order;  // nodes in the order the flood reached them; receivers first
};

// Priority flood from the edge: fills closed basins and gives every node a downhill
// (or level) way out. With a non-zero jitter seed the way out is drawn among the lower
// neighbours in proportion to their drop, which keeps eroded valleys from lining up
// with the lattice.
Hydrology flood(const Grid<double>& h, std::uint64_t jitter = 0);

// Catchment area in km2 of every node.
std::vector<double> catchment(const Hydrology& hyd, double cell_km2);

// The land surface on the terrain grid, shaped by erosion and holding a few closed
// basins for lakes.
Grid<double> shape_relief(double width_km, double height_km, std::uint64_t seed);

// Rivers traced over the filled surface, outside the lakes (lake_of: lake index per
// node or -1).
std::vector<River> trace_rivers(const Grid<double>& ground, const Hydrology& hyd,
                                const std::vector<double>& flow, const std::vector<int>& lake_of,
                                std::uint64_t seed);

// Lowers the ground towards every river so that it runs on its valley floor, and adds
// fine relief away from the water. Lake nodes keep their bed.
Grid<float> carve_valleys(const Grid<double>& ground, const std::vector<River>& rivers,
                          const std::vector<int>& lake_of, const Grid<float>& lake_level, std::uint64_t seed);

}  // namespace vimra::mkfolder::terrain_steps
