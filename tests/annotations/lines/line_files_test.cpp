// The arrow and polyline files: their bytes, the conversion of polylines, and loads that must be
// refused whole, through the commands as the File menu runs them.

#include "files/arrow_file.h"
#include "files/commands/arrow_commands.h"
#include "files/commands/polyline_commands.h"
#include "files/polyline_file.h"
#include "files/record_slots.h"
#include "model/colors.h"
#include "platform/ui/scripted_ui_services.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace vimra {
namespace {

// Least significant byte first. The value is made unsigned before the shift so that a negative one
// gives its two's complement bytes: -4 comes out as fc ff ff ff.
QByteArray le32(std::int32_t v) {
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i) b[i] = static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF);
    return b;
}
// The low half of the 32-bit form. Sign extension adds nothing to it, so -1 still gives ff ff, the
// count that the refusal cases start their files with.
QByteArray le16(std::int16_t v) { return le32(v).left(2); }

// Points fill the nodes from index 1, and next_node ends one past the last of them: two points
// give nodes 1 and 2 and next_node 3. Nothing here checks the array's end, so a caller must pass
// no more than 20 points.
Polyline line_through(std::initializer_list<MapPoint> points, std::int16_t width = 5) {
    Polyline p;
    p.next_node = 1;
    for (const MapPoint& m : points) p.nodes[static_cast<std::size_t>(p.next_node++)] = m;
    p.width = width;
    p.color = kSysWindowText;
    return p;
}

// The tail and the tip depend on i, so two arrows with different numbers never compare equal and a
// record that landed in the wrong place shows.
Arrow some_arrow(int i) { return Arrow{rgb(255, 0, 0), 5, i, 2 * i, i + 100, 2 * i + 50, 90, 40, 95, 45}; }

// Holds a fresh State, scripted dialogs and a temporary directory for each test. The State sits
// behind a pointer so that a test can start over with an empty map halfway through, and the load
// helpers use whichever State is there when they are called. scoped is declared after ui and so
// goes away before the object it refers to.
struct LineFiles : ::testing::Test {
    std::unique_ptr<State> s = std::make_unique<State>();
    ScriptedUiServices ui;
    ScopedUi scoped{ui};
    QTemporaryDir dir;
    FileDialog dialog;

