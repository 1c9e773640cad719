/*
 * Saves items with write_record_file, reads them back with read_record_file, and compares both the
 * decoded values and the raw bytes on disk. Together the tests fix the layout: a signed 16-bit
 * count, low byte first, at the start of slot 0, and item k at byte k times the slot length. They
 * also fix what a refused or failed save leaves behind. RecordFileTest supplies a temporary folder
 * and helpers for raw file access; DamagedFileTest builds on it to feed handmade bytes to the load
 * and then to an ItemReader.
 */
#include "files/record_file.h"
#include "files/record_slots.h"
#include "support/file_size_limit.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <vector>

namespace vimra {
namespace {

// The digits give bytes in file order, so a count is spelled low byte first: "0300" is 3 and
// "ff7f" is 32767.
QByteArray hex(const char* text) { return QByteArray::fromHex(text); }

// GoogleTest builds a new fixture for each test, so the folder starts empty and a test can count
// or list the files in it.
class RecordFileTest : public ::testing::Test {
protected:
    QString path(const QString& name = QStringLiteral("data.arw")) const { return dir_.filePath(name); }

    // A file that cannot be opened gives the same empty array as an empty file, so tests that need
    // to tell them apart ask QFile::exists.
    QByteArray disk(const QString& p) const {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // A failed ASSERT leaves this helper but not the test that called it, so the caller would
    // carry on with whatever is on disk.
    void put_on_disk(const QString& p, const QByteArray& bytes) const {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }

    // Items whose first member tells them apart: an i16 tag, then `text_length` letters.
    static std::vector<ItemWriter> tagged_items(std::initializer_list<std::pair<int, int>> tag_and_text) {
        // An item packs to 2 + 2 + length bytes: the tag, the text's length and its letters. {1,
        // 90} therefore takes 94 bytes.
        std::vector<ItemWriter> items;
        for (auto [tag, length] : tag_and_text) {
            items.emplace_back();
            items.back().write_i16(static_cast<std::int16_t>(tag));
            // The letter follows from the tag, 'b' for 1 and 'c' for 2, so text read from the
            // wrong slot shows up as a mismatch.
            items.back().write_text(QString(length, QLatin1Char('a' + tag % 26)));
        }
        return items;
    }

    QTemporaryDir dir_;
};

// The text lengths 90, 0 and 5 give items of 94, 4 and 9 bytes, so a start computed from packed
// sizes instead of whole slots would fail here.
TEST_F(RecordFileTest, ItemKStartsAtByteKTimesSlotLength) {
    const auto items = tagged_items({{1, 90}, {2, 0}, {3, 5}});
    ASSERT_TRUE(write_record_file(path(), kArrowSlotLength, items).ok());

    const QByteArray bytes = disk(path());
    // Slot 0 belongs to the count, so three items need four slots, and the last one is padded to
    // its full length.
    ASSERT_EQ(bytes.size(), 4 * kArrowSlotLength);
    EXPECT_EQ(bytes.left(2), hex("0300"));
    for (int k = 1; k <= 3; ++k) {
        const QByteArray slot = bytes.mid(k * kArrowSlotLength, kArrowSlotLength);
        EXPECT_EQ(slot.left(items[k - 1].size()), items[k - 1].bytes()) << k;
        // The rest of a written slot is zero-filled.
        EXPECT_EQ(slot.mid(items[k - 1].size()), QByteArray(kArrowSlotLength - items[k - 1].size(), '\0'))
            << k;
    }

    const RecordFileContents read = read_record_file(path(), kArrowSlotLength);
    ASSERT_TRUE(read.ok());
    ASSERT_EQ(read.image.count(), 3);
    for (int k = 1; k <= 3; ++k) {
        ItemReader r = read.image.item(k);
        EXPECT_EQ(r.read_i16(), k);
        EXPECT_EQ(r.read_text(), QString(k == 1 ? 90 : k == 2 ? 0 : 5, QLatin1Char('a' + k)));
        EXPECT_TRUE(r.ok());
    }
}

// Five items fill slots 0 to 5. Saving three over them may change the count and slots 1 to 3;
// slots 4 and 5 must survive byte for byte.
TEST_F(RecordFileTest, SavingFewerItemsKeepsTheOldSlotsBeyondThem) {
    ASSERT_TRUE(
        write_record_file(path(), kPolylineSlotLength, tagged_items({{1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}}))
            .ok());
    const QByteArray before = disk(path());

    ASSERT_TRUE(write_record_file(path(), kPolylineSlotLength, tagged_items({{7, 1}, {8, 1}, {9, 1}})).ok());
    const QByteArray after = disk(path());

    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after.mid(4 * kPolylineSlotLength), before.mid(4 * kPolylineSlotLength));  // slots 5 and 6
    // Within slot 0 a save may change the two count bytes and nothing after them.
    EXPECT_EQ(after.mid(2, kPolylineSlotLength - 2), before.mid(2, kPolylineSlotLength - 2));

