#pragma once

#include <QColor>

#include <algorithm>
#include <cmath>

namespace vimra::mkfolder {

// How one image of the map set is drawn. Widths and text sizes are given for the
// 50 % sheet (50 pixels per km). Lines grow more slowly than the image, as on a larger
// scale print, with a floor so that thin lines stay visible on the 25 % sheet.
struct LevelStyle {
    double px_per_km = 50;
    bool overview = false;  // the small whole-sheet picture: generalised, no contours or names
    int supersample = 1;    // the overview is drawn larger than it is written

    double scale() const { return px_per_km / 50.0; }
    double width(double base, double floor = 0.55) const {
        return std::max(base * std::pow(scale(), 0.7), floor);
    }
    double text(double base) const { return base * std::pow(scale(), 0.8); }
};

namespace colors {
inline const QColor paper(248, 245, 234);
inline const QColor paper_high(246, 239, 222);
inline const QColor woods(206, 228, 176);
inline const QColor woods_edge(104, 150, 82);
inline const QColor tree(88, 136, 70);
inline const QColor water(166, 208, 236);
inline const QColor water_line(42, 112, 186);
inline const QColor contour(178, 118, 66);
inline const QColor contour_index(150, 92, 44);
inline const QColor road_casing(92, 72, 62);
inline const QColor road_main(222, 62, 42);
inline const QColor road_secondary(244, 152, 52);
inline const QColor road_minor(252, 226, 96);
inline const QColor track(60, 50, 44);
inline const QColor rail(24, 24, 24);
inline const QColor building(64, 52, 52);
inline const QColor town(232, 206, 196);
inline const QColor text(28, 26, 24);
inline const QColor water_text(34, 92, 168);
inline const QColor height_text(96, 62, 34);
inline const QColor marsh(66, 126, 190);
}  // namespace colors

}  // namespace vimra::mkfolder
