/*
 * Checks that a folder and a relative path written with backslashes are joined into one path with
 * native separators, and that the folder of the running program is found.
 */
#include "platform/core/paths.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace vimra {
namespace {

TEST(ProgramPath, JoinsWithOneNativeSeparator) {
    // A slash that ends the folder, starts the relative path or is doubled inside it counts once;
    // a trailing one stays, and an empty relative path adds nothing, not even a separator.
    const struct {
        const char* app;
        const char* relative;
        const char* path;
    } cases[] = {
        {"/opt/vimra", "\\data\\vimra.prf", "/opt/vimra/data/vimra.prf"},
        {"/opt/vimra/", "\\data\\vimra.prf", "/opt/vimra/data/vimra.prf"},
        {"/opt/vimra", "map\\map050.jpg", "/opt/vimra/map/map050.jpg"},
        {"/opt/vimra", "\\\\data\\\\pictures\\bluefor\\", "/opt/vimra/data/pictures/bluefor/"},
        {"/", "\\data\\default.dat", "/data/default.dat"},
        {"/opt/vimra", "", "/opt/vimra"},
        {"my folder", "\\data\\x.txt", "my folder/data/x.txt"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(program_path(QString::fromUtf8(c.app), QString::fromUtf8(c.relative)),
                  QString::fromUtf8(c.path))
            << c.app << " + " << c.relative;
}

TEST(ExecutableFolder, IsTheFolderOfThisTest) {
    const QString folder = executable_folder();
    EXPECT_FALSE(folder.endsWith(u'/'));
    EXPECT_TRUE(QFileInfo(folder).isAbsolute());
    // Holds only while the test binary is named platform_core_test.
    EXPECT_TRUE(QFileInfo(folder + QStringLiteral("/platform_core_test")).isExecutable())
        << folder.toStdString();
}

}  // namespace
}  // namespace vimra
