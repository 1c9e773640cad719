/*
 * Computes an arrow's head from its shaft and converts the result to base scale. arrowhead takes
 * the whole-degree direction from arrow_direction and sets two strokes back from the tip;
 * arrow_record then divides the zoom out of every coordinate and the width. All of it is plain
 * arithmetic without state.
 */
#include "annotations/lines/arrowhead.h"

#include "platform/core/conventions.h"

#include <cmath>

namespace vimra {
namespace {

constexpr double kPi = 3.14;  // the program's value, kept so stored heads stay as they were drawn

// The angle between shaft and vertical in whole degrees.
int angle_from_vertical(float dx, float dy) {
    const float length = std::sqrt(dx * dx + dy * dy);
    const float c = length == 0.0f ? 1.0f : dx / length;
    // Zero length was mapped to 1 to avoid 0 / 0, and 1 would make the root below zero. For an
    // exactly horizontal shaft the caller does not use this result.
    if (c == 1.0f) return 0;
    const double c2 = static_cast<double>(c);
    // This is the arc sine written with atan: dx 3 and dy 4 give c = 0.6, atan(0.6 / 0.8) =
    // 0.6435, about 36.9 degrees, rounded to 37.
    return static_cast<int>(round_half_even(std::atan(c2 / std::sqrt(1.0 - c2 * c2)) * 180.0 / kPi));
}

}  // namespace

int arrow_direction(double x1, double y1, double x2, double y2) {
    const int b = angle_from_vertical(static_cast<float>(std::abs(x2 - x1)),
                                      static_cast<float>(std::abs(y2 - y1)));
    if (x1 < x2 && y1 == y2) return 0;
    // Screen y grows downwards, so y1 > y2 means pointing up. From (0, 0) to (3, -4), b is 37 and
    // the direction 53.
    if (x1 <= x2 && y1 > y2) return 90 - b;
    if (x1 > x2 && y1 > y2) return 90 + b;
    if (x1 > x2 && y1 == y2) return 180;
    if (x1 > x2 && y1 <= y2) return 270 - b;
    if (x1 == x2 && y1 < y2) return 270;
    return 270 + b;  // also the zero-length shaft
}

ArrowHead arrowhead(double x1, double y1, double x2, double y2, int width) {
    const double a = arrow_direction(x1, y1, x2, y2);
    const double r = width + 10;
    // The strokes lie 30 degrees either side of the shaft. Pointing right with width 5, r is 15
    // and the free ends are about 13 left of the tip, 7.5 above and 7.5 below.
    const double t1 = (a + 60) * kPi / 180;
    const double t2 = -(a + 30) * kPi / 180;
    return {QPointF(x2 - r * std::sin(t1), y2 - r * std::cos(t1)),
            QPointF(x2 - r * std::cos(t2), y2 - r * std::sin(t2))};
}

std::int32_t to_base_pixels(double value, int pixperkm) {
    // At 100 pixels per km, 101 gives 50.5 and becomes 50, while 103 gives 51.5 and becomes 52.
    const float base = static_cast<float>(value) * 50.0f / static_cast<float>(pixperkm);
    return to_int32(round_half_even(base));
}

std::int16_t to_base_width(int width, int pixperkm) {
    // The product has to fit 16 bits, which holds for widths up to 655.
    const std::int16_t scaled = to_int16(static_cast<double>(width) * 50);
    return to_int16(round_half_even(static_cast<double>(scaled) / pixperkm));
}

Arrow arrow_record(std::int32_t colour, int width, QPointF tail, QPointF tip, const ArrowHead& head,
                   int pixperkm) {
    const auto base = [pixperkm](double v) { return to_base_pixels(v, pixperkm); };
    Arrow a;
    a.color = colour;
    a.width = to_base_width(width, pixperkm);
    a.tail_x = base(tail.x());
    a.tail_y = base(tail.y());
    a.tip_x = base(tip.x());
    a.tip_y = base(tip.y());
    a.barb1_x = base(head.barb1.x());
    a.barb1_y = base(head.barb1.y());
    a.barb2_x = base(head.barb2.x());
    a.barb2_y = base(head.barb2.y());
    return a;
}

}  // namespace vimra
