// The detailed unit list of 1000 units, each with 31 force elements and 20 dated waypoints,
// against writing the same bytes with a plain buffered write, printed as a ratio at the end.

#include "model/state.h"
#include "orders/reports/report_file.h"
#include "orders/reports/unit_list_report.h"
#include "platform/core/codepage.h"

#include "timing_reporter.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <vector>

namespace vimra {
namespace {

// Fills unit i with the largest counts of force elements and path nodes. reset_unit comes first,
// so that fields not set here have their reset values, whatever the slot held before.
void fill_unit(Unit& u, int i) {
    reset_unit(u);
    u.side = i % 2 ? QStringLiteral("opfor") : QStringLiteral("bluefor");
    u.name = QStringLiteral("%1. Grenadier Battalion").arg(i);
    u.type_text = QStringLiteral("Blue Force Infantry Battalion");
    u.experience = QStringLiteral("Veteran");
    u.supply = 90;
    u.fow = 1;
    u.orientation = static_cast<std::int16_t>(i % 9);
    u.aoo_count = 4;
    u.force_count = kMaxForceElements;
    for (int k = 0; k < kMaxForceElements; ++k) {
        u.fe_name[static_cast<std::size_t>(k)] = QStringLiteral("Rifle company %1").arg(k + 1);
        u.fe_qty[static_cast<std::size_t>(k)] = 120;
        u.fe_strength[static_cast<std::size_t>(k)] = 95;
    }
    u.wpt_count = kMaxPathNodes;
    // Path nodes are counted from 1 up to and including kMaxPathNodes, whereas the force elements
    // above run from 0 to one below their maximum.
    for (int k = 1; k <= kMaxPathNodes; ++k) {
        u.wpt_points[static_cast<std::size_t>(k)] = {300 + k * 12, 400 + k * 9};
        u.wpt_datetime[static_cast<std::size_t>(k)] = TaggedValue::of_text(
            QStringLiteral("Jun 06 1944 05:30"));
        u.wpt_speed[static_cast<std::size_t>(k)] = TaggedValue::of_text(QStringLiteral("4.50"));
    }
    u.orders_combatmode = QStringLiteral("Assault");
    u.orders_speed = QStringLiteral("Normal");
    u.orders_endcoord = QStringLiteral("31.20 - 74.50");
    u.orders_end = TaggedValue::of_text(QStringLiteral("Jun 07 1944 18:00"));
}

// Holds the State that the list is made from and, in bytes, the list's encoded text for the plain
// writes. The constructor makes that text last, since text() needs the units, unit_count and
// described to be complete.
struct Setup {
    Setup() : state(std::make_unique<State>()) {
        for (int i = 0; i < kMaxUnits; ++i) {
            fill_unit(state->units[static_cast<std::size_t>(i)], i);
            described.push_back(i);
        }
        state->unit_count = kMaxUnits;
        bytes = to_ansi(text());
    }
    QString text() const {
        UnitListInput in;
        in.state = state.get();
        in.described = described;
        // Stands in for the icons on the map: the flag is false for slots 0, 3, 6 and so on, so
        // that both cases occur, and slot 5 has its icon at (105, 205).
        in.icon = [](int slot) {
            return UnitIconState{QString(), slot % 3 != 0, QRectF(100 + slot, 200 + slot, 29, 31)};
        };
        // A fixed time keeps the text the same on each call, so the bytes of the plain write match
        // the list being measured.
        in.compiled_at = QStringLiteral("06/06/1944 05:30:00");
        return unit_list_text(in);
    }
    QTemporaryDir dir;
    std::unique_ptr<State> state;
    std::vector<int> described;
    QByteArray bytes;
};

Setup& setup() {
    static Setup s;
    return s;
}

// Times the whole way from the State to the file: text() is called anew in each round, and
// write_report_file returns 0 on success.
void BM_DetailedUnitList(benchmark::State& st) {
    Setup& s = setup();
    const QString path = s.dir.filePath(QStringLiteral("list.txt"));
    for (auto _ : st) {
        if (write_report_file(path, s.text()) != 0) st.SkipWithError("write failed");
    }
    st.SetBytesProcessed(st.iterations() * s.bytes.size());
}

void BM_PlainBufferedWrite(benchmark::State& st) {
    Setup& s = setup();
    const QString path = s.dir.filePath(QStringLiteral("plain.txt"));
    for (auto _ : st) {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(s.bytes) != s.bytes.size())
            st.SkipWithError("write failed");
    }
    st.SetBytesProcessed(st.iterations() * s.bytes.size());
}

// Where the time goes: the text alone, its encoding, and the safe replacement of the file.
void BM_ListTextOnly(benchmark::State& st) {
    Setup& s = setup();
    for (auto _ : st) benchmark::DoNotOptimize(s.text());
}

void BM_EncodeOnly(benchmark::State& st) {
    Setup& s = setup();
    // Built before the loop, so the cost of making the text is left to BM_ListTextOnly.
    const QString text = s.text();
    for (auto _ : st) benchmark::DoNotOptimize(to_ansi(text));
}

// Writes bytes that are already encoded; commit() renames the temporary file over the target and
// is reached only after a full write.
void BM_SafeReplaceOnly(benchmark::State& st) {
    Setup& s = setup();
    const QString path = s.dir.filePath(QStringLiteral("replaced.txt"));
    for (auto _ : st) {
        QSaveFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(s.bytes) != s.bytes.size() || !f.commit())
            st.SkipWithError("replace failed");
    }
}

BENCHMARK(BM_ListTextOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SafeReplaceOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DetailedUnitList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainBufferedWrite)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vimra

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    TimingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The time is 0 when a benchmark was filtered out or failed, and the ratio is then not
    // printed. With 12 ms for the list and 5 ms for the plain write it would be 2.40 x.
    const double list = reporter.time("BM_DetailedUnitList");
    const double plain = reporter.time("BM_PlainBufferedWrite");
    // Judged by this one: within 3 x.
    if (list > 0 && plain > 0)
        std::printf("detailed unit list / plain buffered write %6.2f x\n", list / plain);
    benchmark::Shutdown();
    return 0;
}
