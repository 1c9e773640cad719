/*
 * Converts pixel distances on the map into hundredths of a kilometre; every length goes through
 * the same per-axis rounding, and totals are cut to whole numbers only in to_int32.
 */
#include "interaction/distance.h"

#include "platform/core/conventions.h"

#include <cmath>

namespace vimra {

namespace {

// At 40 pixels per kilometre, 30 pixels give 30 * 100 / 40 = 75 hundredths.
double axis(int pixperkm, double a, double b) {
    if (pixperkm <= 0) return 0;  // no scale yet: nothing to measure
    return round_half_even(std::fabs(a - b) * 100.0 / pixperkm);
}

}  // namespace

double leg(int pixperkm, double x1, double y1, double x2, double y2) {
    const double dx = axis(pixperkm, x1, x2);
    const double dy = axis(pixperkm, y1, y2);
    return std::sqrt(dx * dx + dy * dy);
}

std::int32_t distance(int pixperkm, double x1, double y1, double x2, double y2) {
    return to_int32(leg(pixperkm, x1, y1, x2, y2));
}

std::int32_t add_leg(std::int32_t total, double leg_length) { return to_int32(total + leg_length); }

QString distance_text(std::int32_t hundredths) {
    return format_0_00(hundredths / 100.0) + QStringLiteral(" km.");
}

}  // namespace vimra
