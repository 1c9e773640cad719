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

// Whether a segment of a polyline or polygon passes near `area`. Its bounding box alone says
// little: a path of twenty legs spans far more than it covers, and Qt strokes the whole figure
// however little of it the clip lets through.
bool outline_reaches(const SceneOp& op, const QRect& area) {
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
    return false;
}

bool is_outlined(const SceneOp& op) {
    return op.kind == SceneOp::Kind::Polyline || op.kind == SceneOp::Kind::Polygon;
}

// A polygon whose outline passes far from the area but which holds it is filled there alone:
// stroking its outline, all of it outside the clip, was most of the cost of a small area.
void draw_figure_op(FigureRenderer& renderer, const SceneOp& op, const SceneStyle& style, const QRect& area) {
    if (!is_outlined(op) || outline_reaches(op, area)) {
        renderer.draw(figure_of(op), style, op.bounds);
        return;
    }
    if (op.kind != SceneOp::Kind::Polygon || style.brush.style() == Qt::NoBrush) return;
    if (!op.points.containsPoint(area.center(), Qt::OddEvenFill)) return;
    SceneStyle fill_only = style;
    fill_only.pen = QPen(Qt::NoPen);
    renderer.draw(figure_of(op), fill_only, op.bounds);
}

void draw_scene(FigureRenderer& renderer, const OverlayScene& scene, const QRect& area) {
    for (const SceneOp& op : scene.ops) {
        if (!op.bounds.intersects(area)) continue;
        const auto at = static_cast<std::size_t>(op.style);
        if (op.kind == SceneOp::Kind::Text) {
            renderer.draw(scene.texts[at]);
        } else {
            draw_figure_op(renderer, op, scene.styles[at], area);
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
