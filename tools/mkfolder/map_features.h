#pragma once

#include "landscape.h"
#include "map_style.h"

#include <QImage>

namespace vimra::mkfolder {

// Draws the line and point features over the ground layer: marsh, tree marks, rivers,
// roads, railways, buildings, spot heights and the names.
void draw_features(QImage& img, const Landscape& land, const LevelStyle& style);

}  // namespace vimra::mkfolder
