/*
 * Pins down the byte layout ItemWriter produces by comparing its output with literal hex strings.
 * Integers are little-endian, text carries a two-byte length before its bytes, and a tagged value
 * starts with a two-byte type code. The layout cases share one parameterized test, in which each
 * case supplies a function that fills a fresh writer. The remaining tests cover the text length
 * limit and the failure state: after a refused write the writer keeps its earlier bytes and
 * ignores what follows.
 */
#include "files/item_writer.h"

#include <gtest/gtest.h>

#include <limits>

namespace vimra {
namespace {

QByteArray hex(const char* text) { return QByteArray::fromHex(text); }

// No padding is inserted between members: 2 + 4 + (2 + 3) + (2 + 4) = 17 bytes.
TEST(ItemWriter, PacksMembersBackToBackLittleEndian) {
    ItemWriter w;
    w.write_i16(5);
    w.write_i32(-1);
    w.write_text(QStringLiteral("abc"));
    w.write_tagged(TaggedValue::of_int(255));
    ASSERT_TRUE(w.ok());
    EXPECT_EQ(w.bytes(), hex("0500"
                             "ffffffff"
                             "0300616263"
                             "0300ff000000"));
    EXPECT_EQ(w.size(), 17);
}

struct Encoding {
    const char* name;
    // A plain function pointer, so the lambdas that fill it must not capture anything.
    void (*write)(ItemWriter&);
    const char* bytes;
};

// GoogleTest finds this by argument-dependent lookup; without it a failing case would be printed
// as the raw bytes of the struct.
void PrintTo(const Encoding& c, std::ostream* os) { *os << c.name; }

class MemberEncoding : public ::testing::TestWithParam<Encoding> {};

TEST_P(MemberEncoding, Bytes) {
    ItemWriter w;
    GetParam().write(w);
    ASSERT_TRUE(w.ok());
    // Both sides go through toHex so that a mismatch prints as readable hex.
    EXPECT_EQ(w.bytes().toHex(), hex(GetParam().bytes).toHex());
}

INSTANTIATE_TEST_SUITE_P(
    Members, MemberEncoding,
    ::testing::Values(
        Encoding{"EmptyText", [](ItemWriter& w) { w.write_text(QString()); }, "0000"},
        Encoding{"EmptyTagged", [](ItemWriter& w) { w.write_tagged(TaggedValue::empty()); }, "0000"},
        Encoding{
            "TaggedDateText",
            [](ItemWriter& w) { w.write_tagged(TaggedValue::of_text(QStringLiteral("Jun 06 1944 05:30"))); },
            "0800"
            "1100"
            "4a756e20303620313934342030353a3330"},
        Encoding{"TaggedSingle", [](ItemWriter& w) { w.write_tagged(TaggedValue::of_single(1.5f)); },
                 "0400"
                 "0000c03f"},
        Encoding{"TaggedNegativeInt", [](ItemWriter& w) { w.write_tagged(TaggedValue::of_int(-2)); },
                 "0300"
                 "feffffff"},
        Encoding{"Int16Limits",
                 [](ItemWriter& w) {
                     w.write_i16(-32768);
                     w.write_i16(32767);
                     w.write_i16(-1);
                 },
                 "0080"
                 "ff7f"
                 "ffff"},
        Encoding{"Int32Limits",
                 [](ItemWriter& w) {
                     w.write_i32(std::numeric_limits<std::int32_t>::min());
                     w.write_i32(0x01020304);
                 },
                 "00000080"
                 "04030201"},
        Encoding{"Point",
                 [](ItemWriter& w) {
                     w.write_point({1, -2});
                 },
                 "01000000"
                 "feffffff"},
        Encoding{"CodePageText", [](ItemWriter& w) { w.write_text(QStringLiteral("é€")); },
                 "0200"
                 "e980"},
        Encoding{"UnrepresentableCharacter", [](ItemWriter& w) { w.write_text(QStringLiteral("Ж")); },
                 "0100"
                 "3f"},
        Encoding{"Arrays",
                 [](ItemWriter& w) {
                     const std::int16_t qty[] = {1, 2};
                     const QString names[] = {QStringLiteral("A"), QString()};
                     const MapPoint nodes[] = {{3, 4}};
                     // Arrays get no element count in front: the two i16 values take 4 bytes, and
                     // the texts follow directly, each with its own length. A reader has to know
                     // the counts beforehand.
                     w.write_i16s(qty);
                     w.write_texts(names);
                     w.write_points(nodes);
                 },
                 "0100"
                 "0200"
                 "010041"
                 "0000"
                 "03000000"
                 "04000000"}),
    [](const auto& info) { return std::string(info.param.name); });

// 65535 is the largest value the two-byte length prefix can hold, hence the prefix ffff.
TEST(ItemWriter, TextUpTo65535BytesIsWritten) {
    ItemWriter w;
    w.write_text(QString(65535, QLatin1Char('x')));
    ASSERT_TRUE(w.ok());
    EXPECT_EQ(w.size(), 2 + 65535);
    EXPECT_EQ(w.bytes().left(2), hex("ffff"));
}

TEST(ItemWriter, LongerTextFailsAndLaterMembersAreIgnored) {
    for (bool tagged : {false, true}) {
        SCOPED_TRACE(tagged ? "tagged text" : "text");
        ItemWriter w;
        w.write_i16(7);
        const QString longest(65536, QLatin1Char('x'));
        if (tagged) w.write_tagged(TaggedValue::of_text(longest));
        else w.write_text(longest);
        w.write_i32(1);
        EXPECT_EQ(w.failure(), WriteFailure::TextTooLong);
        // The refused member would have started at 2, right after the i16. The tagged case gives
        // the same position and bytes, so no type code is left behind when its text is refused.
        EXPECT_EQ(w.failure_position(), 2);
        EXPECT_EQ(w.bytes(), hex("0700"));
    }
}

TEST(ItemWriter, DoubleTaggedValueIsNotWritable) {
    ItemWriter w;
    w.write_tagged(TaggedValue::of_double(2.5));
    // An empty value would normally add 0000; the bytes stay empty because the writer has already
    // failed.
    w.write_tagged(TaggedValue::empty());
    EXPECT_EQ(w.failure(), WriteFailure::UnwritableKind);
    EXPECT_TRUE(w.bytes().isEmpty());
}

}  // namespace
}  // namespace vimra
