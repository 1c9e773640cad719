/*
 * Checks a typed grid reference and turns it into a map position. check_fire_grid_entry runs the
 * tests one after another and returns at the first failure, so later steps can rely on what
 * earlier ones established.
 */
#include "annotations/fire/grid_entry.h"

#include "model/state.h"

#include <algorithm>

namespace vimra {
namespace {

// Compares with '0' to '9' because QChar::isDigit would also accept digits of other scripts. An
// empty text passes, so the length has to be tested first.
bool only_digits(const QString& text) {
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

GridEntry refused(const QString& message, bool reset = false) {
    GridEntry r;
    r.refusal = message;
    r.reset_boxes = reset;
    return r;
}

}  // namespace

QString complete_to_four(const QString& digits) { return digits.leftJustified(4, QLatin1Char('0')); }

bool grid_square_on_map(const State& s, int east_km, int north_km) {
    // When the last easting is smaller than the first, the map runs past 99 and the two limits are
    // joined by "or". With first 95 and last 5, the squares 94 to 99 and 0 to 6 pass.
    const bool east_ok = s.east_last >= s.east_first
                             ? east_km >= s.east_first - 1 && east_km <= s.east_last + 1
                             : east_km >= s.east_first - 1 || east_km <= s.east_last + 1;
    // Rows count downwards from north_first: with 50 and 20 rows, 31 to 50 are on the map and 30
    // to 51 pass.
    const bool north_ok = north_km >= s.north_first - s.grid_rows && north_km <= s.north_first + 1;
    return east_ok && north_ok;
}

GridEntry check_fire_grid_entry(const State& s, const QString& east, const QString& north) {
    // One box at "0000" is a valid entry; it takes both to mean that nothing was entered.
    if (east == kNoCoordinate && north == kNoCoordinate) {
        return refused(QStringLiteral("You must either enter a valid coordinate, or select\n"
                                      "one by pressing the 'select coord. from map' button"));
    }
    if (east.size() < 2 || north.size() < 2) {
        return refused(QStringLiteral("Please enter at least two digits in each field."));
    }
    // The boxes take four characters; a longer text can only come from elsewhere and would name
    // a different square than the one the user sees.
    if (!only_digits(east) || !only_digits(north) || east.size() > 4 || north.size() > 4) {
        return refused(QStringLiteral("Please enter only digits in each field."));
    }
    GridEntry r;
    r.east = complete_to_four(east);
    r.north = complete_to_four(north);
    if (!grid_square_on_map(s, r.east.left(2).toInt(), r.north.left(2).toInt())) {
        return refused(QStringLiteral("Please enter a coordinate within the map boundries."), true);
    }
    r.position = grid_to_pixel(s, r.east, r.north);
    return r;
}

}  // namespace vimra
