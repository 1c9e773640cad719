/*
 * Writes small JPEG map sets into a temporary program folder, damages them in one way at a time,
 * and loads them as the splash does. Loading works from a path and a progress callback alone;
 * installing then takes its result and the State, and returns whether the program can go on. The
 * tests compare that return value with the messages, the progress steps and the pictures in State.
 * A missing overview, an unusable image and a path that is no regular file each have their own
 * message or number.
 */
#include "app/startup/config_files.h"
#include "app/startup/map_set_loader.h"
#include "platform/core/support_address.h"
#include "model/state.h"
#include "platform/ui/scripted_ui_services.h"
#include "program_folder.h"
#include "support/special_files.h"

#include <QImage>
#include <gtest/gtest.h>
#include <functional>
#include <vector>

namespace vimra {
namespace {

class MapSetLoading : public ::testing::Test {
protected:
    MapSetLoading() : scope_(ui_) {
        ui_.set_auto_ok(true);
        state_.app_path = folder_.path();
    }

    // Loads and installs the set as the splash does; records the progress reported.
    bool load() {
        // The load is an argument of the install, so it has finished, and its progress is
        // recorded, before State can change. progress_ is a plain vector without a lock, so the
        // callback must not be called from two threads at once. It is not cleared here: a test
        // that compares it may load only once.
        return install_map_set(state_,
                               load_map_set(state_.app_path, [this](int v) { progress_.push_back(v); }));
    }

    // The tests expect 481 for an image that cannot be decoded whole or whose size does not fit
    // the set, and 75 for a path that is no regular file.
    QString damaged_message(int number) const {
        return QStringLiteral("Error %1when loading the map files.\nPlease report this to ").arg(number) +
               support_address();
    }

