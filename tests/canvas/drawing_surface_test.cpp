/*
 * Checks by single pixels what DrawingSurface paints, on its own and through the MapPicture and
 * ShapeControl built around it. Most tests hand their drawing steps to paint_once, which runs them
 * between begin_paint and end_paint on a 40 x 40 image, and then read that image with at(). Pen,
 * fill and text position belong to the surface and not to the paint, so a test that needs default
 * settings makes a new surface. Expected mask pen colours are the bitwise AND of the drawn colour
 * and the one below it. The later tests draw on a picture outside its own paint and switch its
 * persistent image on and off.
 */
#include "platform/canvas/draw_modes.h"
#include "platform/canvas/drawing_surface.h"
#include "platform/canvas/map_picture.h"
#include "platform/canvas/shape_control.h"
#include "platform/canvas/system_colour.h"
#include "platform/core/colour.h"

#include <QGuiApplication>
#include <QPalette>
#include <QPixmap>
#include <QPolygon>
#include <functional>
#include <gtest/gtest.h>
#include <numbers>

namespace vimra {
namespace {

constexpr double kPi = std::numbers::pi;

// Drops the alpha byte, so that a pixel compares equal to what rgb_of() gives: 0xFF0000FF becomes
// 0x0000FF.
QRgb at(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFFu; }
// For colours read back from an image, with red in the highest of the three bytes: (200, 100, 50)
// is 0xC86432. Colours handed to a surface are made with rgb() instead.
constexpr QRgb rgb_of(int r, int g, int b) { return static_cast<QRgb>((r << 16) | (g << 8) | b); }
constexpr QRgb kBlack = 0;
constexpr QRgb kWhite = 0xFFFFFF;

// One paint of a 40 x 40 surface on a background colour; the surface outlives the paint.
QImage paint_once(DrawingSurface& s, const std::function<void(DrawingSurface&)>& steps,
                  std::int32_t back = 0xFFFFFF) {
    // A new QImage holds undefined pixels, so every pixel a test reads must come from the surface,
    // its background included.
    QImage img(40, 40, QImage::Format_RGB32);
    s.set_size(img.size());
    // Size and background are set ahead of begin_paint, so that the paint starts out from them;
    // everything else keeps the value it had on this surface.
    s.set_background(back, QImage());
    QPainter p(&img);
    s.begin_paint(p, QRegion(img.rect()));
    steps(s);
    s.end_paint();
    return img;
}

TEST(FillStyle, HatchesRunTheWayTheirNamesSay) {
    // Qt's BDiag is the rising "/" hatch, its FDiag the falling "\" one.
    EXPECT_EQ(brush_style_for_fill_style(fill_style::kUpwardDiagonal), Qt::BDiagPattern);
    // The mapping alone could agree with a wrong idea of Qt's names, so the rest of the test looks
    // at the pixels that come out.
    EXPECT_EQ(brush_style_for_fill_style(fill_style::kDownwardDiagonal), Qt::FDiagPattern);

    struct Case {
        int style;
        QPoint on;   // from a hatch pixel, another pixel of the same hatch line
        QPoint off;  // and one that is not
    };
    // Rows count downwards, so a rising line goes on at one to the right and one up, (1, -1), and
    // a falling one at (1, 1).
    const Case cases[] = {
        {fill_style::kHorizontal, {1, 0}, {0, 1}},
        {fill_style::kVertical, {0, 1}, {1, 0}},
        {fill_style::kUpwardDiagonal, {1, -1}, {1, 1}},
        {fill_style::kDownwardDiagonal, {1, 1}, {1, -1}},
    };
    for (const Case& c : cases) {
        DrawingSurface s;
        const QImage img = paint_once(s, [&](DrawingSurface& d) {
            d.set_fill_style(c.style);
            d.set_fill_colour(0);
            d.set_fore_colour(0xFFFFFF);  // outline invisible on white
            d.box(0, 0, 39, 39);
        });
        QPoint hatch(-1, -1);
        // Looks for the first black pixel well away from the box's edges, so that the neighbours
        // probed below still lie inside the hatched area. The outer loop stops by its own
        // condition once the inner one has found a pixel.
        for (int y = 10; y < 30 && hatch.x() < 0; ++y) {
            for (int x = 10; x < 30; ++x) {
                if (at(img, x, y) == kBlack) {
                    hatch = {x, y};
                    break;
                }
            }
        }
        ASSERT_GE(hatch.x(), 0) << "style " << c.style;
        // For the rising hatch and a first pixel at (12, 10), this wants black at (13, 9), and the
        // next line wants white at (13, 11).
        EXPECT_EQ(at(img, hatch.x() + c.on.x(), hatch.y() + c.on.y()), kBlack) << "style " << c.style;
        EXPECT_EQ(at(img, hatch.x() + c.off.x(), hatch.y() + c.off.y()), kWhite) << "style " << c.style;
    }
}

TEST(DrawMode, MaskPenAndsTheFillWithThePicture) {
    DrawingSurface s;
    const QPolygon square({{5, 5}, {34, 5}, {34, 34}, {5, 34}});
    const QImage img = paint_once(
        s,
        [&](DrawingSurface& d) {
            d.set_draw_mode(draw_mode::kMaskPen);
            d.set_fill_style(fill_style::kSolid);
            d.set_fill_colour(rgb(51, 102, 255));
            d.set_fore_colour(rgb(102, 153, 0));
            d.polygon(square);
        },
        rgb(200, 100, 50));
    // Worked out per channel: 200 & 51 is 0, 100 & 102 is 100 and 50 & 255 is 50, so the middle
    // shows (0, 100, 50). The point (1, 1) lies outside the square and keeps the background.
    EXPECT_EQ(at(img, 20, 20), rgb_of(200 & 51, 100 & 102, 50 & 255));
    EXPECT_EQ(at(img, 1, 1), rgb_of(200, 100, 50));
}

TEST(DrawMode, MaskedHatchTintsItsLinesAndLeavesItsGaps) {
    // The same hatch in copy mode and in mask pen mode: the lines lie on the same pixels, the
    // gaps show the picture unchanged.
    const QPolygon area({{2, 2}, {37, 5}, {30, 37}});
    // Each mode gets a surface of its own, so nothing but the draw mode differs between the two
    // pictures.
    auto hatch = [&](int mode) {
        DrawingSurface s;
        return paint_once(
            s,
            [&](DrawingSurface& d) {
                d.set_draw_mode(mode);
                d.set_draw_style(5);  // no outline
                d.set_fill_style(fill_style::kUpwardDiagonal);
                d.set_fill_colour(rgb(0, 0, 255));
                d.polygon(area);
            },
            rgb(200, 100, 50));
    };
    const QImage copied = hatch(draw_mode::kCopyPen);
    const QImage masked = hatch(draw_mode::kMaskPen);
    int lines = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            // The copy mode picture decides where the lines are. A smoothed, half-blue pixel would
            // count as a gap here and then fail in the masked picture.
            const bool line = at(copied, x, y) == rgb_of(0, 0, 255);
            lines += line;
            // On a line the AND of (0, 0, 255) and (200, 100, 50) leaves (0, 0, 50).
            ASSERT_EQ(at(masked, x, y), line ? rgb_of(0, 0, 50) : rgb_of(200, 100, 50)) << x << "," << y;
        }
    }
    // Without any hatch every pixel would count as a gap and the loop would pass, so a fair number
    // of line pixels is required.
    EXPECT_GT(lines, 20);
}

