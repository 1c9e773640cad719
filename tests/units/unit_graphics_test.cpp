/*
 * Builds small pictures in memory or on disk, has UnitGraphics compose unit icons from them, and
 * compares the results with images worked out pixel by pixel here. The first fixture fills the
 * normal and small picture lists and covers list icons: unit colour at the bottom, type picture
 * above it, echelon marker on top. The second fixture builds on it and adds symbol and error
 * picture files, so that symbols can be found, refused, damaged or absent. Composing leaves the
 * colour and size it used behind in the lists, and some tests read that state back or rely on it.
 */
#include "units/unit_graphics.h"

#include "platform/core/colour.h"
#include "platform/core/run_time_error.h"
#include "support/unit_pictures_folder.h"
#include "units/echelon_markers.h"

#include <gtest/gtest.h>

namespace vimra {
namespace {

using testing_units::kErrorNormal;
using testing_units::kErrorSmall;
using testing_units::ProgramFolder;
using testing_units::solid;

// The same colour in two forms: the integer goes into the compose calls, the QRgb below is what
// pixels are compared with. Change both together.
const std::int32_t kUnitColour = rgb(51, 102, 255);
const QRgb kUnitRgb = qRgb(51, 102, 255);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kOlive = qRgb(120, 120, 0);

// A 29 x 31 type picture: white, an olive block in the lower half, and a fully transparent
// (black-valued) strip on the left, which must show the unit colour like white.
QImage type_picture() {
    // The format needs an alpha channel, or the transparent strip would be lost.
    QImage img(29, 31, QImage::Format_ARGB32);
    img.fill(kWhite);
    // The block covers x 8 to 28 and y 16 to 30. Later tests sample (10, 1) as white and (10, 20)
    // as olive.
    for (int y = 16; y < 31; ++y)
        for (int x = 8; x < 29; ++x) img.setPixel(x, y, kOlive);
    for (int y = 0; y < 31; ++y)
        for (int x = 0; x < 4; ++x) img.setPixel(x, y, qRgba(0, 0, 0, 0));
    return img;
}

// What the composition must show: white and transparent pixels of `bottom` replaced by the
// colour, then the black of `marker` on top.
QImage expected(const QImage& bottom, const QImage& marker, QRgb colour) {
    // QImage equality takes the format into account, so this has to be the format of the composed
    // icons.
    QImage out(bottom.size(), QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            const QRgb p = bottom.pixel(x, y);
            // Alpha is tested first because the transparent strip has black colour values and
            // would otherwise come out black. Setting the alpha bits before comparing leaves just
            // red, green and blue to decide what counts as white.
            QRgb v = (qAlpha(p) == 0 || (p | 0xFF000000u) == kWhite) ? colour : (p | 0xFF000000u);
            // Non-black marker pixels let the layer below through. The marker is read at the same
            // coordinates, so it must be as large as the bottom picture; a null marker means no
            // top layer.
            if (!marker.isNull() && marker.pixel(x, y) == kBlack) v = kBlack;
            out.setPixel(x, y, v);
        }
    }
    return out;
}

// The folder is declared before the graphics because members are built in that order and the
// graphics take their root path from it.
class Compose : public ::testing::Test {
protected:
    ProgramFolder folder;
    UnitGraphics graphics{folder.root()};

