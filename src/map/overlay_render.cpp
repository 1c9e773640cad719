#include "map/overlay_render.h"

#include "map/overlay_scene.h"
#include "platform/canvas/figure_renderer.h"

#include <QPainter>
#include <algorithm>
#include <utility>
#include <vector>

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
// Which segments of a polyline or polygon pass near `area`.
std::vector<bool> segments_reaching(const SceneOp& op, const QRect& area) {
    const QPolygon& pts = op.points;
    // The pen's reach, as the recorder grew the bounds by it.
    const int reach = std::max(0, (op.bounds.width() - pts.boundingRect().width()) / 2);
    const QRect near = area.adjusted(-reach, -reach, reach, reach);
    const int n = static_cast<int>(pts.size());
    std::vector<bool> reaching(static_cast<std::size_t>(op.kind == SceneOp::Kind::Polygon ? n : n - 1));
    for (std::size_t i = 0; i < reaching.size(); ++i) {
        const QPoint a = pts[static_cast<int>(i)];
        const QPoint b = pts[static_cast<int>((i + 1) % static_cast<std::size_t>(n))];
        reaching[i] = rects_meet(QRect(a, b).normalized().adjusted(0, 0, 1, 1), near);
    }
    return reaching;
}

bool is_outlined(const SceneOp& op) {
    return (op.kind == SceneOp::Kind::Polyline || op.kind == SceneOp::Kind::Polygon) && op.points.size() >= 2;
}

// The segments that must be stroked, first and count, as the longest stretch of segments that
// miss the area is left out but for its first and last: they keep the joins at either end of
// what is stroked as the whole outline has them, and their caps fall outside the area. None
// when every segment may be left out; all of them when too few can.
std::pair<int, int> stroked_segments(const std::vector<bool>& reaching, bool closed) {
    const int n = static_cast<int>(reaching.size());
    int gap_start = 0, gap = 0;
    const int laps = closed ? 2 * n : n;  // a closed outline's gap may wrap past its start
    for (int i = 0, run = 0; i < laps; ++i) {
        run = reaching[static_cast<std::size_t>(i % n)] ? 0 : run + 1;
        if (run > gap && run <= n) {
            gap = run;
            gap_start = i - run + 1;
        }
    }
    if (gap == n) return {0, 0};
    if (!closed) {
        // The ends of an open outline are real: only a gap at either end may be cut.
        int first = 0, last = n - 1;
        while (!reaching[static_cast<std::size_t>(first)]) ++first;
        while (!reaching[static_cast<std::size_t>(last)]) --last;
        first = std::max(0, first - 1);
        last = std::min(n - 1, last + 1);
        return {first, last - first + 1};
    }
    if (gap < 3) return {0, n};
    return {(gap_start + gap - 1) % n, n - gap + 2};
}

// Qt strokes the whole of a wide outline however little of it the clip lets through: only the
// part near the area is stroked. A broken or one-pixel pen is stroked whole, as its dashes and
// its steps start where the outline starts.
void draw_outlined(FigureRenderer& renderer, const SceneOp& op, const SceneStyle& style, const QRect& area) {
    const std::vector<bool> reaching = segments_reaching(op, area);
    const bool closed = op.kind == SceneOp::Kind::Polygon;
    const auto [first, count] = stroked_segments(reaching, closed);
    const bool wide_solid = style.pen.style() == Qt::SolidLine && style.pen.widthF() > 1;
    if (count == static_cast<int>(reaching.size()) || (count > 0 && !wide_solid)) {
        renderer.draw(figure_of(op), style, op.bounds);
        return;
    }
    // A polygon that holds the area is filled there whole.
    const bool filled = closed && style.brush.style() != Qt::NoBrush;
    if (filled && (count > 0 || op.points.containsPoint(area.center(), Qt::OddEvenFill))) {
        SceneStyle fill_only = style;
        fill_only.pen = QPen(Qt::NoPen);
        renderer.draw(figure_of(op), fill_only, op.bounds);
    }
    if (count == 0) return;
    Figure part;
    part.kind = Figure::Kind::Polyline;
    const int n = static_cast<int>(op.points.size());
    part.points.reserve(count + 1);
    for (int i = 0; i <= count; ++i) part.points.append(op.points[(first + i) % n]);
    SceneStyle outline_only = style;
    outline_only.brush = QBrush();
    renderer.draw(part, outline_only, op.bounds);
}

void draw_figure_op(FigureRenderer& renderer, const SceneOp& op, const SceneStyle& style, const QRect& area) {
    if (is_outlined(op)) {
        draw_outlined(renderer, op, style, area);
    } else {
        renderer.draw(figure_of(op), style, op.bounds);
    }
}

void draw_scene(FigureRenderer& renderer, const OverlayScene& scene, const QRect& area) {
    for (const SceneOp& op : scene.ops) {
        if (!rects_meet(op.bounds, area)) continue;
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
        if (ref.scene && rects_meet(ref.bounds, area)) draw_scene(renderer, *ref.scene, area);
}

}  // namespace vimra
