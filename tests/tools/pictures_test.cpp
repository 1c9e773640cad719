// The pictures as drawn, before any file is written: distinct type pictures, the
// echelon marks of the symbol set, toolbar pictures and the data records.

#include "data_files.h"
#include "symbol_pictures.h"
#include "toolbar_pictures.h"
#include "unit_types.h"

#include <QSet>

#include <gtest/gtest.h>

#include <set>

using namespace vimra::mkfolder;

namespace {

// Copies the picture into a byte array that can be compared and kept in a set. RGB32 takes four
// bytes per pixel, so rows have no padding bytes that could differ between equal pictures. Alpha
// plays no part in the comparison.
QByteArray pixels(const QImage& img) {
    const QImage i = img.convertToFormat(QImage::Format_RGB32);
    return QByteArray(reinterpret_cast<const char*>(i.constBits()), static_cast<int>(i.sizeInBytes()));
}

TEST(UnitTypes, NinetyOneNamesUsableAsFileNamesAndListItems) {
    const auto& types = unit_types();
    ASSERT_EQ(types.size(), 91u);
    QSet<QString> names;
    for (const UnitType& t : types) {
        EXPECT_FALSE(t.name.isEmpty());
        EXPECT_EQ(t.name, t.name.trimmed());
        // These are the characters Windows does not allow in file names, plus the comma, which
        // would split a name in a comma-separated list.
        for (QChar c : QStringLiteral("\\/:*?\"<>|,")) EXPECT_FALSE(t.name.contains(c)) << qPrintable(t.name);
        EXPECT_TRUE(t.marks != 0 || !t.letters.isEmpty()) << qPrintable(t.name);
        // Lower case first, so that two names differing only in case collapse into one and lower
        // the count.
        names.insert(t.name.toLower());
    }
    EXPECT_EQ(names.size(), 91) << "names must differ even where file names ignore case";
}

TEST(UnitTypes, EveryNormalPictureIsDistinctOnEachSide) {
    for (Side side : {Side::blue, Side::red}) {
        // Starts empty for each side, so a type is compared only with the others of its own side;
        // the check after the loop compares the sides with each other for the first type.
        std::set<QByteArray> seen;
        for (const UnitType& t : unit_types()) {
            const QImage img = unit_picture(t, side, false);
            ASSERT_EQ(img.size(), QSize(29, 31));
            // insert reports false in second when an equal picture is already there, which names
            // the later type of the pair.
            EXPECT_TRUE(seen.insert(pixels(img)).second) << qPrintable(t.name) << " looks like another type";
        }
        // The picture standing for an error must not be mistaken for a real type.
        EXPECT_EQ(seen.count(pixels(error_picture(side, false))), 0u);
        EXPECT_EQ(unit_picture(unit_types().front(), side, true).size(), QSize(15, 16));
        EXPECT_EQ(error_picture(side, true).size(), QSize(15, 16));
    }
    EXPECT_NE(pixels(unit_picture(unit_types().front(), Side::blue, false)),
              pixels(unit_picture(unit_types().front(), Side::red, false)));
}

// Columns holding black in the marker rows, as the program's own echelon marks.
std::set<int> mark_columns(const QImage& img, int top, int rows) {
    // One black pixel in any of the rows is enough to count a column, so the result describes the
    // mark's horizontal extent, not its shape. Only pure black counts; the mask removes alpha.
    std::set<int> cols;
    for (int y = top; y < top + rows; ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xffffff) == 0) cols.insert(x);
    return cols;
}

// Both ends are included: span(12, 16) gives the five columns 12 to 16.
std::set<int> span(int from, int to) {
    std::set<int> s;
    for (int x = from; x <= to; ++x) s.insert(x);
    return s;
}

