#pragma once
#include <cstdint>

namespace vimra {

// A point in map pixels. Arrays of them are consecutive x, y pairs so that they can be handed to
// polygon and polyline drawing unchanged.
struct MapPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const MapPoint&, const MapPoint&) = default;
};
static_assert(sizeof(MapPoint) == 8);

}  // namespace vimra
