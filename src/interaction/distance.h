#pragma once
// The distance rule of the measuring tools, in hundredths of a kilometre. Each axis is rounded
// to whole hundredths before the legs are combined, so a distance depends on the zoom level only
// through the map scale.

#include <QString>
#include <cstdint>

namespace vimra {

// The unrounded length of the leg from (x1, y1) to (x2, y2): per axis round(|delta| x 100 /
// pixperkm), halves to even, then the square root of the sum of their squares.
double leg(int pixperkm, double x1, double y1, double x2, double y2);

// A single distance: the leg rounded half to even.
std::int32_t distance(int pixperkm, double x1, double y1, double x2, double y2);

// A path total with one more leg: round(total + leg). Rounding the running sum, not each leg,
// keeps the fractions of earlier legs from piling up.
std::int32_t add_leg(std::int32_t total, double leg_length);

// Status panel 3: "2.50 km.".
QString distance_text(std::int32_t hundredths);

}  // namespace vimra
