#pragma once

#include "landscape.h"

namespace vimra::mkfolder {

// Drawn width of each kind of road on the 50 % sheet, in pixels: the casing (outer
// edge) and the coloured fill. Buildings keep clear of the casing.
struct RoadWidth {
    double casing;
    double fill;
};

inline RoadWidth road_width(RoadKind kind) {
    switch (kind) {
    case RoadKind::main: return {3.6, 2.7};
    case RoadKind::secondary: return {3.0, 2.2};
    case RoadKind::minor: return {2.3, 1.6};
    case RoadKind::street: return {1.9, 1.2};
    case RoadKind::track: return {0.8, 0.8};
    }
    return {2.0, 1.0};
}

// Half the casing width in km at the 50 % scale.
inline double road_half_km(RoadKind kind) { return road_width(kind).casing / 2 / 50.0; }

}  // namespace vimra::mkfolder
