/*
 * Reads a typed spotting range and sizes its circle.
 */
#include "annotations/fire/op_range.h"

#include "platform/core/conventions.h"

#include <cmath>

namespace vimra {

OpRange parse_op_range(const QString& text) {
    OpRange r;
    const double v = numeric_value(text);
    // NaN fails every comparison, so it needs its own test before the cast below.
    if (std::isnan(v) || v < 0) {
        r.refusal = QStringLiteral("The spotting range cannot be negative. Please enter a range in meters.");
        return r;
    }
    const double rounded = round_half_even(v);
    // The rounded value is tested: 32767.4 passes, 32767.5 becomes 32768 and is refused.
    if (rounded > 32767) {
        r.refusal = QStringLiteral("The spotting range must not exceed 32767 meters.");
        return r;
    }
    r.metres = v;
    r.stored = static_cast<std::int16_t>(rounded);
    return r;
}

// 1500 metres at 40 pixels per kilometre give 120.
double op_circle_diameter(double metres, int pixperkm) { return metres / 1000 * pixperkm * 2; }

}  // namespace vimra
