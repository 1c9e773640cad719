// The objective and map-area items byte for byte, and the checks a file must pass before any of
// its items may reach the map.

#include "files/commands/objective_commands.h"
#include "files/map_area_file.h"
#include "files/objective_file.h"
#include "files/record_slots.h"
#include "platform/core/run_time_error.h"
#include "platform/ui/scripted_ui_services.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace vimra {
namespace {

// Reading through a byte pointer works at odd offsets too, which arise when a name of odd length
// comes before the fields. The result does not depend on the machine's byte order.
std::int16_t i16_at(const QByteArray& b, int at) { return qFromLittleEndian<qint16>(b.constData() + at); }
std::int32_t i32_at(const QByteArray& b, int at) { return qFromLittleEndian<qint32>(b.constData() + at); }

// A record file's bytes: the count in slot 1, then each item at the start of its slot.
QByteArray file_bytes(int slot, std::int16_t count, const std::vector<QByteArray>& items) {
    // There is one slot for the count and one for each item, zero-filled. The count is a separate
    // argument, so a test can promise more items than it supplies, or a negative number.
    QByteArray bytes(slot * (1 + static_cast<int>(items.size())), '\0');
    qToLittleEndian<qint16>(count, bytes.data());
    for (std::size_t k = 0; k < items.size(); ++k)
        bytes.replace(slot * static_cast<int>(k + 1), items[k].size(), items[k]);
    return bytes;
}

// A sound record that the checks below spoil in a single value. Any error then comes from that
// value alone.
Objective objective() {
    return Objective{QStringLiteral("Hill"), 160, 100, 0x000000C0, kShapeOval,
                     kDrawSemiTransparent,   200, 300};
}

MapArea triangle() {
    MapArea a;
    a.name = QStringLiteral("Wood");
    a.fill_mode = kFillColor;
    a.draw_mode = kDrawSemiTransparent;
    a.fill = 255;
    // The three corners are nodes 1 to 3, so next_node is 4. The nodes from 4 on stay as a new
    // record has them and are still written to the file.
    a.next_node = 4;
    a.nodes[0] = {7, 7};  // carries no corner but is stored as held
    a.nodes[1] = {100, 40};
    a.nodes[2] = {150, 90};
    a.nodes[3] = {60, 120};
    return a;
}

template <class T>
QByteArray packed(const T& item, void (*pack)(ItemWriter&, const T&)) {
    ItemWriter w;
    pack(w, item);
    return w.bytes();
}

TEST(ObjectiveItem, FieldsFollowTheNameInTheirOrder) {
    const QByteArray b = packed(objective(), pack_objective);
    // The fixed part takes 18 bytes: 2 for the name's length, 4 for the colour and 2 for each of
    // the other six fields. The name stands after its length and pushes all later fields back by
    // its own 4 letters.
    ASSERT_EQ(b.size(), 18 + 4);
    EXPECT_EQ(i16_at(b, 0), 4);
    EXPECT_EQ(b.mid(2, 4), QByteArray("Hill"));
    EXPECT_EQ(i16_at(b, 6), 160);
    EXPECT_EQ(i16_at(b, 8), 100);
    EXPECT_EQ(i32_at(b, 10), 0xC0);
    EXPECT_EQ(i16_at(b, 14), kShapeOval);
    EXPECT_EQ(i16_at(b, 16), 9);
    EXPECT_EQ(i16_at(b, 18), 200);
    EXPECT_EQ(i16_at(b, 20), 300);

    const ObjectiveFileItems read = read_objective_items(
        RecordImage(kObjectiveSlotLength, file_bytes(kObjectiveSlotLength, 1, {b})));
    ASSERT_TRUE(read.ok());
    ASSERT_EQ(read.items.size(), 1u);
    EXPECT_EQ(read.items[0], objective());
}

TEST(MapAreaItem, NodesFollowNextNodeAllTwentyOne) {
    const QByteArray b = packed(triangle(), pack_map_area);
    const int L = 4;
    // 12 bytes come before the nodes when the name is left out, and 21 nodes of 8 bytes add 168,
    // which makes 180. The item has this size however many corners are in use.
    ASSERT_EQ(b.size(), 180 + L);
    EXPECT_EQ(i16_at(b, 2 + L), kFillColor);
    EXPECT_EQ(i16_at(b, 4 + L), 9);
    EXPECT_EQ(i32_at(b, 6 + L), 255);
    EXPECT_EQ(i16_at(b, 10 + L), 4);
    EXPECT_EQ(i32_at(b, 12 + L), 7);  // node 0 as held
    // Node k's x is found at 12 + L + 8k and its y four bytes further on, so node 1 is read at an
    // offset of 8 and node 3 at 24.
    EXPECT_EQ(i32_at(b, 12 + L + 8), 100);
    EXPECT_EQ(i32_at(b, 16 + L + 8), 40);
    EXPECT_EQ(i32_at(b, 12 + L + 24), 60);
    EXPECT_EQ(i32_at(b, 16 + L + 24), 120);

    const MapAreaFileItems read = read_map_area_items(
        RecordImage(kMapAreaSlotLength, file_bytes(kMapAreaSlotLength, 1, {b})));
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.items.at(0), triangle());
}

