/*
 * Builds icon lists from two hand-drawn pictures and checks the composed pixels, the index rules
 * and the errors raised. The overlay test reads single pixels where red, black and see-through
 * areas meet, so each one tells which layer won. The second test walks one list through adding,
 * inserting, failing calls and clearing, and its later steps rely on the state that the earlier
 * ones left.
 */
#include "platform/canvas/image_list.h"
#include "platform/core/colour.h"
#include "platform/core/run_time_error.h"

#include <gtest/gtest.h>

namespace vimra {
namespace {

// The mask drops the alpha byte, so comparisons look at colour alone.
QRgb at(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFFu; }
constexpr QRgb rgb_of(int r, int g, int b) { return static_cast<QRgb>((r << 16) | (g << 8) | b); }

// A type picture: white, a red block at the top left and fully transparent pixels at the bottom
// right (as a GIF's transparent colour loads).
QImage type_picture() {
    QImage img(29, 31, QImage::Format_ARGB32);
    img.fill(Qt::white);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) img.setPixel(x, y, qRgb(255, 0, 0));
    for (int y = 20; y < 31; ++y)
        for (int x = 20; x < 29; ++x) img.setPixel(x, y, qRgba(0, 0, 0, 0));
    return img;
}

// An echelon marker: black bars on white in rows 3..7.
QImage marker() {
    QImage img(29, 31, QImage::Format_RGB32);
    img.fill(Qt::white);
    for (int y = 3; y <= 7; ++y)
        for (int x = 5; x <= 23; ++x) img.setPixel(x, y, qRgb(0, 0, 0));
    return img;
}

TEST(ImageList, OverlayShowsTheBackgroundThroughWhiteAndTransparentPixels) {
    ImageList list(kNormalIconSize);
    const int type = list.add(type_picture(), QStringLiteral("Infantry"));
    const int echelon = list.add(marker(), QStringLiteral("Company"));
    list.set_background_colour(rgb(51, 102, 255));

    const QImage icon = list.overlay(type, echelon);
    EXPECT_EQ(icon.size(), kNormalIconSize);
    EXPECT_EQ(at(icon, 2, 9), rgb_of(255, 0, 0));       // type picture
    // Pixel (6, 5) lies in the red block (0..9) and in the bars (x 5..23, y 3..7), so black proves
    // that the second picture is drawn on top. Pixel (2, 9) is below the bars and stays red.
    EXPECT_EQ(at(icon, 6, 5), rgb_of(0, 0, 0));         // marker over it
    EXPECT_EQ(at(icon, 15, 15), rgb_of(51, 102, 255));  // white in both
    EXPECT_EQ(at(icon, 25, 25), rgb_of(51, 102, 255));  // transparent counts as white

    // With the same index twice, the picture shows by itself; the colour passed here replaces the
    // list's own background for this call.
    const QImage alone = list.overlay(type, type, rgb(0, 255, 0));
    EXPECT_EQ(at(alone, 2, 2), rgb_of(255, 0, 0));
    EXPECT_EQ(at(alone, 25, 25), rgb_of(0, 255, 0));
    EXPECT_EQ(at(list.image(type), 25, 25), rgb_of(255, 255, 255));
}

TEST(ImageList, IndexesAreOneBasedAndChecked) {
    ImageList list(kSmallIconSize);
    EXPECT_EQ(list.add(marker(), QStringLiteral("a")), 1);  // scaled to 15 x 16
    EXPECT_EQ(list.image(1).size(), kSmallIconSize);
    // Inserting at 1 pushes "a" up to index 2. The list then holds two pictures, which makes 3 the
    // first index past the end below.
    list.add_at(1, type_picture(), QStringLiteral("b"));
    EXPECT_EQ(list.tag(1), QStringLiteral("b"));
    EXPECT_EQ(list.tag(2), QStringLiteral("a"));

    auto error_of = [](auto f) {
        try {
            f();
        } catch (const RunTimeError& e) {
            return e.number();
        }
        return 0;
    };
    EXPECT_EQ(error_of([&] { list.image(0); }), ImageList::kErrIndexOutOfBounds);
    EXPECT_EQ(error_of([&] { list.overlay(1, 3); }), ImageList::kErrIndexOutOfBounds);
    EXPECT_EQ(error_of([&] { list.set_image_size(kNormalIconSize); }), ImageList::kErrSizeReadOnly);
    // The size is refused while the list holds pictures; once it is empty, the size can be set and
    // numbering restarts at 1.
    list.clear();
    list.set_image_size(kNormalIconSize);
    EXPECT_EQ(list.add(type_picture()), 1);
}

}  // namespace
}  // namespace vimra
