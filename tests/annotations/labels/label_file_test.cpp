#include "files/label_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vimra {
namespace {

// The second caption holds a CR LF inside its quotes, so the two labels take three lines after the
// count and a reader that split at line ends first would fail here.
const QByteArray kTwoLabels =
    "2\r\n"
    "\"Bridge\",120,340,0,16777215,#FALSE#,#FALSE#,\"Arial\",#FALSE#,10,#FALSE#,1,0\r\n"
    "\"Hill\r\n203\",88,1012,255,-2147483643,#TRUE#,#FALSE#,\"Times New "
    "Roman\",#FALSE#,12,#FALSE#,1,1\r\n";

QByteArray one_label(const char* fields) { return QByteArray("1\r\n") + fields + "\r\n"; }

TEST(LabelFile, TheTwoLabelExampleReadsIntoItsThirteenFields) {
    const LabelFileContents got = parse_label_file(kTwoLabels);
    ASSERT_TRUE(got.ok());
    ASSERT_EQ(got.items.size(), 2u);
    LabelFileItem hill;
    hill.caption = QStringLiteral("Hill\r\n203");
    hill.top = 88;
    hill.left = 1012;
    hill.fore_color = 255;
    hill.back_color = -2147483643;
    hill.font_bold = true;
    hill.font_name = QStringLiteral("Times New Roman");
    hill.font_size = 12;
    hill.border_style = 1;
    hill.back_style = 1;
    EXPECT_EQ(got.items[1], hill);
    EXPECT_EQ(got.items[0].back_style, 0);
    EXPECT_EQ(got.items[0].back_color, 16777215);
}

// The address space the process already takes, in bytes, to within a page: the lowest limit
// under which one more page can still be mapped, found by halving. The limit goes back after.
rlim_t address_space_in_use() {
    rlimit original{};
    if (::getrlimit(RLIMIT_AS, &original) != 0) return 0;
    rlim_t low = 0;
    rlim_t high = std::min<rlim_t>(original.rlim_max, rlim_t{1} << 46);
    const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    while (high - low > page) {
        const rlim_t mid = low + (high - low) / 2;
        const rlimit probe{mid, original.rlim_max};
        if (::setrlimit(RLIMIT_AS, &probe) != 0) return 0;
        void* p = ::mmap(nullptr, page, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED) {
            low = mid;
        } else {
            ::munmap(p, page);
            high = mid;
        }
    }
    ::setrlimit(RLIMIT_AS, &original);
    return high;
}

// A reader that took memory for the largest file it accepts, not for the file it reads, fails a
// small file on a machine short of memory.
TEST(LabelFile, ASmallFileLoadsWithLittleMemoryToSpare) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves far more address space than any limit could allow";
#endif
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("two.lbl"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(kTwoLabels), kTwoLabels.size());
    f.close();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const rlim_t in_use = address_space_in_use();
        const rlimit tight{in_use + (rlim_t{64} << 20), in_use + (rlim_t{64} << 20)};
        if (in_use == 0 || ::setrlimit(RLIMIT_AS, &tight) != 0) ::_exit(2);
        try {
            const LabelFileContents got = read_label_file(path);
            ::_exit(got.ok() && got.items.size() == 2 ? 0 : 1);
        } catch (...) {
            ::_exit(3);
        }
    }
    int status = -1;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: refused, 2: no limit set, 3: out of memory";
}

TEST(LabelFile, ValuesNoLabelTakesRefuseTheWholeFile) {
    const char* bad[] = {
        "\"a\",1,1,16777216,0,#FALSE#,#FALSE#,\"Arial\",#FALSE#,10,#FALSE#,1,0",     // fore past 24 bits
        "\"a\",1,1,0,-2147483623,#FALSE#,#FALSE#,\"Arial\",#FALSE#,10,#FALSE#,1,0",  // system colour 25
        "\"a\",1,1,0,-1,#FALSE#,#FALSE#,\"Arial\",#FALSE#,10,#FALSE#,1,0",
        "\"a\",1,1,0,0,#FALSE#,#FALSE#,\"Arial\",#FALSE#,10,#FALSE#,2,0",   // border style
        "\"a\",1,1,0,0,#FALSE#,#FALSE#,\"Arial\",#FALSE#,10,#FALSE#,1,-1",  // back style
    };
    for (const char* fields : bad) {
        const LabelFileContents got = parse_label_file(one_label(fields));
        EXPECT_EQ(got.status.error, FileError::InvalidValue) << fields;
        EXPECT_EQ(got.status.error_number(), 380) << fields;
        EXPECT_TRUE(got.items.empty());
    }
    // The limits themselves are values a label takes.
    const LabelFileContents edge = parse_label_file(
        one_label("\"\",-32768,32767,16777215,-2147483624,#TRUE#,#TRUE#,\"\",#TRUE#,0,#TRUE#,0,0"));
    ASSERT_TRUE(edge.ok());
    EXPECT_EQ(edge.items[0].back_color, static_cast<std::int32_t>(0x80000018u));
}

