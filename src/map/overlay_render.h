#pragma once
// Rendering a recorded scene into an image of part of the map, by the drawing rules that every
// picture surface follows (FigureRenderer): a scene rendered in tiles shows what the surface
// would have drawn, with the hatches of areas that cross tiles joined up.

#include <QImage>
#include <QRect>
#include <span>

namespace vimra {

struct OverlayScene;

// QRect::intersects, inline: the culling tests every piece and operation of the layers against
// each rendered area, and the call itself was a tenth of rendering a small area.
inline bool rects_meet(const QRect& a, const QRect& b) {
    return !a.isEmpty() && !b.isEmpty() && a.left() <= b.right() && b.left() <= a.right() &&
           a.top() <= b.bottom() && b.top() <= a.bottom();
}

// Renders the operations that touch `area` (map pixels) into `target`, an RGB32 image of
// `area`'s size whose top-left pixel is the map's `area.topLeft()`.
void render_scene(const OverlayScene& scene, QImage& target, const QRect& area);

// One scene of several rendered in turn, with the rectangle all its operations lie in.
struct SceneRef {
    const OverlayScene* scene = nullptr;
    QRect bounds;
};
// Renders the scenes in order, each over what the earlier ones left, as one scene holding all
// their operations would be rendered; a scene whose bounds miss `area` is passed over whole.
void render_scenes(std::span<const SceneRef> scenes, QImage& target, const QRect& area);

}  // namespace vimra
