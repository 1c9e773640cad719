/*
 * Computes repeatable noise from a position and a seed. The base function hashes the four corners
 * of a lattice cell to fixed gradients and blends their slopes at the point. Both fractal sums
 * call it once per octave, at ever finer scale, and divide by the total weight. Only the constant
 * gradient table outlives a call, so parallel workers can share it.
 */
#include "noise.h"

#include "random.h"

#include <cmath>

namespace vimra::mkfolder {

namespace {

// Sixteen unit gradients, evenly spaced around the circle.
struct Gradients {
    double gx[16];
    double gy[16];
    Gradients() {
        for (int i = 0; i < 16; ++i) {
            // The half step starts at 11.25 degrees, so no gradient lies along a lattice axis or
            // diagonal.
            const double a = (i + 0.5) * 3.14159265358979323846 / 8.0;
            gx[i] = std::cos(a);
            gy[i] = std::sin(a);
        }
    }
};

const Gradients& gradients() {
    static const Gradients g;
    return g;
}

inline double fade(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }

}  // namespace

double gradient_noise(double x, double y, std::uint64_t seed) {
    const Gradients& g = gradients();
    // Floor rather than a cast keeps offsets in [0, 1) for negative input: -0.3 gives cell -1,
    // offset 0.7.
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const auto ix = static_cast<std::int64_t>(fx);
    const auto iy = static_cast<std::int64_t>(fy);
    const double dx = x - fx;
    const double dy = y - fy;
    auto corner = [&](std::int64_t cx, std::int64_t cy, double ox, double oy) {
        const int k = static_cast<int>(hash2(cx, cy, seed) & 15u);
        return g.gx[k] * ox + g.gy[k] * oy;
    };
    const double n00 = corner(ix, iy, dx, dy);
    const double n10 = corner(ix + 1, iy, dx - 1, dy);
    const double n01 = corner(ix, iy + 1, dx, dy - 1);
    const double n11 = corner(ix + 1, iy + 1, dx - 1, dy - 1);
    const double u = fade(dx);
    const double v = fade(dy);
    const double a = n00 + u * (n10 - n00);
    const double b = n01 + u * (n11 - n01);
    // With unit gradients the blend peaks near 0.707 at the cell centre; 1.4 stretches that to
    // about 0.99.
    return 1.4 * (a + v * (b - a));
}

double fbm(double x, double y, std::uint64_t seed, int octaves, double gain) {
    // Rotation by about 37 degrees between octaves.
    constexpr double c = 0.7986355100472928;
    constexpr double s = 0.6018150231520483;
    double sum = 0;
    double amp = 1;
    double norm = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += amp * gradient_noise(x, y, seed + 7919u * static_cast<unsigned>(o));
        norm += amp;
        amp *= gain;
        // Noise is zero at lattice points, so without the shift every octave would vanish together
        // at (0, 0).
        const double nx = (c * x - s * y) * 2.03 + 17.3;
        const double ny = (s * x + c * y) * 2.03 - 5.1;
        x = nx;
        y = ny;
    }
    // Needs at least one octave, otherwise this is zero divided by zero.
    return sum / norm;
}

double ridged(double x, double y, std::uint64_t seed, int octaves) {
    constexpr double c = 0.7986355100472928;
    constexpr double s = 0.6018150231520483;
    double sum = 0;
    double amp = 1;
    double norm = 0;
    double weight = 1;
    for (int o = 0; o < octaves; ++o) {
        double n = 1.0 - std::fabs(gradient_noise(x, y, seed + 104729u * static_cast<unsigned>(o)));
        n *= n;
        n *= weight;
        // Detail gathers on the crests: noise of 0.5 leaves n at 0.25, which scales down the whole
        // next octave.
        weight = n < 1 ? n : 1;
        sum += amp * n;
        norm += amp;
        amp *= 0.5;
        const double nx = (c * x - s * y) * 2.1 + 3.7;
        const double ny = (s * x + c * y) * 2.1 + 11.9;
        x = nx;
        y = ny;
    }
    return sum / norm;
}

}  // namespace vimra::mkfolder
