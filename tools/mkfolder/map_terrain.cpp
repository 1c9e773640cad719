/*
 * Computes the ground layer pixel by pixel: paper tint by height, woodland, hill shading, lakes
 * and contours, each mixed over the colour so far. Bands of rows are handled in parallel, and each
 * first samples height and woodland into its own buffers. Edges and lines are found by dividing a
 * field value by its gradient, which gives a distance in pixels and so smooth lines of even width
 * at any scale.
 */
#include "map_terrain.h"

#include "noise.h"
#include "parallel.h"

#include <cmath>
#include <vector>

namespace vimra::mkfolder {

namespace {

constexpr double kContourInterval = 10.0;
constexpr int kIndexEvery = 5;
constexpr int kBandRows = 32;

struct Rgb {
    double r, g, b;
};

Rgb rgb(const QColor& c) { return {double(c.red()), double(c.green()), double(c.blue())}; }

inline Rgb mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
inline Rgb scale(Rgb a, double f) { return {a.r * f, a.g * f, a.b * f}; }

inline QRgb pack(Rgb c) {
    auto ch = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 255.0))); };
    return qRgb(ch(c.r), ch(c.g), ch(c.b));
}

// Coverage of a line of the given width at a distance from its centre, in pixels.
inline double line_cover(double dist, double width) { return std::clamp(width * 0.5 + 0.5 - dist, 0.0, 1.0); }

}  // namespace

