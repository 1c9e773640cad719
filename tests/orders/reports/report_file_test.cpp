// Report files: the code page and line ends on disk, failed writes that keep the old file, and
// names proposed from unit names.

#include "orders/reports/report_file.h"
#include "platform/core/run_time_error.h"
#include "support/file_size_limit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vimra {
namespace {

// Writes report files into a temporary folder and reads the raw bytes back, so that encoding and
// line ends are compared as they lie on disk. The write function returns 0 on success and an error
// number otherwise. The last test covers the step before writing, which turns a unit name into a
// file name.
QByteArray read_all(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

TEST(ReportFile, WritesTheSingleByteCodePage) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("r.txt"));
    EXPECT_EQ(write_report_file(path, QStringLiteral("Caf\u00e9 \u20ac\r\n")), 0);
    // In Windows-1252 the accented e is the byte E9 and the euro sign 80; UTF-8 would take two and
    // three bytes.
    EXPECT_EQ(read_all(path), QByteArray("Caf\xe9 \x80\r\n"));
}

TEST(ReportFile, AWriteThatFailsSaysSoAndKeepsTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("r.txt"));
    EXPECT_EQ(write_report_file(path, QStringLiteral("old\r\n")), 0);
    {
        // The limit of 64 bytes makes the write of 5000 fail partway. It holds only inside this
        // block, so the checks that follow run without it.
        test::FileSizeLimit full_disk(64);
        EXPECT_NE(write_report_file(path, QString(5000, u'x')), 0);
    }
    EXPECT_EQ(read_all(path), QByteArray("old\r\n"));
    // A failed write must not leave a partial or temporary file beside the old one.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("r.txt")});

    EXPECT_NE(write_report_file(dir.filePath(QStringLiteral("missing/r.txt")), QStringLiteral("x")), 0);
    EXPECT_EQ(write_report_file(QString(), QStringLiteral("x")), err::kBadFileNameOrNumber);
}

TEST(ReportFile, NamesFromUnitNamesStayInTheirFolder) {
    struct Case {
        QString unit;
        QString file;
    };
    // Of the 255 bytes, ".txt" takes 4 and leaves 251. An accented e needs 2 bytes in UTF-8, so
    // 125 fit; an emoji needs 4, so 62 fit. Cutting after 250 letters and a dot would put that dot
    // next to the one of the extension, so it becomes an underscore.
    const Case cases[] = {
        {QStringLiteral("1st Platoon"), QStringLiteral("1st Platoon.txt")},
        {QStringLiteral("../../etc/passwd"), QStringLiteral("____etc_passwd.txt")},
        {QStringLiteral("A\\B/C"), QStringLiteral("A_B_C.txt")},
        {QStringLiteral("Tab\tLine\nEnd"), QStringLiteral("Tab_Line_End.txt")},
        {QStringLiteral(".."), QStringLiteral("_.txt")},
        {QStringLiteral("..."), QStringLiteral("__.txt")},
        {QString(), QStringLiteral("unit.txt")},
        // Cut to 255 bytes with the extension, a whole character at a time.
        {QString(300, u'x'), QString(251, u'x') + QStringLiteral(".txt")},
        {QString(200, u'\u00e9'), QString(125, u'\u00e9') + QStringLiteral(".txt")},
        {QStringLiteral("\U0001F600").repeated(100),
         QStringLiteral("\U0001F600").repeated(62) + QStringLiteral(".txt")},
        {QString(250, u'x') + QStringLiteral("y."), QString(250, u'x') + QStringLiteral("y.txt")},
        {QString(250, u'x') + QStringLiteral(".z"), QString(250, u'x') + QStringLiteral("_.txt")},
    };
    for (const Case& c : cases) {
        const QString name = report_file_name(c.unit);
        EXPECT_EQ(name, c.file) << c.unit.toStdString();
        EXPECT_FALSE(name.contains(u'/') || name.contains(u'\\'));
        EXPECT_FALSE(name.contains(QStringLiteral("..")));
        // The limit is on the encoded bytes, which can be more than the number of characters.
        EXPECT_LE(QFile::encodeName(name).size(), 255);
    }
}

}  // namespace
}  // namespace vimra
