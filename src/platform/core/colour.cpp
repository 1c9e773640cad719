/*
 * Converts packed colour values to QColor and back; system references come out black, since only
 * drawing resolves them.
 */
#include "platform/core/colour.h"

namespace vimra {

QColor to_qcolor(std::int32_t c) {
    if (is_system_colour(c)) return QColor(0, 0, 0);
    return QColor(red_of(c), green_of(c), blue_of(c));
}

std::int32_t from_qcolor(const QColor& c) {
    const QColor rgb_colour = c.toRgb();
    return rgb(rgb_colour.red(), rgb_colour.green(), rgb_colour.blue());
}

}  // namespace vimra
