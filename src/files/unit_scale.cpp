/*
 * Converts unit positions by doubling or halving, working in double and testing the range before
 * each narrowing cast. Points scale about the origin, while the icon corner also gets a correction
 * for its size. Level 2, like any level other than 1 and 3, changes nothing.
 */
#include "files/unit_scale.h"

#include "platform/core/conventions.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace vimra {
namespace {

bool fits16(double v) {
    return v >= std::numeric_limits<std::int16_t>::min() && v <= std::numeric_limits<std::int16_t>::max();
}
bool fits32(double v) {
    return v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max();
}

// Every coordinate of the points in use, through `f`; false as soon as one does not fit.
template <typename F>
bool scale_points(Unit& u, F f) {
    auto each = [&](auto& points, std::int16_t count) {
        // Slot 0 is skipped and the count is held to the array: with 21 elements, 25 becomes 20
        // and -3 becomes 0.
        const int used = std::clamp<int>(count, 0, static_cast<int>(points.size()) - 1);
        for (int k = 1; k <= used; ++k) {
            const double x = round_half_even(f(static_cast<double>(points[k].x)));
            const double y = round_half_even(f(static_cast<double>(points[k].y)));
            // Both coordinates are tested before either is stored, so a point is never half
            // converted, though earlier points already are.
            if (!fits32(x) || !fits32(y)) return false;
            points[k].x = static_cast<std::int32_t>(x);
            points[k].y = static_cast<std::int32_t>(y);
        }
        return true;
    };
    return each(u.aoo_points, u.aoo_count) && each(u.wpt_points, u.wpt_count);
}

bool store16(std::int16_t& field, double v) {
    const double r = round_half_even(v);
    // Tested after rounding, since rounding could carry a value over the limit. The field keeps
    // its old value on failure.
    if (!fits16(r)) return false;
    field = static_cast<std::int16_t>(r);
    return true;
}

template <typename Points>
bool all_doubled_fit(const Points& points, std::int16_t count) {
    const int used = std::clamp<int>(count, 0, static_cast<int>(points.size()) - 1);
    // Doubling is done in double, so it cannot overflow: 1073741823 gives 2147483646 and fits,
    // 1073741824 gives 2147483648 and does not.
    for (int k = 1; k <= used; ++k)
        if (!fits32(2.0 * points[k].x) || !fits32(2.0 * points[k].y)) return false;
    return true;
}

}  // namespace

bool unit_to_base_scale(Unit& copy, QSizeF icon_size, int zoom_level, bool pref_small_units) {
    const double h = icon_size.height();
    // The corner is taken before store16 overwrites the fields.
    const double w = icon_size.width();
    const int top = copy.top;
    const int left = copy.left;
    switch (zoom_level) {
    case 1:
        if (pref_small_units) {
            if (!store16(copy.top, 2.0 * top) || !store16(copy.left, 2.0 * left)) return false;
        } else if (!store16(copy.top, 2.0 * top + h / 2) || !store16(copy.left, 2.0 * left + w / 2)) {
            return false;
        }
        return scale_points(copy, [](double v) { return v * 2; });
    case 3:
        // A top of 216 and height 31 give 108 - 7.75 = 100.25, stored as 100.
        if (!store16(copy.top, top / 2 - h / 4) || !store16(copy.left, left / 2 - w / 4)) return false;
        return scale_points(copy, [](double v) { return v * 0.5; });
    default: return true;
    }
}

bool unit_to_current_zoom(Unit& u, int zoom_level, bool pref_small_units, QPointF& icon_top_left) {
    const int top = u.top;
    const int left = u.left;
    switch (zoom_level) {
    case 3:
        // The inverse of the level 3 saving step: a stored top of 100 gives 200 + 15.5 = 215.5.
        icon_top_left = QPointF(2.0 * left + kFullIconWidth / 2, 2.0 * top + kFullIconHeight / 2);
        return scale_points(u, [](double v) { return v * 2; });
    case 1:
        if (pref_small_units) icon_top_left = QPointF(left / 2, top / 2);
        else icon_top_left = QPointF(left / 2 - kFullIconWidth / 4, top / 2 - kFullIconHeight / 4);
        return scale_points(u, [](double v) { return v * 0.5; });
    default: icon_top_left = QPointF(left, top); return true;
    }
}

bool fits_current_zoom(const Unit& u, int zoom_level) {
    // Halving always fits; only doubling at level 3 can overflow.
    return zoom_level != 3 ||
           (all_doubled_fit(u.aoo_points, u.aoo_count) && all_doubled_fit(u.wpt_points, u.wpt_count));
}

}  // namespace vimra
