// Every drawing step, drawn straight onto a picture surface and recorded into the scene that the
// map's paint renders into its tiles, gives the same pixels: for each operation, draw mode, pen
// width and style, and fill style.

#include "map/overlay_canvas.h"
#include "map/overlay_render.h"
#include "map/overlay_scene.h"
#include "platform/canvas/draw_modes.h"
#include "platform/canvas/drawing_surface.h"
#include "platform/canvas/system_colour.h"
#include "platform/core/colour.h"

#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QPainter>
#include <functional>
#include <gtest/gtest.h>
#include <numbers>
#include <string>

namespace vimra {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr QSize kSize{72, 56};

// A map whose every pixel differs from its neighbours, so that each raster mode shows.
QImage map_picture() {
    QImage map(kSize, QImage::Format_RGB32);
    for (int y = 0; y < map.height(); ++y)
        for (int x = 0; x < map.width(); ++x)
            map.setPixel(x, y, qRgb((x * 37 + 11) & 255, (y * 53 + 7) & 255, ((x + y) * 29) & 255));
    return map;
}

struct Operation {
    const char* name;
    bool filled;
    std::function<void(OverlayCanvas&)> draw;
    bool opaque_text = false;  // texts on the surface's back colour
};

void print_two_lines(OverlayCanvas& c) {
    c.set_font_name(QStringLiteral("Arial"));
    c.set_font_size(12);
    c.set_font_bold(true);
    c.set_current(5, 9);
    c.print(QStringLiteral("Wg 3 / 120"));
    c.print(QStringLiteral("Jul 04"));
}

const MapPoint kStar[] = {{6, 6}, {62, 11}, {12, 50}, {40, 3}, {55, 48}};
const MapPoint kZigzag[] = {{4, 40}, {20, 8}, {36, 44}, {52, 10}, {68, 30}};

const Operation kOperations[] = {
    {"line", false, [](OverlayCanvas& c) { c.line(3.5, 4, 66, 47.25); }},
    {"steep line", false, [](OverlayCanvas& c) { c.line(30, 2, 33, 53); }},
    {"polygon", true, [](OverlayCanvas& c) { c.polygon(kStar, 5); }},
    {"polyline", false, [](OverlayCanvas& c) { c.polyline(kZigzag, 5); }},
    {"circle", true, [](OverlayCanvas& c) { c.circle(35.5, 27, 19); }},
    {"arc facing north", false, [](OverlayCanvas& c) { c.arc(36, 40, 24, 0.3 * kPi, 0.7 * kPi); }},
    {"arc across angle 0", false, [](OverlayCanvas& c) { c.arc(20, 28, 24, 1.8 * kPi, 0.2 * kPi); }},
    {"arc with equal ends", false, [](OverlayCanvas& c) { c.arc(36, 28, 20, 1.0, 1.0); }},
    {"text", false, print_two_lines},
    {"opaque text", false, print_two_lines, true},
};

struct Pen {
    int width;
    int style;  // 0 solid, 1 dash, 2 dot, 5 none: broken styles are drawn solid on wide pens
};
constexpr Pen kPens[] = {{1, 0}, {1, 1}, {2, 2}, {5, 1}, {1, 5}};

struct Case {
    const Operation* op;
    int mode;
    Pen pen;
    int fill;
    std::int32_t fill_colour;