    const RecordFileContents read = read_record_file(path(), kPolylineSlotLength);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.image.count(), 3);
    // Tag 9 comes from the second save; the first one had put tag 3 in this slot.
    EXPECT_EQ(read.image.item(3).read_i16(), 9);
    // The load reads no further than the slots the count names.
    EXPECT_EQ(read.image.bytes().size(), 4 * kPolylineSlotLength);
}

TEST_F(RecordFileTest, AMissingFileIsNotFoundAndIsNotCreated) {
    const RecordFileContents read = read_record_file(path(), kUnitSlotLength);
    EXPECT_EQ(read.status.error, FileError::NotFound);
    EXPECT_EQ(read.status.error_number(), 53);
    EXPECT_FALSE(QFile::exists(path()));

    // Here the file exists but has no count to read, and the missing bytes stand for a count of 0.
    put_on_disk(path(), {});
    EXPECT_EQ(read_record_file(path(), kUnitSlotLength).image.count(), 0);  // a file of length 0
}

TEST_F(RecordFileTest, NewFileOfNoItemsHoldsTheCount) {
    ASSERT_TRUE(write_record_file(path(), kObjectiveSlotLength, {}).ok());
    // Even without items a whole slot is written: the zero count and its padding.
    EXPECT_EQ(disk(path()), QByteArray(kObjectiveSlotLength, '\0'));
}

TEST_F(RecordFileTest, ItemTooLongRefusesTheWholeSaveAndKeepsTheOldFile) {
    ASSERT_TRUE(write_record_file(path(), kArrowSlotLength, tagged_items({{1, 3}, {2, 3}})).ok());
    const QByteArray before = disk(path());

    // 2 + 2 + 96 bytes fit exactly; one letter more does not.
    const FileStatus fits = write_record_file(path(QStringLiteral("fits.arw")), kArrowSlotLength,
                                              tagged_items({{1, 96}}));
    EXPECT_TRUE(fits.ok());

    // Item 2 packs to 2 + 2 + 97 = 101 bytes against a slot of 100. Item 1 would fit, but nothing
    // of it may reach the old file.
    const FileStatus status = write_record_file(path(), kArrowSlotLength,
                                                tagged_items({{4, 1}, {5, 97}, {6, 1}}));
    EXPECT_EQ(status.error, FileError::ItemTooLong);
    // Items are numbered from 1 in the status, as in the file.
    EXPECT_EQ(status.item, 2);
    EXPECT_EQ(status.error_number(), 59);
    EXPECT_EQ(disk(path()), before);
    // The two files are data.arw and fits.arw.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files).size(), 2);  // no temporary file left behind
}

TEST_F(RecordFileTest, ItemThatFailedToPackRefusesTheSave) {
    std::vector<ItemWriter> items(3);
    // The writer takes no double as a tagged value. The failure stays with that writer and
    // surfaces at the save, as item 3 for index 2.
    items[2].write_tagged(TaggedValue::of_double(1.0));
    const FileStatus status = write_record_file(path(), kArrowSlotLength, items);
    EXPECT_EQ(status.error, FileError::ItemUnwritable);
    EXPECT_EQ(status.item, 3);
    EXPECT_FALSE(QFile::exists(path()));
}

TEST_F(RecordFileTest, MoreItemsThanTheCountCanHoldAreRefused) {
    // The count is a signed 16-bit value, so 32767 is the largest it can hold and this is one
    // more.
    const std::vector<ItemWriter> items(32768);
    EXPECT_EQ(write_record_file(path(), kArrowSlotLength, items).error, FileError::TooManyItems);
    EXPECT_FALSE(QFile::exists(path()));
}

// A missing folder gives different errors by direction: CannotOpen for a save, NotFound for a
// load. A path that is itself a folder gives CannotOpen for both.
TEST_F(RecordFileTest, UnusablePathsAreOpenFailures) {
    const QString no_folder = dir_.filePath(QStringLiteral("missing/data.arw"));
    const FileStatus write = write_record_file(no_folder, kArrowSlotLength, tagged_items({{1, 1}}));
    EXPECT_EQ(write.error, FileError::CannotOpen);
    EXPECT_EQ(write.error_number(), 75);
    EXPECT_EQ(read_record_file(no_folder, kArrowSlotLength).status.error, FileError::NotFound);

    EXPECT_EQ(write_record_file(dir_.path(), kArrowSlotLength, {}).error, FileError::CannotOpen);
    EXPECT_EQ(read_record_file(dir_.path(), kArrowSlotLength).status.error, FileError::CannotOpen);
}

// A full disk (a file size limit) and a folder where the file should be: the old file stays as
// it was, and a file that cannot be written still loads.
TEST_F(RecordFileTest, AFileThatCannotBeReplacedStaysAsItWas) {
    ASSERT_TRUE(write_record_file(path(), kArrowSlotLength, tagged_items({{1, 10}, {2, 10}})).ok());
    const QByteArray before = disk(path());
    {
        // One item needs slots 0 and 1, 200 bytes, which is over the limit of 150. The block ends
        // the limit's lifetime before the checks that follow.
        const test::FileSizeLimit full_disk(150);
        EXPECT_EQ(write_record_file(path(), kArrowSlotLength, tagged_items({{7, 20}})).error,
                  FileError::CannotWrite);
    }
    EXPECT_EQ(disk(path()), before);
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files),
              QStringList{QStringLiteral("data.arw")});  // no temporary file left

    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("folder.arw")));
    EXPECT_EQ(write_record_file(dir_.filePath(QStringLiteral("folder.arw")), kArrowSlotLength,
                                tagged_items({{1, 1}}))
                  .error,
              FileError::CannotOpen);

    // Loading must not ask for write access, or a read-only file would be refused.
    QFile::setPermissions(path(), QFileDevice::ReadOwner);
    EXPECT_TRUE(read_record_file(path(), kArrowSlotLength).ok());
}

