/*
 * Checks how a root, an echelon folder and a file name become the path of a symbol picture, and
 * which inputs give no path at all. symbol_picture_path() returns an optional, so a refusal is an
 * empty result. The folder must match one of symbol_folders() exactly, and the file must be a
 * single .gif name behind one backslash.
 */
#include "units/symbol_path.h"

#include <gtest/gtest.h>

#include <QDir>

namespace vimra {
namespace {

// The leading backslash of the file name becomes the path separator, and the small form puts a
// zoom folder in between. toNativeSeparators() makes the expected text fit the platform that runs
// the test.
TEST(SymbolPath, NormalAndSmallPathsLieInTheEchelonFolder) {
    EXPECT_EQ(symbol_picture_path(QStringLiteral("/opt/v"), QStringLiteral("Company"),
                                  QStringLiteral("\\inf.gif"), false),
              QDir::toNativeSeparators(QStringLiteral("/opt/v/data/pictures/tacger/Company/inf.gif")));
    EXPECT_EQ(symbol_picture_path(QStringLiteral("/opt/v"), QStringLiteral("Army Group"),
                                  QStringLiteral("\\hq.gif"), true),
              QDir::toNativeSeparators(QStringLiteral("/opt/v/data/pictures/tacger/Army Group/zoom/hq.gif")));
}

TEST(SymbolPath, EveryEchelonFolderIsAccepted) {
    // The count is pinned so that the loop below cannot pass on an empty or shortened list.
    ASSERT_EQ(symbol_folders().size(), 10);
    for (const QString& folder : symbol_folders()) {
        EXPECT_TRUE(
            symbol_picture_path(QStringLiteral("/p"), folder, QStringLiteral("\\a.gif"), false).has_value())
            << folder.toStdString();
    }
}

TEST(SymbolPath, AnythingButTheDocumentedFormsIsRefused) {
    struct Case {
        const char* size;
        const char* file;
    };
    const Case refused[] = {
        {"company", "\\inf.gif"},         // folder names are exact
        {"Army Group\\..", "\\inf.gif"},  // a folder with a path in it
        {"..", "\\inf.gif"},
        {"", "\\inf.gif"},
        {"Company", "inf.gif"},  // no leading backslash
        {"Company", "\\..\\..\\x.gif"},
        {"Company", "\\../x.gif"},
        {"Company", "\\sub\\inf.gif"},
        {"Company", "\\sub/inf.gif"},
        {"Company", "\\C:inf.gif"},
        {"Company", "\\..gif"},
        {"Company", "\\.gif"},  // no name
        {"Company", "\\inf.png"},
        {"Company", "\\inf.gif\\"},
        {"Company", ""},
    };
    // Both sizes are tried, since the zoom folder of the small form must not let a refused name
    // through.
    for (const Case& c : refused) {
        EXPECT_FALSE(symbol_picture_path(QStringLiteral("/p"), QString::fromLatin1(c.size),
                                         QString::fromLatin1(c.file), false)
                         .has_value())
            << c.size << " " << c.file;
        EXPECT_FALSE(symbol_picture_path(QStringLiteral("/p"), QString::fromLatin1(c.size),
                                         QString::fromLatin1(c.file), true)
                         .has_value())
            << c.size << " " << c.file;
    }
}

TEST(SymbolPath, PlainPictureNames) {
    EXPECT_TRUE(is_plain_picture_name(QStringLiteral("Mech Inf (old)")));
    // An empty name counts as plain here, although the path function above refuses an empty file.
    EXPECT_TRUE(is_plain_picture_name(QStringLiteral("")));
    EXPECT_FALSE(is_plain_picture_name(QStringLiteral("..\\..\\secret")));
    EXPECT_FALSE(is_plain_picture_name(QStringLiteral("zoom/inf")));
    EXPECT_FALSE(is_plain_picture_name(QStringLiteral("a\nb")));
}

}  // namespace
}  // namespace vimra