QImage render_terrain(const Landscape& land, const LevelStyle& style, int width_px, int height_px) {
    QImage img(width_px, height_px, QImage::Format_RGB32);
    const Terrain& t = land.terrain;
    const double p = style.px_per_km;
    const double metres_per_px = 1000.0 / p;
    const double exaggeration = style.overview ? 4.0 : 2.6;
    const double lx = -0.55, ly = -0.62, lz = 0.56;  // light from the north-west
    // The light vector is not exactly of unit length, so its length is divided out below.
    const double lnorm = std::sqrt(lx * lx + ly * ly + lz * lz);

    const Rgb paper = rgb(colors::paper);
    const Rgb paper_high = rgb(colors::paper_high);
    const Rgb woods = rgb(colors::woods);
    const Rgb woods_edge = rgb(colors::woods_edge);
    const Rgb water = rgb(colors::water);
    const Rgb water_line = rgb(colors::water_line);
    const Rgb contour = rgb(colors::contour);
    const Rgb contour_index = rgb(colors::contour_index);

    const double w_contour = style.width(0.7, 0.5);
    const double w_index = style.width(1.25, 0.75);
    const double w_shore = style.width(0.9, 0.6);
    const double w_edge = style.width(0.65, 0.45);

    // Rounds up so that a partial last band is kept: 2030 rows make 64 bands, the last with 14
    // rows.
    const int bands = (height_px + kBandRows - 1) / kBandRows;
    parallel_for(bands, [&](int band) {
        const int y0 = band * kBandRows;
        const int y1 = std::min(height_px, y0 + kBandRows);
        // One extra pixel on every side lets the differences below read all four neighbours
        // without special cases. Every band samples its own margin, so no seams show between
        // bands.
        const int bw = width_px + 2;
        const int bh = y1 - y0 + 2;
        std::vector<double> hb(static_cast<size_t>(bw) * bh);
        std::vector<double> wb(static_cast<size_t>(bw) * bh);
        for (int r = 0; r < bh; ++r) {
            // Row 0 of the buffer is the row above the band, hence the -1; the 0.5 samples pixel
            // centres. At the border of the sheet this asks for points half a pixel outside it.
            const double y = (y0 - 1 + r + 0.5) / p;
            for (int c = 0; c < bw; ++c) {
                const double x = (c - 1 + 0.5) / p;
                hb[static_cast<size_t>(r) * bw + c] = t.height_at(x, y);
                wb[static_cast<size_t>(r) * bw + c] = land.woods.cubic(x, y);
            }
        }
        for (int py = y0; py < y1; ++py) {
            auto* line = reinterpret_cast<QRgb*>(img.scanLine(py));
            const int r = py - y0 + 1;
            const double y = (py + 0.5) / p;
            for (int px = 0; px < width_px; ++px) {
                const int c = px + 1;
                const size_t k = static_cast<size_t>(r) * bw + c;
                const double h = hb[k];
                const double gx = (hb[k + 1] - hb[k - 1]) * 0.5;
                const double gy = (hb[k + bw] - hb[k - bw]) * 0.5;
                // The lower bound avoids a division by zero on level ground, where distances then
                // come out very large.
                const double g = std::max(1e-9, std::sqrt(gx * gx + gy * gy));  // m per pixel

                Rgb col = mix(paper, paper_high, smoothstep(70, 360, h));

                // Woodland, with an anti-aliased boundary taken from the field's gradient.
                const double w = wb[k];
                const double wgx = (wb[k + 1] - wb[k - 1]) * 0.5;
                const double wgy = (wb[k + bw] - wb[k - bw]) * 0.5;
                const double wg = std::max(1e-9, std::sqrt(wgx * wgx + wgy * wgy));
                // Signed distance to the edge of the wood in pixels, positive inside. A value of
                // 0.02 with a gradient of 0.04 lies 0.5 pixels inside and is fully covered; on the
                // edge itself the cover is one half.
                const double wdist = w / wg;
                col = mix(col, woods, std::clamp(wdist + 0.5, 0.0, 1.0));

                // Hill shading.
                const double sx = gx / metres_per_px * exaggeration;
                const double sy = gy / metres_per_px * exaggeration;
                const double nlen = std::sqrt(sx * sx + sy * sy + 1);
                const double lit = (-sx * lx - sy * ly + lz) / (nlen * lnorm);
                // Subtracting the light that level ground receives leaves such ground at a shade
                // of exactly 1.
                const double flat = lz / lnorm;
                double shade = 1.0 + (lit - flat) * (style.overview ? 0.9 : 0.62);
                shade = std::clamp(shade, 0.62, 1.05);
                col = scale(col, shade);

                // Drawn after the shading, like lakes and contours, so these colours are not
                // darkened by it.
                if (!style.overview) col = mix(col, woods_edge, line_cover(std::fabs(wdist), w_edge) * 0.85);

                // Lakes: level of the lake beside this point, shore where ground meets it.
                double wet = 0;
                const float level = t.lake.clamped(
                    static_cast<int>(std::lround((px + 0.5) / p / t.lake.step)),
                    static_cast<int>(std::lround(y / t.lake.step)));
                if (!std::isnan(level)) {
                    // Depth over gradient estimates the distance to the shore in pixels, positive
                    // under water. A level of 100 m over ground at 99.8 m with 0.1 m per pixel is
                    // 2 pixels inside the lake. Cells without a lake hold NaN.
                    const double d = (level - h) / g;
                    wet = std::clamp(d + 0.5, 0.0, 1.0);
                    col = mix(col, water, wet);
                    col = mix(col, water_line, line_cover(std::fabs(d), w_shore));
                }

                if (!style.overview) {
                    // At 123 m the nearest contour is number 12, 3 m away; with 1.5 m per pixel
                    // that is 2 pixels. Numbers divisible by 5, so every 50 m, are index contours.
                    const double tt = h / kContourInterval;
                    const double nearest = std::round(tt);
                    const double dist = std::fabs(tt - nearest) * kContourInterval / g;
                    const double spacing = kContourInterval / g;
                    const bool index = static_cast<long>(nearest) % kIndexEvery == 0;
                    double a;
                    // Contours fade out where they crowd together: ordinary ones are gone below a
                    // spacing of 1.7 pixels, index ones only below 0.9, so steep slopes keep the
                    // index lines longest.
                    if (index) a = line_cover(dist, w_index) * smoothstep(0.9, 1.6, spacing);
                    else a = line_cover(dist, w_contour) * smoothstep(1.7, 2.8, spacing);
                    // Contours disappear under water, blending out across the shore.
                    a *= (1.0 - wet) * 0.9;
                    if (a > 0) col = mix(col, index ? contour_index : contour, a);
                }
                line[px] = pack(col);
            }
        }
    });
    return img;
}

}  // namespace vimra::mkfolder