    std::string name() const {
        return std::string(op->name) + ", draw mode " + std::to_string(mode) + ", width " +
               std::to_string(pen.width) + " style " + std::to_string(pen.style) + ", fill style " +
               std::to_string(fill) + (fill_colour < 0 ? " (system colour)" : "");
    }
};

void set_up(OverlayCanvas& c, const Case& k) {
    c.set_draw_width(k.pen.width);
    c.set_draw_mode(k.mode);
    c.set_fore_colour(rgb(200, 60, 180));
    c.set_fill_style(k.fill);
    c.set_fill_colour(k.fill_colour);
}

DrawAttributes entry_attributes(const Case& k) {
    DrawAttributes a;
    a.draw_style = k.pen.style;
    a.font_transparent = !k.op->opaque_text;
    return a;
}

// Straight onto the surface of a picture, during its paint: into an image, as the map export
// draws, or onto a picture that Qt draws itself, as on screen.
enum class Device { Image, Pixmap };

QImage drawn_direct(const Case& k, Device device = Device::Image) {
    DrawingSurface surface;
    surface.set_size(kSize);
    surface.set_background(rgb(255, 255, 255), map_picture());
    surface.set_draw_style(k.pen.style);
    surface.set_font_transparent(!k.op->opaque_text);
    const auto paint = [&](QPainter& p) {
        surface.begin_paint(p, QRegion(QRect(QPoint(0, 0), kSize)));
        SurfaceCanvas canvas(surface);
        set_up(canvas, k);
        k.op->draw(canvas);
        surface.end_paint();
    };
    if (device == Device::Pixmap) {
        QPixmap pixmap(kSize);
        {
            QPainter p(&pixmap);
            paint(p);
        }
        return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
    }
    QImage image(kSize, QImage::Format_RGB32);
    QPainter p(&image);
    paint(p);
    return image;
}

// Recorded, then rendered over the map into the part `area` of it, as a tile is.
QImage drawn_in_scene(const Case& k, const QRect& area) {
    SceneRecorder recorder(entry_attributes(k), rgb(255, 255, 255));
    set_up(recorder, k);
    k.op->draw(recorder);
    const OverlayScene scene = recorder.take();
    QImage image = map_picture().copy(area);
    render_scene(scene, image, area);
    return image;
}

std::vector<Case> all_cases() {
    std::vector<Case> cases;
    for (const Operation& op : kOperations) {
        for (int mode = 1; mode <= 16; ++mode) {
            for (const Pen pen : kPens) {
                const int fills = op.filled ? 8 : 1;
                for (int fill = 0; fill < fills; ++fill) {
                    cases.push_back(
                        {&op, mode, pen, op.filled ? fill : fill_style::kTransparent, rgb(40, 220, 90)});
                }
            }
        }
    }
    // The fill colour of the system, taken when drawn.
    cases.push_back(
        {&kOperations[2], draw_mode::kCopyPen, kPens[0], fill_style::kSolid, syscolour::kButtonFace});
    cases.push_back(
        {&kOperations[2], draw_mode::kMaskPen, kPens[0], fill_style::kCross, syscolour::kButtonFace});
    return cases;
}

// Where two images differ: the count and the first pixel.
std::string difference(const QImage& a, const QImage& b) {
    int count = 0;
    QPoint first(-1, -1);
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if ((a.pixel(x, y) & 0xFFFFFFu) == (b.pixel(x, y) & 0xFFFFFFu)) continue;
            if (count++ == 0) first = {x, y};
        }
    }
    if (count == 0) return {};
    return std::to_string(count) + " pixels differ, the first at " + std::to_string(first.x()) + ", " +
           std::to_string(first.y());
}

TEST(DrawingRules, SurfaceAndSceneDrawTheSamePixels) {
    // The scene is rendered once over the whole picture and once into a part that starts off the
    // hatches' 8-pixel grid, as a tile of a larger picture is: fills and wide pens come out as in
    // the whole picture. One-pixel pens are left out of the part: Qt steps such a line from where
    // it enters the image drawn on, so across a tile's edge it may fall a pixel apart.
    const QRect part(13, 7, 45, 38);
    for (const Case& k : all_cases()) {
        const QImage direct = drawn_direct(k);
        EXPECT_EQ(difference(direct, drawn_in_scene(k, direct.rect())), "") << k.name();
        // On screen Qt combines the raster modes: the same for each mode's solid fill, and for
        // everything in the two modes the program draws with.
        const bool solid_fill = k.op->filled && k.fill == fill_style::kSolid && k.pen.style == 5;
        if (k.mode == draw_mode::kCopyPen || k.mode == draw_mode::kMaskPen || solid_fill) {
            EXPECT_EQ(difference(direct, drawn_direct(k, Device::Pixmap)), "") << k.name() << ", on screen";
        }
        if (k.pen.width > 1 || k.pen.style == 5) {
            EXPECT_EQ(difference(direct.copy(part), drawn_in_scene(k, part)), "")
                << k.name() << ", in a part";
        }
    }
}