// A slot of 1 byte could not hold the two-byte count. No file exists here, so BadSlotLength in
// place of NotFound shows that the length is checked before the path.
TEST_F(RecordFileTest, BadSlotLengthIsRefused) {
    EXPECT_EQ(write_record_file(path(), 1, {}).error, FileError::BadSlotLength);
    EXPECT_EQ(read_record_file(path(), 0).status.error, FileError::BadSlotLength);
    EXPECT_FALSE(QFile::exists(path()));
}

// Damaged files: what the count says, and how item 1 reads as an i16 followed by `member`.
struct DamagedFile {
    const char* name;
    QByteArray bytes;
    // The count as stored, which may be negative or name far more items than the file has bytes
    // for.
    int count;
    qsizetype loaded;  // bytes the load keeps: no further than the slots the count names
    enum Member { Text, Tagged, Int32 } member;
    ReadFailure failure;
};

// GoogleTest calls this to print a parameter; without it a failure would show the struct as raw
// bytes.
void PrintTo(const DamagedFile& c, std::ostream* os) { *os << c.name; }

class DamagedFileTest : public RecordFileTest, public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(DamagedFileTest, ReadsWithinBounds) {
    const DamagedFile& c = GetParam();
    const int L = kArrowSlotLength;
    put_on_disk(path(), c.bytes);
    const RecordFileContents read = read_record_file(path(), L);
    // Damage does not fail the load. It shows when the fields of an item are read, through the
    // reader's own failure.
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.image.count(), c.count);
    EXPECT_EQ(read.image.bytes().size(), c.loaded);
    // The "Ones" files hold 250 bytes after slot 0, yet item 1 may cover no more than its own 100.
    EXPECT_LE(read.image.item_bytes(1).size(), L);

    ItemReader r = read.image.item(1);
    r.read_i16();
    // The values read are dropped: the failure and the final position are what is compared.
    switch (c.member) {
    case DamagedFile::Text: r.read_text(); break;
    case DamagedFile::Tagged: r.read_tagged(); break;
    case DamagedFile::Int32: r.read_i32(); break;
    }
    EXPECT_EQ(r.failure(), c.failure);
    EXPECT_LE(r.position(), L);
}

