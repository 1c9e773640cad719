// The unit item byte for byte: member offsets, what texts do to them, the previous layout, and
// where items sit in the file.

#include "unit_test_support.h"

#include <QtEndian>

namespace vimra {
namespace {

using test::full_unit;

// A unit whose texts and tagged values are empty and whose numbers are all different, so that
// each member can be found at its offset. Slot 0 of the 1-based arrays holds junk that must never
// reach the file.
Unit numbers_only() {
    Unit u;
    u.top = 0x0102;
    u.left = 0x0304;
    u.echelon = 12;
    u.type_picture = 194;
    u.color = 0x11223344;
    u.supply = 0x0506;
    u.force_count = 31;
    // Each fill value differs from the rest, so swapping two arrays of the same size shows up at
    // their offsets.
    u.fe_qty.fill(0x0708);
    u.fe_strength.fill(0x090A);
    u.orientation = 8;
    u.aoo_points.fill({0x0B0B0B0B, 0x0C0C0C0C});
    // Slot 0 gets a value unlike its neighbours: were it stored, -1 would turn up at offset 274
    // and the item would be 8 bytes longer.
    u.aoo_points[0] = {-1, -1};
    u.aoo_points[1] = {0x21, 0x22};
    u.aoo_points[20] = {0x23, 0x24};
    u.aoo_count = 20;
    u.wpt_points[1] = {0x31, 0x32};
    u.wpt_count = 19;
    u.wpt_datetime[0] = TaggedValue::of_text(QStringLiteral("never written"));
    u.fow = 3;
    u.hidden = -1;
    u.reserved_text[0] = QStringLiteral("never written");
    u.reserved_text_count = 17;
    return u;
}

std::int32_t i32_at(const QByteArray& b, int at) {
    return qFromLittleEndian<std::int32_t>(b.constData() + at);
}
// Takes the bytes as little-endian on any host and works at odd offsets too, such as 2 + 7 below.
std::int16_t i16_at(const QByteArray& b, int at) {
    return qFromLittleEndian<std::int16_t>(b.constData() + at);
}

TEST(UnitItemLayout, MembersSitAtTheirOffsetsInTheSmallestItem) {
    const QByteArray item = test::item_bytes(numbers_only());
    // The helpers read the raw buffer without a bounds check, so an item of the wrong length has
    // to end the test here.
    ASSERT_EQ(item.size(), kSmallestUnitItem);

    struct I16 {
        int offset;
        std::int16_t value;
        const char* member;
    };
    // An empty text or tagged value still takes 2 bytes, which keeps the array steps regular: 31
    // names from 22 end at 84, and 20 wpt_datetime entries from 598 end at 638.
    for (const I16& m : {I16{0, 0, "side (empty)"},
                         I16{2, 0x0102, "top"},
                         I16{4, 0x0304, "left"},
                         I16{6, 0, "name"},
                         I16{8, 0, "type_text"},
                         I16{10, 12, "echelon"},
                         I16{12, 194, "type_picture"},
                         I16{18, 0x0506, "supply"},
                         I16{20, 31, "force_count"},
                         I16{22, 0, "fe_name(0)"},
                         I16{82, 0, "fe_name(30)"},
                         I16{84, 0x0708, "fe_qty(0)"},
                         I16{144, 0x0708, "fe_qty(30)"},
                         I16{146, 0x090A, "fe_strength(0)"},
                         I16{206, 0x090A, "fe_strength(30)"},
                         I16{208, 0, "fe_exp(0)"},
                         I16{270, 0, "experience"},
                         I16{272, 8, "orientation"},
                         I16{434, 20, "aoo_count"},
                         I16{596, 19, "wpt_count"},
                         I16{598, 0, "wpt_datetime(1)"},
                         I16{638, 0, "wpt_speed(1)"},
                         I16{678, 0, "orders_start"},
                         I16{680, 0, "orders_end"},
                         I16{682, 0, "free_text"},
                         I16{688, 3, "fow"},
                         I16{690, -1, "hidden"},
                         I16{702, 0, "parent"},
                         I16{704, 0, "reserved_text(1)"},
                         I16{744, 17, "reserved_text_count"},
                         I16{746, 0, "orders_color"},
                         I16{748, 0, "symbol_size"},
                         I16{750, 0, "symbol_file"}})
        EXPECT_EQ(i16_at(item, m.offset), m.value) << m.member << " at " << m.offset;

    EXPECT_EQ(i32_at(item, 14), 0x11223344);
    // aoo_points(1) .. (20), then wpt_points(1): slot 0 of the arrays is not stored.
    EXPECT_EQ(i32_at(item, 274), 0x21);
    EXPECT_EQ(i32_at(item, 278), 0x22);
    // A point takes 8 bytes, its two coordinates side by side, so point 2 starts at 274 + 8 = 282
    // and point 20 at 274 + 19 * 8 = 426.
    EXPECT_EQ(i32_at(item, 282), 0x0B0B0B0B);
    EXPECT_EQ(i32_at(item, 426), 0x23);
    EXPECT_EQ(i32_at(item, 430), 0x24);
    EXPECT_EQ(i32_at(item, 436), 0x31);
    EXPECT_EQ(i32_at(item, 440), 0x32);
}

// The offset of a member is its offset in the smallest item plus what the members before it add.
// The amounts noted beside the edits run up to 7, 9, 13, 32, 36 and 41, and the checks below use
// these totals.
TEST(UnitItemLayout, TextsAndTaggedValuesMoveEverythingAfterThem) {
    Unit u = numbers_only();
    u.side = QStringLiteral("bluefor");                                          // + 7
    u.fe_name[30] = QStringLiteral("HQ");                                        // + 2
    u.wpt_speed[20] = TaggedValue::of_single(4.5f);                              // + 4
    // A tagged text keeps its 2-byte type code and adds a 2-byte length and its characters: 2 + 17
    // = 19.
    u.orders_start = TaggedValue::of_text(QStringLiteral("Jun 06 1944 05:00"));  // + 19
    u.orders_color = TaggedValue::of_int(255);                                   // + 4
    u.symbol_size = QStringLiteral("Squad");                                     // + 5
    const QByteArray item = test::item_bytes(u);

    EXPECT_EQ(item.left(9), QByteArray("\x07\x00"
                                       "bluefor",
                                       9));
    EXPECT_EQ(i16_at(item, 2 + 7), 0x0102);                                 // top
    EXPECT_EQ(i16_at(item, 84 + 9), 0x0708);                                // fe_qty(0) after the 30th name
    EXPECT_EQ(i16_at(item, 596 + 9), 19);                                   // wpt_count
    // wpt_speed(20) lies 19 * 2 bytes after 638, at 676, and only side and fe_name(30) push it
    // further. The type code 4 comes first, then the float 0x40900000 with its low byte first.
    EXPECT_EQ(item.mid(676 + 9, 6), QByteArray::fromHex("04000000 9040"));  // wpt_speed(20) = 4.5
    EXPECT_EQ(item.mid(678 + 13, 4), QByteArray::fromHex("08001100"));      // orders_start, 17 chars
    EXPECT_EQ(i16_at(item, 744 + 32), 17);                                  // reserved_text_count
    EXPECT_EQ(item.mid(746 + 32, 6), QByteArray::fromHex("0300ff000000"));
    // symbol_size starts at 748 in the smallest item; 32 for the earlier members and 4 for the
    // value of orders_color put it at 784, which is 752 + 32.
    EXPECT_EQ(item.mid(752 + 32, 7), QByteArray("\x05\x00Squad", 7));
    EXPECT_EQ(item.size(), 752 + 7 + 2 + 4 + 19 + 4 + 5);
}

TEST(UnitItemLayout, PreviousLayoutIsTheFirst37Members) {
    const Unit u = full_unit(4);
    const QByteArray current = test::item_bytes(u);
    const QByteArray old = test::old_item_bytes(u);
    const QByteArray tail = current.mid(old.size());
    EXPECT_TRUE(current.startsWith(old));
    // orders_color, symbol_size, symbol_file and nothing else.
    EXPECT_EQ(tail, QByteArray::fromHex("0300ff000000") +
                        QByteArray("\x09\x00"
                                   "Battalion",
                                   11) +
                        QByteArray("\x08\x00"
                                   "\\inf.gif",
                                   10));
    EXPECT_EQ(test::old_item_bytes(OldUnit{}).size(), kSmallestOldUnitItem);
}

TEST(UnitItemLayout, EveryMemberSurvivesPackingAndUnpacking) {
    Unit in = full_unit(7);
    in.wpt_speed[3] = TaggedValue::of_int(-5);
    // A length of 200 does not fit a signed byte, so a sign slip when reading the low length byte
    // would show here.
    in.fe_name[30] = QString(200, QLatin1Char('x'));
    Unit out;
    ItemReader r(test::item_bytes(in), kUnitSlotLength);
    unpack_unit(r, out);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(out, in);

    OldUnit old_out;
    ItemReader old_reader(test::old_item_bytes(in), kUnitSlotLength);
    unpack_old_unit(old_reader, old_out);
    ASSERT_TRUE(old_reader.ok());
    // The cast compares only the OldUnit part, since the previous layout has no room for the last
    // three members.
    EXPECT_EQ(old_out, static_cast<const OldUnit&>(in));
}

TEST(UnitItemLayout, AnOldItemReadsInTheCurrentLayoutOnlyWhenZerosFollowIt) {
    const QByteArray old = test::old_item_bytes(full_unit(1));

    // Zeros read as an empty orders_color and two empty texts, so the old item passes as a current
    // one that is 6 bytes longer.
    ItemReader zeros(old + QByteArray(kUnitSlotLength - old.size(), '\0'), kUnitSlotLength);
    Unit u;
    unpack_unit(zeros, u);
    EXPECT_TRUE(zeros.ok());
    EXPECT_TRUE(u.orders_color.is_empty());
    EXPECT_TRUE(u.symbol_file.isEmpty());

    // The bytes after the old item now give type code 0xFFFF where orders_color is expected, and
    // the reader has to report that very position, old.size(), not a later one.
    ItemReader junk(old + QByteArray(kUnitSlotLength - old.size(), '\xFF'), kUnitSlotLength);
    unpack_unit(junk, u);
    EXPECT_EQ(junk.failure(), ReadFailure::UnknownTypeCode);
    EXPECT_EQ(junk.failure_position(), old.size());
}

class UnitFileWrite : public test::UnitFileFixture {};

TEST_F(UnitFileWrite, ItemKStartsInSlotKPlusOne) {
    ASSERT_TRUE(test::write_units(path(), {full_unit(1), full_unit(2, QStringLiteral("opfor"))}).ok());
    const QByteArray bytes = test::disk(path());
    // Slot 0 holds the count in its first two bytes and each unit fills one slot of 6500 bytes, so
    // two units make 3 * 6500 = 19500 bytes; the last slot has its full length as well.
    ASSERT_EQ(bytes.size(), 3 * kUnitSlotLength);
    EXPECT_EQ(bytes.left(2), QByteArray::fromHex("0200"));
    EXPECT_EQ(bytes.mid(6500, 9), QByteArray("\x07\x00"
                                             "bluefor",
                                             9));
    EXPECT_EQ(bytes.mid(13000, 7), QByteArray("\x05\x00"
                                              "opfor",
                                              7));
    EXPECT_EQ(test::units_in_file(path()),
              (std::vector<Unit>{full_unit(1), full_unit(2, QStringLiteral("opfor"))}));
}

TEST_F(UnitFileWrite, AUnitTooLongForItsSlotLeavesTheOldFileAlone) {
    ASSERT_TRUE(test::write_units(path(), {full_unit(1)}).ok());
    const QByteArray before = test::disk(path());
    Unit big = full_unit(2);
    // The smallest item of 752 bytes plus 6000 characters is already 6752, over the 6500 of a
    // slot.
    big.free_text = QString(6000, QLatin1Char('a'));
    const FileStatus status = test::write_units(path(), {full_unit(3), big});
    EXPECT_EQ(status.error, FileError::ItemTooLong);
    // Counted from 1. The good unit before it must not have reached the disk either.
    EXPECT_EQ(status.item, 2);
    EXPECT_EQ(test::disk(path()), before);
}

}  // namespace
}  // namespace vimra
