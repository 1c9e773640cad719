/*
 * Builds the texts and numbers shown while the pointer moves, keeping no state: only the grid
 * lookup reads State, and the rest depend on their arguments alone.
 */
#include "interaction/map_mouse_readout.h"

#include "model/state.h"
#include "platform/core/conventions.h"

#include <algorithm>
#include <cmath>

namespace vimra {

namespace {
std::int16_t clamp16(double v) { return static_cast<std::int16_t>(std::clamp(v, -32768.0, 32767.0)); }
}  // namespace

GridText grid_at(const State& s, double x, double y) { return pixel_to_grid(s, clamp16(x), clamp16(y)); }

QString grid_readout(const GridText& g) {
    return QStringLiteral("Eastern: ") + g.east + QStringLiteral(" - Northern: ") + g.north;
}

QString unit_readout(const Unit& u) { return u.name + QStringLiteral(" - ") + u.type_text; }

QString four_digits(const QString& reference) { return reference.left(2) + reference.right(2); }

// With the pointer at x = 200, a grab 10 pixels in and a width of 32, the centre lands at 200 - 10
// + 16 = 206.
QPoint landing_point(double x, double y, int dx, int dy, double w, double h) {
    return QPoint(static_cast<int>(round_half_even(x - dx + w / 2)),
                  static_cast<int>(round_half_even(y - dy + h / 2)));
}

std::int32_t leg_length(int pixperkm, double x1, double y1, double x2, double y2) {
    if (pixperkm <= 0) return 0;
    const double a = round_half_even(std::abs(x2 - x1) * 100 / pixperkm);
    const double b = round_half_even(std::abs(y2 - y1) * 100 / pixperkm);
    // The cap keeps a huge length within what the cast can hold.
    return static_cast<std::int32_t>(std::min(round_half_even(std::sqrt(a * a + b * b)), 2147483647.0));
}

}  // namespace vimra
