// Shapes painted on an image combine their pixels themselves; on any other device Qt's raster
// operations draw them. Both must give the same picture, shapes cut by the view's edge included.

#include "platform/canvas/draw_modes.h"
#include "platform/canvas/map_picture.h"
#include "platform/canvas/shape_control.h"

#include <QPainter>
#include <QPixmap>
#include <gtest/gtest.h>
#include <type_traits>

namespace vimra {
namespace {

// The part of the map that gets painted: x 40..339, y 30..229. Its corner is away from (0, 0), so
// mixing up map and device positions changes the result.
const QRect kView(40, 30, 300, 200);

// One shape setup, which place() turns into two controls. The name goes into the failure trace.
struct ShapeCase {
    const char* name;
    int shape;
    int draw_mode;
    QRectF bounds;  // on the map
    // 0 draws no border, 1 a plain one and 3 a dotted one.
    int border_style;
    int border_width;
    int back_style;
};

// In the cut cases the bounds cross an edge of kView: {281, 181, 163, 97} reaches to x 444 and y
// 278, while the view ends before 340 and 230.
const ShapeCase kCases[] = {
    {"oval mask pen", shape_kind::kOval, draw_mode::kMaskPen, {101, 77, 161, 101}, 1, 1, 0},
    {"oval copy pen", shape_kind::kOval, draw_mode::kCopyPen, {101, 77, 161, 101}, 1, 1, 0},
    {"rectangle mask pen", shape_kind::kRectangle, draw_mode::kMaskPen, {63, 51, 97, 33}, 1, 1, 0},
    {"rectangle copy pen", shape_kind::kRectangle, draw_mode::kCopyPen, {63, 51, 97, 33}, 1, 1, 0},
    {"oval cut by the left and top edges",
     shape_kind::kOval,
     draw_mode::kMaskPen,
     {-41, -13, 159, 99},
     1,
     1,
     0},
    {"rectangle cut by the right and bottom edges",
     shape_kind::kRectangle,
     draw_mode::kMaskPen,
     {281, 181, 163, 97},
     1,
     1,
     0},
    {"oval cut by the right edge, copy pen",
     shape_kind::kOval,
     draw_mode::kCopyPen,
     {289, 90, 101, 67},
     1,
     1,
     0},
    {"oval with a wide border", shape_kind::kOval, draw_mode::kMaskPen, {120, 100, 75, 49}, 1, 3, 0},
    {"rectangle with a dotted border",
     shape_kind::kRectangle,
     draw_mode::kMaskPen,
     {120, 100, 75, 49},
     3,
     1,
     0},
    {"oval without a border, back colour",
     shape_kind::kOval,
     draw_mode::kMaskPen,
     {130, 60, 33, 21},
     0,
     1,
     1},
    {"circle cut by the bottom edge", shape_kind::kCircle, draw_mode::kMaskPen, {200, 190, 61, 45}, 1, 1, 0},
    {"rounded rectangle", shape_kind::kRoundedRectangle, draw_mode::kMaskPen, {70, 140, 87, 55}, 1, 1, 0},
    {"one pixel wide", shape_kind::kRectangle, draw_mode::kMaskPen, {90, 90, 1, 31}, 0, 1, 0},
};

// Every channel depends on the position, so a background shifted by a pixel changes the combined
// colours. The products wrap at 256: at (40, 30) red is 280 & 0xFF = 24, green 150 and blue 40 ^
// 30 = 54.
QImage map_picture() {
    QImage img(500, 400, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, qRgb(x * 7 & 0xFF, y * 5 & 0xFF, (x ^ y) & 0xFF));
    return img;
}

// Two overlapping shapes of the case, so that the second combines with the first.
ControlArray<ShapeControl>& place(MapPicture& map, const ShapeCase& k) {
    auto& shapes = map.add_array<ShapeControl>(QStringLiteral("shpObjective"));
    for (int i = 0; i < 2; ++i) {
        // Element 0 exists as soon as the array is added; element 1 has to be loaded first.
        ShapeControl& s = i == 0 ? shapes(0) : shapes.load(1);
        s.move(k.bounds.x() + i * 9, k.bounds.y() + i * 5, k.bounds.width(), k.bounds.height());
        s.set_shape(k.shape);
        s.set_draw_mode(k.draw_mode);
        s.set_fill_style(fill_style::kSolid);
        // The two fills differ, so the result depends on how the second shape combines with what
        // is already there.
        s.set_fill_colour(i == 0 ? 0x00C0C0 : 0xC08040);
        s.set_border_style(k.border_style);
        s.set_border_width(k.border_width);
        s.set_border_colour(0x2040A0);
        s.set_back_style(k.back_style);
        s.set_back_colour(0xE0F0A0);
        s.set_visible(true);
    }
    return shapes;
}

template <class Device>
QImage painted(MapPicture& map, Device& device) {
    {
        // The inner block ends the painter before the device is read or converted; painting has to
        // be finished by then.
        QPainter p(&device);
        // Moves map pixel (40, 30) to device pixel (0, 0). The region passed to paint_to stays in
        // map pixels.
        p.translate(-kView.topLeft());
        map.paint_to(p, QRegion(kView));
    }
    // The choice must be made at compile time, since QImage has no toImage(). The pixmap's result
    // is converted to RGB32 to match the format of the other image.
    if constexpr (std::is_same_v<Device, QImage>) {
        return device;
    } else {
        return device.toImage().convertToFormat(QImage::Format_RGB32);
    }
}

TEST(ShapeFill, ImageAndQtRasterOperationsDrawTheSamePixels) {
    const QImage picture = map_picture();
    for (const ShapeCase& k : kCases) {
        SCOPED_TRACE(k.name);
        // A new map for each case, so no shapes carry over. The paint handler refers to the
        // picture, which is declared outside the loop and so outlives every map.
        MapPicture map;
        map.resize(picture.size());
        map.set_back_colour(0xFFFFFF);
        map.set_picture(picture);
        map.set_paint_handler([&picture](DrawingSurface& s) {
            s.cls();
            s.paint_picture(picture, 0, 0);
        });
        auto& shapes = place(map, k);
        QImage image(kView.size(), QImage::Format_RGB32);
        // New images and pixmaps start with undefined contents, so both are filled alike before
        // painting.
        image.fill(Qt::white);
        QPixmap pixmap(kView.size());  // not an image: Qt's raster operations draw
        pixmap.fill(Qt::white);
        const QImage fast = painted(map, image);
        const QImage qt = painted(map, pixmap);
        EXPECT_EQ(fast, qt);
        for (int i = 0; i < 2; ++i) shapes(i).set_visible(false);
        // Guards against a pass where neither way drew the shapes. The earlier result shares its
        // pixels with the image just until this second painting, which detaches the image, so it
        // still holds the shapes.
        EXPECT_NE(fast, painted(map, image)) << "the shapes show";
    }
}

}  // namespace
}  // namespace vimra
