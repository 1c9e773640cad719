// Mutated files of the eight kinds beside the units through their loaders, with a fixed seed so
// that every run checks the same inputs. Starting from files the program's own writers make
// reaches the item checks, the placing and the saving again that random bytes never do.

#include "kind_loader_check.h"

#include <gtest/gtest.h>

#include <random>

namespace vimra {
namespace {

using samples::Kind;

class FileMaker {
public:
    explicit FileMaker(std::uint32_t seed) : rng_(seed) {}

    QByteArray next(Kind kind) {
        QByteArray file = samples::sample_file(kind, below(5)).bytes;
        for (int i = below(5); i > 0 && !file.isEmpty(); --i) mutate(file);
        if (below(6) == 0) file.truncate(below(static_cast<int>(file.size()) + 1));
        return QByteArray(1, static_cast<char>(below(256))) + file;
    }

private:
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    void mutate(QByteArray& file) {
        const auto at = static_cast<qsizetype>(below(static_cast<int>(file.size())));
        switch (below(5)) {
        case 0: file[at] = static_cast<char>(below(256)); break;
        case 1: file[at] = static_cast<char>(file[at] ^ (1 << below(8))); break;
        case 2: file[at] = "\",\r\n-#9"[below(7)]; break;  // the text files' own characters
        case 3: file.insert(at, file.mid(at, below(40))); break;
        default: file.remove(at, below(8)); break;
        }
    }

    std::mt19937 rng_;
};

TEST(KindLoaderFuzz, MutatedFilesLoadWholeOrNotAtAllAndSaveAgain) {
    for (const Kind kind : samples::kinds) {
        if (kind == Kind::Units) continue;  // its own fuzz test
        SCOPED_TRACE(samples::name(kind));
        FileMaker maker(20240611 + static_cast<std::uint32_t>(kind));
        for (int i = 0; i < (kind == Kind::Labels ? 120 : 300); ++i) {
            const QByteArray input = maker.next(kind);
            const std::string failure = check::check_kind_load(kind, input);
            ASSERT_TRUE(failure.empty()) << "input " << i << ": " << failure << "\n"
                                         << input.toHex().toStdString();
        }
    }
}

}  // namespace
}  // namespace vimra
