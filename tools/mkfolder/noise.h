#pragma once

#include <cstdint>

namespace vimra::mkfolder {

// Smooth gradient noise in about [-1, 1], one lattice cell per unit.
double gradient_noise(double x, double y, std::uint64_t seed);

// Fractal sum of gradient noise; each octave is rotated so the lattice does not show.
double fbm(double x, double y, std::uint64_t seed, int octaves, double gain = 0.5);

// Ridged fractal noise in about [0, 1]: sharp crests where the noise crosses zero.
double ridged(double x, double y, std::uint64_t seed, int octaves);

inline double smoothstep(double e0, double e1, double x) {
    double t = (x - e0) / (e1 - e0);
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return t * t * (3 - 2 * t);
}

}  // namespace vimra::mkfolder
