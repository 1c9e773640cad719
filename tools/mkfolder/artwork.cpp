/*
 * Paints the program's pictures from code and saves them as PNG files. contour_patch computes a
 * piece of map pixel by pixel, and unit_symbol, arrow, title and caption draw over it through a
 * painter that the caller owns. Each picture function returns an image of fixed size, and
 * write_artwork saves the six in turn. The helpers leave the pen, brush or font they set on the
 * painter, so a picture sets its own again before it draws further. Later shapes cover earlier
 * ones, so the order of calls decides what shows.
 */
#include "artwork.h"

#include "noise.h"
#include "output_folder.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace vimra::mkfolder {

namespace {

// Fills for the two forms of unit_symbol; the arrows use slightly darker shades of their own.
const QColor kBlue(51, 102, 255);
const QColor kRed(255, 0, 0);

// A piece of contoured country drawn from noise: paper, hill shading, brown contours,
// a blue stream along the lowest ground.
QImage contour_patch(int w, int h, std::uint64_t seed, double scale) {
    QImage img(w, h, QImage::Format_RGB32);
    // Height at a point is noise stretched by scale, less a valley up to 25 deep along a sine
    // curve. The river path below repeats that curve, so change both together or the stream leaves
    // its valley. Being a formula and not a stored grid, it can also be asked for neighbours
    // outside the image.
    auto height = [&](double x, double y) {
        return 50.0 * fbm(x / (110.0 * scale), y / (110.0 * scale), seed, 4) -
               25.0 * std::exp(-std::pow((y - h * 0.62 - 14 * std::sin(x / 37.0)) / (22.0 * scale), 2));
    };
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const double v = height(x, y);
            // These differences span two pixels, which is why g halves them; shade uses them as
            // they are.
            const double gx = height(x + 1, y) - height(x - 1, y);
            const double gy = height(x, y + 1) - height(x, y - 1);
            // The floor keeps the division in dist from being by zero on level ground.
            const double g = std::max(1e-6, std::hypot(gx, gy) / 2);
            // Ground rising to the right or down the image is darkened, and ground falling that
            // way is lightened a little. A sum gx + gy of 2 gives 0.9, and the limits keep steep
            // banks from turning black.
            const double shade = std::clamp(1.0 + (-gx - gy) * 0.05, 0.8, 1.05);
            double r = 246 * shade, gg = 240 * shade, b = 222 * shade;
            const double t = v / 4.0;
            // Contours lie at multiples of 4. The height gap to the nearest one, divided by the
            // slope per pixel, is roughly the distance to the line in pixels, which keeps line
            // width even on steep and gentle ground. Height 21 gives t = 5.25 and a gap of 1; with
            // a slope of 0.5 the line is 2 pixels away.
            const double dist = std::fabs(t - std::round(t)) * 4.0 / g;
            // Each fifth contour, at heights such as 0, 20 and 40, is drawn wider.
            const double index = static_cast<long>(std::round(t)) % 5 == 0 ? 1.6 : 0.9;
            // Turns distance into ink with a soft edge one pixel wide. For a 0.9 line, coverage is
            // 0.95 at its centre, 0.45 half a pixel out and nothing from 0.95 on. The factor 0.85
            // lets some paper show through.
            const double a = std::clamp(index / 2 + 0.5 - dist, 0.0, 1.0) * 0.85;
            r = r * (1 - a) + 165 * a;
            gg = gg * (1 - a) + 105 * a;
            b = b * (1 - a) + 55 * a;
            // The clamp matters on lit slopes: 246 * 1.05 is 258.3, too large for a colour byte.
            line[x] = qRgb(static_cast<int>(std::clamp(r, 0.0, 255.0)),
                           static_cast<int>(std::clamp(gg, 0.0, 255.0)),
                           static_cast<int>(std::clamp(b, 0.0, 255.0)));
        }
    }
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath river;
    // The path starts and ends outside the image so that its round caps are not seen.
    for (int x = -5; x <= w + 5; x += 3) {
        const QPointF q(x, h * 0.62 + 14 * std::sin(x / 37.0));
        if (x == -5) river.moveTo(q);
        else river.lineTo(q);
    }
    p.setPen(QPen(QColor(42, 112, 186), 2.2 * scale, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(river);
    return img;
}

// A unit symbol as the map shows it: the frame on the unit colour, black marks.
void unit_symbol(QPainter& p, QPointF c, double s, bool blue) {
    // Sizes here are multiples of s, but the pen stays at least one pixel wide so that small
    // symbols keep their outline.
    p.setPen(QPen(Qt::black, std::max(1.0, s / 10)));
    p.setBrush(blue ? kBlue : kRed);
    if (blue) {
        const QRectF r(c.x() - s * 0.75, c.y() - s / 2, s * 1.5, s);
        p.drawRect(r);
        p.drawLine(r.topLeft(), r.bottomRight());
        p.drawLine(r.bottomLeft(), r.topRight());
    } else {
        const QPolygonF d({QPointF(c.x(), c.y() - s * 0.7), QPointF(c.x() + s * 0.8, c.y()),
                           QPointF(c.x(), c.y() + s * 0.7), QPointF(c.x() - s * 0.8, c.y())});
        p.drawPolygon(d);
        p.drawEllipse(c, s * 0.28, s * 0.18);
    }
    // Two bars above the frame: a battalion.
    p.drawLine(QPointF(c.x() - s * 0.12, c.y() - s * 0.95), QPointF(c.x() - s * 0.12, c.y() - s * 0.7));
    // The bars end 0.7 s above the centre, level with the diamond's tip and 0.2 s clear of the
    // rectangle, so one pair suits both frames.
    p.drawLine(QPointF(c.x() + s * 0.12, c.y() - s * 0.95), QPointF(c.x() + s * 0.12, c.y() - s * 0.7));
}

// Builds the arrow from the unit vector u along it and the normal n across it. The shaft stops 2 w
// short of the tip so that its round cap stays hidden inside the head, which is 3.5 w long and 4 w
// wide. The two ends must differ, because the length is a divisor.
void arrow(QPainter& p, QPointF from, QPointF to, const QColor& c, double w) {
    const QPointF d = to - from;
    const double len = std::hypot(d.x(), d.y());
    const QPointF u = d / len;
    const QPointF n(-u.y(), u.x());
    p.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to - u * w * 2);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(QPolygonF({to, to - u * w * 3.5 + n * w * 2, to - u * w * 3.5 - n * w * 2}));
}