    test::ProgramFolder folder_;
    ScriptedUiServices ui_;
    ScopedUi scope_;
    State state_;
    std::vector<int> progress_;
};

TEST_F(MapSetLoading, LoadsAllFourInOrderOfProgress) {
    folder_.write_map_set(QSize(40, 30));
    ASSERT_TRUE(load());
    EXPECT_TRUE(ui_.messages().isEmpty());
    // 0 is reported before any image; then come the three maps and the overview. The failing tests
    // below show which step belongs to which image: without an overview the list ends at 95, with
    // a wrong 100 % map at 50.
    EXPECT_EQ(progress_, (std::vector<int>{0, 25, 50, 95, 100}));
    EXPECT_EQ(state_.pic_map025.size(), QSize(40, 30));
    EXPECT_EQ(state_.pic_map050.size(), QSize(80, 60));
    EXPECT_EQ(state_.pic_map100.size(), QSize(160, 120));
    EXPECT_EQ(state_.pic_overview.size(), QSize(20, 15));
    for (const QImage* image :
         {&state_.pic_map025, &state_.pic_map050, &state_.pic_map100, &state_.pic_overview})
        EXPECT_EQ(image->format(), QImage::Format_RGB32);
}

TEST_F(MapSetLoading, GrayscaleImagesArePaintedFromRgbToo) {
    folder_.write_map_set(QSize(40, 30));
    // Same size as the overview it replaces, so only the pixel format differs. A JPEG with one
    // grey channel may be decoded to a grey format, and the loader has to convert it.
    QImage gray(QSize(20, 15), QImage::Format_Grayscale8);
    gray.fill(128);
    ASSERT_TRUE(gray.save(folder_.file(QStringLiteral("map/overview.jpg")), "JPG"));
    ASSERT_TRUE(load());
    EXPECT_EQ(state_.pic_overview.format(), QImage::Format_RGB32);
}

TEST_F(MapSetLoading, MissingOverviewEndsTheProgramAlthoughTheMapsLoaded) {
    folder_.write_map_set();
    folder_.remove(QStringLiteral("map/overview.jpg"));
    EXPECT_FALSE(load());
    EXPECT_EQ(ui_.messages(),
              QStringList{QStringLiteral("No mapset found! Cannot run VIMRA. Please contact ") +
                          support_address()});
    EXPECT_EQ(ui_.records().front().icon, MsgIcon::Warning);
    EXPECT_EQ(progress_, (std::vector<int>{0, 25, 50, 95}));
    // The maps had been decoded, as the 95 shows, yet none reaches State: a set is installed whole
    // or not at all.
    EXPECT_TRUE(state_.pic_map025.isNull());
}

TEST_F(MapSetLoading, DamagedImagesAreReportedWithTheirNumber) {
    struct Case {
        const char* name;
        QString file;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"garbage", QStringLiteral("map/map050.jpg"), QByteArray(5000, '\x5a')},
        {"empty", QStringLiteral("map/map025.jpg"), QByteArray()},
        {"a JPEG header and nothing after it", QStringLiteral("map/map100.jpg"),
         QByteArray::fromHex("ffd8ffe000104a464946")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui_.clear_records();
        // Writing the whole set again repairs the image damaged in the round before, so exactly
        // one image is bad each time.
        folder_.write_map_set();
        folder_.write(c.file, c.bytes);
        EXPECT_FALSE(load());
        EXPECT_EQ(ui_.messages(), QStringList{damaged_message(481)});
        EXPECT_EQ(ui_.records().front().icon, MsgIcon::Warning);
    }
}

// The decoder paints what a cut-off JPEG lacks in grey and reports nothing: a grey map.
// The decoding threads would wait on a FIFO for ever, and the start with them.
TEST_F(MapSetLoading, AMapImageThatIsNoRegularFileIsADamagedSet) {
    for (const test::Special special : test::kSpecials) {
        SCOPED_TRACE(test::special_name(special));
        const test::ProgramFolder folder;
        folder.write_map_set(QSize(40, 30));
        state_.app_path = folder.path();
        const QString map = folder.file(QStringLiteral("map/map050.jpg"));
        // The name must be free before a special file can be made under it. The other three images
        // stay valid, so the failure can only come from this one.
        folder.remove(QStringLiteral("map/map050.jpg"));
        VIMRA_MAKE_SPECIAL(map, special);
        ui_.clear_records();
        test::without_waiting(map, [this] { EXPECT_FALSE(load()); });
        EXPECT_EQ(ui_.messages(), QStringList{damaged_message(75)});
        EXPECT_TRUE(test::still_special(map, special));
    }
}

TEST_F(MapSetLoading, ATruncatedJpegIsADamagedImageNotAGreyMap) {
    const QString file = QStringLiteral("map/map050.jpg");
    const auto cut_in_half = [](const QByteArray& b) { return b.left(b.size() / 2); };
    // A JPEG ends with a two-byte marker, so chopping two bytes removes just that and leaves the
    // picture data whole. The third change keeps the marker but moves it away from the end:
    // looking at the last two bytes of the file alone would wrongly refuse it.
    const auto without_end_marker = [](const QByteArray& b) { return b.chopped(2); };
    const auto with_bytes_after_the_end = [](const QByteArray& b) { return b + QByteArray(100, '\0'); };
    struct Case {
        const char* name;
        std::function<QByteArray(const QByteArray&)> change;
        bool loads;
    };
    const Case cases[] = {
        {"cut in half", cut_in_half, false},
        {"without its end marker", without_end_marker, false},
        {"with bytes after its end marker", with_bytes_after_the_end, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui_.clear_records();
        folder_.write_map_set(QSize(400, 300));
        // Changes the bytes of the image just written, so each case starts from a valid file and
        // not from the result of the case before.
        folder_.write(file, c.change(folder_.read(file)));
        EXPECT_EQ(load(), c.loads);
        EXPECT_EQ(ui_.messages(), c.loads ? QStringList{} : QStringList{damaged_message(481)});
    }
}

TEST_F(MapSetLoading, MapsOutOfTheOneTwoFourRatioAreADamagedSet) {
    folder_.write_map_set(QSize(40, 30));
    // For a base of 40 x 30 the 100 % map must be 160 x 120; one pixel more in width is enough to
    // refuse the set. The image itself is a valid JPEG, so it is the comparison of sizes that
    // fails.
    QImage odd(QSize(161, 120), QImage::Format_RGB32);
    odd.fill(Qt::white);
    ASSERT_TRUE(odd.save(folder_.file(QStringLiteral("map/map100.jpg")), "JPG"));
    EXPECT_FALSE(load());
    EXPECT_EQ(ui_.messages(), QStringList{damaged_message(481)});
    EXPECT_EQ(progress_, (std::vector<int>{0, 25, 50}));
}

// Qt refuses images over 256 MB unless told otherwise; the 100 % map of a large sheet is larger.
TEST_F(MapSetLoading, MapsLargerThanQtsDefaultLimitLoad) {
    // 8400 x 8400 x 4 is 282240000 bytes, against a limit of 268435456. The 50 % map takes only
    // 70560000, so the largest map alone depends on the raised limit.
    folder_.write_map_set(QSize(2100, 2100));  // 100 %: 8400 x 8400, 282 MB as 32-bit pixels
    ASSERT_TRUE(load());
    EXPECT_EQ(state_.pic_map100.size(), QSize(8400, 8400));
}

}  // namespace
}  // namespace vimra