TEST(SymbolPictures, EchelonMarksMatchTheProgramsMarkers) {
    struct Case {
        const char* echelon;
        std::set<int> normal;  // columns in rows 3 to 7
        std::set<int> small;   // columns in rows 2 to 4
    };
    // The marks are centred on column 14 in the normal size and column 7 in the small one. From
    // Brigade up to Army Group each step is four columns wider, 5, 9, 13, 17 and 21, or two in the
    // small size, 3 to 11. Platoon's three groups are separated by columns 11 and 17 in the normal
    // size but run together in the small one. Brigade and Squad cover the same columns, so this
    // table cannot tell those two apart.
    const Case cases[] = {
        {"Army Group", span(4, 24), span(2, 12)},
        {"Army", span(6, 22), span(3, 11)},
        {"Corps", span(8, 20), span(4, 10)},
        {"Division", span(10, 18), span(5, 9)},
        {"Brigade", span(12, 16), span(6, 8)},
        {"Regiment", {11, 14, 17}, {5, 7, 9}},
        {"Battalion", {12, 16}, {6, 8}},
        {"Company", {14}, {7}},
        {"Platoon", {6, 7, 8, 9, 10, 12, 13, 14, 15, 16, 18, 19, 20, 21, 22}, span(3, 11)},
        {"Squad", span(12, 16), span(6, 8)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.echelon);
        const QString e = QLatin1String(c.echelon);
        ASSERT_TRUE(symbol_echelons().contains(e));
        // The first symbol of the folder stands for the whole echelon.
        const QString name = symbol_names(e).front();
        const QImage normal = symbol_picture(e, name, false);
        const QImage small = symbol_picture(e, name, true);
        ASSERT_EQ(normal.size(), QSize(29, 31));
        ASSERT_EQ(small.size(), QSize(15, 16));
        EXPECT_EQ(mark_columns(normal, 3, 5), c.normal);
        EXPECT_EQ(mark_columns(small, 2, 3), c.small);
        // Rows 0 to 2 and 8 to 9 must hold no black, so the mark neither starts early nor runs
        // into the symbol drawn below it.
        EXPECT_TRUE(mark_columns(normal, 0, 3).empty());
        EXPECT_TRUE(mark_columns(normal, 8, 2).empty());
    }
}

TEST(SymbolPictures, NamesDifferWithinEachFolder) {
    for (const QString& e : symbol_echelons()) {
        const QStringList names = symbol_names(e);
        EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size());
        // Begins anew for each echelon: the same symbol may look alike in two folders, but not
        // twice within one.
        std::set<QByteArray> seen;
        for (const QString& n : names)
            EXPECT_TRUE(seen.insert(pixels(symbol_picture(e, n, false))).second) << qPrintable(e + u' ' + n);
    }
}

TEST(ToolbarPictures, TwentyTwoButtonsEachWithADrawing) {
    const QStringList buttons = toolbar_buttons();
    EXPECT_EQ(buttons.size(), 22);
    EXPECT_EQ(QSet<QString>(buttons.begin(), buttons.end()).size(), 22);
    std::set<QByteArray> seen;
    for (const QString& b : buttons) {
        const QImage img = toolbar_picture(b);
        ASSERT_EQ(img.size(), QSize(kToolbarIcon, kToolbarIcon));
        int opaque = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) opaque += qAlpha(img.pixel(x, y)) > 128;
        // Counts pixels more than half opaque. Over 40 shows that something was drawn, and fewer
        // than the full square shows that part of the ground stays see-through.
        EXPECT_GT(opaque, 40) << qPrintable(b);
        EXPECT_LT(opaque, kToolbarIcon * kToolbarIcon)
            << qPrintable(b) << " should keep a transparent ground";
        EXPECT_TRUE(seen.insert(pixels(img)).second) << qPrintable(b);
    }
}

TEST(DataFiles, DefaultRecordsAndForceLists) {
    const QByteArray dat = default_datetime_record();
    ASSERT_EQ(dat.size(), 30);
    // The length has to be given, since a QByteArray made from the bare literal would stop at the
    // first zero byte. The record's 30 bytes are checked in three pieces: 4 bytes, 17 of text and
    // 9 zeros.
    EXPECT_EQ(dat.left(4), QByteArray("\x08\x00\x11\x00", 4));
    EXPECT_EQ(dat.mid(4, 17), QByteArray("Jan 01 2000 00:00"));
    EXPECT_EQ(dat.mid(21), QByteArray(9, '\0'));
    EXPECT_TRUE(default_preferences().endsWith("\r\n"));
    EXPECT_EQ(force_categories(),
              QStringList({QStringLiteral("inf"), QStringLiteral("sup"), QStringLiteral("veh"),
                           QStringLiteral("arm"), QStringLiteral("art")}));
    for (const QString& side : {QStringLiteral("bluefor"), QStringLiteral("opfor")})
        for (const QString& cat : force_categories()) {
            const QStringList items = force_elements(side, cat);
            EXPECT_GE(items.size(), 5) << qPrintable(side + u'/' + cat);
            for (const QString& i : items) {
                EXPECT_EQ(i, i.trimmed());
                // A quotation mark inside an item would clash with quotes used around items in a
                // list file.
                EXPECT_FALSE(i.contains(QLatin1Char('"')));
            }
        }
}

}  // namespace