// Whether (x, y) of a picture lies on a line of the hatch drawn from the picture's own corner.
bool on_hatch(Qt::BrushStyle style, int x, int y) {
    // Qt's hatch patterns repeat every 8 pixels in both directions, so one cell painted from its
    // own corner answers for any position: x = 21 is looked up in column 21 & 7 = 5.
    QImage cell(8, 8, QImage::Format_RGB32);
    cell.fill(Qt::white);
    // The painter is a temporary that is gone at the end of this statement, so the cell is
    // finished before it is read.
    QPainter(&cell).fillRect(cell.rect(), QBrush(Qt::black, style));
    return at(cell, x & 7, y & 7) == kBlack;
}

// A hatch is anchored at the picture's corner, so that the pieces of an area painted in separate
// rectangles (repaints of an exposed part, the map's tiles) join up: the same on an image, on a
// picture that Qt draws itself (a pixmap, as a widget) and for a shape control over the map.
TEST(DrawMode, HatchesLieOnThePicturesGridWhateverPartIsPainted) {
    const QRgb back = rgb_of(200, 100, 50);
    const QRgb blue = rgb_of(0, 0, 255);
    const QPolygon area({{13, 7}, {37, 7}, {37, 33}, {13, 33}});
    struct Target {
        const char* name;
        // Makes a picture, lets the given function draw on it and returns the result as an image
        // that at() can read.
        std::function<QImage(const std::function<void(QPainter&)>&)> paint;
    };
    const Target targets[] = {
        {"image",
         [](const std::function<void(QPainter&)>& draw) {
             QImage img(40, 40, QImage::Format_RGB32);
             QPainter p(&img);
             draw(p);
             return img;
         }},
        {"pixmap",
         [](const std::function<void(QPainter&)>& draw) {
             QPixmap pixmap(40, 40);
             {
                 // The painter has to be finished before the pixmap is turned into an image, hence
                 // the block.
                 QPainter p(&pixmap);
                 draw(p);
             }
             return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
         }},
    };
    for (const Target& target : targets) {
        // The second part begins at (17, 11). A rising hatch depends on x + y modulo 8, and 28
        // leaves 4, so a hatch anchored at the part's corner would lie 4 pixels off and be
        // noticed.
        for (const QRect part : {QRect(0, 0, 40, 40), QRect(17, 11, 15, 13), QRect(5, 3, 30, 9)}) {
            for (const int mode : {draw_mode::kCopyPen, draw_mode::kMaskPen}) {
                SCOPED_TRACE(testing::Message() << target.name << ", part at " << part.x() << ", " << part.y()
                                                << ", mode " << mode);
                DrawingSurface s;
                s.set_size({40, 40});
                s.set_background(rgb(200, 100, 50), QImage());
                const QImage img = target.paint([&](QPainter& p) {
                    // The painter is clipped to the same rectangle that begin_paint gets as its
                    // region, as for a repaint of an exposed part.
                    p.setClipRect(part);
                    s.begin_paint(p, QRegion(part));
                    s.set_draw_mode(mode);
                    s.set_draw_style(5);  // no outline
                    s.set_fill_style(fill_style::kUpwardDiagonal);
                    s.set_fill_colour(rgb(0, 0, 255));
                    s.polygon(area);
                    s.end_paint();
                });
                const QRgb line = mode == draw_mode::kMaskPen ? (blue & back) : blue;
                // One pixel or more inside the area's edges, so that the exact run of the edge
                // plays no role. For the part at (17, 11) this leaves columns 17 to 31 and rows 11
                // to 23; outside the part the picture may hold anything.
                const QRect inside = QRect(14, 8, 22, 24) & part;
                for (int y = inside.top(); y <= inside.bottom(); ++y) {
                    for (int x = inside.left(); x <= inside.right(); ++x) {
                        ASSERT_EQ(at(img, x, y), on_hatch(Qt::BDiagPattern, x, y) ? line : back)
                            << x << ", " << y;
                    }
                }
            }
        }
    }

    MapPicture map;
    map.resize(40, 40);
    map.set_back_colour(rgb(200, 100, 50));
    // The map owns the control; the reference is good only while the map exists.
    auto& shape = map.add_array<ShapeControl>(QStringLiteral("shpObject"))(0);
    shape.move(13, 7, 24, 26);
    shape.set_draw_mode(draw_mode::kMaskPen);
    shape.set_fill_style(fill_style::kDiagonalCross);
    shape.set_fill_colour(rgb(0, 0, 255));
    shape.set_border_style(0);
    for (const QRect part : {QRect(0, 0, 40, 40), QRect(17, 11, 15, 13)}) {
        QImage img(40, 40, QImage::Format_RGB32);
        {
            QPainter p(&img);
            // Here the painter itself has no clip: the region alone tells the map which part to
            // paint.
            map.paint_to(p, QRegion(part));
        }
        const QRect inside = QRect(14, 8, 22, 24) & part;
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                ASSERT_EQ(at(img, x, y), on_hatch(Qt::DiagCrossPattern, x, y) ? (blue & back) : back)
                    << "shape, part at " << part.x() << ": " << x << ", " << y;
            }
        }
    }
}

