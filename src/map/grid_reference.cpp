/*
 * Converts map pixels to grid reference texts and back, and derives the grid's extent from the map
 * size. Both directions count in fiftieths of a kilometre, so hundredths come out even. Eastings
 * grow with x, but northings grow upwards while y grows downwards, hence the reversed signs in the
 * north parts.
 */
#include "map/grid_reference.h"

#include "model/state.h"
#include "platform/core/conventions.h"
#include "platform/core/run_time_error.h"

#include <cmath>

namespace vimra {
namespace {

QString two_digits(std::int64_t n) {
    // Only the last two digits count; eastings pass 99 and start again at 00.
    std::int64_t last = n % 100;
    // The remainder keeps the sign of n in C++: -3 becomes 97.
    if (last < 0) last += 100;
    return QString::number(last).rightJustified(2, QLatin1Char('0'));
}

// The number in a two-character piece of a typed reference; anything else is a type mismatch.
int reference_number(const QString& piece) {
    bool ok = false;
    const int v = piece.trimmed().toInt(&ok);
    if (!ok) throw RunTimeError(err::kTypeMismatch);
    return v;
}

}  // namespace

// With pixperkm 100, east_first 30 and north_first 60, the pixel (108, 184) gives x1 = 50 and y1 =
// 62 (62.5 to even), so the texts are "31.00" and "59.76".
GridText pixel_to_grid(const State& s, std::int16_t x, std::int16_t y) {
    const double p = s.pixperkm;
    const double x1 = round_half_even(((x - (8 * s.pixperkm) / 100.0) / p) * 50.0);
    const double y1 = round_half_even(((y - (59 * s.pixperkm) / 100.0) / p) * 50.0);

    const double xkm = std::floor(x1 / 50.0);
    const double ykm = std::floor(y1 / 50.0);
    const auto e = static_cast<std::int64_t>(xkm) + s.east_first - 1;
    auto n = static_cast<std::int64_t>(s.north_first - ykm);

    const auto east_h = static_cast<std::int64_t>(2 * (x1 - 50 * xkm));
    auto north_h = static_cast<std::int64_t>(100 - 2 * (y1 - 50 * ykm));
    if (north_h == 100) {
        // On a horizontal line: that line's northing with hundredths 00.
        north_h = 0;
        n += 1;
    }
    return {two_digits(e) + QLatin1Char('.') + two_digits(east_h),
            two_digits(n) + QLatin1Char('.') + two_digits(north_h)};
}

PixelPoint grid_to_pixel(const State& s, const QString& east, const QString& north) {
    if (east.size() < 2 || north.size() < 2) throw RunTimeError(err::kTypeMismatch);
    int e = reference_number(east.left(2));
    const int eh = static_cast<int>(round_half_even(reference_number(east.right(2)) / 2.0));
    const int n = reference_number(north.left(2));
    const int nh = static_cast<int>(round_half_even(reference_number(north.right(2)) / 2.0));

    if (s.east_last < s.east_first && e >= 0 && e < s.east_first - 1) e += 100;

    // Base pixels of the 50 % image, scaled to the zoom below. With the same constants, "3150" and
    // "5976" give x = 2 * 50 + 25 = 125 and y = 2 * 50 - 38 = 62; at level 3 they end at (258,
    // 183).
    double x = to_int16((e - s.east_first + 1) * 50.0 + eh);
    double y = to_int16((s.north_first + 1 - n) * 50.0 - nh);
    if (s.zoom_level == 1) {
        x = round_half_even(x * 0.5);
        y = round_half_even(y * 0.5);
    } else if (s.zoom_level == 3) {
        x = x * 2;
        y = y * 2;
    }
    // The offset is added after the scaling because pixperkm already belongs to the current zoom.
    const double p = s.pixperkm;
    return {to_int16(x + 8 / (100 / p)), to_int16(y + 59 / (100 / p))};
}

// pixperkm must be nonzero and fit the 50 % image. A width of 1020 at 50 gives 20 columns; with
// east_first 90 the last easting is 109, stored as 9, which grid_to_pixel recognises as a wrap.
void compute_grid_extent(State& s, int width, int height) {
    s.grid_cols = to_int16(std::floor(static_cast<double>(width) / s.pixperkm));
    s.grid_rows = to_int16(std::floor(static_cast<double>(height) / s.pixperkm));
    const int last = s.grid_cols + s.east_first - 1;
    s.east_last = static_cast<std::int16_t>(last < 100 ? last : last % 100);
    s.north_last = static_cast<std::int16_t>(s.north_first + 1 - s.grid_rows);
}

}  // namespace vimra
