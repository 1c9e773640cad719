/*
 * Draws echelon markers with echelon_marker() and compares their pixels with expected numbers and
 * shapes. One table gives the outer columns and the black pixel count for echelons 1 to 12 in both
 * sizes, and a loop scans the whole image against it. Where numbers do not settle a shape, art()
 * turns a rectangle of the image into lines of text that are compared with a drawn pattern. The
 * other tests compare images with one another, check some tags and pass echelon numbers just
 * outside the range.
 */
#include "units/echelon_markers.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace vimra {
namespace {

// qRgb() sets full alpha, so a transparent black pixel would not count as black.
bool is_black(const QImage& img, int x, int y) { return img.pixel(x, y) == qRgb(0, 0, 0); }

// The marks of rows [top, top + rows) and columns [left, left + width) as 'X' and '.'.
QStringList art(const QImage& img, int left, int top, int width, int rows) {
    // The rectangle must lie inside the image, because QImage::pixel() has no defined result for
    // other coordinates.
    QStringList out;
    for (int y = top; y < top + rows; ++y) {
        QString line;
        for (int x = left; x < left + width; ++x) line += is_black(img, x, y) ? u'X' : u'.';
        out << line;
    }
    return out;
}

// The counts of echelons 1 to 5 follow from their crosses: neighbours share a corner pixel at top
// and bottom, so n normal crosses have 9n - 2(n - 1) black pixels, and five give 45 - 8 = 37.
struct MarkCase {
    int echelon;
    bool small;
    int first_col, last_col;  // -1: no mark at all
    int black_pixels;
};

// Where each mark lies and how much of it there is: together these tell all twelve apart and
// pin the widths the markers must have.
const MarkCase kCases[] = {
    {1, false, 4, 24, 37}, {2, false, 6, 22, 30},   {3, false, 8, 20, 23},  {4, false, 10, 18, 16},
    {5, false, 12, 16, 9}, {6, false, 11, 17, 15},  {7, false, 12, 16, 10}, {8, false, 14, 14, 5},
    {9, false, 6, 22, 63}, {10, false, 12, 16, 21}, {11, false, -1, -1, 0}, {12, false, 10, 18, 17},
    {1, true, 2, 12, 17},  {2, true, 3, 11, 14},    {3, true, 4, 10, 11},   {4, true, 5, 9, 8},
    {5, true, 6, 8, 5},    {6, true, 5, 9, 9},      {7, true, 6, 8, 6},     {8, true, 7, 7, 3},
    {9, true, 3, 11, 15},  {10, true, 6, 8, 5},     {11, true, -1, -1, 0},  {12, true, 5, 9, 9},
};

TEST(EchelonMarkers, EachMarkIsBlackOnWhiteInsideItsBandAndPlace) {
    for (const MarkCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << "echelon " << c.echelon << (c.small ? " small" : ""));
        const QImage img = echelon_marker(c.echelon, c.small);
        ASSERT_EQ(img.size(), c.small ? QSize(15, 16) : QSize(29, 31));
        const int band_top = c.small ? 2 : 3;
        const int band_rows = c.small ? 3 : 5;
        // first and last stay -1 when no black pixel turns up, which is what the table expects of
        // echelon 11.
        int count = 0, first = -1, last = -1;
        bool rows_used[5] = {};
        for (int y = 0; y < img.height(); ++y) {
            for (int x = 0; x < img.width(); ++x) {
                const QRgb p = img.pixel(x, y);
                ASSERT_TRUE(p == qRgb(0, 0, 0) || p == qRgb(255, 255, 255)) << x << "," << y;
                if (p != qRgb(0, 0, 0)) continue;
                // These two checks end the test before a row outside the band could index past
                // rows_used.
                ASSERT_GE(y, band_top);
                ASSERT_LT(y, band_top + band_rows);
                rows_used[y - band_top] = true;
                ++count;
                if (first < 0 || x < first) first = x;
                if (x > last) last = x;
            }
        }
        EXPECT_EQ(count, c.black_pixels);
        EXPECT_EQ(first, c.first_col);
        EXPECT_EQ(last, c.last_col);
        if (c.echelon != 11) {
            for (int r = 0; r < band_rows; ++r) EXPECT_TRUE(rows_used[r]) << "band row " << r;
        }
    }
}