TEST(Attributes, PersistFromOnePaintToTheNext) {
    DrawingSurface s;
    // Only the settings this paint leaves on the surface matter; its picture is dropped.
    paint_once(s, [](DrawingSurface& d) {
        d.set_draw_width(3);
        d.set_fore_colour(rgb(255, 0, 0));
    });
    const QImage img = paint_once(s, [](DrawingSurface& d) { d.line(20, 5, 20, 35); });
    // A pen 3 wide on column 20 covers columns 19 to 21, so column 23 must stay white. The second
    // paint set neither width nor colour.
    EXPECT_EQ(at(img, 19, 20), rgb_of(255, 0, 0));
    EXPECT_EQ(at(img, 21, 20), rgb_of(255, 0, 0));
    EXPECT_EQ(at(img, 23, 20), kWhite);
    EXPECT_EQ(s.attributes().current_y, 35);  // the line moved the text position
}

TEST(Circle, ArcsRunCounterClockwiseFromTheRightAndNegativeEndsDrawRadii) {
    struct Case {
        double start, end;
        QRect where;  // every pixel of the arc lies here
    };
    // In radians, with 0 to the right and a half pi at the top although rows count downwards. At
    // 0.3 pi the arc is at about 20 - 15 * 0.81 = 8, above row 15. A start greater than the end,
    // as 1.8 pi to 0.2 pi, runs on through 0.
    const Case cases[] = {
        {0.3 * kPi, 0.7 * kPi, QRect(0, 0, 40, 15)},   // faces north: above the centre
        {1.8 * kPi, 0.2 * kPi, QRect(25, 0, 15, 40)},  // faces east, across angle 0
        {1.3 * kPi, 1.7 * kPi, QRect(0, 25, 40, 15)},  // faces south
    };
    for (const Case& c : cases) {
        DrawingSurface s;
        const QImage img = paint_once(s, [&](DrawingSurface& d) {
            d.set_fore_colour(0);
            d.circle(20, 20, 15, std::nullopt, c.start, c.end);
        });
        int inside = 0, outside = 0;
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 40; ++x) {
                if (at(img, x, y) != kBlack) continue;
                (c.where.contains(x, y) ? inside : outside)++;
            }
        }
        EXPECT_GT(inside, 0) << c.start;
        // One pixel outside is enough to give away an arc that runs the wrong way round or takes
        // the other side of the circle.
        EXPECT_EQ(outside, 0) << c.start;
    }
    DrawingSurface s;
    const QImage img = paint_once(s, [](DrawingSurface& d) {
        d.set_fore_colour(0);
        // The minus sign only asks for the radius; the angle is still 0.5 pi. The line from the
        // centre up to (20, 5) passes (20, 10), while (20, 30), straight below the centre, stays
        // empty.
        d.circle(20, 20, 15, std::nullopt, -0.5 * kPi, 0.75 * kPi);
    });
    EXPECT_EQ(at(img, 20, 10), kBlack);  // the radius up to the start
    EXPECT_EQ(at(img, 20, 30), kWhite);
}

