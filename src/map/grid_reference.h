#pragma once
// Grid references: the four-digit easting/northing names of map positions and back.
// The grid lies 8 % of a square right of and 59 % of a square below the map's top-left corner at
// every zoom level; one reference names one base pixel (0.02 km).

#include <QString>
#include <cstdint>

namespace vimra {

struct State;

struct GridText {
    QString east;   // "EE.ee"
    QString north;  // "NN.nn"
};

struct PixelPoint {
    std::int16_t x = 0;
    std::int16_t y = 0;
};

// The reference texts of a whole map pixel at the current zoom.
GridText pixel_to_grid(const State& s, std::int16_t x, std::int16_t y);

// The map pixel at the current zoom named by two references "EEee" and "NNnn" (only the first two
// and last two characters are read). Throws RunTimeError(type mismatch) when those characters
// are not a number.
PixelPoint grid_to_pixel(const State& s, const QString& east, const QString& north);

// Fixes the grid constants of a map whose 50 % image is width x height pixels: grid_cols,
// grid_rows, east_last and north_last (east_first and north_first must already be set).
void compute_grid_extent(State& s, int width, int height);

}  // namespace vimra
