// Random and mutated text data files through the reader, with a fixed seed so that every run
// checks the same inputs. Mutations of well-formed files reach the paths (quotes, signs, line
// ends inside texts) that purely random bytes rarely do.

#include "text_data_check.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <random>

namespace vimra {
namespace {

// One random stream feeds both kinds of input, raw bytes and damaged files, so each input depends
// on the draws made before it. Adding or reordering a draw changes every later input of a run.
class InputMaker {
public:
    explicit InputMaker(std::uint32_t seed) : rng_(seed) {}

    // The length is drawn from 0 to max_length inclusive, so empty input is among the cases.
    QByteArray random_bytes(int max_length) {
        QByteArray out(below(max_length + 1), '\0');
        for (auto& c : out) c = static_cast<char>(below(256));
        return out;
    }

    // Layout 3 with 2 items gives the byte 3, "2", a line end and two lines of two fields. With 0
    // to 3 mutations, some files stay undamaged.
    QByteArray mutated_file() {
        const int layout = below(4);
        QByteArray file;
        file.append(static_cast<char>(layout));
        const int items = below(4);
        file.append(QByteArray::number(items)).append("\r\n");
        static constexpr int kFields[] = {13, 4, 1, 2};
        for (int k = 0; k < items; ++k) {
            for (int f = 0; f < kFields[layout]; ++f) {
                if (f > 0) file.append(',');
                file.append(field());
            }
            file.append("\r\n");
        }
        const int mutations = below(4);
        // mutate needs at least two bytes, and a truncation may leave just the first.
        for (int i = 0; i < mutations && file.size() > 1; ++i) mutate(file);
        return file;
    }

private:
    // n must be at least 1, as the range 0 to n - 1 would otherwise be invalid.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    QByteArray field() {
        static const char* const kPieces[] = {
            "\"Hill\r\n203\"", "\"a,b\"", "\"\"", "-2147483643", "32767",       "-32768",
            "#TRUE#",          "#FALSE#", "0",    "\"Arial\"",   "\"\x80\xff\""};
        return QByteArray(kPieces[below(static_cast<int>(std::size(kPieces)))]);
    }

    void mutate(QByteArray& file) {
        // For 10 bytes this gives 1 to 9, so the layout byte is never touched.
        const auto at = below(static_cast<int>(file.size()) - 1) + 1;
        static const char kBytes[] = {'"', ',', '\r', '\n', ' ', '-', '#', '9', 'x', '\0'};
        switch (below(4)) {
        case 0: file[at] = kBytes[below(static_cast<int>(std::size(kBytes)))]; break;
        case 1: file.truncate(at); break;
        case 2: file.remove(at, 1); break;
        case 3: file.insert(at, kBytes[below(static_cast<int>(std::size(kBytes)))]); break;
        }
    }

    std::mt19937 rng_;
};

TEST(TextDataFuzz, RandomAndMutatedFilesReadWithinBoundsAndWriteBackTheSame) {
    InputMaker make(20261226);
    for (int round = 0; round < 20000; ++round) {
        const QByteArray input = round % 5 == 0 ? make.random_bytes(300) : make.mutated_file();
        const std::string failure = check::check_text_data(input);
        // Hex keeps zero and unprintable bytes readable, and gives the failing input without
        // replaying earlier rounds.
        ASSERT_TRUE(failure.empty()) << "round " << round << ": " << failure << "\ninput "
                                     << input.toHex().constData();
    }
}

}  // namespace
}  // namespace vimra
