// Random and mutated record files through the reader, with a fixed seed so that every run checks
// the same inputs. Mutated valid items reach the deep paths (long texts, every type code) that
// purely random bytes rarely do.

#include "files/item_writer.h"
#include "reader_check.h"

#include <gtest/gtest.h>

#include <bit>
#include <random>
#include <vector>

namespace vimra {
namespace {

using check::Member;

// Both kinds of input draw from the one engine, so adding, removing or reordering a draw changes
// the inputs that come after it.
class InputMaker {
public:
    explicit InputMaker(std::uint32_t seed) : rng_(seed) {}

    QByteArray random_bytes(int max_length) {
        // The length can be anything from 0 to max_length inclusive, so inputs too short for a
        // header occur too.
        QByteArray out(below(max_length + 1), '\0');
        for (auto& c : out) c = static_cast<char>(below(256));
        return out;
    }

    // A header that picks the slot length and the member list, then a file of well-formed
    // items for that list, then a few mutations.
    QByteArray mutated_file() {
        const auto length_index = static_cast<std::uint8_t>(below(256));
        // Must match the table in check_input in values and order. That function decodes the slot
        // length from the same byte, and a different table would put the items at the wrong
        // offsets.
        static constexpr int kLengths[] = {2, 3, 4, 5, 7, 8, 11, 17, 100, 200, 300, 6500};
        const int slot_length = kLengths[length_index % 12];
        const int member_count = below(24) + 1;
        std::vector<Member> members;
        QByteArray input;
        input.append(static_cast<char>(length_index));
        // check_input adds 1 to this byte, so 24 members are stored as 23.
        input.append(static_cast<char>(member_count - 1));
        for (int i = 0; i < member_count; ++i) {
            const int kind = below(check::kMemberKinds);
            members.push_back(static_cast<Member>(kind));
            input.append(static_cast<char>(kind));
        }

        const int items = below(4);
        QByteArray file(static_cast<qsizetype>(items + 1) * slot_length, '\0');
        // Sets the low byte of the count; the high byte is already zero. The smallest slot length
        // is 2, so the count fits.
        file[0] = static_cast<char>(items);
        for (int k = 1; k <= items; ++k) {
            // An item longer than the slot is cut, which leaves a member running over the slot end
            // for the reader to refuse.
            const QByteArray item = well_formed(members).left(slot_length);
            file.replace(static_cast<qsizetype>(k) * slot_length, item.size(), item);
        }
        const int mutations = below(5);
        // A truncation can empty the file, and mutate needs at least one byte to pick a position.
        for (int i = 0; i < mutations && !file.isEmpty(); ++i) mutate(file);
        return input + file;
    }

private:
    // Gives 0 to n - 1, so n must be at least 1.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    QString text() {
        QString out;
        // About one text in eight may reach 299 characters, more than many of the slot lengths;
        // the others stay below 12.
        const int length = below(8) == 0 ? below(300) : below(12);
        for (int i = 0; i < length; ++i) out.append(QChar(static_cast<char16_t>(below(256))));
        return out;
    }

    QByteArray well_formed(const std::vector<Member>& members) {
        ItemWriter w;
        for (Member m : members) {
            switch (m) {
            case Member::I16: w.write_i16(static_cast<std::int16_t>(below(65536) - 32768)); break;
            case Member::I32: w.write_i32(static_cast<std::int32_t>(rng_())); break;
            case Member::Point: w.write_point({static_cast<std::int32_t>(rng_()), below(3000)}); break;
            case Member::Text: w.write_text(text()); break;
            case Member::Tagged:
                // No double is made here, because the writer would refuse it and ignore the rest
                // of the item.
                switch (below(4)) {
                case 0: w.write_tagged(TaggedValue::empty()); break;
                case 1: w.write_tagged(TaggedValue::of_int(static_cast<std::int32_t>(rng_()))); break;
                case 2:
                    // Arbitrary bits include NaN patterns, which check_slot compares bit by bit.
                    w.write_tagged(
                        TaggedValue::of_single(std::bit_cast<float>(static_cast<std::uint32_t>(rng_()))));
                    break;
                case 3: w.write_tagged(TaggedValue::of_text(text())); break;
                }
                break;
            }
        }
        return w.bytes();
    }

    void mutate(QByteArray& file) {
        const auto at = below(static_cast<int>(file.size()));
        switch (below(5)) {
        case 0: file[at] = static_cast<char>(below(256)); break;
        case 1: file.truncate(at); break;
        // Plants 0xffff as a possible length, type code or count. At the last byte it replaces one
        // byte with two, so the file grows by one.
        case 2: file.replace(at, std::min<qsizetype>(2, file.size() - at), QByteArray("\xff\xff", 2)); break;
        case 3: file[at] = static_cast<char>(below(10)); break;  // a small code or length
        case 4: file.append(random_bytes(64)); break;
        }
    }

    std::mt19937 rng_;
};

TEST(RecordReaderFuzz, RandomAndMutatedFilesReadWithinBoundsAndAsModelled) {
    InputMaker make(20240606);
    for (int round = 0; round < 20000; ++round) {
        // A quarter of the rounds, 5000 of 20000, use purely random bytes.
        const QByteArray input = round % 4 == 0 ? make.random_bytes(700) : make.mutated_file();
        const std::string failure = check::check_input(input);
        // Stops at the first disagreement and prints the input as hex, so that it can be passed to
        // check_input on its own.
        ASSERT_TRUE(failure.empty()) << "round " << round << ": " << failure << "\ninput "
                                     << input.toHex().constData();
    }
}

}  // namespace
}  // namespace vimra