// One limit, counted in the file's bytes: what the writer writes at the limit reads back, one byte
// more is refused both ways. Lone line feeds count as the CR LF a later save writes.
TEST(LabelFile, ACaptionTakesAtMostTheLimitInTheFilesBytes) {
    const QByteArray crlf = "\r\n";
    struct Case {
        const char* what;
        QByteArray caption;
        bool fits;
    };
    const Case cases[] = {
        {"letters at the limit", QByteArray(1024, 'x'), true},
        {"one letter more", QByteArray(1025, 'x'), false},
        {"letters and CR LF at the limit", QByteArray(1000, 'x') + crlf.repeated(12), true},
        {"one CR LF more", QByteArray(1000, 'x') + crlf.repeated(13), false},
        {"lone line feeds that a save makes CR LF", QByteArray(1000, 'x') + QByteArray(13, '\n'), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray file = "1\r\n\"" + c.caption +
                                "\",1,1,0,0,#FALSE#,#FALSE#,\"Arial\",#FALSE#,10,#FALSE#,1,0\r\n";
        const LabelFileContents got = parse_label_file(file);
        EXPECT_EQ(got.status.error, c.fits ? FileError::None : FileError::InvalidValue);
        EXPECT_EQ(label_caption_fits(QString::fromLatin1(c.caption)), c.fits);

        LabelFileItem item;
        item.caption = QString::fromLatin1(c.caption);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("l.lbl"));
        const FileStatus written = write_label_file(path, std::span(&item, 1));
        EXPECT_EQ(written.error, c.fits ? FileError::None : FileError::ItemTooLong);
        if (c.fits) {
            EXPECT_TRUE(read_label_file(path).ok());
        }
    }
}

TEST(LabelFile, PlacesBetweenTheZoomAndTheBaseScaleAsTheSaverAndLoaderUseThem) {
    struct Case {
        int zoom;
        bool pref;
        LabelPlace at_zoom;  // top, left, font size
        double w, h;
        LabelPlace base;
    };
    // Level 2 is the base scale. With pref off the font keeps its size and the centre is what
    // scales: at level 1, top 100 and height 20 put the centre at 110, which is 220 at the base,
    // and taking off half the height gives 210. With pref on the corner and the font size are
    // doubled instead.
    const Case cases[] = {
        {2, true, {100, 50, 9.75}, 40, 20, {100, 50, 9.75}},
        {2, false, {100, 50, 9.75}, 40, 20, {100, 50, 9.75}},
        {1, true, {100, 50, 7}, 40, 20, {200, 100, 14}},
        {1, false, {100, 50, 14}, 40, 20, {210, 120, 14}},  // 2T + H/2, 2L + W/2
        {3, true, {400, 200, 28}, 40, 20, {200, 100, 14}},
        {3, false, {400, 200, 14}, 40, 20, {195, 90, 14}},  // T/2 - H/4: top 400, height 20 gives 195
    };
    for (const Case& c : cases) {
        const LabelPlace b = label_to_base_scale(c.at_zoom, c.w, c.h, c.zoom, c.pref);
        EXPECT_DOUBLE_EQ(b.top, c.base.top) << c.zoom << c.pref;
        EXPECT_DOUBLE_EQ(b.left, c.base.left) << c.zoom << c.pref;
        EXPECT_DOUBLE_EQ(b.font_size, c.base.font_size) << c.zoom << c.pref;
        // Loading what was saved at the same level puts the label back.
        EXPECT_DOUBLE_EQ(label_font_at_zoom(b.font_size, c.zoom, c.pref), c.at_zoom.font_size);
        const QPointF corner = label_corner_at_zoom(b.top, b.left, c.w, c.h, c.zoom, c.pref);
        EXPECT_DOUBLE_EQ(corner.y(), c.at_zoom.top) << c.zoom << c.pref;
        EXPECT_DOUBLE_EQ(corner.x(), c.at_zoom.left) << c.zoom << c.pref;
    }
}

}  // namespace
}  // namespace vimra