TEST(Colours, SystemColoursResolveFromThePaletteWhenDrawn) {
    EXPECT_EQ(resolve_colour(rgb(1, 2, 3)), QColor(1, 2, 3));
    // The palette belongs to the whole application, so it is put back before the result is
    // checked; other tests would otherwise draw with the changed button colour.
    const QPalette saved = QGuiApplication::palette();
    QPalette palette = saved;
    palette.setColor(QPalette::Button, QColor(10, 20, 30));
    QGuiApplication::setPalette(palette);
    DrawingSurface s;
    // The surface gets the system colour's code and not its value, so the colour it shows is the
    // palette's at the moment of drawing.
    const QImage img = paint_once(
        s, [](DrawingSurface& d) { d.box(0, 0, 39, 39, true, syscolour::kButtonFace); });
    QGuiApplication::setPalette(saved);
    EXPECT_EQ(at(img, 20, 20), rgb_of(10, 20, 30));
}

TEST(Print, TextGoesToTheTextPositionWhichMovesOn) {
    DrawingSurface s;
    const QImage img = paint_once(s, [](DrawingSurface& d) {
        d.set_fore_colour(0);
        d.set_current_x(5);
        d.set_current_y(3);
        d.print(QStringLiteral("Wg"));
    });
    // A print ends its line: x goes back to 0 and not to the 5 it started from, and y moves down
    // by one text height.
    EXPECT_EQ(s.attributes().current_x, 0);
    EXPECT_EQ(s.attributes().current_y, 3 + s.text_height());
    bool inked = false;
    for (int y = 3; y < 3 + s.text_height(); ++y) {
        for (int x = 5; x < 30; ++x) inked = inked || at(img, x, y) != kWhite;
    }
    EXPECT_TRUE(inked);
    EXPECT_EQ(at(img, 2, 20), kWhite);
    // With false the line stays open, so x moves on from 0 by the width of the text and y does not
    // matter here.
    s.print(QStringLiteral("Wg"), false);
    EXPECT_EQ(s.attributes().current_x, s.text_width(QStringLiteral("Wg")));
}

