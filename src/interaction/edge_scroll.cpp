/*
 * Moves the map's scroll bars when the pointer nears an edge: the bar values turn the pointer's
 * map position into an offset inside the view, and each axis then picks its step from that offset
 * alone.
 */
#include "interaction/edge_scroll.h"

#include "map/map_view.h"

#include <QScrollBar>
#include <algorithm>

namespace vimra {

namespace {

constexpr int kStep = 10;

int axis_step(int offset, const ScrollAxis& a, int near_zone, int far_zone_start) {
    // The comparison is strict: with min 0, a value of 10 stays put while 11 steps to 1, so a step
    // cannot reach the bar's end.
    if (offset <= near_zone) return a.value > a.min + kStep ? -kStep : 0;
    if (offset >= far_zone_start) return a.value < a.max - kStep ? kStep : 0;
    return 0;
}

ScrollAxis axis_of(const QScrollBar& bar) { return {bar.value(), bar.minimum(), bar.maximum()}; }

}  // namespace

QPoint edge_steps(int x, int y, ScrollAxis h, ScrollAxis v, int view_w, int view_h) {
    // 64-bit offsets: a pointer far off the map must not wrap into the other zone.
    const long long dh = static_cast<long long>(x) - h.value;
    const long long dv = static_cast<long long>(y) - v.value;
    // Bounding the offset first makes the narrowing to int lossless.
    auto clamp = [](long long d) { return static_cast<int>(std::max(-1000000LL, std::min(d, 1000000LL))); };
    return {axis_step(clamp(dh), h, 4, view_w - 8), axis_step(clamp(dv), v, 4, view_h - 20)};
}

void edge_scroll(MapView& view, int x, int y) {
    QScrollBar& h = *view.scrlHmap();
    QScrollBar& v = *view.scrlVmap();
    const QPoint step = edge_steps(x, y, axis_of(h), axis_of(v), view.view_width(), view.view_height());
    if (step.x() != 0) {
        h.setValue(h.value() + step.x());
        view.refresh();
    }
    if (step.y() != 0) {
        v.setValue(v.value() + step.y());
        view.refresh();
    }
}

}  // namespace vimra
