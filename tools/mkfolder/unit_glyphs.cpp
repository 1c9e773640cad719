/*
 * Draws unit pictures on a small pixel canvas: first a frame chosen by side and size, then the
 * marks set in the unit type's bit mask, then its letters. Marks are placed in coordinates from -1
 * to 1 across a box inside the frame, so the same drawing code serves rectangle and diamond at
 * both sizes. The picture functions run the frame and mark steps in turn, while draw_marks puts
 * the marks into a box given by its caller and draws no frame.
 */
#include "sprite.h"
#include "unit_types.h"

#include <cmath>

namespace vimra::mkfolder {

namespace {

// Where the marks go: the box the crossed lines of infantry span, centre and half sizes.
struct Frame {
    double cx, cy, hx, hy;
    bool small;
    bool diamond;  // narrow box: simpler marks and small letters
};

// The large blue box spans 2 to 26 and 11 to 28, one pixel inside its rectangle. The diamond's box
// has half the diamond's extents, so its corners lie on the slanted edges: 7/14 + 5/10 = 1. Any
// side other than blue gets the diamond.
Frame frame_for(Side side, bool small) {
    if (side == Side::blue)
        return small ? Frame{7, 10.5, 6, 3.5, true, false} : Frame{14, 19.5, 12, 8.5, false, false};
    return small ? Frame{7, 10, 3.5, 2, true, true} : Frame{14, 20, 7, 5, false, true};
}

void draw_frame(Sprite& s, const Frame& f) {
    if (!f.diamond) {
        if (f.small) s.rect(0, 6, 14, 15);
        else s.rect(1, 10, 27, 29);
    } else {
        // Straight pixel lines between the four corners keep the diamond one pixel thin.
        const int cx = static_cast<int>(f.cx);
        const int cy = static_cast<int>(f.cy);
        // These radii use the full canvas width: 14 - 14 = 0 to 28 on the large picture, 0 to 14
        // on the small one. They must change together with the half sizes in frame_for.
        const int rx = f.small ? 7 : 14;
        const int ry = f.small ? 4 : 10;
        s.line(cx, cy - ry, cx + rx, cy);
        s.line(cx + rx, cy, cx, cy + ry);
        s.line(cx, cy + ry, cx - rx, cy);
        s.line(cx - rx, cy, cx, cy - ry);
    }
}

// Holds references to the sprite and the frame, so both must outlive it. The mark bits are tested
// independently and may be combined; later marks are drawn over earlier ones.
class Marks {
public:
    Marks(Sprite& s, const Frame& f, bool large_letters) : s_(s), f_(f), large_letters_(large_letters) {}

    // Adding 0.5 before floor rounds halves upwards, also for negative values. In the large blue
    // frame x(-1) = floor(2.5) = 2 and y(0) = floor(20.0) = 20.
    int x(double u) const { return static_cast<int>(std::floor(f_.cx + u * f_.hx + 0.5)); }
    int y(double v) const { return static_cast<int>(std::floor(f_.cy + v * f_.hy + 0.5)); }
    void line(double u0, double v0, double u1, double v1) { s_.line(x(u0), y(v0), x(u1), y(v1)); }
    // Base radius in pixels for dots and other filled marks, which would vanish or clog if scaled
    // with the box.
    double unit() const { return f_.small ? 1.0 : (f_.diamond ? 1.6 : 2.4); }

