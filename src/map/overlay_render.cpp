#include "map/overlay_render.h"

#include "map/overlay_scene.h"
#include "platform/canvas/figure_renderer.h"

#include <QPainter>
#include <algorithm>

namespace vimra {
namespace {

Figure figure_of(const SceneOp& op) {
    Figure f;
    switch (op.kind) {
    case SceneOp::Kind::Line: f.kind = Figure::Kind::Line; break;
    case SceneOp::Kind::Polygon: f.kind = Figure::Kind::Polygon; break;
    case SceneOp::Kind::Polyline: f.kind = Figure::Kind::Polyline; break;
    case SceneOp::Kind::Circle: f.kind = Figure::Kind::Ellipse; break;
    case SceneOp::Kind::Arc: f.kind = Figure::Kind::Arc; break;
    case SceneOp::Kind::Text: break;
    }
    f.line = op.line;
    f.rect = op.rect;
    f.angles = {op.start16, op.span16};
    f.points = op.points;
    return f;
}

}  // namespace

namespace {

// Whether a polyline or polygon can touch `area`: a segment passes near it, or, for a polygon,
// the area lies inside. Its bounding box alone says little: a path of twenty legs spans far more
// than it covers, and Qt strokes the whole figure however little of it the clip lets through.
bool reaches(const SceneOp& op, const QRect& area) {
    if (op.kind != SceneOp::Kind::Polyline && op.kind != SceneOp::Kind::Polygon) return true;
    const QPolygon& pts = op.points;
    if (pts.size() < 2) return true;
    // The pen's reach, as the recorder grew the bounds by it.
    const int reach = std::max(0, (op.bounds.width() - pts.boundingRect().width()) / 2);
    const QRect near = area.adjusted(-reach, -reach, reach, reach);
    const int n = static_cast<int>(pts.size());
    const int segments = op.kind == SceneOp::Kind::Polygon ? n : n - 1;
    for (int i = 0; i < segments; ++i) {
        const QPoint a = pts[i];
        const QPoint b = pts[(i + 1) % n];
        if (QRect(a, b).normalized().adjusted(0, 0, 1, 1).intersects(near)) return true;
    }
    return op.kind == SceneOp::Kind::Polygon && pts.containsPoint(area.center(), Qt::OddEvenFill);
}

void draw_scene(FigureRenderer& renderer, const OverlayScene& scene, const QRect& area) {
    for (const SceneOp& op : scene.ops) {
        if (!op.bounds.intersects(area) || !reaches(op, area)) continue;
        const auto at = static_cast<std::size_t>(op.style);
        if (op.kind == SceneOp::Kind::Text) {
            renderer.draw(scene.texts[at]);
        } else {
            renderer.draw(figure_of(op), scene.styles[at], op.bounds);
        }
    }
}

}  // namespace

void render_scene(const OverlayScene& scene, QImage& target, const QRect& area) {
    const SceneRef one{&scene, area};
    render_scenes(std::span<const SceneRef>(&one, 1), target, area);
}

void render_scenes(std::span<const SceneRef> scenes, QImage& target, const QRect& area) {
    target.bits();  // detached now, so that the painter and the pixel loops share one buffer
    QPainter p(&target);
    p.translate(-area.topLeft());
    p.setClipRect(area);
    FigureRenderer renderer(p);
    for (const SceneRef& ref : scenes)
        if (ref.scene && ref.bounds.intersects(area)) draw_scene(renderer, *ref.scene, area);
}

}  // namespace vimra
