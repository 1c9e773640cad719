/*
 * A row-major 2D array with spacing in km, which can be read at nodes or between them. Both
 * interpolators turn a position into a cell and a fraction, then read nodes through clamped, so
 * points beyond the border see the edge values repeated.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace vimra::mkfolder {

// A field sampled at the nodes of a regular grid, node (i, j) at (i * step, j * step) km.
template <class T>
struct Grid {
    int nx = 0;
    int ny = 0;
    double step = 1;
    std::vector<T> v;

    Grid() = default;
    Grid(int w, int h, double s, T fill = T{}) : nx(w), ny(h), step(s), v(static_cast<size_t>(w) * h, fill) {}

    // No range check: i and j must satisfy inside().
    T& at(int i, int j) { return v[static_cast<size_t>(j) * nx + i]; }
    const T& at(int i, int j) const { return v[static_cast<size_t>(j) * nx + i]; }
    // Needs a grid with at least one node, since an empty one has no edge value to repeat.
    const T& clamped(int i, int j) const { return at(std::clamp(i, 0, nx - 1), std::clamp(j, 0, ny - 1)); }
    bool inside(int i, int j) const { return i >= 0 && j >= 0 && i < nx && j < ny; }
    int index(int i, int j) const { return j * nx + i; }

    // Bilinear interpolation at a point in km.
    double linear(double x, double y) const {
        const double gx = x / step;
        const double gy = y / step;
        // floor, unlike a plain cast, rounds negatives down and keeps the fraction in 0..1: at
        // step 1, x = -0.3 gives i = -1 and fx = 0.7.
        const int i = static_cast<int>(std::floor(gx));
        const int j = static_cast<int>(std::floor(gy));
        const double fx = gx - i;
        const double fy = gy - j;
        // A NaN at any of the four nodes makes the result NaN, even where its weight is zero.
        const double a = clamped(i, j) + (clamped(i + 1, j) - clamped(i, j)) * fx;
        const double b = clamped(i, j + 1) + (clamped(i + 1, j + 1) - clamped(i, j + 1)) * fx;
        return a + (b - a) * fy;
    }

    // Catmull-Rom interpolation: continuous slopes, so hill shading shows no cell seams.
    double cubic(double x, double y) const {
        const double gx = x / step;
        const double gy = y / step;
        const int i = static_cast<int>(std::floor(gx));
        const int j = static_cast<int>(std::floor(gy));
        const double fx = gx - i;
        const double fy = gy - j;
        double wx[4];
        double wy[4];
        weights(fx, wx);
        weights(fy, wy);
        double sum = 0;
        for (int b = 0; b < 4; ++b) {
            double row = 0;
            for (int a = 0; a < 4; ++a) row += wx[a] * clamped(i - 1 + a, j - 1 + b);
            sum += wy[b] * row;
        }
        return sum;
    }

private:
    // The weights sum to 1. At t = 0 they are 0, 1, 0, 0, so the curve passes through the nodes;
    // at t = 0.5 they are -0.0625, 0.5625, 0.5625, -0.0625. The negative outer ones let a result
    // overshoot the nodes around it.
    static void weights(double t, double w[4]) {
        const double t2 = t * t;
        const double t3 = t2 * t;
        w[0] = 0.5 * (-t3 + 2 * t2 - t);
        w[1] = 0.5 * (3 * t3 - 5 * t2 + 2);
        w[2] = 0.5 * (-3 * t3 + 4 * t2 + t);
        w[3] = 0.5 * (t3 - t2);
    }
};

}  // namespace vimra::mkfolder
