/*
 * Checks how records are unpacked from fixed-length slots, first with bytes spelled out by hand
 * and then with what ItemWriter produces. The reader walks through a slot member by member, so
 * reads must follow the order of the writes. Two limits are kept apart: data that ends early reads
 * as zeros and is no error, while a member that crosses the slot length is a failure. The first
 * failure sticks: the position stays at the failed member and later reads give empty values.
 */
#include "files/item_reader.h"
#include "files/item_writer.h"

#include <gtest/gtest.h>

#include <bit>
#include <limits>

namespace vimra {
namespace {

// Adjacent string literals join into one, so the tests can give each field its own literal.
// Numbers are in little-endian order: "0500" is 5.
QByteArray hex(const char* text) { return QByteArray::fromHex(text); }

TEST(ItemReader, UnpacksTheSeventeenByteItem) {
    // By member: 2 bytes for the int16, 4 for the int32, 2 of length and 3 characters for "abc",
    // then type code 3 with a 4-byte integer. That makes 2 + 4 + 5 + 6 = 17, the final position.
    const QByteArray slot = hex("0500"
                                "ffffffff"
                                "0300616263"
                                "0300ff000000");
    ItemReader r(slot, 100);
    EXPECT_EQ(r.read_i16(), 5);
    EXPECT_EQ(r.read_i32(), -1);
    EXPECT_EQ(r.read_text(), QStringLiteral("abc"));
    EXPECT_EQ(r.read_tagged(), TaggedValue::of_int(255));
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.position(), 17);
}

TEST(ItemReader, EveryMemberKindRoundTrips) {
    const float singles[] = {1.5f, -0.0f, std::numeric_limits<float>::infinity(),
                             std::numeric_limits<float>::denorm_min(), 3.14159f};
    // An empty tagged value and a tagged empty text are different values and must stay so after
    // the round trip.
    const TaggedValue taggeds[] = {
        TaggedValue::empty(), TaggedValue::of_int(std::numeric_limits<std::int32_t>::min()),
        TaggedValue::of_text(QStringLiteral("Jun 06 1944 05:30")), TaggedValue::of_text(QString())};
    const MapPoint points[] = {{0, 0}, {-5, 2650}, {std::numeric_limits<std::int32_t>::max(), -1}};
    // The last text uses characters that Windows-1252 places between 0x80 and 0x9F, where Latin-1
    // has control codes, so a plain Latin-1 conversion would fail here.
    const QString texts[] = {QString(), QStringLiteral("Müller & Söhne"), QStringLiteral("€‰Ÿ")};

    ItemWriter w;
    for (float f : singles) w.write_tagged(TaggedValue::of_single(f));
    w.write_taggeds(taggeds);
    w.write_points(points);
    w.write_texts(texts);
    w.write_i16(-32768);
    ASSERT_TRUE(w.ok());

    // The slot is exactly as long as the written data, so a reader that asked for even one byte
    // more would fail.
    ItemReader r(w.bytes(), static_cast<int>(w.size()));
    for (float f : singles) {
        const TaggedValue v = r.read_tagged();
        ASSERT_EQ(v.kind, TaggedValue::Kind::Single);
        // The bits are compared, because == would accept 0.0 in place of -0.0.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(v.f), std::bit_cast<std::uint32_t>(f));
    }
    TaggedValue taggeds_back[4];
    MapPoint points_back[3];
    QString texts_back[3];
    r.read_taggeds(taggeds_back);
    r.read_points(points_back);
    r.read_texts(texts_back);
    EXPECT_EQ(r.read_i16(), -32768);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.position(), w.size());
    for (int i = 0; i < 4; ++i) EXPECT_EQ(taggeds_back[i], taggeds[i]) << i;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(points_back[i], points[i]) << i;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(texts_back[i], texts[i]) << i;
}

TEST(ItemReader, CodePageBytesDecode) {
    // The length 2 is followed by 0xE9 and 0x80, one byte for each character.
    ItemReader r(hex("0200e980"), 10);
    EXPECT_EQ(r.read_text(), QStringLiteral("é€"));
}

TEST(ItemReader, BytesBeyondTheDataReadAsZeros) {
    // A slot cut short by the end of the file, or missing altogether.
    for (const QByteArray& data : {QByteArray(), hex("07")}) {
        ItemReader r(data, 20);
        // The single byte 07 is the low half of the number and the missing high half counts as 0,
        // which gives 7.
        EXPECT_EQ(r.read_i16(), data.isEmpty() ? 0 : 7);
        EXPECT_EQ(r.read_i32(), 0);
        EXPECT_EQ(r.read_text(), QString());
        EXPECT_EQ(r.read_tagged(), TaggedValue::empty());
        EXPECT_EQ(r.read_point(), MapPoint{});
        EXPECT_TRUE(r.ok());
        // Zeros still use up space: 2 for the int16, 4 for the int32, 2 for a text length of 0, 2
        // for the empty type code and 8 for the point, 18 in all and within the slot of 20.
        EXPECT_EQ(r.position(), 18);
    }
    // A text whose length fits the slot but whose characters lie past the end of the file.
    ItemReader r(hex("03006162"), 10);
    // The third character lies past the data and reads as a zero byte. The explicit length 3 is
    // needed, since fromLatin1() would otherwise stop at that zero.
    EXPECT_EQ(r.read_text(), QString::fromLatin1("ab\0", 3));
    EXPECT_TRUE(r.ok());
}