// Draws the text as a path, first stroked dark and then filled, so that the fill hides the inner
// half of the stroke and about size / 14 is left as a rim. Letter spacing is set before the width
// is measured, or the text would be off centre. The gradient runs over the height of the box, not
// of the letters.
void title(QPainter& p, const QRectF& box, double size, const QString& text, const QColor& fill) {
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setPixelSize(static_cast<int>(size));
    f.setBold(true);
    f.setLetterSpacing(QFont::PercentageSpacing, 118);
    QPainterPath path;
    const double w = QFontMetricsF(f).horizontalAdvance(text);
    path.addText(box.center().x() - w / 2, box.center().y() + size * 0.36, f, text);
    p.setPen(QPen(QColor(0, 0, 0, 200), size / 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    QLinearGradient grad(0, box.top(), 0, box.bottom());
    grad.setColorAt(0, fill.lighter(135));
    grad.setColorAt(1, fill);
    p.setPen(Qt::NoPen);
    p.setBrush(grad);
    p.drawPath(path);
}

void caption(QPainter& p, const QRectF& box, double size, const QString& text, const QColor& c) {
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setPixelSize(static_cast<int>(size));
    f.setItalic(true);
    p.setFont(f);
    p.setPen(c);
    p.drawText(box, Qt::AlignCenter, text);
}

// A new QImage holds undefined pixels, so it must be cleared before anything is painted on it.
QImage blank(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

}  // namespace

QImage logo_picture() {
    QImage img(243, 162, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawImage(QPointF(6, 6), contour_patch(231, 108, 0x10601u, 1.0));
    p.setPen(QPen(QColor(20, 20, 20), 1));
    p.setBrush(Qt::NoBrush);
    // Half-pixel coordinates centre a one-pixel line on whole pixels, so antialiasing does not
    // spread it over two.
    p.drawRect(QRectF(6.5, 6.5, 230, 107));
    // The grid the program lays over its map.
    p.setPen(QPen(QColor(0, 0, 0, 90), 1));
    // Grid lines fall at x = 46, 96, 146 and 196, and below at y = 36 and 86, inside the frame.
    for (int x = 6 + 40; x < 237; x += 50) p.drawLine(QPointF(x + 0.5, 7), QPointF(x + 0.5, 113));
    for (int y = 6 + 30; y < 113; y += 50) p.drawLine(QPointF(7, y + 0.5), QPointF(236, y + 0.5));
    unit_symbol(p, QPointF(60, 56), 18, true);
    unit_symbol(p, QPointF(178, 44), 18, false);
    arrow(p, QPointF(78, 62), QPointF(150, 52), QColor(0, 80, 220), 3.2);
    title(p, QRectF(0, 112, 243, 34), 30, QStringLiteral("VIMRA"), QColor(214, 170, 60));
    caption(p, QRectF(0, 142, 243, 18), 11, QStringLiteral("campaign map for tactical wargames"),
            QColor(200, 200, 200));
    return img;
}

QImage about_picture() {
    QImage img(425, 526, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A round window onto the map, fading into the black.
    const QImage patch = contour_patch(385, 250, 0xab07u, 1.3);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(20, 20, 385, 250), 18, 18);
    // The clip rounds the corners of all that follows until it is lifted: map, grid, symbols,
    // arrows and fade.
    p.setClipPath(clip);
    p.drawImage(QPointF(20, 20), patch);
    p.setPen(QPen(QColor(0, 0, 0, 80), 1));
    for (int x = 20 + 30; x < 405; x += 64) p.drawLine(QPointF(x + 0.5, 20), QPointF(x + 0.5, 270));
    for (int y = 20 + 40; y < 270; y += 64) p.drawLine(QPointF(20, y + 0.5), QPointF(405, y + 0.5));
    unit_symbol(p, QPointF(95, 120), 26, true);
    unit_symbol(p, QPointF(130, 200), 22, true);
    unit_symbol(p, QPointF(320, 95), 26, false);
    unit_symbol(p, QPointF(300, 190), 22, false);
    arrow(p, QPointF(120, 130), QPointF(260, 105), QColor(0, 80, 220), 4.5);
    arrow(p, QPointF(290, 175), QPointF(175, 200), QColor(220, 0, 0), 4.0);
    // Clear out to 0.6 * 260 = 156 pixels from the centre, then darker with distance. A corner,
    // about 229 pixels out, gets an alpha near 160. It is painted after the symbols and arrows so
    // that they fade along with the map.
    QRadialGradient fade(QPointF(212, 145), 260);
    fade.setColorAt(0.6, QColor(0, 0, 0, 0));
    fade.setColorAt(1.0, QColor(0, 0, 0, 230));
    p.setPen(Qt::NoPen);
    p.setBrush(fade);
    p.drawRect(QRectF(20, 20, 385, 250));
    // The clip goes before the border is drawn, or the outer half of its stroke would be cut off.
    p.setClipping(false);
    p.setPen(QPen(QColor(214, 170, 60), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(20, 20, 385, 250), 18, 18);
    title(p, QRectF(0, 282, 425, 56), 48, QStringLiteral("VIMRA"), QColor(214, 170, 60));
    p.setPen(QPen(QColor(214, 170, 60, 160), 1));
    p.drawLine(QPointF(80, 346.5), QPointF(345, 346.5));
    return img;
}

QImage observation_icon() {
    QImage img = blank(17, 16);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(QColor(255, 220, 60));
    p.drawPolygon(QPolygonF({QPointF(8.5, 1), QPointF(16, 15), QPointF(1, 15)}));
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(8.5, 10), 1.6, 1.6);
    // Painting is done on premultiplied pixels; the result is handed over with plain alpha.
    return img.convertToFormat(QImage::Format_ARGB32);
}

QImage mission_icon() {
    QImage img = blank(26, 27);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath burst;
    // Sixteen points 22.5 degrees apart, alternating between radius 12 and 6, make eight spikes.
    // Point 0 is straight up at (13, 1.5), and point 1 falls back to about (15.3, 8).
    for (int k = 0; k < 16; ++k) {
        const double a = k * 3.14159265358979 / 8;
        const double r = k % 2 == 0 ? 12.0 : 6.0;
        const QPointF q(13 + r * std::sin(a), 13.5 - r * std::cos(a));
        if (k == 0) burst.moveTo(q);
        else burst.lineTo(q);
    }
    burst.closeSubpath();
    p.setPen(QPen(QColor(120, 20, 0), 1.0));
    p.setBrush(QColor(255, 140, 20));
    p.drawPath(burst);
    p.setBrush(QColor(255, 235, 120));
    p.drawEllipse(QPointF(13, 13.5), 4, 4);
    return img.convertToFormat(QImage::Format_ARGB32);
}

QImage target_template_icon() {
    QImage img = blank(17, 17);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 90, 90), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(8.5, 8.5), 6, 6);
    p.setPen(QPen(Qt::black, 1));
    // Drawn after the ring so that the cross lies on top of it; 8.5 is the middle of the ninth
    // pixel.
    p.drawLine(QPointF(8.5, 0), QPointF(8.5, 17));
    p.drawLine(QPointF(0, 8.5), QPointF(17, 8.5));
    return img.convertToFormat(QImage::Format_ARGB32);
}

QImage program_icon() {
    QImage img = blank(64, 64);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(2, 2, 60, 60), 10, 10);
    p.setClipPath(clip);
    // Scale 0.5 halves the size of hills, valley and stream width, so that some relief fits into
    // 60 pixels.
    p.drawImage(QPointF(2, 2), contour_patch(60, 60, 0x1c0u, 0.5));
    p.setClipping(false);
    p.setPen(QPen(QColor(40, 40, 40), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 10, 10);
    // Placed below the middle because of the bars: the symbol reaches from y = 17 to y = 46, which
    // centres it as a whole.
    unit_symbol(p, QPointF(32, 36), 20, true);
    return img.convertToFormat(QImage::Format_ARGB32);
}

bool write_artwork(const QString& ui_dir, QString* error) {
    // A failed picture does not stop the others from being attempted. The caller's error is
    // written only on failure, and may be null.
    WriteLog log;
    QString e;
    log.check(write_png(ui_dir + QStringLiteral("/logo.png"), logo_picture(), &e), e);
    log.check(write_png(ui_dir + QStringLiteral("/about.png"), about_picture(), &e), e);
    log.check(write_png(ui_dir + QStringLiteral("/imgOP.png"), observation_icon(), &e), e);
    log.check(write_png(ui_dir + QStringLiteral("/imgGS.png"), mission_icon(), &e), e);
    log.check(write_png(ui_dir + QStringLiteral("/imgTrp.png"), target_template_icon(), &e), e);
    log.check(write_png(ui_dir + QStringLiteral("/vimra.png"), program_icon(), &e), e);
    if (!log.ok() && error) *error = log.error();
    return log.ok();
}

}  // namespace vimra::mkfolder
