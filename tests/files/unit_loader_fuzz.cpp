// Mutated unit files through the loader, with a fixed seed so that every run checks the same
// inputs. Starting from valid files (current and previous layout) reaches the item checks and the
// conversion that purely random bytes never do.

#include "files/record_slots.h"
#include "unit_loader_check.h"
#include "unit_test_support.h"

#include <random>

namespace vimra {
namespace {

class FileMaker {
public:
    explicit FileMaker(std::uint32_t seed) : rng_(seed) {}

    QByteArray next() {
        QByteArray out(1, static_cast<char>(below(256)));
        const int n = below(4);
        std::vector<QByteArray> items;
        const bool old_layout = below(4) == 0;
        for (int k = 0; k < n; ++k) {
            Unit u = test::full_unit(k, below(2) ? QStringLiteral("bluefor") : QStringLiteral("opfor"));
            if (below(2)) u.symbol_size = u.symbol_file = QString();
            u.top = static_cast<std::int16_t>(below(2200));
            u.left = static_cast<std::int16_t>(below(2800));
            items.push_back(old_layout ? test::old_item_bytes(u) : test::item_bytes(u));
        }
        QByteArray file = test::raw_unit_file(static_cast<std::int16_t>(n), items,
                                              old_layout ? '\x77' : '\0');
        const int mutations = below(6);
        for (int i = 0; i < mutations; ++i) mutate(file, items.empty() ? 2 : 2 + items.front().size());
        if (below(8) == 0) file.truncate(below(static_cast<int>(file.size()) + 1));
        return out + file;
    }

private:
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    // Mostly inside the packed part of an item, where the counts, lengths and type codes are.
    void mutate(QByteArray& file, int item_length) {
        const int slot = below(4);
        const int at = slot == 0 ? below(2) : slot * kUnitSlotLength + below(item_length);
        if (at >= file.size()) return;
        switch (below(3)) {
        case 0: file[at] = static_cast<char>(below(256)); break;
        case 1: file[at] = static_cast<char>(file[at] ^ (1 << below(8))); break;
        default: file[at] = static_cast<char>(below(2) ? 0xFF : 0x00); break;
        }
    }

    std::mt19937 rng_;
};

TEST(UnitLoaderFuzz, MutatedFilesLoadWholeOrNotAtAll) {
    FileMaker maker(20240611);
    for (int i = 0; i < 800; ++i) {
        const QByteArray input = maker.next();
        const std::string failure = check::check_unit_load(input);
        ASSERT_TRUE(failure.empty()) << "input " << i << ": " << failure;
    }
}

TEST(UnitLoaderFuzz, RandomBytesLoadWholeOrNotAtAll) {
    std::mt19937 rng(7);
    for (int i = 0; i < 150; ++i) {
        QByteArray input(std::uniform_int_distribution<int>(0, 3 * kUnitSlotLength)(rng), '\0');
        for (auto& c : input) c = static_cast<char>(rng());
        if (input.size() > 2) input[2] = static_cast<char>(rng() % 3);  // small counts, so items are read
        if (input.size() > 3) input[3] = 0;
        const std::string failure = check::check_unit_load(input);
        ASSERT_TRUE(failure.empty()) << "input " << i << ": " << failure;
    }
}

}  // namespace
}  // namespace vimra