    void SetUp() override {
        // Index 13 of the normal list: our type picture. Indexes up to 104 filled with a plain
        // picture so that a Red Force index exists.
        graphics.normal().add(type_picture(), QStringLiteral("tank"));
        // The red value equals the index, so a single pixel tells which entry was composed: index
        // 14 gives (14, 0, 0).
        for (int i = 14; i <= 104; ++i) graphics.normal().add(solid({29, 31}, qRgb(i, 0, 0)));
        graphics.small().add(solid({15, 16}, kOlive), QStringLiteral("tank"));
    }
};

// Echelon 11 adds no marker, which is why the expected image is built with a null one.
TEST_F(Compose, EchelonElevenIsTheTypePictureAloneOnTheUnitColour) {
    const QImage icon = graphics.compose_list_icon(13, 11, kUnitColour, false);
    EXPECT_EQ(icon, expected(type_picture(), QImage(), kUnitRgb));
    EXPECT_EQ(icon.pixel(1, 1), kUnitRgb);   // transparent pixel
    EXPECT_EQ(icon.pixel(10, 1), kUnitRgb);  // white pixel
    EXPECT_EQ(icon.pixel(10, 20), kOlive);
    // The list keeps the colour it composed with: the dialog composes its preview on it later.
    EXPECT_EQ(graphics.normal().background_colour(), kUnitColour);
}

TEST_F(Compose, MarkerLiesOverTheTypePictureInBothSizes) {
    for (const int echelon : {1, 7, 9, 12}) {
        EXPECT_EQ(graphics.compose_list_icon(13, echelon, kUnitColour, false),
                  expected(type_picture(), echelon_marker(echelon, false), kUnitRgb))
            << echelon;
        // The small type picture is solid olive without white, so the unit colour cannot show here
        // and just the marker changes it.
        EXPECT_EQ(graphics.compose_list_icon(13, echelon, kUnitColour, true),
                  expected(solid({15, 16}, kOlive), echelon_marker(echelon, true), kUnitRgb))
            << echelon;
    }
}

TEST_F(Compose, SidesPickTheirOwnIndexes) {
    EXPECT_EQ(graphics.compose_list_icon(14, 11, kUnitColour, false).pixel(5, 5), qRgb(14, 0, 0));
    EXPECT_EQ(graphics.compose_list_icon(104, 11, rgb(255, 0, 0), false).pixel(5, 5), qRgb(104, 0, 0));
}

TEST_F(Compose, IndexesTheListDoesNotHoldLeaveTheirLayerOut) {
    EXPECT_EQ(graphics.compose_list_icon(0, 11, kUnitColour, false), solid({29, 31}, kUnitRgb));
    EXPECT_EQ(graphics.compose_list_icon(13, -3, kUnitColour, false),
              expected(type_picture(), QImage(), kUnitRgb));
    EXPECT_EQ(graphics.compose_list_icon(500, 5, kUnitColour, true),
              expected(solid({15, 16}, kWhite), echelon_marker(5, true), kUnitRgb));
}

TEST_F(Compose, RecolourShowsTheColourThroughWhiteAndTransparentPixelsAndKeepsTheSize) {
    EXPECT_EQ(graphics.recolor_picture(type_picture(), kUnitColour),
              expected(type_picture(), QImage(), kUnitRgb));
    // A small symbol composition last set the work list to 15 x 16; a 29 x 31 preview still
    // comes back whole.
    graphics.compose_symbol_icon(QStringLiteral("Squad"), QStringLiteral("\\x.gif"), kUnitColour, true);
    // A second colour is used so that a picture left over from the first call would be noticed at
    // (2, 2), which lies in the transparent strip.
    const QImage again = graphics.recolor_picture(type_picture(), rgb(255, 0, 0));
    EXPECT_EQ(again.size(), QSize(29, 31));
    EXPECT_EQ(again.pixel(2, 2), qRgb(255, 0, 0));
    EXPECT_EQ(graphics.recolor_picture(QImage(), kUnitColour).pixel(0, 0), kUnitRgb);
}

class SymbolIcons : public Compose {
protected:
    void SetUp() override {
        // The override replaces the base version, so the lists have to be filled by an explicit
        // call.
        Compose::SetUp();
        folder.write_picture(QStringLiteral("data/pictures/bluefor/error.gif"),
                             solid({29, 31}, kErrorNormal));
        folder.write_picture(QStringLiteral("data/pictures/bluefor/zoom/error.gif"),
                             solid({15, 16}, kErrorSmall));
        // A symbol of another size than the icon, to be fitted.
        folder.write_picture(QStringLiteral("data/pictures/tacger/Company/inf.gif"),
                             type_picture().scaled(58, 62));
        folder.write_picture(QStringLiteral("data/pictures/tacger/Company/zoom/inf.gif"),
                             solid({15, 16}, kOlive));
        // Something a refused path would reach if it were ever opened.
        folder.write_picture(QStringLiteral("data/pictures/secret.gif"), solid({29, 31}, qRgb(1, 2, 3)));
        // A second copy one level deeper: "Company/.." with "\secret.gif" would lead here, while
        // "\..\..\secret.gif" below Company would lead to the copy in data/pictures.
        folder.write_picture(QStringLiteral("data/pictures/tacger/secret.gif"),
                             solid({29, 31}, qRgb(1, 2, 3)));
    }
};

TEST_F(SymbolIcons, PresentSymbolIsFittedToTheIconSizeOnTheColour) {
    const SymbolIcon normal = graphics.compose_symbol_icon(QStringLiteral("Company"),
                                                           QStringLiteral("\\inf.gif"), kUnitColour, false);
    // The stored symbol is 58 x 62, exactly twice 29 x 31, so fitting it can give back the
    // original pixels without blending.
    EXPECT_EQ(normal.picture, expected(type_picture(), QImage(), kUnitRgb));
    EXPECT_FALSE(normal.symbol_missing);
    EXPECT_EQ(normal.error, 0);
    const SymbolIcon small = graphics.compose_symbol_icon(QStringLiteral("Company"),
                                                          QStringLiteral("\\inf.gif"), rgb(255, 0, 0), true);
    EXPECT_EQ(small.picture, solid({15, 16}, kOlive));
    EXPECT_FALSE(small.symbol_missing);
    // The small symbol has no white to show the red through, so the colour and size are read from
    // the list it was composed in.
    EXPECT_EQ(graphics.reprint().image_size(), QSize(15, 16));
    EXPECT_EQ(graphics.reprint().background_colour(), rgb(255, 0, 0));
}

// The two sizes report failure differently. The small one sets symbol_missing and leaves error at
// 0; the normal one leaves the flag off and returns the error number.
TEST_F(SymbolIcons, MissingOrRefusedSymbolsShowTheBlueForceErrorPicture) {
    struct Case {
        const char* size;
        const char* file;
        int normal_error;
    };
    // A file missing from an existing folder gives kFileNotFound. Paths with ".." and the folder
    // Ghost, which does not exist, give kBadFileNameOrNumber instead.
    const Case cases[] = {
        {"Company", "\\gone.gif", err::kFileNotFound},
        {"Company", "\\..\\..\\secret.gif", err::kBadFileNameOrNumber},
        {"Company", "\\zoom\\..\\..\\secret.gif", err::kBadFileNameOrNumber},
        {"..", "\\secret.gif", err::kBadFileNameOrNumber},
        {"Company/..", "\\secret.gif", err::kBadFileNameOrNumber},
        {"Ghost", "\\inf.gif", err::kBadFileNameOrNumber},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << " " << c.file);
        // Red Force colour: the small error picture still comes from the Blue Force folder.
        const SymbolIcon small = graphics.compose_symbol_icon(
            QString::fromLatin1(c.size), QString::fromLatin1(c.file), rgb(255, 0, 0), true);
        EXPECT_EQ(small.picture, solid({15, 16}, kErrorSmall));
        EXPECT_TRUE(small.symbol_missing);
        EXPECT_EQ(small.error, 0);
        const SymbolIcon normal = graphics.compose_symbol_icon(
            QString::fromLatin1(c.size), QString::fromLatin1(c.file), kUnitColour, false);
        EXPECT_EQ(normal.picture, solid({29, 31}, kErrorNormal));
        EXPECT_FALSE(normal.symbol_missing);
        EXPECT_EQ(normal.error, c.normal_error);
    }
}

