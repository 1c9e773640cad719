/*
 * Builds small synthetic images with a chosen number of colours, encodes them with encode_gif and
 * reads the bytes back through Qt's GIF reader. The round trip compares size and pixels, checks
 * which signature goes with transparency, and encodes a second time to show that the output is
 * repeatable. A separate test goes one colour past the 256 that a GIF palette can hold and expects
 * no bytes and an error text.
 */
#include "gif_writer.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

using namespace vimra::mkfolder;

namespace {

QImage decode(const QByteArray& bytes) {
    QBuffer buf;
    buf.setData(bytes);
    buf.open(QIODevice::ReadOnly);
    QImageReader r(&buf, "gif");
    return r.read().convertToFormat(QImage::Format_ARGB32);
}

QImage make(int w, int h, int colours, bool with_clear) {
    QImage img(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Colour k = 256 gives red 0, green 60, blue 0, which differs from k = 0 (black), so
            // asking for 257 colours really exceeds the palette.
            const int k = (x * 7 + y * 3) % colours;
            img.setPixel(x, y, qRgb(k % 256, (k / 256) * 60, (k * 13) % 256));
        }
    if (with_clear)
        for (int x = 0; x < w; ++x) img.setPixel(x, 0, qRgba(0, 0, 0, 0));
    return img;
}

struct Case {
    const char* name;
    int w, h, colours;
    bool clear;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class GifRoundTrip : public testing::TestWithParam<Case> {};

TEST_P(GifRoundTrip, DecodesToTheSamePixels) {
    const Case c = GetParam();
    const QImage src = make(c.w, c.h, c.colours, c.clear);
    const QByteArray bytes = encode_gif(src);
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_TRUE(bytes.startsWith(c.clear ? "GIF89a" : "GIF87a"));
    const QImage back = decode(bytes);
    ASSERT_EQ(back.size(), src.size());
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            const QRgb a = src.pixel(x, y);
            const QRgb b = back.pixel(x, y);
            // The colour under a fully transparent pixel is free to change; only its alpha is
            // compared.
            if (qAlpha(a) == 0) ASSERT_EQ(qAlpha(b), 0) << x << "," << y;
            else ASSERT_EQ(a | 0xff000000u, b) << x << "," << y;
        }
    EXPECT_EQ(encode_gif(src), bytes) << "the same picture must give the same bytes";
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, GifRoundTrip,
    testing::Values(Case{"one_colour", 3, 2, 1, false}, Case{"black_and_white", 29, 31, 2, false},
                    Case{"three_colours", 15, 16, 3, false}, Case{"transparent", 17, 17, 4, true},
                    Case{"full_palette", 64, 64, 256, false}, Case{"full_with_clear", 64, 64, 255, true}),
    [](const testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

TEST(GifWriter, RefusesMoreThan256Colours) {
    QString error;
    EXPECT_TRUE(encode_gif(make(64, 64, 257, false), &error).isEmpty());
    EXPECT_FALSE(error.isEmpty());
}

}  // namespace
