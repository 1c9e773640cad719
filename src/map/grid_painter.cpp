#include "map/grid_painter.h"

#include "model/state.h"
#include "platform/core/conventions.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace vimra {

double grid_line_x(const State& s, int i) {
    const double p = s.pixperkm;
    return static_cast<std::int16_t>(s.pixperkm * i) + 8 / (100 / p);
}

double grid_line_y(const State& s, int j) {
    const double p = s.pixperkm;
    return static_cast<std::int16_t>(s.pixperkm * j) + 59 / (100 / p);
}

QString ruler_label(int n) { return with_leading_blank(static_cast<std::int64_t>(n)).right(2); }

namespace {

// Index range of lines whose position lies within [lo, hi], for lines at first + step * k.
std::pair<int, int> visible_range(double lo, double hi, double first, double step, int count) {
    const int from = std::max(0, static_cast<int>(std::floor((lo - first) / step)));
    const int to = std::min(count, static_cast<int>(std::ceil((hi - first) / step)));
    return {from, to};
}

}  // namespace

void paint_grid(QPainter& p, const State& s, double map_width, double map_height,
                const QRectF& exposed) {
    if (s.pixperkm <= 0) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(kGridColor, 1));
    const double step = s.pixperkm;
    const auto [i0, i1] = visible_range(exposed.left() - 1, exposed.right() + 1, grid_line_x(s, 0),
                                        step, s.grid_cols);
    for (int i = i0; i <= i1; ++i) {
        const double x = grid_line_x(s, i);
        p.drawLine(QPointF(x, 0), QPointF(x, map_height));
    }
    const auto [j0, j1] = visible_range(exposed.top() - 1, exposed.bottom() + 1, grid_line_y(s, 0),
                                        step, s.grid_rows);
    for (int j = j0; j <= j1; ++j) {
        const double y = grid_line_y(s, j);
        p.drawLine(QPointF(0, y), QPointF(map_width, y));
    }
    p.restore();
}

void paint_horizontal_ruler(QPainter& p, const State& s, const QRectF& exposed) {
    p.save();
    p.setPen(kGridColor);
    const QFontMetricsF fm(p.font());
    for (int i = 0; i <= s.grid_cols; ++i) {
        const double x = (s.pixperkm * i - 11) + 8 / (100.0 / s.pixperkm);
        if (x > exposed.right() || x + 40 < exposed.left()) continue;
        p.drawText(QPointF(x, -2 + fm.ascent()), ruler_label(i + s.east_first - 1));
    }
    p.restore();
}

void paint_vertical_ruler(QPainter& p, const State& s, const QRectF& exposed) {
    p.save();
    p.setPen(kGridColor);
    const QFontMetricsF fm(p.font());
    for (int j = 0; j <= s.grid_rows; ++j) {
        const double y = (s.pixperkm * j - 6) + 59 / (100.0 / s.pixperkm);
        if (y > exposed.bottom() || y + fm.height() < exposed.top()) continue;
        p.drawText(QPointF(-1, y + fm.ascent()), ruler_label(s.north_first - j + 1));
    }
    p.restore();
}

}  // namespace vimra