// Padding the first part to a full slot makes item 1 start at byte 100. Item 1 itself is not
// padded, so the file can end inside its slot.
QByteArray file_of(const QByteArray& slot1, const QByteArray& item1) {
    QByteArray bytes = slot1;
    bytes.resize(kArrowSlotLength, '\0');
    return bytes + item1;
}

// Running out of file is not a failure, running out of slot is. In TruncatedInsideItem the text
// claims 5 letters and the file holds 3, but 4 + 5 = 9 bytes fit the slot, so None is expected; a
// length of 0xFFFF passes the slot's end and gives PastSlotEnd. The loaded sizes follow the same
// layout: HugeCountShortFile keeps 100 + 2 = 102 bytes although its count names 32767 items.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFileTest,
    ::testing::Values(DamagedFile{"Empty", {}, 0, 0, DamagedFile::Text, ReadFailure::None},
                      DamagedFile{"OneByte", hex("05"), 5, 1, DamagedFile::Tagged, ReadFailure::None},
                      DamagedFile{"CountOnly", hex("0300"), 3, 2, DamagedFile::Text, ReadFailure::None},
                      // A negative count names no items: item 1 is not loaded and reads as zeros.
                      DamagedFile{"NegativeCount", file_of(hex("ffff"), hex("0100ffff")), -1, 100,
                                  DamagedFile::Text, ReadFailure::None},
                      DamagedFile{"HugeCountShortFile", file_of(hex("ff7f"), hex("0100")), 32767, 102,
                                  DamagedFile::Int32, ReadFailure::None},
                      DamagedFile{"TruncatedInsideItem", file_of(hex("0100"), hex("01000500616263")), 1, 107,
                                  DamagedFile::Text, ReadFailure::None},
                      DamagedFile{"TextLength0xFFFF", file_of(hex("0100"), hex("0100ffff")), 1, 104,
                                  DamagedFile::Text, ReadFailure::PastSlotEnd},
                      DamagedFile{"TaggedTextLength0xFFFF", file_of(hex("0100"), hex("01000800ffff")), 1, 106,
                                  DamagedFile::Tagged, ReadFailure::PastSlotEnd},
                      DamagedFile{"TypeCode2", file_of(hex("0100"), hex("01000200")), 1, 104,
                                  DamagedFile::Tagged, ReadFailure::UnknownTypeCode},
                      DamagedFile{"OnesTagged", file_of(hex("ff7f"), QByteArray(250, '\xff')), 32767, 350,
                                  DamagedFile::Tagged, ReadFailure::UnknownTypeCode},
                      DamagedFile{"OnesText", file_of(hex("ff7f"), QByteArray(250, '\xff')), 32767, 350,
                                  DamagedFile::Text, ReadFailure::PastSlotEnd},
                      DamagedFile{"OnesInt32", file_of(hex("ff7f"), QByteArray(250, '\xff')), 32767, 350,
                                  DamagedFile::Int32, ReadFailure::None}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vimra