// A part renders only what of a wide outline passes near it, and only fills a polygon whose
// outline passes far from it: parts all over each figure, and parts whose edge nears an outline
// until its pen just enters, come out as in the whole picture.
TEST(DrawingRules, PartsOfWideOutlinesDrawAsTheWholePicture) {
    // Its right edge runs down x = 50; the rest lies beyond the picture.
    static const MapPoint kWide[] = {{-40, -40}, {50, -40}, {50, 100}, {-40, 100}};
    static const MapPoint kRing[] = {{36, 2},  {52, 6},  {64, 16}, {68, 30}, {62, 44}, {48, 52},
                                     {30, 54}, {16, 48}, {6, 36},  {4, 22},  {12, 10}, {24, 4}};
    const Operation figures[] = {
        {"polygon beyond the picture", true, [](OverlayCanvas& c) { c.polygon(kWide, 4); }},
        {"ring", true, [](OverlayCanvas& c) { c.polygon(kRing, 12); }},
        {"star", true, [](OverlayCanvas& c) { c.polygon(kStar, 5); }},
        {"zigzag", false, [](OverlayCanvas& c) { c.polyline(kZigzag, 5); }},
        {"open ring", false, [](OverlayCanvas& c) { c.polyline(kRing, 12); }},
    };
    std::vector<QRect> parts;
    for (int right = 40; right <= 50; ++right) parts.push_back(QRect(QPoint(11, 9), QPoint(right, 40)));
    for (int y = 0; y + 12 <= kSize.height(); y += 7)
        for (int x = 0; x + 12 <= kSize.width(); x += 7) parts.push_back(QRect(x, y, 12, 12));
    for (const Operation& figure : figures) {
        for (const int mode : {draw_mode::kCopyPen, draw_mode::kMaskPen, draw_mode::kXorPen}) {
            for (const int fill : {fill_style::kSolid, fill_style::kCross, fill_style::kTransparent}) {
                for (const int width : {3, 6}) {
                    const Case k{&figure, mode, Pen{width, 0},
                                 figure.filled ? fill : fill_style::kTransparent, rgb(40, 220, 90)};
                    const QImage whole = drawn_in_scene(k, QRect(QPoint(0, 0), kSize));
                    for (const QRect& part : parts) {
                        ASSERT_EQ(difference(whole.copy(part), drawn_in_scene(k, part)), "")
                            << k.name() << ", the part " << part.x() << ", " << part.y() << " to "
                            << part.right() << ", " << part.bottom();
                    }
                }
            }
        }
    }
}

// A scene holds colours as resolved when it was recorded: once the palette changes it is no
// longer what the surface would draw, and the paint records it again.
TEST(DrawingRules, SceneOfSystemColoursLastsAsLongAsThePalette) {
    const Case k{&kOperations[4], draw_mode::kCopyPen, kPens[0], fill_style::kSolid, syscolour::kButtonFace};
    SceneRecorder recorder(entry_attributes(k), rgb(255, 255, 255));
    set_up(recorder, k);
    k.op->draw(recorder);
    const OverlayScene scene = recorder.take();
    EXPECT_TRUE(scene.valid_for(scene.entry, scene.entry_back_colour));

    const QPalette saved = QGuiApplication::palette();
    QPalette palette = saved;
    palette.setColor(QPalette::Button, QColor(10, 20, 30));
    QGuiApplication::setPalette(palette);
    EXPECT_FALSE(scene.valid_for(scene.entry, scene.entry_back_colour));
    EXPECT_EQ(drawn_in_scene(k, QRect(QPoint(0, 0), kSize)).pixel(35, 27), qRgb(10, 20, 30));
    QGuiApplication::setPalette(saved);

    SceneRecorder plain(entry_attributes(k), rgb(255, 255, 255));
    plain.set_fill_colour(rgb(1, 2, 3));
    plain.set_fore_colour(rgb(4, 5, 6));
    plain.line(0, 0, 5, 5);
    EXPECT_FALSE(plain.take().palette) << "no system colour, no tie to the palette";
}

}  // namespace
}  // namespace vimra
