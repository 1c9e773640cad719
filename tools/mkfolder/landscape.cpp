/*
 * Each step is handed the results of earlier ones, so their order is fixed. Seeds come from one
 * generator in turn, so an added or moved draw changes every later step.
 */
#include "landscape.h"

#include "random.h"

namespace vimra::mkfolder {

Landscape build_landscape(double width_km, double height_km, std::uint64_t seed) {
    Rng rng(seed);
    Landscape land;
    land.terrain = build_terrain(width_km, height_km, rng.next());
    land.settlements = place_settlements(land.terrain, rng.next());
    land.woods = grow_woods(land.terrain, land.settlements, rng.next());
    build_roads(land, rng.next());
    build_railways(land);
    build_buildings(land, rng.next());
    place_heights_and_marsh(land, rng.next());
    place_labels(land, rng.next());
    return land;
}

}  // namespace vimra::mkfolder
