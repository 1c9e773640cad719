/*
 * Converts between map, overview and zoom-level positions without touching any control or shared
 * state. Placement works in fractions, while zoomed corners are rounded to whole pixels and path
 * points to 32-bit integers. A zoom step first asks icon_zoom_rule whether to rebuild the picture,
 * then passes the sizes before and after to zoomed_icon_top_left, so the two must branch on the
 * same level pairs.
 */
#include "units/unit_layer_geometry.h"

#include "platform/core/conventions.h"

#include <algorithm>
#include <limits>

namespace vimra {

namespace {

// Clamps before the cast, because converting an out-of-range double to an integer is undefined.
std::int32_t whole32(double v) {
    const double r = round_half_even(v);
    return static_cast<std::int32_t>(std::clamp<double>(r, std::numeric_limits<std::int32_t>::min(),
                                                        std::numeric_limits<std::int32_t>::max()));
}

// An overview without extent gives 0 instead of a division by zero.
double ratio(double map, double overview) { return overview > 0 ? map / overview : 0.0; }

}  // namespace

// With quarter set, a 32-pixel icon at 100 starts at 92, so its 16-pixel replacement spans 92 to
// 108.
QPointF centred_icon_top_left(double x, double y, QSizeF size, bool quarter) {
    const double part = quarter ? 4.0 : 2.0;
    return {x - size.width() / part, y - size.height() / part};
}

QPointF name_tag_top_left(const QRectF& icon, double tag_width) {
    return {icon.left() - tag_width / 2 + icon.width() / 2, icon.top() + icon.height() + 2};
}

MapPoint icon_centre(const QRectF& icon) {
    return {whole32(icon.left() + icon.width() / 2), whole32(icon.top() + icon.height() / 2)};
}

// A map 2000 wide on an overview 200 wide has ratio 10, so x 500 becomes 50. A zero ratio puts the
// marker at 0.
QPointF overview_marker_top_left(QPointF icon_top_left, QSizeF map, QSizeF overview_outer) {
    const double rx = ratio(map.width(), overview_outer.width());
    const double ry = ratio(map.height(), overview_outer.height());
    return {rx > 0 ? icon_top_left.x() / rx : 0.0, ry > 0 ? icon_top_left.y() / ry : 0.0};
}

QPointF icon_top_left_from_overview(QPointF overview_point, QSizeF map, QSizeF overview_outer, QSizeF size) {
    return {ratio(map.width(), overview_outer.width()) * overview_point.x() - size.width() / 2,
            ratio(map.height(), overview_outer.height()) * overview_point.y() - size.height() / 2};
}

// Only steps between levels 1 and 2 can change the picture size.
IconZoomRule icon_zoom_rule(int from, int to, bool pref_small_units) {
    if (from == 2 && to == 1)
        return {pref_small_units ? IconRebuild::Small : IconRebuild::Normal, true, true};
    if (from == 1 && to == 2)
        return {pref_small_units ? IconRebuild::Normal : IconRebuild::None, false, true};
    if (from == 3 && to == 2) return {IconRebuild::None, true, true};
    if (from == 2 && to == 3) return {IconRebuild::None, false, true};
    return {};
}

QPointF zoomed_icon_top_left(int from, int to, bool pref_small_units, QPointF top_left, QSizeF before,
                             QSizeF after) {
    const double t = top_left.y();
    const double l = top_left.x();
    auto nearest = [](double v) { return round_half_even(v); };
    // With small icons, a 32-pixel icon at 100 gives 108, then 54 - 4 = 50 for the 16-pixel one:
    // centre 116 becomes 58. Without them, 54 - 32/3 rounds to 43, less 1 is 42, again centre 58.
    if (from == 2 && to == 1) {
        // First back to the centre of the old picture's quarter, then halved about the new one.
        const double t1 = t + before.height() / 4;
        const double l1 = l + before.width() / 4;
        if (pref_small_units)
            return {nearest(l1 / 2 - after.width() / 4), nearest(t1 / 2 - after.height() / 4)};
        return {nearest(l1 / 2 - after.width() / 3) - 1, nearest(t1 / 2 - after.height() / 3) - 1};
    }
    if (from == 1 && to == 2) {
        // Undoes the small-icon case: 50 - 8 = 42, then 16 + 84 = 100.
        if (pref_small_units) {
            const double t1 = t - before.height() / 2;
            const double l1 = l - before.width() / 2;
            return {nearest(after.width() / 2 + 2 * l1), nearest(after.height() / 2 + 2 * t1)};
        }
        // Top loses a pixel while Left gains one: the centre still lands within a pixel.
        return {nearest(after.width() / 2 + 2 * l) + 1, nearest(after.height() / 2 + 2 * t) - 1};
    }
    if (from == 3 && to == 2)
        return {nearest(l / 2 - after.width() / 4), nearest(t / 2 - after.height() / 4)};
    if (from == 2 && to == 3)
        return {nearest(after.width() / 2 + 2 * l), nearest(after.height() / 2 + 2 * t)};
    return top_left;
}

// 5 becomes 2 and 7 becomes 4, so doubling again need not restore an odd coordinate.
std::int32_t halve_coordinate(std::int32_t v) { return whole32(v * 0.5); }

// Multiplying as a double keeps the product from overflowing before whole32 clamps it.
std::int32_t double_coordinate(std::int32_t v) { return whole32(2.0 * v); }

}  // namespace vimra
