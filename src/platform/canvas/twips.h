#pragma once
// Controls report mouse and drag points in twips relative to their own top-left corner, as the
// program's handlers expect; the screen is taken at 96 dots per inch (15 twips per pixel).

namespace vimra {

inline constexpr int kTwipsPerPixel = 15;

constexpr double pixels_to_twips(double pixels) { return pixels * kTwipsPerPixel; }
constexpr double twips_to_pixels(double twips) { return twips / kTwipsPerPixel; }

}  // namespace vimra
