// Runs the generator without the maps into two fresh folders and checks what it
// wrote: the file set the program reads, picture sizes and colours, the data file
// bytes, and that both runs wrote the same bytes.

#include "data_files.h"
#include "symbol_pictures.h"
#include "toolbar_pictures.h"
#include "unit_types.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

#include <sys/stat.h>

using namespace vimra::mkfolder;

namespace {

// A file that cannot be opened gives the same empty array as an empty file, so a test that depends
// on the file being there has to check its content or size as well.
QByteArray read_all(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Items as the program reads its list files: separated by commas or line ends, a
// quoted item keeps its commas and loses its quotes, blanks around items dropped.
QStringList read_items(const QByteArray& text) {
    // One pass over the bytes collects the current item in cur, while any records whether there is
    // an item at all. The text a, ,"",b gives three items: a, an empty one and b. The lone blank
    // leaves any false and is dropped, but the pair of quotes sets it. Inside quotes a comma or
    // line end falls through to the last branch and becomes part of the item.
    QStringList items;
    QString cur;
    bool quoted = false;
    bool any = false;
    auto flush = [&] {
        if (any) items << cur.trimmed();
        cur.clear();
        any = false;
    };
    for (char c : text) {
        if (c == '"') {
            quoted = !quoted;
            // Set by the quote itself, so that an item written as "" still counts although nothing
            // is added to cur.
            any = true;
        } else if (!quoted && (c == ',' || c == '\n')) {
            flush();
        } else if (c != '\r') {
            cur += QLatin1Char(c);
            any = any || c != ' ';
        }
    }
    // The last item may have no separator after it. When the text does end in a line end, any is
    // false here and nothing is added.
    flush();
    return items;
}

// Asks the reader for the size instead of loading the picture. A missing or unreadable file gives
// an invalid size, which equals none of the expected ones, so the comparison in the test fails
// without a separate check that the file exists.
QSize image_size(const QString& path, QByteArray* format = nullptr) {
    QImageReader r(path);
    if (format) *format = r.format();
    return r.size();
}

// The generator runs twice for the whole suite, not for each test, because a run writes hundreds
// of files. The tests therefore share both folders and must only read them. All of them look at
// the first folder; the second serves only the byte comparison of the two runs.
class GeneratedFolder : public testing::Test {
protected:
    static void SetUpTestSuite() {
        first_ = std::make_unique<QTemporaryDir>();
        second_ = std::make_unique<QTemporaryDir>();
        // The second run does not start if the first fails. The result is only kept here; SetUp
        // turns it into a failure of each test, so none goes on to examine a half-written folder.
        run_ok_ = run(first_->path()) && run(second_->path());
    }
    // Deletes both folders from disk as soon as the suite ends, rather than leaving that to the
    // destruction of static objects at process exit.
    static void TearDownTestSuite() {
        first_.reset();
        second_.reset();
    }

    static bool run(const QString& dir) {
        QProcess p;
        // The child gets a copy of this process's environment with the platform replaced, so it
        // needs no display and the test's own environment stays as it was.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(VIMRA_MKFOLDER_EXE), {QStringLiteral("--no-maps"), dir});
        // Three ways to fail: not started or still running after two minutes, ended by a crash, or
        // ended with a code other than 0. A child still running is killed when p goes out of
        // scope.
        return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    void SetUp() override { ASSERT_TRUE(run_ok_) << "the generator failed"; }

    static QString at(const QString& rel) { return first_->path() + QLatin1Char('/') + rel; }

    static inline std::unique_ptr<QTemporaryDir> first_;
    static inline std::unique_ptr<QTemporaryDir> second_;
    static inline bool run_ok_ = false;
};

TEST_F(GeneratedFolder, UnitListsName91DistinctPicturesInBothSizes) {
    for (const char* side : {"bluefor", "opfor"}) {
        SCOPED_TRACE(side);
        const QString dir = QStringLiteral("data/pictures/") + QLatin1String(side) + QLatin1Char('/');
        const QByteArray list = read_all(at(dir + QLatin1String(side) + QStringLiteral("_unitlist.txt")));
        ASSERT_FALSE(list.isEmpty());
        // Together with the 91 items below, this pins the layout to one name per line with the
        // last line ended too.
        EXPECT_EQ(list.count("\r\n"), 91);
        const QStringList names = read_items(list);
        ASSERT_EQ(names.size(), 91);
        // A set drops repeated names, so a size of 91 means that no two types share a picture
        // file.
        EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), 91);
        for (const QString& n : names) {
            QByteArray format;
            EXPECT_EQ(image_size(at(dir + n + QStringLiteral(".gif")), &format), QSize(29, 31))
                << qPrintable(n);
            EXPECT_EQ(format, "gif") << qPrintable(n);
            EXPECT_EQ(image_size(at(dir + QStringLiteral("zoom/") + n + QStringLiteral(".gif"))),
                      QSize(15, 16))
                << qPrintable(n);
        }
        EXPECT_EQ(image_size(at(dir + QStringLiteral("error.gif"))), QSize(29, 31));
        EXPECT_EQ(image_size(at(dir + QStringLiteral("zoom/error.gif"))), QSize(15, 16));
    }
}

TEST_F(GeneratedFolder, UnitPicturesAreBlackOnWhiteWithRoomForTheEchelonMark) {
    struct Case {
        const char* sub;
        int clear_rows;  // rows the echelon marker is drawn into, and the row below
    };
    for (const Case c : {Case{"", 9}, Case{"zoom/", 6}})
        for (const char* side : {"bluefor", "opfor"}) {
            const QString dir = at(QStringLiteral("data/pictures/") + QLatin1String(side) + QLatin1Char('/') +
                                   QLatin1String(c.sub));
            // Without the Subdirectories flag the iterator stays in one folder, so the pass with
            // an empty sub does not count the zoom pictures.
            QDirIterator it(dir, {QStringLiteral("*.gif")}, QDir::Files);
            int count = 0;
            while (it.hasNext()) {
                const QString path = it.next();
                // GIF pixels are palette entries. In RGB32 each pixel holds its colour directly,
                // and the mask below removes the alpha byte so that white is exactly 0xffffff.
                const QImage img = QImage(path).convertToFormat(QImage::Format_RGB32);
                ++count;
                for (int y = 0; y < img.height(); ++y)
                    for (int x = 0; x < img.width(); ++x) {
                        const QRgb p = img.pixel(x, y) & 0xffffff;
                        ASSERT_TRUE(p == 0xffffff || p == 0) << qPrintable(path) << " " << x << "," << y;
                        if (y < c.clear_rows) {
                            ASSERT_EQ(p, 0xffffffu) << qPrintable(path) << " row " << y;
                        }
                    }
            }
            EXPECT_EQ(count, 92) << side << " " << c.sub;  // 91 types and the error picture
        }
}

TEST_F(GeneratedFolder, TenSymbolFoldersWithListsAndBothSizes) {
    const QDir tacger(at(QStringLiteral("data/pictures/tacger")));
    QStringList folders = tacger.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QStringList expected = symbol_echelons();
    // The directory listing and the generator's table need not have the same order. Sorted, they
    // must match exactly, so a surplus folder fails the test as well as a missing one.
    folders.sort();
    expected.sort();
    EXPECT_EQ(folders, expected);
    for (const QString& e : symbol_echelons()) {
        SCOPED_TRACE(qPrintable(e));
        const QString dir = tacger.filePath(e) + QLatin1Char('/');
        const QStringList items = read_items(read_all(dir + QStringLiteral("list.txt")));
        ASSERT_GE(items.size(), 10);
        for (const QString& item : items) {
            ASSERT_TRUE(item.endsWith(QStringLiteral(".gif"))) << qPrintable(item);
            EXPECT_EQ(image_size(dir + item), QSize(29, 31)) << qPrintable(item);
            EXPECT_EQ(image_size(dir + QStringLiteral("zoom/") + item), QSize(15, 16)) << qPrintable(item);
        }
    }
}

TEST_F(GeneratedFolder, TargetIconsAreTransparentGifsOfOneSize) {
    const QImage green(at(QStringLiteral("data/pictures/trpgreen.gif")));
    const QImage red(at(QStringLiteral("data/pictures/trpred.gif")));
    ASSERT_FALSE(green.isNull());
    ASSERT_FALSE(red.isNull());
    EXPECT_EQ(green.size(), red.size());
    // The corner lies outside the round icon, so it has to be fully transparent for the map to
    // show through.
    EXPECT_EQ(qAlpha(green.pixel(0, 0)), 0);
    // A point on the ring, clear of the cross hairs.
    const QRgb g = green.pixel(3, 4);
    const QRgb r = red.pixel(3, 4);
    EXPECT_GT(qGreen(g), qRed(g));
    EXPECT_GT(qRed(r), qGreen(r));
}

TEST_F(GeneratedFolder, ForceListsHoldTheirElementsIncludingAQuotedComma) {
    for (const QString& side : {QStringLiteral("bluefor"), QStringLiteral("opfor")}) {
        // Gathered over all categories of a side: one element with a comma is enough. It can only
        // come back in one piece if the generator put quotes around it, since read_items splits at
        // a bare comma.
        bool comma = false;
        for (const QString& cat : force_categories()) {
            const QString path = at(QStringLiteral("data/forces/") + side + QLatin1Char('/') + cat +
                                    QStringLiteral(".txt"));
            const QStringList items = read_items(read_all(path));
            EXPECT_EQ(items, force_elements(side, cat)) << qPrintable(path);
            for (const QString& i : items) comma = comma || i.contains(QLatin1Char(','));
        }
        EXPECT_TRUE(comma) << qPrintable(side);
        EXPECT_EQ(QDir(at(QStringLiteral("data/forces/") + side)).entryList(QDir::Files).size(), 5);
    }
}

TEST_F(GeneratedFolder, DefaultDateAndPreferencesBytes) {
    const QByteArray dat = read_all(at(QStringLiteral("data/default.dat")));
    // The length is given because the bytes include zeros; without it the array would end before
    // the first one. The parts add up to 4 + 17 + 9 = 30 bytes, the size checked below.
    QByteArray expected("\x08\x00\x11\x00", 4);
    expected += "Jan 01 2000 00:00";
    expected += QByteArray(9, '\0');
    EXPECT_EQ(dat, expected);
    EXPECT_EQ(dat.size(), 30);
    EXPECT_EQ(read_all(at(QStringLiteral("data/vimra.prf"))),
              QByteArray("#TRUE#,#TRUE#,#FALSE#,\"jpg\"\r\n"));
}

TEST_F(GeneratedFolder, ToolbarAndArtworkPictures) {
    const QString ui = QStringLiteral("data/pictures/ui/");
    for (const QString& b : toolbar_buttons())
        EXPECT_EQ(image_size(at(ui + b + QStringLiteral(".png"))), QSize(kToolbarIcon, kToolbarIcon))
            << qPrintable(b);
    struct Case {
        const char* file;
        QSize size;
    };
    for (const Case& c :
         {Case{"logo.png", {243, 162}}, Case{"about.png", {425, 526}}, Case{"imgOP.png", {17, 16}},
          Case{"imgGS.png", {26, 27}}, Case{"imgTrp.png", {17, 17}}, Case{"vimra.png", {64, 64}}})
        EXPECT_EQ(image_size(at(ui + QLatin1String(c.file))), c.size) << c.file;
}

TEST_F(GeneratedFolder, NoMapsWrittenWhenAskedNot) { EXPECT_FALSE(QDir(at(QStringLiteral("map"))).exists()); }

TEST_F(GeneratedFolder, TwoRunsWriteTheSameBytes) {
    // Paths are taken relative to each folder, as the temporary folders have different names, and
    // sorted, as a directory iterator promises no order.
    QStringList files;
    QDirIterator it(first_->path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) files << QDir(first_->path()).relativeFilePath(it.next());
    QStringList others;
    QDirIterator it2(second_->path(), QDir::Files, QDirIterator::Subdirectories);
    while (it2.hasNext()) others << QDir(second_->path()).relativeFilePath(it2.next());
    files.sort();
    others.sort();
    // Has to stop the test on a difference, because the loop below uses the first folder's names
    // to open files in both.
    ASSERT_EQ(files, others);
    // Two empty folders would also compare equal; the lower bound rules that out.
    EXPECT_GT(files.size(), 600);
    for (const QString& f : files)
        EXPECT_EQ(read_all(first_->filePath(f)), read_all(second_->filePath(f))) << qPrintable(f);
}

// A folder written again: a FIFO where a file goes stops the generator at once, naming it, and
// stays a FIFO; a symlink to a file elsewhere has that file written and stays a link.
TEST(GeneratorOutput, WritesOnlyRegularFilesAndThroughTheirLinks) {
    QTemporaryDir out;
    QTemporaryDir elsewhere;
    ASSERT_TRUE(QDir().mkpath(out.filePath(QStringLiteral("data"))));
    // The FIFO takes the name of a file the generator has to write. Opening it for writing in the
    // usual blocking way would wait for a reader, and there is none.
    const QString fifo = out.filePath(QStringLiteral("data/vimra.prf"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0666), 0);
    // The target does not exist yet, so the link dangles until the generator creates the file
    // through it.
    const QString target = elsewhere.filePath(QStringLiteral("default.dat"));
    ASSERT_TRUE(QFile::link(target, out.filePath(QStringLiteral("data/default.dat"))));

    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(VIMRA_MKFOLDER_EXE), {QStringLiteral("--no-maps"), out.path()});
    const bool ended = p.waitForFinished(20000);
    // The assertion below leaves the test, so a generator that hangs is ended first.
    if (!ended) p.kill();
    ASSERT_TRUE(ended) << "the generator waited on the FIFO";
    EXPECT_EQ(p.exitCode(), 1);
    EXPECT_TRUE(p.readAllStandardError().contains("vimra.prf: not a regular file"));
    // lstat looks at the name itself and does not open it, so this check cannot wait on the FIFO.
    struct stat st {};
    EXPECT_TRUE(::lstat(QFile::encodeName(fifo).constData(), &st) == 0 && S_ISFIFO(st.st_mode));
    EXPECT_TRUE(QFileInfo(out.filePath(QStringLiteral("data/default.dat"))).isSymLink());
    // 30 bytes is the full size of default.dat. The check also relies on that file being written
    // before the FIFO stops the run.
    EXPECT_EQ(read_all(target).size(), 30);
}

}  // namespace