    void draw(const UnitType& t) {
        using namespace mark;
        const std::uint32_t m = t.marks;
        if (m & infantry) {
            line(-1, -1, 1, 1);
            line(-1, 1, 1, -1);
        }
        if (m & recon) line(-1, 1, 1, -1);
        // A second stroke beside the recon diagonal: in the large blue frame that one runs from
        // (2, 28) to (26, 11), this one from (5, 28) to (26, 14).
        if (m & second) s_.line(x(-1) + 3, y(1), x(1), y(-1) + (f_.small ? 2 : 3));
        if (m & oval) {
            const double rx = f_.hx * (f_.small ? 0.62 : 0.6);
            const double ry = std::max(1.0, f_.hy * (f_.small ? 0.55 : 0.5));
            s_.ellipse(f_.cx, f_.cy, rx, ry, false);
        }
        if (m & dot)
            s_.ellipse(f_.cx, f_.cy, std::max(0.6, unit() * 0.95), std::max(0.6, unit() * 0.95), true);
        if (m & antitank) {
            line(-1, 1, 0, -1);
            line(0, -1, 1, 1);
        }
        // Centred on the lower edge of the box; with 1.1 times the half height its top lies just
        // above the box's centre.
        if (m & air_def) s_.ellipse(f_.cx, f_.cy + f_.hy, f_.hx * 0.8, f_.hy * 1.1, false, -1);
        if (m & engineer) {
            line(-0.6, -0.4, 0.6, -0.4);
            for (double u : {-0.6, 0.0, 0.6}) line(u, -0.4, u, 0.45);
        }
        if (m & radio) {
            line(-1, -1, 0.3, -0.05);
            line(0.3, -0.05, -0.3, 0.05);
            line(-0.3, 0.05, 1, 1);
        }
        if (m & medical) {
            line(-0.55, 0, 0.55, 0);
            line(0, -0.8, 0, 0.8);
            // Only the large rectangle has room for a thicker cross, made by repeating both bars
            // one pixel further on.
            if (!f_.small && !f_.diamond) {
                line(-0.55, 0.12, 0.55, 0.12);
                s_.line(x(0) + 1, y(-0.8), x(0) + 1, y(0.8));
            }
        }
        if (m & supply) line(-1, 0.55, 1, 0.55);
        if (m & repair) {
            line(-0.6, 0, 0.6, 0);
            line(-0.6, -0.4, -0.6, 0.4);
            line(0.6, -0.4, 0.6, 0.4);
        }
        if (m & rotor) {
            s_.triangle(x(-0.7), y(-0.55), x(-0.7), y(0.55), x(0), y(0), false);
            s_.triangle(x(0.7), y(-0.55), x(0.7), y(0.55), x(0), y(0), false);
        }
        if (m & observer) {
            s_.triangle(x(0), y(-0.85), x(0.6), y(0.7), x(-0.6), y(0.7), false);
            s_.set(x(0), y(0.2));
        }
        if (m & mortar) {
            line(0, 0.5, 0, -0.8);
            line(0, -0.8, -0.3, -0.35);
            line(0, -0.8, 0.3, -0.35);
            s_.ellipse(x(0), y(0.65), std::max(0.6, unit() * 0.6), std::max(0.6, unit() * 0.6), true);
        }
        if (m & wheels) {
            // At the small size a wheel is a filled dot, as a ring of that radius would have no
            // room for a hole.
            const double r = f_.small ? 0.5 : 1.5;
            s_.ellipse(x(-0.35), y(0.78), r, r, !f_.small ? false : true);
            s_.ellipse(x(0.35), y(0.78), r, r, !f_.small ? false : true);
        }
        if (m & bicycle) {
            const double r = f_.small ? 0.5 : 1.6;
            s_.ellipse(x(-0.4), y(0.72), r, r, false);
            s_.ellipse(x(0.4), y(0.72), r, r, false);
            line(-0.4, 0.72, 0.4, 0.72);
        }
        if (m & wings) {
            const double rx = f_.hx * 0.22;
            const double ry = std::max(1.0, f_.hy * 0.22);
            s_.ellipse(x(-0.22), y(-0.72), rx, ry, false, +1);
            s_.ellipse(x(0.22), y(-0.72), rx, ry, false, +1);
        }
        if (m & lift) {
            line(-0.35, -0.85, 0.35, -0.85);
            line(0, -0.85, 0, -0.55);
        }
        if (m & mountain) s_.triangle(x(0), y(0.45), x(0.3), y(1), x(-0.3), y(1), true);
        if (m & wave) {
            const int yy = y(0.8);
            const int x0 = x(-0.6);
            const int x1 = x(0.6);
            // The step alternates with every pixel on small pictures and with every second pixel
            // on large ones, where the offsets run 0, 0, -1, -1.
            for (int xx = x0; xx <= x1; ++xx)
                s_.set(xx, yy + (((xx - x0) / (f_.small ? 1 : 2)) % 2 == 0 ? 0 : -1));
        }
        if (m & ski) {
            line(-0.6, 0.9, 0.45, 0.9);
            line(0.45, 0.9, 0.65, 0.6);
        }
        if (m & heavy) line(-1, -0.8, 1, -0.8);
        if (m & light) line(0, -1, 0, -0.55);
        if (m & missile) {
            line(0, -0.35, 0, -0.95);
            line(0, -0.95, -0.2, -0.7);
            line(0, -0.95, 0.2, -0.7);
        }
        if (m & fuel)
            s_.diamond(f_.cx, y(-0.15), std::max(0.6, unit() * 0.8), std::max(1.0, unit() * 1.1), true);
        if (!t.letters.isEmpty()) {
            const bool large = large_letters_;
            // Letters make room for marks at the edge: down for wings, up for wheels, with wings
            // deciding if both are set. In the large blue frame the row is 21 or 18 instead of 20.
            const double v = (m & (wheels | wings)) ? ((m & wings) ? 0.15 : -0.15) : 0;
            // The narrow small diamond holds one letter only.
            const QString shown = f_.small && f_.diamond ? t.letters.left(1) : t.letters;
            s_.text(shown, x(0), y(v), large);
        }
    }

private:
    Sprite& s_;
    const Frame& f_;
    bool large_letters_;
};

}  // namespace

// Large letters are used only in the large blue rectangle; the other three forms are too narrow
// for them.
QImage unit_picture(const UnitType& type, Side side, bool small) {
    Sprite s(small ? 15 : 29, small ? 16 : 31);
    const Frame f = frame_for(side, small);
    draw_frame(s, f);
    Marks(s, f, !small && side == Side::blue).draw(type);
    return s.image();
}

void draw_marks(Sprite& s, const UnitType& type, double cx, double cy, double hx, double hy, bool tiny,
                bool large_letters) {
    // The diamond flag follows from the letter size, so small letters also select the simpler
    // marks, and together with tiny they cut the text to its first letter.
    const Frame f{cx, cy, hx, hy, tiny, !large_letters};
    Marks(s, f, large_letters).draw(type);
}

QImage error_picture(Side side, bool small) {
    Sprite s(small ? 15 : 29, small ? 16 : 31);
    const Frame f = frame_for(side, small);
    draw_frame(s, f);
    // Uses the same rounding as Marks::y, so the sign sits on the row of unshifted letters: 19.5
    // becomes 20 and 10.5 becomes 11. The horizontal centres are whole numbers and need none.
    s.text(QStringLiteral("?"), static_cast<int>(f.cx), static_cast<int>(std::floor(f.cy + 0.5)),
           !small && side == Side::blue);
    return s.image();
}

}  // namespace vimra::mkfolder
