/*
 * Pins down the text data format from both sides: literal bytes go through the parser and are
 * checked value by value, and lines built with the writer are encoded and compared with literal
 * bytes or parsed again. A layout passed to the parser fixes the type and order of the fields, and
 * the writer calls have to follow the same order. The later tests cover refusal, where the status
 * names the error and the item, and real files in a temporary folder.
 */
#include "files/text_data_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <array>

namespace vimra {
namespace {

using F = TextField;

// The label file's thirteen fields: the richest layout the program reads.
constexpr std::array<TextField, 13> kLabelLayout = {F::Text,    F::Int16,   F::Int16, F::Int32,   F::Int32,
                                                    F::Boolean, F::Boolean, F::Text,  F::Boolean, F::Int16,
                                                    F::Boolean, F::Int16,   F::Int16};

// The second caption has a line break inside its quotes, so this file of two items spans four
// lines after the count. Items therefore cannot be found by splitting at line ends.
const QByteArray kTwoLabels =
    "2\r\n"
    "\"Bridge\",120,340,0,16777215,#FALSE#,#FALSE#,\"Arial\",#FALSE#,10,#FALSE#,1,0\r\n"
    "\"Hill\r\n203\",88,1012,255,-2147483643,#TRUE#,#FALSE#,\"Times New "
    "Roman\",#FALSE#,12,#FALSE#,1,1\r\n";

// Writes the thirteen fields in the order of kLabelLayout; the writer is not given the layout, so
// a swapped call would show up only in the encoded bytes. Counting from 0, fields 6, 8 and 10 are
// fixed to false and field 11 to 1, as in both example labels.
TextLineWriter label_line(const QString& caption, std::int16_t top, std::int16_t left, std::int32_t fore,
                          std::int32_t back, bool bold, const QString& font, std::int16_t size,
                          std::int16_t back_style) {
    TextLineWriter w;
    w.text(caption).i16(top).i16(left).i32(fore).i32(back).boolean(bold).boolean(false).text(font);
    w.boolean(false).i16(size).boolean(false).i16(1).i16(back_style);
    return w;
}

TEST(TextDataFile, TheTwoLabelExampleReadsFieldByFieldAndWritesBackByteForByte) {
    const TextDataContents got = parse_text_data(kTwoLabels, kLabelLayout);
    ASSERT_TRUE(got.ok()) << got.error_number();
    ASSERT_EQ(got.count, 2);
    ASSERT_EQ(got.items.size(), 2u);
    const TextDataItem& hill = got.items[1];
    EXPECT_EQ(hill.text(0), QStringLiteral("Hill\r\n203"));
    EXPECT_EQ(hill.i16(1), 88);
    EXPECT_EQ(hill.i16(2), 1012);
    EXPECT_EQ(hill.i32(3), 255);
    EXPECT_EQ(hill.i32(4), -2147483643);
    EXPECT_TRUE(hill.boolean(5));
    EXPECT_FALSE(hill.boolean(6));
    EXPECT_EQ(hill.text(7), QStringLiteral("Times New Roman"));
    EXPECT_EQ(hill.i16(12), 1);
    EXPECT_EQ(got.items[0].i32(4), 16777215);

    const std::vector<TextLineWriter> lines = {
        label_line(QStringLiteral("Bridge"), 120, 340, 0, 16777215, false, QStringLiteral("Arial"), 10, 0),
        label_line(QStringLiteral("Hill\r\n203"), 88, 1012, 255, -2147483643, true,
                   QStringLiteral("Times New Roman"), 12, 1)};
    EXPECT_EQ(encode_text_data(lines), kTwoLabels);
}

TEST(TextDataFile, TextsKeepCommasLineBreaksAndCodePageCharacters) {
    const std::array layout = {F::Text, F::Int32};
    // The default-constructed QString is null, but Qt compares it equal to an empty one, so the
    // check below holds whichever of the two the reader returns.
    const QString texts[] = {QStringLiteral("a,b,,c"), QStringLiteral("x\r\n\r\ny,"), QString(),
                             QStringLiteral("Müller €"), QStringLiteral("  spaced  ")};
    std::vector<TextLineWriter> lines;
    // The chained calls work on a temporary that lives until the end of this statement; std::move
    // lets push_back take its contents over.
    for (const QString& t : texts) lines.push_back(std::move(TextLineWriter().text(t).i32(-7)));
    const TextDataContents got = parse_text_data(encode_text_data(lines), layout);
    ASSERT_TRUE(got.ok());
    ASSERT_EQ(got.items.size(), std::size(texts));
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        EXPECT_EQ(got.items[i].text(0), texts[i]) << i;
        EXPECT_EQ(got.items[i].i32(1), -7);
    }
}

TEST(TextDataFile, ReadsWhatOtherWritersOfTheFormatProduce) {
    const std::array layout = {F::Text, F::Int16, F::Boolean};
    struct Case {
        const char* bytes;
        const char* text;
        int number;
        bool flag;
    };
    // Between them the rows also show that the flag words ignore case, that a number may carry a
    // plus sign, and that an unquoted text keeps its inner space while the spaces around a field
    // are dropped. In the last row the count of 1 ends the reading after one item, so the line
    // behind it does no harm.
    const Case cases[] = {
        {"1\n\"a\",5,#TRUE#\n", "a", 5, true},                        // bare line feeds
        {"1\r\"a\",5,#true#", "a", 5, true},                          // bare CR, no final line end
        {"  1  \r\n  \"a\"  ,  -5  ,  #FALSE#\r\n", "a", -5, false},  // spaces around fields
        {"1\r\nplain words,+12,#FALSE#\r\n", "plain words", 12, false},
        {"1\r\n\"a\",32767,#TRUE#\r\ntrailing, ignored", "a", 32767, true},
    };
    for (const Case& c : cases) {
        const TextDataContents got = parse_text_data(QByteArrayView(c.bytes), layout);
        ASSERT_TRUE(got.ok()) << c.bytes;
        ASSERT_EQ(got.items.size(), 1u);
        EXPECT_EQ(got.items[0].text(0), QString::fromLatin1(c.text)) << c.bytes;
        EXPECT_EQ(got.items[0].i16(1), c.number) << c.bytes;
        EXPECT_EQ(got.items[0].boolean(2), c.flag) << c.bytes;
    }
}

// Items are numbered from 1 in the status, and 0 means that the count line itself failed. The
// count is kept once it has been read, even when the file is then refused: a count of 5 with two
// items reports item 3 and still gives 5, and the count -1 is reported along with BadCount.
TEST(TextDataFile, DamageIsRefusedWholeWithItsErrorNumberAndItem) {
    const std::array layout = {F::Text, F::Int16, F::Int32, F::Boolean};
    struct Case {
        const char* bytes;
        FileError error;
        int error_number;
        int item;
        std::optional<std::int32_t> count;
    };
    // Running out of bytes is told apart from a wrong field. An unclosed quote swallows the rest
    // of the file and ends as PastEnd, and so does a last line one field short, because the line
    // end merely closes the field before it. The range rows sit one step outside the limits: 32768
    // and -32769 for 16 bits, 2147483648 for 32 bits.
    const Case cases[] = {
        {"", FileError::PastEnd, 62, 0, std::nullopt},
        {"-1\r\n", FileError::BadCount, 63, 0, -1},
        {"two\r\n", FileError::FieldMismatch, 13, 0, std::nullopt},
        {"99999999999999999999\r\n", FileError::NumberOutOfRange, 6, 0, std::nullopt},
        {"5\r\n\"a\",1,2,#TRUE#\r\n\"b\",1,2,#TRUE#\r\n", FileError::PastEnd, 62, 3, 5},
        {"1\r\n\"a\",1,2\r\n", FileError::PastEnd, 62, 1, 1},
        {"1\r\n\"never closed,1,2,#TRUE#\r\n", FileError::PastEnd, 62, 1, 1},
        {"1\r\n\"a\"b\",1,2,#TRUE#\r\n", FileError::FieldMismatch, 13, 1, 1},
        // What follows a closing quote would read as the next field: the text is damaged.
        {"1\r\n\"a\"1,2,#TRUE#\r\n", FileError::FieldMismatch, 13, 1, 1},
        // A quote inside an unquoted text: no save could write it again.
        {"1\r\na\"b,1,2,#TRUE#\r\n", FileError::FieldMismatch, 13, 1, 1},
        {"2\r\n\"a\",1,2,#TRUE#\r\n  6\" gun ,1,2,#TRUE#\r\n", FileError::FieldMismatch, 13, 2, 2},
        {"1\r\n\"a\",32768,2,#TRUE#\r\n", FileError::NumberOutOfRange, 6, 1, 1},
        {"1\r\n\"a\",-32769,2,#TRUE#\r\n", FileError::NumberOutOfRange, 6, 1, 1},
        {"1\r\n\"a\",1,2147483648,#TRUE#\r\n", FileError::NumberOutOfRange, 6, 1, 1},
        {"1\r\n\"a\",1.5,2,#TRUE#\r\n", FileError::FieldMismatch, 13, 1, 1},
        {"1\r\n\"a\",,2,#TRUE#\r\n", FileError::FieldMismatch, 13, 1, 1},
        {"1\r\n\"a\",\"1\",2,#TRUE#\r\n", FileError::FieldMismatch, 13, 1, 1},
        {"1\r\n\"a\",1,2,TRUE\r\n", FileError::FieldMismatch, 13, 1, 1},
        {"1\r\n\"a\",1,2,-1\r\n", FileError::FieldMismatch, 13, 1, 1},
    };
    for (const Case& c : cases) {
        const TextDataContents got = parse_text_data(QByteArrayView(c.bytes), layout);
        EXPECT_EQ(got.status.error, c.error) << c.bytes;
        EXPECT_EQ(got.error_number(), c.error_number) << c.bytes;
        EXPECT_EQ(got.status.item, c.item) << c.bytes;
        EXPECT_EQ(got.count, c.count) << c.bytes;
        EXPECT_TRUE(got.items.empty()) << c.bytes;
    }
}

TEST(TextDataFile, AQuoteInATextMakesTheLineUnwritableAndNothingIsWritten) {
    EXPECT_TRUE(text_data_writable(QStringLiteral("A&B, \r\n 'x'")));
    EXPECT_FALSE(text_data_writable(QStringLiteral("say \"hi\"")));

    TextLineWriter bad;
    // Fields 3 and 4 both hold a quote; the writer keeps the first failure, counted from 1, and
    // later calls do not replace it.
    bad.i16(1).text(QStringLiteral("fine")).text(QStringLiteral("6\" gun")).text(QStringLiteral("\""));
    EXPECT_FALSE(bad.ok());
    EXPECT_EQ(bad.failure_field(), 3);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.lbl"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old contents");
    old.close();
    // The good line comes first on purpose: the status must name item 2, and the old contents must
    // survive although item 1 could have been written. Every line thus has to be checked before
    // the file is opened for writing.
    std::vector<TextLineWriter> lines(2);
    lines[0].text(QStringLiteral("ok"));
    lines[1] = bad;
    const FileStatus status = write_text_data_file(path, lines);
    EXPECT_EQ(status.error, FileError::ItemUnwritable);
    EXPECT_EQ(status.item, 2);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old contents"));
}

