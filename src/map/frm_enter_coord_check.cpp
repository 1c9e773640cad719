/*
 * Turns two typed texts into a map position or a refusal message, without touching widgets or
 * changing the state. The checks return at the first failure, and their order matters:
 * grid_to_pixel throws on text that is not a number, so it runs only after the length and digit
 * checks.
 */
#include "map/frm_enter_coord_check.h"

#include <algorithm>

namespace vimra {
namespace {

// True for an empty text as well, which is why the length is checked first. Digits of other
// scripts are refused.
bool only_digits(const QString& text) {
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

}  // namespace

QString complete_reference(const QString& digits) { return digits.leftJustified(4, QLatin1Char('0')); }

GridEntryResult check_grid_entry(const State& s, const QString& east, const QString& north, int map_width,
                                 int map_height) {
    GridEntryResult result;
    if (east.size() < 2 || north.size() < 2) {
        result.refusal = QStringLiteral("Please enter at least two digits in each field.");
        return result;
    }
    if (!only_digits(east) || !only_digits(north)) {
        result.refusal = QStringLiteral("Please enter only digits in each field.");
        return result;
    }
    // At most four digits reach the conversion, so it cannot overflow.
    const PixelPoint p = grid_to_pixel(s, complete_reference(east), complete_reference(north));
    // The far edges are inclusive: a position equal to map_width or map_height is accepted.
    if (p.x > map_width || p.y > map_height || p.y < 0 || p.x < 0) {
        result.refusal = QStringLiteral("Please enter a coordinate within the map boundries.");
        result.reset_boxes = true;
        return result;
    }
    result.position = p;
    return result;
}

}  // namespace vimra