    QString path(const QString& name) const { return dir.filePath(name); }
    // Failure to open is an EXPECT, not an ASSERT, because a fatal assertion can't be used in a
    // function that returns a value. A missing file then reads as empty bytes and fails the
    // caller's comparison as well.
    QByteArray bytes(const QString& name) const {
        QFile f(path(name));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    // Truncate matters because the loops write the same name again for each case; a shorter image
    // must not keep the tail of the longer one before it. The file is closed, and so flushed, when
    // f goes out of scope, before the load opens it. The ASSERT leaves put alone, not the test
    // that called it.
    void put(const QString& name, const QByteArray& b) {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(b);
    }
    // The path is queued as the answer to the file dialog before the command runs, since the
    // command asks for it during the call. In a named set no dialog is opened, so a test of that
    // calls the command directly and leaves no stray answer behind.
    LineLoadResult load_arrow_file(const QString& name) {
        ui.file(path(name));
        return load_arrows(*s, dialog);
    }
    LineLoadResult load_polyline_file(const QString& name) {
        ui.file(path(name));
        return load_polylines(*s, dialog);
    }
    // A record file image: the count, then each item at the start of its slot.
    static QByteArray record_file(int slot, std::int16_t count, const std::vector<QByteArray>& items) {
        // The count is taken as given and not from the number of items, which lets a case claim 3
        // items and supply 2, or claim -1.
        QByteArray b = le16(count);
        // The count has a whole slot to itself, so item i, counted from 0, starts at slot * (i +
        // 1). With arrow slots of 100 bytes the first arrow is at 100 and the second at 200.
        b.resize(slot, '\0');
        for (const QByteArray& item : items) {
            QByteArray padded = item;
            padded.resize(slot, '\0');
            b += padded;
        }
        return b;
    }
    // Packs a record without the padding of its slot, which record_file adds. A case can therefore
    // change one field of a record and need not know its offset; the offsets themselves are
    // checked against bytes written out by hand in ArrowAndPolylineFilesHoldExactlyTheirLayout.
    static QByteArray arrow_item(const Arrow& a) {
        ItemWriter w;
        pack_arrow(w, a);
        return w.bytes();
    }
    static QByteArray polyline_item(const Polyline& p) {
        ItemWriter w;
        pack_polyline(w, p);
        return w.bytes();
    }
};

TEST_F(LineFiles, AnArrowIsWrittenAsItsRecordAtTheStartOfItsSlot) {
    s->arrows[0] = Arrow{kSysWindowText, 5, 100, 100, 200, 100, 187, 92, 187, 107};
    s->arrow_count = 1;
    // Cleared first so that the check after the save proves that saving sets it.
    s->arrows_saved = false;
    ui.file(path(QStringLiteral("a.arw")));
    ASSERT_TRUE(save_arrows(*s, dialog));
    EXPECT_TRUE(s->arrows_saved);
    const QByteArray b = bytes(QStringLiteral("a.arw"));
    // One slot for the count and one for the arrow, 200 bytes. Within the second slot the colour
    // takes 4 bytes from 100, the width 2 from 104 and the eight coordinates 32 from 106, which
    // leaves 138 to 199 as the 62 zero bytes checked last.
    ASSERT_EQ(b.size(), 2 * kArrowSlotLength);
    EXPECT_EQ(b.left(2), le16(1));
    EXPECT_EQ(b.mid(100, 4), QByteArray::fromHex("08000080"));
    EXPECT_EQ(b.mid(104, 2), le16(5));
    const std::int32_t rest[] = {100, 100, 200, 100, 187, 92, 187, 107};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(b.mid(106 + 4 * i, 4), le32(rest[i])) << i;
    EXPECT_EQ(b.mid(138), QByteArray(62, '\0'));

    // The same records whatever the zoom: arrows are held at base scale.
    s->zoom_level = 3;
    s->pixperkm = 100;
    ui.file(path(QStringLiteral("b.arw")));
    ASSERT_TRUE(save_arrows(*s, dialog));
    EXPECT_EQ(bytes(QStringLiteral("b.arw")), b);

    // Loading adds to what is on the map and does not replace it: the one arrow already present
    // stays at index 0 and its copy from the file goes to index 1.
    ASSERT_EQ(load_arrow_file(QStringLiteral("a.arw")), LineLoadResult::Loaded);
    EXPECT_EQ(s->arrow_count, 2);
    EXPECT_EQ(s->arrows[1], s->arrows[0]);
}

// The saver's bytes against the layout written out by hand, every field a value of its own, and
// the loader's records from those bytes.
TEST_F(LineFiles, ArrowAndPolylineFilesHoldExactlyTheirLayout) {
    const Arrow arrow{rgb(0x11, 0x22, 0x33), 7, 101, 202, 303, 404, 505, 606, 707, -808};
    const QByteArray arrow_file = QByteArray::fromHex("0100") + QByteArray(98, '\0') +
                                  QByteArray::fromHex("11223300"   // colour, red in the low byte
                                                      "0700"       // width
                                                      "65000000"   // tail x 101
                                                      "ca000000"   // tail y 202
                                                      "2f010000"   // tip x 303
                                                      "94010000"   // tip y 404
                                                      "f9010000"   // first stroke x 505
                                                      "5e020000"   // first stroke y 606
                                                      "c3020000"   // second stroke x 707
                                                      "d8fcffff")  // second stroke y -808
                                  + QByteArray(62, '\0');
    // Two points make next_node 3, the 0300 in the bytes below.
    Polyline line = line_through({{101, 202}, {303, -4}}, 9);
    line.nodes[0] = {5, 6};  // no point, but written as held
    // The slot holds 21 node places of 8 bytes, 168 in all, whether used or not: three are spelled
    // out and 18 are zero. next_node, colour and width bring it to 176, and 124 bytes of padding
    // complete the 300.
    const QByteArray polyline_file = QByteArray::fromHex("0100") + QByteArray(298, '\0') +
                                     QByteArray::fromHex("0500000006000000"     // node 0
                                                         "65000000ca000000"     // node 1 (101, 202)
                                                         "2f010000fcffffff") +  // node 2 (303, -4)
                                     QByteArray(18 * 8, '\0') +
                                     QByteArray::fromHex("0300"      // next_node
                                                         "08000080"  // the window-text colour
                                                         "0900")     // width
                                     + QByteArray(124, '\0');

    s->arrows[0] = arrow;
    s->arrow_count = 1;
    ui.file(path(QStringLiteral("a.arw")));
    ASSERT_TRUE(save_arrows(*s, dialog));
    // Compared as hex so that a failure prints the bytes in readable form.
    EXPECT_EQ(bytes(QStringLiteral("a.arw")).toHex(), arrow_file.toHex());
    s->polylines[1] = line;
    // polyline_cur is one past the last complete line, because polylines are counted from 1. With
    // 2 here the saver writes a count of 1.
    s->polyline_cur = 2;
    ui.file(path(QStringLiteral("p.pol")));
    ASSERT_TRUE(save_polylines(*s, dialog));
    EXPECT_EQ(bytes(QStringLiteral("p.pol")).toHex(), polyline_file.toHex());

    // Starting from an empty State shows that the records come from the files and not from what
    // the saves left in memory. The coordinates come back unchanged because a new State is at the
    // base scale.
    s = std::make_unique<State>();
    put(QStringLiteral("b.arw"), arrow_file);
    put(QStringLiteral("b.pol"), polyline_file);
    ASSERT_EQ(load_arrow_file(QStringLiteral("b.arw")), LineLoadResult::Loaded);
    ASSERT_EQ(load_polyline_file(QStringLiteral("b.pol")), LineLoadResult::Loaded);
    EXPECT_EQ(s->arrow_count, 1);
    EXPECT_EQ(s->arrows[0], arrow);
    EXPECT_EQ(s->polyline_cur, 2);
    EXPECT_EQ(s->polylines[1], line);
}

// The base scale is 50 pixels per km, so at 25 each coordinate is doubled on its way to the file:
// (100, 40) becomes (200, 80) and (150, 90) becomes (300, 180). The width is not converted and
// stays 5. Arrows differ in this, as their records are already at base scale in memory.
TEST_F(LineFiles, PolylinesAreSavedAtBaseScaleWithoutMovingTheDrawing) {
    s->zoom_level = 1;
    s->pixperkm = 25;
    s->polylines[1] = line_through({{100, 40}, {150, 90}});
    s->polyline_cur = 2;
    ui.file(path(QStringLiteral("p.pol")));
    ASSERT_TRUE(save_polylines(*s, dialog));
    EXPECT_TRUE(s->polylines_saved);
    const QByteArray b = bytes(QStringLiteral("p.pol"));
    ASSERT_EQ(b.size(), 2 * kPolylineSlotLength);
    EXPECT_EQ(b.left(2), le16(1));
    const QByteArray slot = b.mid(kPolylineSlotLength);
    // Node 1 is at offset 8 because the unused node 0 takes the first 8 bytes of the slot.
    EXPECT_EQ(slot.mid(8, 4), le32(200));
    EXPECT_EQ(slot.mid(12, 4), le32(80));
    EXPECT_EQ(slot.mid(16, 4), le32(300));
    EXPECT_EQ(slot.mid(20, 4), le32(180));
    EXPECT_EQ(slot.mid(168, 2), le16(3));
    EXPECT_EQ(slot.mid(170, 4), le32(kSysWindowText));
    EXPECT_EQ(slot.mid(174, 2), le16(5));
    EXPECT_EQ(s->polylines[1].nodes[1], (MapPoint{100, 40}));  // the map keeps its nodes

    // Loaded at level 3 the nodes double.
    s = std::make_unique<State>();
    // The level has to be set before the load, which converts the nodes as it takes them in. At
    // 100 pixels per km the stored 200 becomes 400, four times the 100 it was drawn at.
    s->zoom_level = 3;
    s->pixperkm = 100;
    ASSERT_EQ(load_polyline_file(QStringLiteral("p.pol")), LineLoadResult::Loaded);
    EXPECT_EQ(s->polyline_cur, 2);
    EXPECT_EQ(s->polylines[1].nodes[1], (MapPoint{400, 160}));
    EXPECT_EQ(s->polylines[1].nodes[2], (MapPoint{600, 360}));
    EXPECT_EQ(s->polylines[1].next_node, 3);

    // A save at level 3 leaves an odd node where it is; only the file holds the half.
    s->polylines[1].nodes[1].x = 101;
    ui.file(path(QStringLiteral("q.pol")));
    ASSERT_TRUE(save_polylines(*s, dialog));
    EXPECT_EQ(s->polylines[1].nodes[1].x, 101);
    // 101 at twice the base scale is 50.5, and the file holds 50. Writing the converted value back
    // to the map would turn the 101 into 100 and shift the drawing with each save.
    EXPECT_EQ(bytes(QStringLiteral("q.pol")).mid(kPolylineSlotLength + 8, 4), le32(50));
}

// The limit applies to the sum of what is present and what the file brings, and the message gives
// the excess over it. Polylines stop at 199: none present and 200 in the file is 1 too many.
// Arrows stop at 500: 500 present and 1 in the file is also 1 too many, while 499 and 1 just fit.
TEST_F(LineFiles, CapacityCountsWhatIsPresent) {
    ui.set_auto_ok(true);
    std::vector<QByteArray> lines(199, polyline_item(line_through({{1, 1}, {2, 2}})));
    put(QStringLiteral("199.pol"), record_file(kPolylineSlotLength, 199, lines));
    lines.push_back(lines.front());
    put(QStringLiteral("200.pol"), record_file(kPolylineSlotLength, 200, lines));

    ASSERT_EQ(load_polyline_file(QStringLiteral("200.pol")), LineLoadResult::Refused);
    EXPECT_EQ(ui.messages().back(),
              QStringLiteral("Too many polylines allready present. You must delete 1 befor loading."));
    EXPECT_EQ(s->polyline_cur, 1);  // made 1 before the file was chosen
    ASSERT_EQ(load_polyline_file(QStringLiteral("199.pol")), LineLoadResult::Loaded);
    // 199 lines occupy places 1 to 199, so polyline_cur moves on to 200.
    EXPECT_EQ(s->polyline_cur, 200);

    put(QStringLiteral("1.arw"), record_file(kArrowSlotLength, 1, {arrow_item(some_arrow(1))}));
    // Setting the counter is enough to make the map count as full; the records below it can stay
    // blank.
    s->arrow_count = 500;
    ASSERT_EQ(load_arrow_file(QStringLiteral("1.arw")), LineLoadResult::Refused);
    EXPECT_EQ(ui.messages().back(),
              QStringLiteral("Too many arrows allready present. You must delete 1 befor loading."));
    s->arrow_count = 499;
    ASSERT_EQ(load_arrow_file(QStringLiteral("1.arw")), LineLoadResult::Loaded);
    EXPECT_EQ(s->arrow_count, 500);
}

// Each hostile file leaves every record and counter as it was, says so, and a good load follows.
TEST_F(LineFiles, HostileArrowFilesChangeNothing) {
    ui.set_auto_ok(true);
    Arrow wide = some_arrow(1);
    wide.width = 20000;
    Arrow narrow = some_arrow(1);
    // The case uses -1 and not 0 because an arrow's width can properly be 0: one drawn 1 wide at
    // level 3 is recorded that way after halving.
    narrow.width = -1;
    Arrow far = some_arrow(1);
    // The doubled value would be 2147483648, one more than a 32-bit integer holds. The State in
    // this test is not at level 3, so the limit holds whatever the zoom is at the time of loading.
    far.tip_x = 1 << 30;  // doubled at level 3 it would not be a 32-bit value
    const QByteArray good = arrow_item(some_arrow(7));
    struct Case {
        const char* what;
        QByteArray file;
        const char* message_start;
    };
    // The order of the loader's checks shows here. A count of 500 with a single item gets the
    // capacity message (2 present and 500 make 502, so 2 over), which means the sum is tested
    // before the missing items are noticed. In "width 20000" a good arrow comes before the bad
    // one, so a loader that stored records while reading would leave the first behind.
    const Case cases[] = {
        {"count -1", record_file(kArrowSlotLength, -1, {good}), "An error occured while loading arrows."},
        {"count past capacity", record_file(kArrowSlotLength, 500, {good}),
         "Too many arrows allready present. You must delete 2 befor loading."},
        {"width 20000", record_file(kArrowSlotLength, 2, {good, arrow_item(wide)}),
         "An error occured while loading arrows."},
        {"width -1", record_file(kArrowSlotLength, 1, {arrow_item(narrow)}),
         "An error occured while loading arrows."},
        {"coordinate too far", record_file(kArrowSlotLength, 1, {arrow_item(far)}),
         "An error occured while loading arrows."},
        {"count 3, two items", record_file(kArrowSlotLength, 3, {good, good}),
         "An error occured while loading arrows."},
        {"cut inside an item", record_file(kArrowSlotLength, 1, {good}).left(kArrowSlotLength + 20),
         "An error occured while loading arrows."},
    };
    put(QStringLiteral("good.arw"), record_file(kArrowSlotLength, 1, {good}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s = std::make_unique<State>();
        s->arrows[0] = some_arrow(3);
        s->arrows[1] = some_arrow(4);  // a leftover beyond the count stays too
        s->arrow_count = 2;
        s->arrows_saved = true;
        // A copy of the whole State, so the comparison after the load also catches a change in
        // fields that have nothing to do with arrows.
        const State before = *s;
        put(QStringLiteral("bad.arw"), c.file);
        // Forgets the messages of the previous case; without this the check for exactly one
        // message would fail from the second case on.
        ui.clear_records();
        EXPECT_EQ(load_arrow_file(QStringLiteral("bad.arw")), LineLoadResult::Refused);
        EXPECT_TRUE(*s == before);
        ASSERT_EQ(ui.messages().size(), 1);
        EXPECT_TRUE(ui.messages()[0].startsWith(QString::fromLatin1(c.message_start)))
            << ui.messages()[0].toStdString();
        // The same State takes the good file after the refusal, so a refused load must leave
        // nothing half done. Two arrows present put the new one at index 2.
        EXPECT_EQ(load_arrow_file(QStringLiteral("good.arw")), LineLoadResult::Loaded);
        EXPECT_EQ(s->arrow_count, 3);
        EXPECT_EQ(s->arrows[2], some_arrow(7));
        // Loading leaves the saved flag as it found it.
        EXPECT_TRUE(s->arrows_saved);
    }
}

TEST_F(LineFiles, HostilePolylineFilesChangeNothing) {
    ui.set_auto_ok(true);
    const Polyline ok = line_through({{10, 10}, {20, 30}});
    // Each bad line is a copy of the good one with a single change, so a refusal can be put down
    // to that change alone.
    const auto with = [&ok](const std::function<void(Polyline&)>& change) {
        Polyline p = ok;
        change(p);
        return polyline_item(p);
    };
    const QByteArray good = polyline_item(ok);
    struct Case {
        const char* what;
        QByteArray file;
        const char* message_start;
    };
    // A line's nodes lie at indexes 1 to 20, so next_node 22 would claim a node 21 past the end of
    // the array, and 0 lies below the starting value of 1. For the far node, -(1 << 30) doubles to
    // exactly the lowest 32-bit value, so the case goes one further to be out of range.
    const Case cases[] = {
        {"count -1", record_file(kPolylineSlotLength, -1, {good}),
         "An error occured while loading polylines."},
        {"count past capacity", record_file(kPolylineSlotLength, 199, {good}),
         "Too many polylines allready present. You must delete 1 befor loading."},
        {"next_node 0", record_file(kPolylineSlotLength, 1, {with([](Polyline& p) { p.next_node = 0; })}),
         "An error occured while loading polylines."},
        {"next_node 22",
         record_file(kPolylineSlotLength, 2, {good, with([](Polyline& p) { p.next_node = 22; })}),
         "An error occured while loading polylines."},
        {"next_node 30", record_file(kPolylineSlotLength, 1, {with([](Polyline& p) { p.next_node = 30; })}),
         "An error occured while loading polylines."},
        {"width 0", record_file(kPolylineSlotLength, 1, {with([](Polyline& p) { p.width = 0; })}),
         "An error occured while loading polylines."},
        {"width 20000", record_file(kPolylineSlotLength, 1, {with([](Polyline& p) { p.width = 20000; })}),
         "An error occured while loading polylines."},
        {"node too far",
         record_file(kPolylineSlotLength, 1, {with([](Polyline& p) { p.nodes[2].y = -(1 << 30) - 1; })}),
         "An error occured while loading polylines."},
        {"count 3, two items", record_file(kPolylineSlotLength, 3, {good, good}),
         "An error occured while loading polylines."},
    };
    put(QStringLiteral("good.pol"), record_file(kPolylineSlotLength, 1, {good}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s = std::make_unique<State>();
        // At level 3 loading has to convert the nodes, so a refusal must also come before any
        // converted node reaches the map.
        s->zoom_level = 3;
        s->pixperkm = 100;
        s->polylines[1] = line_through({{1, 2}, {3, 4}});
        s->polylines[2] = line_through({{5, 6}});  // in progress
        // One complete line, at place 1, with the line in progress at place 2. The capacity case
        // shows that the second isn't counted: 1 and 199 make 200, one over, and the message asks
        // for 1 to be deleted.
        s->polyline_cur = 2;
        s->polyline_in_progress = 2;
        const State before = *s;
        put(QStringLiteral("bad.pol"), c.file);
        ui.clear_records();
        EXPECT_EQ(load_polyline_file(QStringLiteral("bad.pol")), LineLoadResult::Refused);
        EXPECT_TRUE(*s == before);
        ASSERT_EQ(ui.messages().size(), 1);
        EXPECT_TRUE(ui.messages()[0].startsWith(QString::fromLatin1(c.message_start)))
            << ui.messages()[0].toStdString();
        EXPECT_EQ(load_polyline_file(QStringLiteral("good.pol")), LineLoadResult::Loaded);
        EXPECT_EQ(s->polyline_cur, 3);
        // The loaded line goes to the place polyline_cur pointed at, and its second node (20, 30)
        // is doubled for level 3.
        EXPECT_EQ(s->polylines[2].nodes[2], (MapPoint{40, 60}));
    }
}

// Random damage to good files: every load either takes the whole file or changes nothing.
TEST_F(LineFiles, DamagedFilesLoadWholeOrNotAtAll) {
    ui.set_auto_ok(true);
    std::vector<QByteArray> arrows, lines;
    for (int i = 0; i < 4; ++i) arrows.push_back(arrow_item(some_arrow(i)));
    for (int i = 0; i < 4; ++i) lines.push_back(polyline_item(line_through({{i, i}, {i + 9, 3}, {5, 5}})));
    const QByteArray files[] = {record_file(kArrowSlotLength, 4, arrows),
                                record_file(kPolylineSlotLength, 4, lines)};
    // A fixed seed gives the same damage in each run, so a round number in a failure is enough to
    // reproduce it. The arithmetic is unsigned, where overflow wraps and is well defined.
    std::uint32_t seed = 12345;
    const auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    for (int round = 0; round < 400; ++round) {
        const bool arrow_file = round % 2 == 0;
        QByteArray damaged = files[arrow_file ? 0 : 1];
        // One to four bytes are overwritten. This comes before the cut because the index is taken
        // modulo the size, which must not be 0.
        for (int hits = 1 + static_cast<int>(next() % 4); hits > 0; --hits)
            damaged[static_cast<qsizetype>(next() % static_cast<std::uint32_t>(damaged.size()))] =
                static_cast<char>(next());
        // About one round in five also cuts the file to somewhere between 0 bytes and one less
        // than its full length, so even the count can be missing.
        if (next() % 5 == 0)
            damaged.truncate(static_cast<qsizetype>(next() % static_cast<std::uint32_t>(damaged.size())));
        s = std::make_unique<State>();
        // Loading polylines sets polyline_cur to 1 before the file is chosen. With it at 1
        // already, that step makes no difference to the comparison with before.
        s->polyline_cur = 1;
        s->zoom_level = 3;
        s->pixperkm = 100;
        const State before = *s;
        put(QStringLiteral("damaged"), damaged);
        const LineLoadResult r = arrow_file ? load_arrow_file(QStringLiteral("damaged"))
                                            : load_polyline_file(QStringLiteral("damaged"));
        if (r == LineLoadResult::Loaded) {
            // The count is read from the damaged bytes, as the damage may have hit it. Each byte
            // goes through an unsigned type first; a negative char would otherwise fill the upper
            // bits with ones and spoil the result. The bytes are looked at just for a Loaded
            // result, since a file cut to nothing has none.
            const int n = static_cast<std::int16_t>(static_cast<std::uint8_t>(damaged[0]) |
                                                    (static_cast<std::uint8_t>(damaged[1]) << 8));
            // The map was empty, so the counters must equal the file's count exactly; a lower
            // number would mean a load that stopped partway and still reported success.
            EXPECT_EQ(arrow_file ? s->arrow_count : s->polyline_cur - 1, n) << round;
        } else {
            // Covers NothingLoaded as well as Refused: damage that turns the count into 0 must
            // leave the map alone too.
            EXPECT_TRUE(*s == before) << round;
        }
    }
}

TEST_F(LineFiles, NothingToSaveAndAnEmptyCount) {
    ui.set_auto_ok(true);
    // True here means that nothing went wrong, not that a file was written. No path is queued,
    // because with an empty map the command ends before it asks for one.
    EXPECT_TRUE(save_arrows(*s, dialog));
    EXPECT_TRUE(save_polylines(*s, dialog));
    EXPECT_EQ(ui.messages(),
              (QStringList{QStringLiteral("No arrows to save"), QStringLiteral("No polylines to save!")}));
    // A count of 0 is a valid file, so the result is NothingLoaded and not Refused.
    put(QStringLiteral("0.pol"), record_file(kPolylineSlotLength, 0, {}));
    EXPECT_EQ(load_polyline_file(QStringLiteral("0.pol")), LineLoadResult::NothingLoaded);
    EXPECT_EQ(s->polyline_cur, 1);

    // A name that does not exist is told and not created; a named set without the file is skipped.
    ui.clear_records();
    EXPECT_EQ(load_arrow_file(QStringLiteral("new.arw")), LineLoadResult::NothingLoaded);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("new.arw"))));
    // In a named set the path is the base name with the kind's extension, here set.pol, and the
    // user is not asked for it.
    s->named_mode = true;
    s->named_base = path(QStringLiteral("set"));
    EXPECT_EQ(load_polylines(*s, dialog), LineLoadResult::NothingLoaded);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("set.pol"))));
    s->arrow_count = 0;
    EXPECT_TRUE(save_arrows(*s, dialog));  // nothing to save, and silently in a named set
    // Only the file dialog of new.arw and its message.
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Sorry, but I didn't find any file called ") +
                                         path(QStringLiteral("new.arw")) + QStringLiteral(" Continuing.")});
    EXPECT_EQ(ui.records().size(), 2u);
}

}  // namespace
}  // namespace vimra
