// The map images: sizes of the set the program loads, and rendering that does not
// depend on how the work was shared between threads.

#include "map_set.h"
#include "sheet.h"

#include <QImageReader>

#include <gtest/gtest.h>

using namespace vimra::mkfolder;

namespace {

TEST(MapSet, RenderingTwiceGivesTheSamePixels) {
    const QImage a = render_map(sheet(), 8);
    const QImage b = render_map(sheet(), 8);
    ASSERT_EQ(a.size(), QSize(424, 325));
    EXPECT_TRUE(a == b);
}

TEST(MapSet, OverviewKeepsTheSheetsShape) {
    const QImage o = render_overview(sheet());
    EXPECT_EQ(o.size(), QSize(kOverviewWidth, kOverviewHeight));
    EXPECT_NEAR(double(o.width()) / o.height(), kSheetWidthKm / kSheetHeightKm, 0.01);
}

TEST(MapSet, SheetShowsPaperWoodsAndWater) {
    // Share of pixels by kind on a small rendering: mostly paper, a fair amount of
    // woodland, some water, some contour brown.
    const QImage img = render_map(sheet(), 12).convertToFormat(QImage::Format_RGB32);
    int woods = 0, water = 0, paper = 0, brown = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = QColor::fromRgb(img.pixel(x, y));
            const int r = c.red(), g = c.green(), b = c.blue();
            if (g > r + 8 && g > b + 20) ++woods;
            else if (b > r + 30 && b > g) ++water;
            else if (r > 225 && g > 215 && b > 195) ++paper;
            else if (r > g + 25 && g > b + 10) ++brown;
        }
    const double n = img.width() * img.height();
    EXPECT_GT(paper / n, 0.25);
    EXPECT_GT(woods / n, 0.10);
    EXPECT_LT(woods / n, 0.55);
    EXPECT_GT(water / n, 0.004);
    EXPECT_GT(brown / n, 0.01);
}

TEST(MapSet, ProgramFolderHoldsTheFourMapImages) {
    if (!VIMRA_PROGRAM_FOLDER_BUILT) GTEST_SKIP() << "the build does not write the program folder";
    const QString dir = QStringLiteral(VIMRA_PROGRAM_DIR "/map/");
    struct Case {
        const char* file;
        QSize size;
    };
    for (const Case& c :
         {Case{"map025.jpg", {1325, 1015}}, Case{"map050.jpg", {2650, 2030}},
          Case{"map100.jpg", {5300, 4060}}, Case{"overview.jpg", {kOverviewWidth, kOverviewHeight}}}) {
        QImageReader r(dir + QLatin1String(c.file));
        EXPECT_EQ(r.format(), "jpeg") << c.file;
        EXPECT_EQ(r.size(), c.size) << c.file;
    }
}

}  // namespace
