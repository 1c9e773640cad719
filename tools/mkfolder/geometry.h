/*
 * Inline helpers for plane distance, projection onto a polyline and polyline length, in whatever
 * unit the points use.
 */
#pragma once

#include <QPointF>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace vimra::mkfolder {

inline double distance(QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }

// The point of a polyline closest to p.
inline QPointF nearest_point_on(const std::vector<QPointF>& line, QPointF p) {
    // The line needs at least one point; with exactly one, the loop is skipped and that point is
    // the result.
    QPointF best = line.front();
    double bestd = std::numeric_limits<double>::max();
    for (size_t k = 0; k + 1 < line.size(); ++k) {
        const QPointF a = line[k];
        const QPointF ab = line[k + 1] - a;
        const double len2 = QPointF::dotProduct(ab, ab);
        // Equal neighbouring points make len2 zero, so t is 0 there instead of a division by zero.
        // With a = (0, 0), the next point (4, 0) and p = (5, 3), 20 / 16 is clamped to 1 and q is
        // the end (4, 0).
        const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / len2, 0.0, 1.0) : 0.0;
        const QPointF q = a + ab * t;
        const double dd = QPointF::dotProduct(p - q, p - q);
        if (dd < bestd) {
            bestd = dd;
            best = q;
        }
    }
    return best;
}

inline double polyline_length(const std::vector<QPointF>& line) {
    double len = 0;
    for (size_t k = 0; k + 1 < line.size(); ++k) len += distance(line[k], line[k + 1]);
    return len;
}

}  // namespace vimra::mkfolder
