// The target, observation-point and mission file formats: the items of the three examples read
// and written byte for byte, and every value a record may not hold refused with the whole file.

#include "files/gs_file.h"
#include "files/op_file.h"
#include "files/target_file.h"
#include "platform/core/run_time_error.h"

#include <gtest/gtest.h>

#include <random>

namespace vimra {
namespace {

// Checks the three text formats by parsing bytes into records and encoding the records back. Each
// file is a count line followed by that many comma-separated items, with text in quotes and CR LF
// at the line ends. A parser returns the count, the items and separate error codes for the count
// and for the items, and ok() sums these up. The tests go from good examples through single bad
// values to randomly changed files, where a reader may refuse but must not accept a value out of
// range.
const QByteArray kTarget = "1\r\n\"T12\",\"Bridge at the river bend\",\"SAFE\",530,7420\r\n";
const QByteArray kPoint = "1\r\n\"OP North\",\"Church tower\",1500,612,7388\r\n";
const QByteArray kMission = "1\r\n999,\"2nd Battery\",0,\"1\",3,24,\"0600\",\"0630\",\"0530\",\"7420\"\r\n";

TEST(FireSupportFiles, TheThreeExamplesReadAndWriteByteForByte) {
    const auto t = parse_target_file(kTarget);
    ASSERT_TRUE(t.ok());
    ASSERT_EQ(t.items.size(), 1u);
    // The record's order is not the file's: the file puts the description and status before the
    // two coordinates, the record after them.
    EXPECT_EQ(t.items[0], (ArtyTarget{QStringLiteral("T12"), 530, 7420,
                                      QStringLiteral("Bridge at the river bend"), QStringLiteral("SAFE")}));
    EXPECT_EQ(encode_text_data(target_file_lines(t.items)), kTarget);

    const auto p = parse_op_file(kPoint);
    ASSERT_TRUE(p.ok());
    EXPECT_EQ(p.items[0], (ObservationPoint{QStringLiteral("OP North"), 612, 7388,
                                            QStringLiteral("Church tower"), 1500}));
    EXPECT_EQ(encode_text_data(op_file_lines(p.items)), kPoint);

    const auto m = parse_gs_file(kMission);
    ASSERT_TRUE(m.ok());
    const GsMission& g = m.items[0];
    EXPECT_EQ(g.line_direction, 999);
    EXPECT_EQ(g.battery, QStringLiteral("2nd Battery"));
    EXPECT_EQ(g.line_length, 0);
    EXPECT_EQ(g.pattern, QStringLiteral("1"));
    EXPECT_EQ(g.rate, 3);
    EXPECT_EQ(g.shells, 24);
    EXPECT_EQ(g.barrage_start, QStringLiteral("0600"));
    EXPECT_EQ(g.barrage_end, QStringLiteral("0630"));
    // Missions keep their coordinates as text, so the leading zero survives, where a target's 530
    // is a plain number.
    EXPECT_EQ(g.east, QStringLiteral("0530"));
    EXPECT_EQ(g.north, QStringLiteral("7420"));
    EXPECT_EQ(encode_text_data(gs_file_lines(m.items)), kMission);
}

TEST(FireSupportFiles, AGridReferenceIsWrittenAsItsNumberAndADescriptionMaySpanLines) {
    // East 95 is written without padding to four digits. The line break in the description stays
    // inside the quotes, so it must not end the item.
    const ArtyTarget t{QStringLiteral("A"), 95, 7420, QStringLiteral("Ford\r\nnorth bank"),
                       QStringLiteral("safe")};
    const QByteArray bytes = encode_text_data(target_file_lines(std::span(&t, 1)));
    EXPECT_EQ(bytes, QByteArray("1\r\n\"A\",\"Ford\r\nnorth bank\",\"safe\",95,7420\r\n"));
    const auto back = parse_target_file(bytes);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.items[0], t);
}

TEST(FireSupportFiles, AValueNoRecordMayHoldRefusesTheWholeFile) {
    struct Case {
        const char* what;
        QByteArray bytes;
        // The parsers return different item types; a common result of int lets one table hold all
        // three. The lambdas capture nothing, which is what allows them to convert to this plain
        // function pointer.
        FireSupportFile<int> (*read)(const QByteArray&);
        // Tells which of the two error codes is expected: true for a fault in the count line,
        // false for one in the items.
        bool count_fault;
    };
    // Copies the count and the error codes and leaves the items empty, since the cases look at
    // nothing else.
    const auto target = [](const QByteArray& b) {
        const auto f = parse_target_file(b);
        return FireSupportFile<int>{f.count_error, f.count, f.item_error, {}, false};
    };
    const auto point = [](const QByteArray& b) {
        const auto f = parse_op_file(b);
        return FireSupportFile<int>{f.count_error, f.count, f.item_error, {}, false};
    };
    const auto mission = [](const QByteArray& b) {
        const auto f = parse_gs_file(b);
        return FireSupportFile<int>{f.count_error, f.count, f.item_error, {}, false};
    };
    // Empty start and end times are allowed, so each mission case below fails because of its one
    // changed value or its count.
    const QByteArray good_mission = "999,\"B\",0,\"1\",3,24,\"\",\"\",\"0530\",\"7420\"\r\n";
    // Coordinates run from 0 to 9999. East 12345 would fit a signed 16-bit number and 40000 would
    // not, and both are refused. Mission coordinates must have exactly four digits, so 530 fails
    // although 0530 is good, and the pattern is a single character.
    const Case cases[] = {
        {"count -1", "-1\r\n", target, true},
        {"count x", "x\r\n", target, true},
        {"east 12345", "1\r\n\"T\",\"\",\"SAFE\",12345,7420\r\n", target, false},
        {"east -1", "1\r\n\"T\",\"\",\"SAFE\",-1,7420\r\n", target, false},
        {"north 10000", "1\r\n\"T\",\"\",\"SAFE\",530,10000\r\n", target, false},
        {"east 40000", "1\r\n\"T\",\"\",\"SAFE\",40000,7420\r\n", target, false},
        {"range -500", "1\r\n\"OP\",\"\",-500,612,7388\r\n", point, false},
        {"op north 10000", "1\r\n\"OP\",\"\",500,612,10000\r\n", point, false},
        {"unterminated quote", "1\r\n\"OP,\"\",500,612,7388\r\n", point, false},
        {"mission east 5x30", "1\r\n999,\"B\",0,\"1\",3,24,\"\",\"\",\"5x30\",\"7420\"\r\n", mission, false},
        {"mission east 530", "1\r\n999,\"B\",0,\"1\",3,24,\"\",\"\",\"530\",\"7420\"\r\n", mission, false},
        {"mission north 74200", "1\r\n999,\"B\",0,\"1\",3,24,\"\",\"\",\"0530\",\"74200\"\r\n", mission,
         false},
        {"pattern 9", "1\r\n999,\"B\",0,\"9\",3,24,\"\",\"\",\"0530\",\"7420\"\r\n", mission, false},
        {"pattern 12", "1\r\n999,\"B\",0,\"12\",3,24,\"\",\"\",\"0530\",\"7420\"\r\n", mission, false},
        {"direction 2", "1\r\n2,\"B\",0,\"1\",3,24,\"\",\"\",\"0530\",\"7420\"\r\n", mission, false},
        {"count 5 with 2 items", "5\r\n" + good_mission + good_mission, mission, false},
    };
    for (const Case& c : cases) {
        const FireSupportFile<int> f = c.read(c.bytes);
        EXPECT_FALSE(f.ok()) << c.what;
        // A count of 5 over two items belongs to the items: the number itself reads well and the
        // data runs out later.
        EXPECT_EQ(f.count_error != 0, c.count_fault) << c.what;
    }
    // The counter-check: the same two missions pass once the count matches them.
    EXPECT_TRUE(mission("2\r\n" + good_mission + good_mission).ok());
}

TEST(FireSupportFiles, TheCountIsKnownEvenWhenAnItemIsDamaged) {
    // So that the capacity rule speaks before the damage.
    const auto f = parse_gs_file("501\r\n1,2\r\n");
    EXPECT_EQ(f.count_error, 0);
    EXPECT_EQ(f.count, 501);
    // The item has two values where a mission has ten. The count must still be reported, because
    // the caller compares it with the capacity first.
    EXPECT_NE(f.item_error, 0);
}


// Mutated files never crash a reader, and whatever one accepts holds only values its records may.
TEST(FireSupportFiles, MutatedFilesAreReadWholeOrRefused) {
    // A fixed seed gives the same edits on every run, so a failing round can be repeated.
    std::mt19937 rng(20261226);
    // mid(3) cuts off the count line, the three bytes of 1, CR and LF. Each seed is then two items
    // under a count of 2, so edits can also hit the border between items.
    const QByteArray seeds[] = {"2\r\n" + kTarget.mid(3) + kTarget.mid(3),
                                "2\r\n" + kPoint.mid(3) + kPoint.mid(3),
                                "2\r\n" + kMission.mid(3) + kMission.mid(3)};
    // Characters that mean something to the format, plus a few that do not belong in a number, so
    // that many edits get past the first checks of a reader.
    const char alphabet[] = "0123456789-\",\r\n x#";
    const auto on_grid = [](int v) { return v >= 0 && v <= 9999; };
    for (int round = 0; round < 3000; ++round) {
        QByteArray b = seeds[round % 3];
        // Between one and four edits; small numbers keep some files readable, which the checks on
        // accepted items need.
        const int edits = 1 + static_cast<int>(rng() % 4);
        for (int e = 0; e < edits; ++e) {
            const int at = static_cast<int>(rng() % static_cast<unsigned>(b.size()));
            switch (rng() % 3) {
            // The array ends with a zero byte that sizeof counts; the - 1 keeps it from being
            // picked.
            case 0: b[at] = alphabet[rng() % (sizeof alphabet - 1)]; break;
            case 1: b.remove(at, 1); break;
            default: b.insert(at, alphabet[rng() % (sizeof alphabet - 1)]); break;
            }
            // The position above is taken modulo the size, so the bytes must not be empty when the
            // next edit starts.
            if (b.isEmpty()) b = "0";
        }
        // All three readers get every file, so each of them also meets the other two formats.
        const auto t = parse_target_file(b);
        if (t.ok()) {
            for (const ArtyTarget& x : t.items) EXPECT_TRUE(on_grid(x.east) && on_grid(x.north));
        }
        const auto p = parse_op_file(b);
        if (p.ok()) {
            for (const ObservationPoint& x : p.items) EXPECT_TRUE(x.range >= 0 && on_grid(x.east));
        }
        const auto m = parse_gs_file(b);
        if (m.ok()) {
            // An accepted file holds exactly as many items as it announces, never a part of them.
            EXPECT_EQ(static_cast<int>(m.items.size()), m.count);
            for (const GsMission& x : m.items) EXPECT_TRUE(x.east.size() == 4 && x.pattern.size() == 1);
        }
    }
}

}  // namespace
}  // namespace vimra
