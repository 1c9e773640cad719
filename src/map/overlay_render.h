#pragma once
// Rendering a recorded scene into an image of part of the map.
//
// Copy-pen drawing with no fill or a solid one goes straight to the image. Everything else is
// combined pixel by pixel here: what the operation covers is drawn into a scratch mask, and each
// covered pixel of the image is combined with the colour by the raster mode (mask pen is a
// bitwise AND with what lies beneath); a hatch changes only the pixels on its lines and leaves
// its gaps as they are, in the map's phase wherever the area starts. Qt's own raster operations
// and pattern fills give the same pixels but are many times slower.

#include <QImage>
#include <QRect>

namespace vimra {

struct OverlayScene;

// Renders the operations that touch `area` (map pixels) into `target`, an RGB32 image of
// `area`'s size whose top-left pixel is the map's `area.topLeft()`.
void render_scene(const OverlayScene& scene, QImage& target, const QRect& area);

}  // namespace vimra