// The saver's bytes against the layout written out by hand, and the loader's record from them.
TEST(ObjectiveFile, HoldsExactlyItsLayout) {
    const Objective hill{QStringLiteral("Hill 203"), 160, 100, 0x000C0B0A, kShapeOval,
                         kDrawSemiTransparent,       200, -300};
    // A slot is 200 bytes. The count takes 2 and is padded with 198 zeros; the item takes 18 bytes
    // plus 8 letters, 26 in all, and is padded with 174. The label's left of -300 is 65536 - 300 =
    // 65236, hex fed4, stored with the low byte first.
    const QByteArray file = QByteArray::fromHex("0100") + QByteArray(198, '\0') +
                            QByteArray::fromHex("0800"              // the name's length
                                                "48696c6c20323033"  // "Hill 203"
                                                "a000"              // width 160
                                                "6400"              // height 100
                                                "0a0b0c00"          // fill colour, red in the low byte
                                                "0200"              // oval
                                                "0900"              // semi-transparent
                                                "c800"              // label top 200
                                                "d4fe")             // label left -300
                            + QByteArray(200 - 26, '\0');
    ScriptedUiServices ui;
    const ScopedUi scoped(ui);
    QTemporaryDir dir;
    FileDialog dialog;
    auto s = std::make_unique<State>();
    s->objectives[0] = hill;
    s->objective_count = 1;
    ui.file(dir.filePath(QStringLiteral("a.obj")));
    ASSERT_EQ(save_objectives(*s, dialog), ObjectiveSaveResult::Saved);
    QFile saved(dir.filePath(QStringLiteral("a.obj")));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // Comparing as hex makes a failure print readable bytes.
    EXPECT_EQ(saved.readAll().toHex(), file.toHex());

    // Stands in for the map: it notes which records the loader asks to have placed, and in what
    // order.
    struct Placed : ObjectiveMapPlacer {
        std::vector<int> indices;
        void place_loaded_objective(int index) override { indices.push_back(index); }
    } placed;
    // A new state holds no objectives, so the record found at index 0 afterwards can only have
    // come from the file.
    s = std::make_unique<State>();
    QFile given(dir.filePath(QStringLiteral("b.obj")));
    ASSERT_TRUE(given.open(QIODevice::WriteOnly));
    given.write(file);
    given.close();
    ui.file(given.fileName());
    ASSERT_EQ(load_objectives(*s, placed, dialog), ObjectiveLoadResult::Loaded);
    EXPECT_EQ(s->objective_count, 1);
    EXPECT_EQ(s->objectives[0], hill);
    EXPECT_EQ(placed.indices, std::vector<int>{0});
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST(ObjectiveItem, NameRoomIsWhatTheSlotLeaves) {
    // A slot holds 200 bytes and the fixed fields take 18, which leaves 182 for the name. For a
    // map area the fixed part is 180 bytes and the limit 120.
    EXPECT_TRUE(objective_name_fits(QString(182, u'x')));
    EXPECT_FALSE(objective_name_fits(QString(183, u'x')));
    EXPECT_TRUE(map_area_name_fits(QString(120, u'x')));
    EXPECT_FALSE(map_area_name_fits(QString(121, u'x')));
}

// spoil changes a copy of the sound record, and error is the code the reader must return for it.
struct HostileObjective {
    const char* what;
    std::function<void(Objective&)> spoil;
    int error;
};

// Every refused file hands out no item at all, even where its first items are sound.
TEST(ObjectiveFileCheck, RefusesWholeFilesWithDamagedValues) {
    // Values must survive a doubling into 16 bits: 20000 would become 40000, above 32767, and
    // -16385 would become -32770, below -32768. The width 16383 halves to 8191.5, rounds to 8192
    // and would double back to 16384, then to 32768.
    const HostileObjective cases[] = {
        {"shape 1", [](Objective& o) { o.shape = 1; }, err::kInvalidPropertyValue},
        {"draw mode 7", [](Objective& o) { o.draw_mode = 7; }, err::kInvalidPropertyValue},
        {"negative height", [](Objective& o) { o.height = -1; }, err::kInvalidPropertyValue},
        {"width 20000", [](Objective& o) { o.width = 20000; }, err::kOverflow},
        {"top -16385", [](Objective& o) { o.top = -16385; }, err::kOverflow},
        // Halved at zoom level 1 it would come back as 16384, which no longer doubles into 16 bits.
        {"width 16383", [](Objective& o) { o.width = 16383; }, err::kOverflow},
    };
    for (const HostileObjective& c : cases) {
        Objective bad = objective();
        c.spoil(bad);
        // The sound record comes first and the spoiled one second. A reader that kept what it had
        // read before the error would hand out one item and fail the check for none.
        const QByteArray bytes = file_bytes(
            kObjectiveSlotLength, 2, {packed(objective(), pack_objective), packed(bad, pack_objective)});
        const ObjectiveFileItems read = read_objective_items(RecordImage(kObjectiveSlotLength, bytes));
        EXPECT_EQ(read.error, c.error) << c.what;
        EXPECT_TRUE(read.items.empty()) << c.what;
    }
    Objective edge = objective();
    // These are the last values accepted. 16382 doubles to 32764 and halves evenly to 8191; -16384
    // doubles to -32768, the lowest 16-bit number.
    edge.width = 16382;
    edge.left = -16384;
    const QByteArray ok = file_bytes(kObjectiveSlotLength, 1, {packed(edge, pack_objective)});
    EXPECT_TRUE(read_objective_items(RecordImage(kObjectiveSlotLength, ok)).ok());
}

TEST(ObjectiveFileCheck, RefusesBadCountsAndTextsPastTheirSlot) {
    const QByteArray one = packed(objective(), pack_objective);
    EXPECT_EQ(
        read_objective_items(RecordImage(kObjectiveSlotLength, file_bytes(kObjectiveSlotLength, -1, {one})))
            .error,
        err::kBadRecordNumber);
    // Five promised, two there: the missing ones read as blank slots, which are no objectives.
    EXPECT_FALSE(read_objective_items(
                     RecordImage(kObjectiveSlotLength, file_bytes(kObjectiveSlotLength, 5, {one, one})))
                     .ok());
    QByteArray long_name = one;
    // Only the stored length changes. 18 fixed bytes and 190 letters would need 208, more than the
    // 200 of the slot, so the text would run into the next one.
    qToLittleEndian<qint16>(190, long_name.data());
    EXPECT_FALSE(read_objective_items(
                     RecordImage(kObjectiveSlotLength, file_bytes(kObjectiveSlotLength, 1, {long_name})))
                     .ok());
}

struct HostileArea {
    const char* what;
    std::function<void(MapArea&)> spoil;
    int error;
};

TEST(MapAreaFileCheck, RefusesWholeFilesWithDamagedValues) {
    // next_node may be 1 to 21, so 0 and 22 lie just outside at either end. A corner at 1 << 30
    // would double to 2^31, one more than a 32-bit integer can hold.
    const HostileArea cases[] = {
        {"next_node 0", [](MapArea& a) { a.next_node = 0; }, err::kSubscriptOutOfRange},
        {"next_node 22", [](MapArea& a) { a.next_node = 22; }, err::kSubscriptOutOfRange},
        {"next_node 30", [](MapArea& a) { a.next_node = 30; }, err::kSubscriptOutOfRange},
        {"fill mode 3", [](MapArea& a) { a.fill_mode = 3; }, err::kInvalidPropertyValue},
        {"pattern 9",
         [](MapArea& a) {
             // The mode is switched along with the value because fill is a pattern index only in
             // this mode. As a colour, a larger number such as the 255 of triangle() is accepted.
             a.fill_mode = kFillPattern;
             a.fill = 9;
         },
         err::kInvalidPropertyValue},
        {"draw mode 7", [](MapArea& a) { a.draw_mode = 7; }, err::kInvalidPropertyValue},
        {"corner too far to double", [](MapArea& a) { a.nodes[3].x = 1 << 30; }, err::kOverflow},
    };
    for (const HostileArea& c : cases) {
        MapArea bad = triangle();
        c.spoil(bad);
        const QByteArray bytes = file_bytes(kMapAreaSlotLength, 2,
                                            {packed(triangle(), pack_map_area), packed(bad, pack_map_area)});
        const MapAreaFileItems read = read_map_area_items(RecordImage(kMapAreaSlotLength, bytes));
        EXPECT_EQ(read.error, c.error) << c.what;
        EXPECT_TRUE(read.items.empty()) << c.what;
    }
    // Beyond next_node the nodes are not corners: whatever they hold is carried as it is.
    MapArea unused = triangle();
    // Node 10 lies past next_node 4. Neither value could be doubled in 32 bits, so the file loads
    // only if the range check stops at the corners in use.
    unused.nodes[10] = {1 << 30, -(1 << 30) - 5};
    const QByteArray ok = file_bytes(kMapAreaSlotLength, 1, {packed(unused, pack_map_area)});
    EXPECT_TRUE(read_map_area_items(RecordImage(kMapAreaSlotLength, ok)).ok());
}

TEST(MapAreaFileCheck, RefusesBadCountsAndTextsPastTheirSlot) {
    const QByteArray one = packed(triangle(), pack_map_area);
    EXPECT_EQ(
        read_map_area_items(RecordImage(kMapAreaSlotLength, file_bytes(kMapAreaSlotLength, -1, {one}))).error,
        err::kBadRecordNumber);
    EXPECT_FALSE(
        read_map_area_items(RecordImage(kMapAreaSlotLength, file_bytes(kMapAreaSlotLength, 5, {one, one})))
            .ok());
    QByteArray long_name = one;
    // 180 fixed bytes and 130 letters would make 310, ten more than the longest item that name
    // limit of 120 allows.
    qToLittleEndian<qint16>(130, long_name.data());
    EXPECT_FALSE(
        read_map_area_items(RecordImage(kMapAreaSlotLength, file_bytes(kMapAreaSlotLength, 1, {long_name})))
            .ok());
}

}  // namespace
}  // namespace vimra