// Drawing on a picture outside its own paint: the map paint draws the overview's paths.
TEST(Surface, DrawingOutsideAPaintShowsUntilCleared) {
    MapPicture overview;
    overview.resize(40, 40);
    overview.set_back_colour(0xFFFFFF);
    // Paints into a new image each time, so whatever shows must have been kept by the picture and
    // cannot be left over from an earlier call.
    auto render = [&] {
        QImage img(40, 40, QImage::Format_RGB32);
        QPainter p(&img);
        overview.paint_to(p, QRegion(img.rect()));
        return img;
    };
    overview.surface().set_fore_colour(0);
    overview.surface().line(0, 20, 39, 20);
    EXPECT_EQ(at(render(), 10, 20), kBlack);
    EXPECT_EQ(at(render(), 10, 20), kBlack);  // every later paint too
    // Clearing also drops what was drawn between paints, so the next paint shows the bare
    // background.
    overview.surface().cls();
    EXPECT_EQ(at(render(), 10, 20), kWhite);
}

TEST(Surface, PersistentImageHoldsTheDrawingAndThePaintHandlerRestsMeanwhile) {
    MapPicture map;
    map.resize(40, 40);
    map.set_back_colour(rgb(0, 255, 0));
    // Counts the runs of the paint handler, which tells a paint from the handler apart from one
    // out of the persistent image.
    int paints = 0;
    map.set_paint_handler([&](DrawingSurface& d) {
        ++paints;
        d.cls();
    });
    // From here on drawing goes into the picture's own image, where it can be read at once without
    // any paint.
    map.set_auto_redraw(true);
    map.surface().box(0, 0, 9, 9, true, rgb(255, 0, 0));
    EXPECT_EQ(at(map.image(), 5, 5), rgb_of(255, 0, 0));
    EXPECT_EQ(at(map.image(), 20, 20), rgb_of(0, 255, 0));

    QImage shown(40, 40, QImage::Format_RGB32);
    {
        QPainter p(&shown);
        map.paint_to(p, QRegion(shown.rect()));
    }
    // The paint copied the persistent image and left the handler alone, so the red box is still
    // there; the handler's cls would have wiped it.
    EXPECT_EQ(paints, 0);
    EXPECT_EQ(at(shown, 5, 5), rgb_of(255, 0, 0));

    map.surface().cls();
    EXPECT_EQ(at(map.image(), 5, 5), rgb_of(0, 255, 0));
    // Switching the persistent image off brings the handler back, and the one paint that follows
    // must call it exactly once.
    map.set_auto_redraw(false);
    {
        QPainter p(&shown);
        map.paint_to(p, QRegion(shown.rect()));
    }
    EXPECT_EQ(paints, 1);
}

TEST(ShapeControl, MaskPenShapeTintsTheMapBelowIt) {
    MapPicture map;
    map.resize(40, 40);
    map.set_back_colour(rgb(200, 100, 50));
    auto& shape = map.add_array<ShapeControl>(QStringLiteral("shpObject"))(0);
    shape.move(10, 10, 20, 20);
    shape.set_draw_mode(draw_mode::kMaskPen);
    shape.set_fill_style(fill_style::kSolid);
    shape.set_fill_colour(rgb(51, 102, 255));
    shape.set_border_colour(rgb(255, 0, 0));
    QImage img(40, 40, QImage::Format_RGB32);
    QPainter p(&img);
    map.paint_to(p, QRegion(img.rect()));
    EXPECT_EQ(at(img, 20, 20), rgb_of(200 & 51, 100 & 102, 50 & 255));
    // The border's (255, 0, 0) over the map's (200, 100, 50) gives (200, 0, 0). Had the fill been
    // laid under the border as well, the border would meet (0, 100, 50) and come out black.
    EXPECT_EQ(at(img, 10, 20), rgb_of(200, 0, 0));  // the border, ANDed once
    EXPECT_EQ(at(img, 5, 5), rgb_of(200, 100, 50));
}

}  // namespace
}  // namespace vimra