// One malformed slot: its bytes, the slot length that applies, the member to read and the failure
// expected from it.
struct Hostile {
    const char* name;
    const char* bytes;
    int slot_length;
    enum Member { I16, I32, Text, Tagged, Point } member;  // read after a leading i16
    ReadFailure failure;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in place of the raw
// object.
void PrintTo(const Hostile& c, std::ostream* os) { *os << c.name; }

class HostileMember : public ::testing::TestWithParam<Hostile> {};

TEST_P(HostileMember, FailsAtTheMemberAndStaysFailed) {
    const Hostile& c = GetParam();
    ItemReader r(hex(c.bytes), c.slot_length);
    // Each case starts with "0100", a valid int16 of 1, so the bad member begins at position 2.
    EXPECT_EQ(r.read_i16(), 1);
    switch (c.member) {
    case Hostile::I16: EXPECT_EQ(r.read_i16(), 0); break;
    case Hostile::I32: EXPECT_EQ(r.read_i32(), 0); break;
    case Hostile::Text: EXPECT_EQ(r.read_text(), QString()); break;
    case Hostile::Tagged: EXPECT_EQ(r.read_tagged(), TaggedValue::empty()); break;
    case Hostile::Point: EXPECT_EQ(r.read_point(), MapPoint{}); break;
    }
    EXPECT_EQ(r.failure(), c.failure);
    // The position is where the member starts, not where its bytes ran out. In
    // TaggedTextRunsPastSlotEnd the code and the length 17 can be read, but 2 + 2 + 2 + 17 = 23
    // exceeds 20, and the reader still reports 2.
    EXPECT_EQ(r.failure_position(), 2);
    EXPECT_EQ(r.position(), 2);
    // Everything after a failure reads as empty, even members that would fit.
    EXPECT_EQ(r.read_i16(), 0);
    EXPECT_EQ(r.read_tagged(), TaggedValue::empty());
    // The later reads must not replace the first failure or move the position.
    EXPECT_EQ(r.failure(), c.failure);
    EXPECT_EQ(r.position(), 2);
}

// The slot length decides the PastSlotEnd cases, as missing data alone would read as zeros.
// TextRunsPastSlotEnd needs 2 + 2 + 5 = 9 bytes of 8, and HalfAPoint 2 + 8 = 10 of 9. 0xFFFF must
// count as 65535, not as -1. The type code cases have a slot of 100, so only the code can be
// refused; code 5 fails although its eight bytes are all there. The last argument makes test names
// from the case names, which must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Members, HostileMember,
                         ::testing::Values(Hostile{"TextRunsPastSlotEnd",
                                                   "0100"
                                                   "0500616263",
                                                   8, Hostile::Text, ReadFailure::PastSlotEnd},
                                           Hostile{"TextLength0xFFFF",
                                                   "0100"
                                                   "ffff",
                                                   6500, Hostile::Text, ReadFailure::PastSlotEnd},
                                           Hostile{"TextLengthCutBySlotEnd",
                                                   "0100"
                                                   "05",
                                                   3, Hostile::Text, ReadFailure::PastSlotEnd},
                                           Hostile{"TaggedTextRunsPastSlotEnd",
                                                   "0100"
                                                   "0800"
                                                   "1100",
                                                   20, Hostile::Tagged, ReadFailure::PastSlotEnd},
                                           Hostile{"TaggedIntCutBySlotEnd",
                                                   "0100"
                                                   "0300"
                                                   "ff",
                                                   7, Hostile::Tagged, ReadFailure::PastSlotEnd},
                                           Hostile{"TaggedCodeCutBySlotEnd",
                                                   "0100"
                                                   "03",
                                                   3, Hostile::Tagged, ReadFailure::PastSlotEnd},
                                           Hostile{"Int16AtSlotEnd",
                                                   "0100"
                                                   "ff",
                                                   3, Hostile::I16, ReadFailure::PastSlotEnd},
                                           Hostile{"Int32AtSlotEnd",
                                                   "0100"
                                                   "ffffffff",
                                                   5, Hostile::I32, ReadFailure::PastSlotEnd},
                                           Hostile{"HalfAPoint",
                                                   "0100"
                                                   "0100000002000000",
                                                   9, Hostile::Point, ReadFailure::PastSlotEnd},
                                           Hostile{"TypeCode2",
                                                   "0100"
                                                   "0200"
                                                   "00000000",
                                                   100, Hostile::Tagged, ReadFailure::UnknownTypeCode},
                                           Hostile{"TypeCode9",
                                                   "0100"
                                                   "0900",
                                                   100, Hostile::Tagged, ReadFailure::UnknownTypeCode},
                                           Hostile{"DoubleTypeCode",
                                                   "0100"
                                                   "0500"
                                                   "0000000000000440",
                                                   100, Hostile::Tagged, ReadFailure::UnknownTypeCode},
                                           Hostile{"TypeCode0xFFFF",
                                                   "0100"
                                                   "ffff",
                                                   100, Hostile::Tagged, ReadFailure::UnknownTypeCode}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ItemReader, NeverReadsPastTheSlotEvenWhenMoreDataIsGiven) {
    // The next slot's bytes follow in the buffer; they must not complete this slot's text.
    const QByteArray two_slots = hex("0400"
                                     "6162") +
                                 hex("6364");
    // The text claims 4 characters and so needs 6 bytes. The buffer holds all 6, which leaves the
    // slot length of 4 as the only thing that can stop the read.
    ItemReader r(two_slots, 4);
    EXPECT_EQ(r.read_text(), QString());
    EXPECT_EQ(r.failure(), ReadFailure::PastSlotEnd);
}

}  // namespace
}  // namespace vimra
