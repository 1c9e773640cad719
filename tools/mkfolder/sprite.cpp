/*
 * Draws hard-edged figures and tiny letters into an image that starts out white. Lines, shapes and
 * text all end in set(), the one place that clips to the image and applies the current ink.
 * Ellipse and diamond share one routine that asks an inside test about each pixel, while
 * rectangles and triangle outlines are built from lines. A colour change affects only what is
 * drawn afterwards.
 */
#include "sprite.h"

#include <cmath>
#include <cstdlib>

namespace vimra::mkfolder {

namespace {

// The rows run from top to bottom, and any character other than '#' and '/' leaves its pixel
// untouched.
struct Glyph {
    char c;
    const char* rows;  // rows separated by '/', '#' set
};

// 5 x 7 letters for the larger pictures.
const Glyph kLarge[] = {
    {'A', ".###./#...#/#...#/#####/#...#/#...#/#...#"}, {'C', ".###./#...#/#..../#..../#..../#...#/.###."},
    {'D', "####./#...#/#...#/#...#/#...#/#...#/####."}, {'E', "#####/#..../#..../####./#..../#..../#####"},
    {'F', "#####/#..../#..../####./#..../#..../#...."}, {'G', ".###./#...#/#..../#.###/#...#/#...#/.###."},
    {'H', "#...#/#...#/#...#/#####/#...#/#...#/#...#"}, {'I', "#####/..#../..#../..#../..#../..#../#####"},
    {'M', "#...#/##.##/#.#.#/#.#.#/#...#/#...#/#...#"}, {'N', "#...#/##..#/#.#.#/#..##/#...#/#...#/#...#"},
    {'P', "####./#...#/#...#/####./#..../#..../#...."}, {'Q', ".###./#...#/#...#/#...#/#.#.#/#..#./.##.#"},
    {'S', ".####/#..../#..../.###./....#/....#/####."}, {'W', "#...#/#...#/#...#/#.#.#/#.#.#/##.##/#...#"},
    {'?', ".###./#...#/....#/..##./..#../...../..#.."},
};

// 3 x 5 letters for the small pictures and the narrow Red Force frame.
const Glyph kSmall[] = {
    {'A', "###/#.#/###/#.#/#.#"}, {'C', "###/#../#../#../###"}, {'D', "##./#.#/#.#/#.#/##."},
    {'E', "###/#../##./#../###"}, {'F', "###/#../##./#../#.."}, {'G', "###/#../#.#/#.#/###"},
    {'H', "#.#/#.#/###/#.#/#.#"}, {'I', "###/.#./.#./.#./###"}, {'M', "#.#/###/###/#.#/#.#"},
    {'N', "##./#.#/#.#/#.#/#.#"}, {'P', "###/#.#/###/#../#.."}, {'Q', "###/#.#/#.#/###/..#"},
    {'S', "###/#../###/..#/###"}, {'W', "#.#/#.#/###/###/#.#"}, {'?', "###/..#/.##/.../.#."},
};

// Returns null for a character without a glyph; text() then leaves a blank of normal width.
const Glyph* find(char c, bool large) {
    if (large) {
        for (const Glyph& g : kLarge)
            if (g.c == c) return &g;
    } else {
        for (const Glyph& g : kSmall)
            if (g.c == c) return &g;
    }
    return nullptr;
}

}  // namespace

Sprite::Sprite(int width, int height) : img_(width, height, QImage::Format_RGB32) {
    // QImage does not clear its pixels on construction, so the white ground has to be filled in.
    img_.fill(qRgb(255, 255, 255));
}

void Sprite::set(int x, int y) {
    // Clipping here lets the figures reach past the border without checks of their own.
    if (x >= 0 && y >= 0 && x < img_.width() && y < img_.height()) img_.setPixel(x, y, ink_);
}

// Bresenham's line in whole numbers, with both ends included; equal ends give one pixel. From (0,
// 0) to (4, 2) it sets (0, 0), (1, 1), (2, 1), (3, 2) and (4, 2).
void Sprite::line(int x0, int y0, int x1, int y1) {
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        set(x0, y0);
        if (x0 == x1 && y0 == y1) break;
        // Both tests must see the error as it was before this step, so it is doubled and saved
        // first; when both pass, the step is diagonal.
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

// right and bottom are drawn too: columns 1 to 13 make a frame 13 pixels wide.
void Sprite::rect(int left, int top, int right, int bottom) {
    line(left, top, right, top);
    line(right, top, right, bottom);
    line(right, bottom, left, bottom);
    line(left, bottom, left, top);
}

// Scales each pixel's offset from the centre by the radii, so inside() only has to know the unit
// figure. Both radii must be non-zero, as they are divisors. The box is one pixel larger than the
// figure on every side.
template <class Inside>
void Sprite::shape(double cx, double cy, double rx, double ry, bool filled, int part, Inside inside) {
    const int x0 = static_cast<int>(std::floor(cx - rx - 1));
    const int x1 = static_cast<int>(std::ceil(cx + rx + 1));
    const int y0 = static_cast<int>(std::floor(cy - ry - 1));
    const int y1 = static_cast<int>(std::ceil(cy + ry + 1));
    auto in = [&](int x, int y) { return inside((x - cx) / rx, (y - cy) / ry); };
    for (int y = y0; y <= y1; ++y) {
        // The row exactly at cy belongs to both halves.
        if ((part < 0 && y > cy) || (part > 0 && y < cy)) continue;
        for (int x = x0; x <= x1; ++x) {
            if (!in(x, y)) continue;
            // An outline pixel is an inside pixel with at least one of its four neighbours
            // outside. The neighbours are tested against the whole figure, so the outline of a
            // half stays open along the cut.
            if (filled || !in(x - 1, y) || !in(x + 1, y) || !in(x, y - 1) || !in(x, y + 1)) set(x, y);
        }
    }
}

void Sprite::ellipse(double cx, double cy, double rx, double ry, bool filled, int part) {
    // The small allowance keeps pixels that lie exactly on the curve from being lost to rounding.
    shape(cx, cy, rx, ry, filled, part, [](double u, double v) { return u * u + v * v <= 1.0 + 1e-9; });
}

void Sprite::diamond(double cx, double cy, double rx, double ry, bool filled) {
    shape(cx, cy, rx, ry, filled, 0,
          [](double u, double v) { return std::fabs(u) + std::fabs(v) <= 1.0 + 1e-9; });
}

void Sprite::triangle(int x0, int y0, int x1, int y1, int x2, int y2, bool filled) {
    if (filled) {
        // The sign tells on which side of the line from a to b the point lies; zero is on the
        // line.
        auto edge = [](int ax, int ay, int bx, int by, int px, int py) {
            return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
        };
        for (int y = std::min({y0, y1, y2}); y <= std::max({y0, y1, y2}); ++y)
            for (int x = std::min({x0, x1, x2}); x <= std::max({x0, x1, x2}); ++x) {
                const int a = edge(x0, y0, x1, y1, x, y);
                const int b = edge(x1, y1, x2, y2, x, y);
                const int c = edge(x2, y2, x0, y0, x, y);
                // Accepting both all-positive and all-negative signs makes the fill independent of
                // the order in which the corners are given.
                if ((a >= 0 && b >= 0 && c >= 0) || (a <= 0 && b <= 0 && c <= 0)) set(x, y);
            }
    }
    // Drawn for filled triangles as well, so very thin ones still show as unbroken lines.
    line(x0, y0, x1, y1);
    line(x1, y1, x2, y2);
    line(x2, y2, x0, y0);
}

// Each letter takes its cell and one blank column, less the blank after the last: two large
// letters are 2 * 6 - 1 = 11 wide, two small ones 7.
int Sprite::text_width(const QString& letters, bool large) {
    const int cell = large ? 5 : 3;
    return letters.isEmpty() ? 0 : static_cast<int>(letters.size()) * (cell + 1) - 1;
}

void Sprite::text(const QString& letters, int cx, int cy, bool large) {
    const int cell_h = large ? 7 : 5;
    // Two large letters around cx = 14 start at 14 - 5 = 9 and end at 19, level on both sides.
    int x = cx - text_width(letters, large) / 2;
    const int top = cy - cell_h / 2;
    for (QChar ch : letters) {
        // Characters outside Latin-1 become 0 here, which matches no glyph.
        const Glyph* g = find(ch.toLatin1(), large);
        if (g) {
            int row = 0;
            int col = 0;
            for (const char* p = g->rows; *p; ++p) {
                if (*p == '/') {
                    ++row;
                    col = 0;
                    continue;
                }
                if (*p == '#') set(x + col, top + row);
                ++col;
            }
        }
        // Advances for unknown characters too, so the drawn width agrees with text_width.
        x += (large ? 5 : 3) + 1;
    }
}

}  // namespace vimra::mkfolder
