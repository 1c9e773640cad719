#include "units/echelon_markers.h"

#include "model/unit_names.h"

#include <cstdlib>

namespace vimra {

namespace {

// Geometry of the band the marks are drawn in, per list size.
struct Band {
    int top;     // first row of the band
    int height;  // 5 normal, 3 small
    int centre;  // column the marks are centred on
};

constexpr Band kNormalBand{3, 5, 14};
constexpr Band kSmallBand{2, 3, 7};

class MarkPainter {
public:
    MarkPainter(QImage& image, const Band& band) : image_(image), band_(band) {}

    void dot(int x, int row) {
        const int y = band_.top + row;
        if (image_.valid(x, y)) image_.setPixel(x, y, qRgb(0, 0, 0));
    }

    // An X as tall as the band whose left edge is at column x: its two diagonals.
    void cross(int x) {
        const int n = band_.height;
        for (int i = 0; i < n; ++i) {
            dot(x + i, i);
            dot(x + n - 1 - i, i);
        }
    }

    // n X shapes side by side, neighbours sharing their edge column, centred on the band.
    void crosses(int n) {
        const int step = band_.height - 1;
        const int left = band_.centre - (n * step) / 2;
        for (int k = 0; k < n; ++k) cross(left + k * step);
    }

    void bar(int x) {
        for (int row = 0; row < band_.height; ++row) dot(x, row);
    }

    // n vertical bars whose columns lie `spacing` apart, centred on the band.
    void bars(int n, int spacing) {
        const int left = band_.centre - ((n - 1) * spacing) / 2;
        for (int k = 0; k < n; ++k) bar(left + k * spacing);
    }

    // A filled round dot centred on column x: the 5 x 5 square less its corners, or at the
    // small size a plus sign.
    void round_dot(int x) {
        const int n = band_.height;
        const int r = n / 2;
        for (int row = 0; row < n; ++row) {
            for (int dx = -r; dx <= r; ++dx) {
                const int dy = row - r;
                const bool corner = std::abs(dx) == r && std::abs(dy) == r;
                if (!corner) dot(x + dx, row);
            }
        }
    }

    // n dots centred on the band; `pitch` is the distance between neighbouring centres.
    void round_dots(int n, int pitch) {
        const int left = band_.centre - ((n - 1) * pitch) / 2;
        for (int k = 0; k < n; ++k) round_dot(left + k * pitch);
    }

    // A bracket open at the bottom: the top row `width` long, a leg down from each end.
    void bracket(int width) {
        const int left = band_.centre - width / 2;
        for (int x = left; x < left + width; ++x) dot(x, 0);
        for (int row = 1; row < band_.height; ++row) {
            dot(left, row);
            dot(left + width - 1, row);
        }
    }

private:
    QImage& image_;
    const Band& band_;
};

}  // namespace

QImage echelon_marker(int echelon, bool small) {
    QImage image(small ? kSmallIconWidth : kNormalIconWidth, small ? kSmallIconHeight : kNormalIconHeight,
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    const Band& band = small ? kSmallBand : kNormalBand;
    MarkPainter p(image, band);
    // Normal dots are 5 across with a 1-pixel gap (centres 6 apart); the small plus signs sit 3
    // apart so that their arms touch and form one line through the centres.
    const int dot_pitch = small ? 3 : 6;
    switch (echelon) {
    case 1: p.crosses(5); break;
    case 2: p.crosses(4); break;
    case 3: p.crosses(3); break;
    case 4: p.crosses(2); break;
    case 5: p.crosses(1); break;
    case 6: p.bars(3, small ? 2 : 3); break;
    case 7: p.bars(2, small ? 2 : 4); break;
    case 8: p.bars(1, 0); break;
    case 9: p.round_dots(3, dot_pitch); break;
    case 10: p.round_dots(1, dot_pitch); break;
    case 12: p.bracket(small ? 5 : 9); break;
    default: break;  // 11 and anything else: no mark
    }
    return image;
}

QString echelon_marker_tag(int echelon, bool small) {
    if (small && echelon == 8) return QStringLiteral("company");
    return echelon_tag(echelon);
}

}  // namespace vimra
