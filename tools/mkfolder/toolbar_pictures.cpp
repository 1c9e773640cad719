/*
 * Paints the toolbar icons and saves them as PNG files. A table maps control names to small
 * drawing functions; toolbar_picture looks up a name and runs its function on a transparent
 * canvas, and write_toolbar_pictures does this for the whole button list. The drawing functions
 * share a palette and a few helpers for recurring shapes, and rely on paint order, with later
 * shapes covering earlier ones. Their coordinates are written for a canvas of 24 units, so
 * changing kToolbarIcon alone would not scale them.
 */
#include "toolbar_pictures.h"

#include "output_folder.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <functional>
#include <map>

namespace vimra::mkfolder {

namespace {

const QColor kInk(48, 48, 56);
const QColor kBlue(51, 102, 255);
const QColor kRed(220, 40, 30);
const QColor kGreen(40, 150, 60);
const QColor kPaper(248, 244, 228);
const QColor kBrown(170, 110, 60);
const QColor kWater(70, 140, 210);
const QColor kGold(230, 180, 60);

// Round caps extend a stroke by half its width past both end points, so shapes near the canvas
// edge need that margin. The pen is returned by value, and callers may alter its style.
QPen ink(double w = 1.3, const QColor& c = kInk) {
    QPen p(c, w);
    p.setJoinStyle(Qt::RoundJoin);
    p.setCapStyle(Qt::RoundCap);
    return p;
}

// Leaves its own pen and brush set on the painter, as the other helpers here do, so a caller must
// choose its own before drawing on.
void unit_frame(QPainter& g, QRectF r) {
    g.setPen(ink(1.2));
    g.setBrush(kBlue);
    g.drawRect(r);
    g.drawLine(r.topLeft(), r.bottomRight());
    g.drawLine(r.bottomLeft(), r.topRight());
}

// The handle goes first so that the lens covers its inner end. The lens edge lies at about 10 + 7
// x 0.71 = 15 on the diagonal, just where the handle starts.
void magnifier(QPainter& g, bool plus) {
    g.setPen(ink(2.6));
    g.drawLine(QPointF(15, 15), QPointF(21.5, 21.5));
    g.setPen(ink(1.6));
    g.setBrush(QColor(225, 240, 255));
    g.drawEllipse(QPointF(10, 10), 7, 7);
    g.setPen(ink(2.0, kInk));
    g.drawLine(QPointF(6.5, 10), QPointF(13.5, 10));
    if (plus) g.drawLine(QPointF(10, 6.5), QPointF(10, 13.5));
}

void floppy(QPainter& g, QRectF r, const QColor& body) {
    // The disk is laid out on a 16-unit square and scaled by the width: 18 wide gives s = 1.125
    // and a cut corner of about 3.4. The rectangle should be square, since heights use the same
    // factor.
    const double s = r.width() / 16.0;
    QPainterPath p;
    p.moveTo(r.left(), r.top());
    p.lineTo(r.right() - 3 * s, r.top());
    p.lineTo(r.right(), r.top() + 3 * s);
    p.lineTo(r.right(), r.bottom());
    p.lineTo(r.left(), r.bottom());
    p.closeSubpath();
    g.setPen(ink(1.1));
    g.setBrush(body);
    g.drawPath(p);
    g.setBrush(QColor(230, 230, 236));
    g.drawRect(QRectF(r.left() + 3 * s, r.top(), 8 * s, 5 * s));
    g.setBrush(Qt::white);
    // 8.5 + 7.5 = 16 units, so the label ends exactly on the bottom edge of a square disk.
    g.drawRect(QRectF(r.left() + 2.5 * s, r.top() + 8.5 * s, 11 * s, 7.5 * s));
}

// The two ellipses scale with the sheet, while the blue line keeps fixed insets of 1 and 2 units
// from the edges so that it stays inside the border.
void map_sheet(QPainter& g, QRectF r) {
    g.setPen(ink(1.1));
    g.setBrush(kPaper);
    g.drawRect(r);
    g.setPen(ink(1.0, kBrown));
    g.setBrush(Qt::NoBrush);
    g.drawEllipse(r.center(), r.width() * 0.32, r.height() * 0.26);
    g.drawEllipse(r.center(), r.width() * 0.16, r.height() * 0.12);
    g.setPen(ink(1.2, kWater));
    g.drawLine(QPointF(r.left() + 1, r.bottom() - 2), QPointF(r.right() - 1, r.top() + r.height() * 0.55));
}

// Fills a triangle with its point at tip. The other end, from, sets only the direction and must
// differ from tip, because their distance is the divisor. Example: tip (14, 1.5), from (14, 6) and
// size 4.5 give u = (0, -1), n = (1, 0) and base corners (16.7, 6) and (11.3, 6).
void arrow_head(QPainter& g, QPointF tip, QPointF from, double size, const QColor& c) {
    const QPointF d = tip - from;
    const double len = std::hypot(d.x(), d.y());
    const QPointF u = d / len;
    const QPointF n(-u.y(), u.x());
    g.setPen(ink(1.0, c.darker(140)));
    g.setBrush(c);
    g.drawPolygon(QPolygonF({tip, tip - u * size + n * size * 0.6, tip - u * size - n * size * 0.6}));
}

using Painter = std::function<void(QPainter&)>;

const std::map<QString, Painter>& painters() {
    // Built once, on the first call, and then shared; the keys must match the names in
    // toolbar_buttons exactly.
    static const std::map<QString, Painter> table = {
        {QStringLiteral("cmdLoadAll"),
         [](QPainter& g) {
             g.setPen(ink(1.1));
             g.setBrush(QColor(226, 186, 96));
             g.drawRect(QRectF(2, 8, 18, 13));
             // The lighter front is painted over the back panel, which leaves the back visible as
             // a rim above it.
             g.setBrush(QColor(244, 208, 120));
             g.drawPolygon(QPolygonF({QPointF(2, 21), QPointF(6, 12), QPointF(23, 12), QPointF(20, 21)}));
             g.setPen(ink(2.2, kGreen));
             // The shaft runs up to 3.5, past the base of the head at 6, so that the head hides
             // its round end.
             g.drawLine(QPointF(14, 10), QPointF(14, 3.5));
             arrow_head(g, QPointF(14, 1.5), QPointF(14, 6), 4.5, kGreen);
         }},
        {QStringLiteral("cmdSaveAll"), [](QPainter& g) { floppy(g, QRectF(3, 3, 18, 18), kBlue); }},
        {QStringLiteral("cmdSavemap"),
         [](QPainter& g) {
             // The sheet goes first, because the disk overlaps its lower right corner.
             map_sheet(g, QRectF(1.5, 1.5, 17, 14));
             floppy(g, QRectF(11, 11, 11.5, 11.5), kBlue);
         }},
        {QStringLiteral("cmdSnapshot"),
         [](QPainter& g) {
             g.setPen(ink(1.1));
             g.setBrush(QColor(90, 90, 100));
             g.drawRoundedRect(QRectF(2, 7, 20, 13), 2, 2);
             g.drawRect(QRectF(8, 4, 7, 3));
             g.setBrush(QColor(170, 200, 235));
             g.drawEllipse(QPointF(12, 13.5), 4.6, 4.6);
             g.setBrush(Qt::white);
             // Without an outline the tiny highlight stays white; a pen would cover much of its
             // 1.3 radius.
             g.setPen(Qt::NoPen);
             g.drawEllipse(QPointF(10.8, 12.3), 1.3, 1.3);
             g.setBrush(kGold);
             g.drawRect(QRectF(17.5, 9, 2.5, 1.8));
         }},
        {QStringLiteral("cmdAddUnits"),
         [](QPainter& g) {
             unit_frame(g, QRectF(2, 6, 15, 11));
             // The plus sign is drawn last and overlaps the lower right corner of the frame, so
             // its heavy stroke stays whole.
             g.setPen(ink(3.2, kGreen));
             g.drawLine(QPointF(19, 13), QPointF(19, 22));
             g.drawLine(QPointF(14.5, 17.5), QPointF(23.5, 17.5));
         }},
        {QStringLiteral("cmdLabel"),
         [](QPainter& g) {
             g.setPen(ink(1.1));
             g.setBrush(QColor(255, 250, 200));
             g.drawPolygon(QPolygonF(
                 {QPointF(2, 6), QPointF(17, 6), QPointF(22, 12), QPointF(17, 18), QPointF(2, 18)}));
             QFont f(QStringLiteral("DejaVu Serif"));
             // A pixel size keeps the letter the same height whatever the resolution of the paint
             // device.
             f.setPixelSize(11);
             f.setBold(true);
             g.setFont(f);
             // The text box ends at 17, where the tag begins to narrow, so the letter is centred
             // in the straight part and not in the whole shape.
             g.drawText(QRectF(2, 6, 15, 12), Qt::AlignCenter, QStringLiteral("A"));
         }},
        {QStringLiteral("cmdArrows"),
         [](QPainter& g) {
             g.setPen(ink(3.0, kRed));
             // The shaft stops just inside the head: with size 9 the middle of the head's base
             // falls near (14.6, 8.9).
             g.drawLine(QPointF(3, 20), QPointF(15, 8));
             arrow_head(g, QPointF(21, 2.5), QPointF(15, 8.5), 9, kRed);
         }},
        {QStringLiteral("cmdObject"),
         [](QPainter& g) {
             g.setPen(ink(1.3));
             g.setBrush(QColor(255, 230, 120));
             g.drawEllipse(QPointF(12, 17), 9, 4.5);
             g.setPen(ink(1.6));
             g.drawLine(QPointF(9, 17), QPointF(9, 2.5));
             g.setPen(ink(1.0, kRed.darker(130)));
             g.setBrush(kRed);
             g.drawPolygon(QPolygonF({QPointF(9.5, 3), QPointF(20, 6.5), QPointF(9.5, 10)}));
         }},
        {QStringLiteral("cmdFreedraw"),
         [](QPainter& g) {
             const QPolygonF area(
                 {QPointF(3, 8), QPointF(12, 2.5), QPointF(21, 7), QPointF(19, 19), QPointF(8, 21.5)});
             g.setPen(Qt::NoPen);
             // A pattern brush paints only its lines in the painter's default transparent
             // background mode, so the toolbar shows through the hatching. The outline follows as
             // a separate pass, with no brush, so it lies on top of the hatch ends.
             g.setBrush(QBrush(QColor(60, 150, 60), Qt::BDiagPattern));
             g.drawPolygon(area);
             g.setPen(ink(1.5, QColor(30, 110, 40)));
             g.setBrush(Qt::NoBrush);
             g.drawPolygon(area);
         }},
        {QStringLiteral("cmdPolyline"),
         [](QPainter& g) {
             const QPolygonF line({QPointF(3, 19), QPointF(8, 7), QPointF(15, 15), QPointF(21, 4)});
             g.setPen(ink(1.8, QColor(140, 40, 160)));
             g.drawPolyline(line);
             g.setPen(ink(1.0));
             g.setBrush(Qt::white);
             // Squares centred on the vertices are painted after the line and cover its bends.
             for (const QPointF& p : line) g.drawRect(QRectF(p.x() - 1.8, p.y() - 1.8, 3.6, 3.6));
         }},
        {QStringLiteral("cmdZoomIn"), [](QPainter& g) { magnifier(g, true); }},
        {QStringLiteral("cmdZoomOut"), [](QPainter& g) { magnifier(g, false); }},
        {QStringLiteral("cmdGrid"),
         [](QPainter& g) {
             map_sheet(g, QRectF(2, 2, 20, 20));
             g.setPen(ink(1.0, QColor(20, 20, 20)));
             // Lines at the thirds of the sheet: 2 + 20 / 3 = 8.7 and 2 + 40 / 3 = 15.3, rounded.
             for (double v : {8.7, 15.3}) {
                 g.drawLine(QPointF(v, 2), QPointF(v, 22));
                 g.drawLine(QPointF(2, v), QPointF(22, v));
             }
         }},
        {QStringLiteral("cmdUnitName"),
         [](QPainter& g) {
             unit_frame(g, QRectF(5, 2, 14, 10));
             g.setPen(ink(1.0));
             g.setBrush(Qt::white);
             g.drawRect(QRectF(2, 15, 20, 7));
             g.setPen(ink(1.2, kInk));
             // Four dashes stand in for text; real letters would not be legible at this size. The
             // last one ends at 19.2, inside the strip.
             for (double x : {5.0, 9.0, 13.0, 17.0}) g.drawLine(QPointF(x, 18.5), QPointF(x + 2.2, 18.5));
         }},
        {QStringLiteral("cmdOrientation"),
         [](QPainter& g) {
             g.setPen(ink(1.4, kRed));
             g.setBrush(Qt::NoBrush);
             // Qt measures arc angles in sixteenths of a degree, counter-clockwise from three
             // o'clock, so this arc runs from 20 to 160 degrees over the top.
             g.drawArc(QRectF(1.5, 1.5, 21, 21), 20 * 16, 140 * 16);
             unit_frame(g, QRectF(6.5, 9, 11, 8));
             g.setPen(ink(1.6, kRed));
             // The line starts at the middle of the frame's top edge and must come after the frame
             // to stay visible there.
             g.drawLine(QPointF(12, 9), QPointF(17, 4));
             arrow_head(g, QPointF(19.5, 1.8), QPointF(16, 5.2), 5, kRed);
         }},
        {QStringLiteral("cmdShowOP"),
         [](QPainter& g) {
             QPen dash = ink(1.3, kBlue.darker(150));
             dash.setStyle(Qt::DashLine);
             g.setPen(dash);
             // Alpha 50 of 255 makes the area about a fifth opaque, so the background remains
             // visible; the frame drawn afterwards is solid.
             g.setBrush(QColor(51, 102, 255, 50));
             g.drawPolygon(QPolygonF(
                 {QPointF(2, 6), QPointF(13, 1.5), QPointF(22.5, 8), QPointF(20, 21), QPointF(5, 22)}));
             unit_frame(g, QRectF(7, 9, 10, 7.5));
         }},
        {QStringLiteral("cmdWaypoints"),
         [](QPainter& g) {
             const QPolygonF path({QPointF(3, 21), QPointF(8, 12), QPointF(15, 15), QPointF(20, 4)});
             QPen dash = ink(1.5, kInk);
             dash.setStyle(Qt::DotLine);
             g.setPen(dash);
             g.drawPolyline(path);
             g.setPen(ink(1.0));
             g.setBrush(kGold);
             // The discs come after the dotted path so that they hide the dots beneath them.
             for (const QPointF& p : path) g.drawEllipse(p, 2.3, 2.3);
         }},
        {QStringLiteral("cmdEdgescroll"),
         [](QPainter& g) {
             g.setPen(ink(1.0));
             g.setBrush(kPaper);
             g.drawRect(QRectF(7, 7, 10, 10));
             const QPointF c(12, 12);
             const QPointF tips[] = {{12, 1}, {23, 12}, {12, 23}, {1, 12}};
             for (const QPointF& t : tips) {
                 g.setPen(ink(1.8, kGreen));
                 // The factors place the shaft between the square and the head. For the tip (23,
                 // 12) it runs from about x = 17, the edge of the square, to 20.25, past the
                 // head's base at 18.5.
                 g.drawLine(c + (t - c) * 0.45, c + (t - c) * 0.75);
                 arrow_head(g, t, c + (t - c) * 0.5, 4.5, kGreen);
             }
         }},
        {QStringLiteral("cmdRangecheck"),
         [](QPainter& g) {
             g.setPen(ink(1.0));
             g.setBrush(QColor(250, 220, 120));
             g.drawRect(QRectF(1.5, 15, 21, 6.5));
             // Eleven ticks 1.9 apart run from 2.5 to 21.5, one unit inside both ends of the
             // ruler. Ticks 0, 5 and 10 are the long ones.
             for (int k = 0; k <= 10; ++k)
                 g.drawLine(QPointF(2.5 + k * 1.9, 15), QPointF(2.5 + k * 1.9, k % 5 == 0 ? 19 : 17));
             g.setPen(ink(1.6, kRed));
             g.drawLine(QPointF(4, 9), QPointF(20, 4));
             g.setBrush(kRed);
             // No outline, so the end dots keep their radius of 2.2 and do not grow by half a pen
             // width.
             g.setPen(Qt::NoPen);
             g.drawEllipse(QPointF(4, 9), 2.2, 2.2);
             g.drawEllipse(QPointF(20, 4), 2.2, 2.2);
         }},
        {QStringLiteral("cmdPathRange"),
         [](QPainter& g) {
             g.setPen(ink(1.0));
             g.setBrush(QColor(250, 220, 120));
             g.drawRect(QRectF(1.5, 15, 21, 6.5));
             // The same ruler as in cmdRangecheck, repeated here; a change to one should be made
             // in the other to keep the pair alike.
             for (int k = 0; k <= 10; ++k)
                 g.drawLine(QPointF(2.5 + k * 1.9, 15), QPointF(2.5 + k * 1.9, k % 5 == 0 ? 19 : 17));
             const QPolygonF path({QPointF(3, 11), QPointF(8, 3.5), QPointF(14, 10), QPointF(21, 3)});
             g.setPen(ink(1.6, kRed));
             g.setBrush(Qt::NoBrush);
             g.drawPolyline(path);
             g.setBrush(kRed);
             g.setPen(Qt::NoPen);
             for (const QPointF& p : path) g.drawEllipse(p, 1.8, 1.8);
         }},
        {QStringLiteral("cmdFindCoord"),
         [](QPainter& g) {
             map_sheet(g, QRectF(2, 2, 20, 20));
             g.setPen(ink(1.6, kRed));
             g.setBrush(Qt::NoBrush);
             g.drawEllipse(QPointF(12, 12), 6, 6);
             // The four arms cross the ring, which spans 6 to 18, and stop 3.5 short of the
             // centre, so the spot being looked for stays clear.
             g.drawLine(QPointF(12, 2.5), QPointF(12, 8.5));
             g.drawLine(QPointF(12, 15.5), QPointF(12, 21.5));
             g.drawLine(QPointF(2.5, 12), QPointF(8.5, 12));
             g.drawLine(QPointF(15.5, 12), QPointF(21.5, 12));
         }},
        {QStringLiteral("cmdDateTime"),
         [](QPainter& g) {
             g.setPen(ink(1.5));
             g.setBrush(Qt::white);
             g.drawEllipse(QPointF(12, 12), 10, 10);
             g.setPen(ink(1.0));
             for (int h = 0; h < 12; ++h) {
                 const double a = h * 3.14159265358979 / 6;
                 // Angle 0 must point up and y grows downwards, hence the sine for x and the
                 // negated cosine for y: h = 0 gives (0, -1) and h = 3 gives (1, 0).
                 const QPointF d(std::sin(a), -std::cos(a));
                 // Marks start at radius 8.2 and run inwards, to 6.4 at the quarters and 7.3
                 // elsewhere.
                 g.drawLine(QPointF(12, 12) + d * 8.2, QPointF(12, 12) + d * (h % 3 == 0 ? 6.4 : 7.3));
             }
             g.setPen(ink(1.8));
             g.drawLine(QPointF(12, 12), QPointF(12, 6.5));
             g.setPen(ink(1.4, kRed));
             g.drawLine(QPointF(12, 12), QPointF(16.5, 14.5));
         }},
    };
    return table;
}

}  // namespace

// A new button needs its name here and a drawing in painters(). Without the first no file is
// written for it; without the second its file is an empty picture. The name is also the file name.
QStringList toolbar_buttons() {
    return {QStringLiteral("cmdLoadAll"),    QStringLiteral("cmdSaveAll"),   QStringLiteral("cmdSavemap"),
            QStringLiteral("cmdSnapshot"),   QStringLiteral("cmdAddUnits"),  QStringLiteral("cmdLabel"),
            QStringLiteral("cmdArrows"),     QStringLiteral("cmdObject"),    QStringLiteral("cmdFreedraw"),
            QStringLiteral("cmdPolyline"),   QStringLiteral("cmdZoomIn"),    QStringLiteral("cmdZoomOut"),
            QStringLiteral("cmdGrid"),       QStringLiteral("cmdUnitName"),  QStringLiteral("cmdOrientation"),
            QStringLiteral("cmdShowOP"),     QStringLiteral("cmdWaypoints"), QStringLiteral("cmdEdgescroll"),
            QStringLiteral("cmdRangecheck"), QStringLiteral("cmdPathRange"), QStringLiteral("cmdFindCoord"),
            QStringLiteral("cmdDateTime")};
}

QImage toolbar_picture(const QString& button) {
    // Premultiplied alpha suits QPainter's blending of antialiased edges; the result is converted
    // to plain ARGB32 at the end.
    QImage img(kToolbarIcon, kToolbarIcon, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    const auto it = painters().find(button);
    // An unknown name is no error and returns a fully transparent picture. The painter lives only
    // inside this block, so it has finished with the image before the conversion below.
    if (it != painters().end()) {
        QPainter g(&img);
        g.setRenderHint(QPainter::Antialiasing);
        g.setRenderHint(QPainter::TextAntialiasing);
        it->second(g);
    }
    return img.convertToFormat(QImage::Format_ARGB32);
}

// The loop does not stop at a failed write; the remaining buttons are still tried. The error text
// is handed over only on failure, and error may be null.
bool write_toolbar_pictures(const QString& ui_dir, QString* error) {
    WriteLog log;
    QString e;
    for (const QString& b : toolbar_buttons())
        log.check(write_png(ui_dir + QLatin1Char('/') + b + QStringLiteral(".png"), toolbar_picture(b), &e),
                  e);
    if (!log.ok() && error) *error = log.error();
    return log.ok();
}

}  // namespace vimra::mkfolder