TEST_F(SymbolIcons, DamagedSymbolAndMissingErrorPictureNeverFailTheComposition) {
    // The bytes start like a GIF but hold no picture, so the file is found and fails at decoding.
    folder.write_bytes(QStringLiteral("data/pictures/tacger/Squad/bad.gif"), "GIF89a broken");
    const SymbolIcon damaged = graphics.compose_symbol_icon(QStringLiteral("Squad"),
                                                            QStringLiteral("\\bad.gif"), kUnitColour, false);
    EXPECT_EQ(damaged.error, err::kInvalidPicture);
    EXPECT_EQ(damaged.picture, solid({29, 31}, kErrorNormal));

    // With the small error picture gone too, the error field is no longer 0 and the icon falls
    // back to the plain unit colour.
    folder.remove(QStringLiteral("data/pictures/bluefor/zoom/error.gif"));
    const SymbolIcon bare = graphics.compose_symbol_icon(QStringLiteral("Squad"),
                                                         QStringLiteral("\\gone.gif"), kUnitColour, true);
    EXPECT_TRUE(bare.symbol_missing);
    EXPECT_EQ(bare.error, err::kFileNotFound);
    EXPECT_EQ(bare.picture, solid({15, 16}, kUnitRgb));
}

}  // namespace
}  // namespace vimra
