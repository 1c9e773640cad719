#pragma once

#include "landscape.h"
#include "map_style.h"

#include <QImage>

namespace vimra::mkfolder {

// The per-pixel ground layer of one map image: paper tint by height, woodland, hill
// shading, lakes with their shore line and the brown contour lines.
QImage render_terrain(const Landscape& land, const LevelStyle& style, int width_px, int height_px);

}  // namespace vimra::mkfolder