TEST(TextDataFile, FilesOnDisk) {
    QTemporaryDir dir;
    const std::array layout = {F::Text};
    const QString path = dir.filePath(QStringLiteral("t.trg"));
    EXPECT_EQ(read_text_data_file(path, layout).status.error, FileError::NotFound);
    // A folder does exist, so it is reported as a file that cannot be opened and not as a missing
    // one.
    EXPECT_EQ(read_text_data_file(dir.path(), layout).status.error, FileError::CannotOpen);

    // A save truncates: the new contents replace a longer old file entirely.
    QFile longer(path);
    ASSERT_TRUE(longer.open(QIODevice::WriteOnly));
    longer.write(QByteArray(1000, 'x'));
    longer.close();
    std::vector<TextLineWriter> lines(1);
    lines[0].text(QStringLiteral("one"));
    ASSERT_TRUE(write_text_data_file(path, lines).ok());
    ASSERT_TRUE(longer.open(QIODevice::ReadOnly));
    // The new file is 10 bytes long, so without truncation 990 old ones would follow. Reading it
    // back as items would not reveal them, since the reader ignores what comes after the last
    // counted item; the raw bytes do.
    EXPECT_EQ(longer.readAll(), QByteArray("1\r\n\"one\"\r\n"));
    longer.close();
    const TextDataContents back = read_text_data_file(path, layout);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.items.at(0).text(0), QStringLiteral("one"));

    // No items is a file of its own: the count line alone.
    ASSERT_TRUE(write_text_data_file(path, {}).ok());
    // The optional must hold 0 here; an empty optional would mean that no count was read.
    EXPECT_EQ(read_text_data_file(path, layout).count, 0);

    // Neither a folder nor a name in a missing folder is a file to write.
    EXPECT_EQ(write_text_data_file(dir.path(), lines).error, FileError::CannotOpen);
    EXPECT_EQ(write_text_data_file(dir.filePath(QStringLiteral("no/such/t.trg")), lines).error,
              FileError::CannotOpen);
}

}  // namespace
}  // namespace vimra