// Whole images are compared because extent and count can agree: small 5 and 10 both have five
// pixels in columns 6 to 8, and small 6 and 12 both have nine in columns 5 to 9.
TEST(EchelonMarkers, AllTwelveDifferWithinEachSize) {
    for (const bool small : {false, true}) {
        for (int a = 1; a <= 12; ++a) {
            for (int b = a + 1; b <= 12; ++b) {
                EXPECT_NE(echelon_marker(a, small), echelon_marker(b, small))
                    << a << " vs " << b << (small ? " small" : "");
            }
        }
    }
}

TEST(EchelonMarkers, ShapesOfCrossDotBarsAndBracket) {
    EXPECT_EQ(art(echelon_marker(5, false), 12, 3, 5, 5),
              (QStringList{QStringLiteral("X...X"), QStringLiteral(".X.X."), QStringLiteral("..X.."),
                           QStringLiteral(".X.X."), QStringLiteral("X...X")}));
    EXPECT_EQ(art(echelon_marker(10, false), 12, 3, 5, 5),
              (QStringList{QStringLiteral(".XXX."), QStringLiteral("XXXXX"), QStringLiteral("XXXXX"),
                           QStringLiteral("XXXXX"), QStringLiteral(".XXX.")}));
    EXPECT_EQ(art(echelon_marker(7, false), 12, 3, 5, 1), (QStringList{QStringLiteral("X...X")}));
    EXPECT_EQ(art(echelon_marker(6, false), 11, 3, 7, 1), (QStringList{QStringLiteral("X..X..X")}));
    EXPECT_EQ(
        art(echelon_marker(12, false), 10, 3, 9, 5),
        (QStringList{QStringLiteral("XXXXXXXXX"), QStringLiteral("X.......X"), QStringLiteral("X.......X"),
                     QStringLiteral("X.......X"), QStringLiteral("X.......X")}));
    // Normal dots keep one white column between them.
    EXPECT_EQ(art(echelon_marker(9, false), 6, 5, 17, 1), (QStringList{QStringLiteral("XXXXX.XXXXX.XXXXX")}));
    // The small platoon's plus signs touch and make one line through their centres.
    EXPECT_EQ(
        art(echelon_marker(9, true), 3, 2, 9, 3),
        (QStringList{QStringLiteral(".X..X..X."), QStringLiteral("XXXXXXXXX"), QStringLiteral(".X..X..X.")}));
    // Five small crosses sharing their edge columns are 5 * 2 + 1 = 11 columns wide and have 6 + 5
    // + 6 = 17 black pixels, as in the table.
    EXPECT_EQ(art(echelon_marker(1, true), 2, 2, 11, 3),
              (QStringList{QStringLiteral("X.X.X.X.X.X"), QStringLiteral(".X.X.X.X.X."),
                           QStringLiteral("X.X.X.X.X.X")}));
    EXPECT_EQ(art(echelon_marker(12, true), 5, 2, 5, 3),
              (QStringList{QStringLiteral("XXXXX"), QStringLiteral("X...X"), QStringLiteral("X...X")}));
}

TEST(EchelonMarkers, TagsFollowTheEchelonNames) {
    EXPECT_EQ(echelon_marker_tag(1, false), QStringLiteral("Armygroup"));
    EXPECT_EQ(echelon_marker_tag(8, false), QStringLiteral("Company"));
    EXPECT_EQ(echelon_marker_tag(8, true), QStringLiteral("company"));
    EXPECT_EQ(echelon_marker_tag(11, true), QStringLiteral(""));
    EXPECT_EQ(echelon_marker_tag(12, true), QStringLiteral("Battlegroup"));
}

// Echelon 11 serves as the reference because the table requires it to have no black pixel.
TEST(EchelonMarkers, IndexOutsideTheTwelveIsAnEmptyMarker) {
    EXPECT_EQ(echelon_marker(0, false), echelon_marker(11, false));
    EXPECT_EQ(echelon_marker(13, true), echelon_marker(11, true));
}

}  // namespace
}  // namespace vimra
