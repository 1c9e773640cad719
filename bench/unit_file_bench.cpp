// Saving and loading a full unit file (1000 units, 6.5 MB) against plainly writing and reading the
// same bytes, printed as ratios at the end. A load is judged against reading the file and decoding
// its texts from the code page, the work no load can leave out.

#include "files/record_file.h"
#include "files/record_slots.h"
#include "files/unit_file.h"
#include "files/commands/unit_load_command.h"
#include "files/commands/unit_save_commands.h"
#include "model/state.h"
#include "platform/core/codepage.h"
#include "platform/ui/scripted_ui_services.h"

#include "timing_reporter.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vimra {
namespace {

// Answers for the map without any drawing, so that only the file work is timed. An icon's place
// comes from the unit's own left and top, and placing a loaded unit does nothing but report
// success. It keeps a reference, so the State must outlive it.
class StillMap : public UnitMapView, public UnitMapPlacer {
public:
    explicit StillMap(const State& s) : s_(s) {}
    bool is_deleted(int) const override { return false; }
    QPointF icon_top_left(int slot) const override {
        return QPointF(s_.units[slot].left, s_.units[slot].top);
    }
    QSizeF icon_size(int) const override { return QSizeF(29, 31); }
    bool place_loaded_unit(int, QPointF) override { return true; }
    void remove_loaded_unit(int) noexcept override {}
    void cancel_pending_placement() override {}

private:
    const State& s_;
};

// A busy unit: ten named force elements, a path of eight dated nodes, a page of orders.
Unit busy_unit(int i) {
    Unit u;
    u.side = i % 2 ? QStringLiteral("opfor") : QStringLiteral("bluefor");
    // The remainders keep both values within 16 bits: unit 999 gets top 999 and left 6993 % 2600 =
    // 1793.
    u.top = static_cast<std::int16_t>(i % 1900);
    u.left = static_cast<std::int16_t>((i * 7) % 2600);
    u.name = QStringLiteral("%1. Grenadier Battalion").arg(i);
    u.type_text = QStringLiteral("Blue Force Infantry Battalion");
    u.echelon = 7;
    u.type_picture = static_cast<std::int16_t>(13 + i % 182);
    u.color = 0x3366FF;
    u.supply = 90;
    u.force_count = 10;
    for (int k = 0; k < 10; ++k) {
        u.fe_name[k] = QStringLiteral("Rifle company %1").arg(k + 1);
        u.fe_qty[k] = 120;
        u.fe_strength[k] = 95;
        u.fe_exp[k] = QStringLiteral("Veteran");
    }
    u.experience = QStringLiteral("Mixed");
    u.orientation = 2;
    u.aoo_count = 6;
    for (int k = 1; k <= 20; ++k) u.aoo_points[k] = {100 + k * 10, 200 + k * 5};
    u.wpt_count = 8;
    for (int k = 1; k <= 8; ++k) {
        u.wpt_points[k] = {300 + k * 12, 400 + k * 9};
        // Only the digit is inserted, so k = 1 gives 01:30 and k = 8 gives 08:30; a k of 10 or
        // more would make a three-digit hour.
        u.wpt_datetime[k] = TaggedValue::of_text(QStringLiteral("Jun 06 1944 0%1:30").arg(k));
        // Held as a number, not as text, so unit_texts leaves these speeds out of the decoding
        // that a load is judged against.
        u.wpt_speed[k] = TaggedValue::of_single(4.5f);
    }
    u.orders_start = TaggedValue::of_text(QStringLiteral("Jun 06 1944 05:00"));
    u.orders_end = TaggedValue::of_text(QStringLiteral("Jun 07 1944 18:00"));
    u.free_text = QString(600, QLatin1Char('o'));
    u.orders_speed = QStringLiteral("Normal");
    u.orders_combatmode = QStringLiteral("Assault");
    u.orders_endcoord = QStringLiteral("31.20 - 74.50");
    u.player_name = QStringLiteral("Player");
    u.player_email = QStringLiteral("player@example.org");
    u.parent = QStringLiteral("2nd Brigade");
    u.orders_color = TaggedValue::of_int(0xFF);
    return u;
}

// What the benchmarks share: a State full of busy units, and the unit file saved from it in a
// temporary folder. Members are built in the order of their declaration, which matters here: map
// refers to *state, and scoped to ui. Destruction runs the other way, so the folder is removed
// last.
struct Setup {
    Setup() : state(std::make_unique<State>()), map(*state), scoped(ui) {
        state->named_mode = true;
        state->named_base = dir.filePath(QStringLiteral("bench"));
        for (int i = 0; i < kMaxUnits; ++i) state->units[i] = busy_unit(i);
        state->unit_count = kMaxUnits;
        // Must come after the units and unit_count are set and before the read below, which takes
        // the plain benchmarks' data from the saved file.
        save_all_units(*state, map, dialog);
        QFile f(file());
        f.open(QIODevice::ReadOnly);
        bytes = f.readAll();
    }
    QString file() const { return state->named_base + QStringLiteral(".uni"); }

    QTemporaryDir dir;
    std::unique_ptr<State> state;
    StillMap map;
    FileDialog dialog;
    ScriptedUiServices ui;
    ScopedUi scoped;
    QByteArray bytes;
};

// Built on the first call, which each benchmark makes before its timed loop, so filling and saving
// the units is not measured. Later calls return the same object: what one benchmark leaves in the
// State or the file, the next one finds.
Setup& setup() {
    static Setup s;
    return s;
}

void BM_SaveUnits(benchmark::State& st) {
    Setup& s = setup();
    for (auto _ : st) {
        if (save_all_units(*s.state, s.map, s.dialog) != UnitSaveResult::Saved)
            st.SkipWithError("save failed");
    }
    st.SetBytesProcessed(st.iterations() * s.bytes.size());
}

void BM_PlainWrite(benchmark::State& st) {
    Setup& s = setup();
    const QString path = s.dir.filePath(QStringLiteral("plain.uni"));
    for (auto _ : st) {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(s.bytes) != s.bytes.size())
            st.SkipWithError("write failed");
    }
    st.SetBytesProcessed(st.iterations() * s.bytes.size());
}

// Writes a temporary file that commit() renames over the target, so the old file stays whole until
// the new one is complete. The commit is reached only when the open and the full write have
// succeeded.
void BM_PlainReplace(benchmark::State& st) {
    Setup& s = setup();
    const QString path = s.dir.filePath(QStringLiteral("replaced.uni"));
    for (auto _ : st) {
        QSaveFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(s.bytes) != s.bytes.size() || !f.commit())
            st.SkipWithError("replace failed");
    }
    st.SetBytesProcessed(st.iterations() * s.bytes.size());
}

void BM_LoadUnits(benchmark::State& st) {
    Setup& s = setup();
    for (auto _ : st) {
        // A load goes into free slots; clearing what the last round put there is not part of it.
        st.PauseTiming();
        for (Unit& u : s.state->units) u = Unit{};
        s.state->unit_count = 0;
        st.ResumeTiming();
        if (load_units(*s.state, s.map, s.dialog) != UnitLoadResult::Loaded) st.SkipWithError("load failed");
    }
    // The library may call this function several times with more rounds each time, and other
    // benchmarks use the same State, so the count is set to full again after the clearing above.
    s.state->unit_count = kMaxUnits;
    st.SetBytesProcessed(st.iterations() * s.bytes.size());
}

void BM_PlainRead(benchmark::State& st) {
    Setup& s = setup();
    for (auto _ : st) {
        QFile f(s.file());
        if (!f.open(QIODevice::ReadOnly)) st.SkipWithError("read failed");
        benchmark::DoNotOptimize(f.readAll());
    }
    st.SetBytesProcessed(st.iterations() * s.bytes.size());
}

// Every text member of a unit, in file order, the empty ones included.
std::vector<QString> unit_texts(const Unit& u) {
    std::vector<QString> out{u.side, u.name, u.type_text};
    out.insert(out.end(), u.fe_name.begin(), u.fe_name.end());
    out.insert(out.end(), u.fe_exp.begin(), u.fe_exp.end());
    out.push_back(u.experience);
    // Adds a tagged value only when it holds text: the dates set by busy_unit pass, while its
    // orders_color, an integer, does not.
    auto tagged = [&out](const TaggedValue& v) {
        if (v.kind == TaggedValue::Kind::Text) out.push_back(v.text);
    };
    for (int k = 1; k <= 20; ++k) tagged(u.wpt_datetime[k]);
    for (int k = 1; k <= 20; ++k) tagged(u.wpt_speed[k]);
    tagged(u.orders_start);
    tagged(u.orders_end);
    for (const QString* text : {&u.free_text, &u.orders_speed, &u.orders_combatmode, &u.orders_endcoord,
                                &u.player_name, &u.player_email, &u.gm_name, &u.gm_email, &u.parent})
        out.push_back(*text);
    for (int k = 1; k <= 20; ++k) out.push_back(u.reserved_text[k]);
    tagged(u.orders_color);
    out.push_back(u.symbol_size);
    out.push_back(u.symbol_file);
    return out;
}

// What a load cannot do without: read the file, and decode each text of each unit from the
// code page, one text at a time as the units hold them.
void BM_ReadAndDecodeTexts(benchmark::State& st) {
    Setup& s = setup();
    // The texts lie back to back in one buffer, and each span holds an offset and a length. Unit 0
    // begins with its side at (0, 7), then its name at (7, 22) and its type text at (29, 29).
    // Offsets stay right when the growing buffer is moved; pointers would not.
    QByteArray encoded;
    std::vector<std::pair<qsizetype, qsizetype>> spans;
    for (int i = 0; i < kMaxUnits; ++i) {
        for (const QString& text : unit_texts(busy_unit(i))) {
            const QByteArray bytes = to_ansi(text);
            spans.emplace_back(encoded.size(), bytes.size());
            encoded += bytes;
        }
    }
    for (auto _ : st) {
        QFile f(s.file());
        if (!f.open(QIODevice::ReadOnly)) st.SkipWithError("read failed");
        benchmark::DoNotOptimize(f.readAll());
        for (const auto& [at, length] : spans)
            benchmark::DoNotOptimize(from_ansi(QByteArrayView(encoded).sliced(at, length)));
    }
    st.SetBytesProcessed(st.iterations() * s.bytes.size());
}

// The container alone, to show where the time of a save or load goes.
void BM_WriteRecordFile(benchmark::State& st) {
    Setup& s = setup();
    std::vector<ItemWriter> items;
    // Packing is done before the loop, so it is not timed. It takes the units as the shared State
    // holds them at that moment.
    for (int i = 0; i < kMaxUnits; ++i) items.push_back(packed_unit(s.state->units[i]));
    const QString path = s.dir.filePath(QStringLiteral("container.uni"));
    for (auto _ : st)
        if (!write_record_file(path, kUnitSlotLength, items).ok()) st.SkipWithError("write failed");
}

// Is given no State, so it reads the records of the saved file without filling units from them.
void BM_ReadRecordFile(benchmark::State& st) {
    Setup& s = setup();
    for (auto _ : st) benchmark::DoNotOptimize(read_record_file(s.file(), kUnitSlotLength));
}

// The macro registers each function under its bare name, which main must repeat exactly to find
// its time. Both sides of a ratio need the same unit, as the reporter keeps times in the unit set
// here.
BENCHMARK(BM_SaveUnits)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainReplace)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadUnits)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAndDecodeTexts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteRecordFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadRecordFile)->Unit(benchmark::kMillisecond);


}  // namespace
}  // namespace vimra

namespace {
// The reporter gives 0 for a benchmark that was filtered out or failed; the line is then left out
// instead of dividing by zero. With 30 ms for a and 20 ms for b it prints 1.50 x.
void print_ratio(const TimingReporter& reporter, const char* what, const char* a, const char* b) {
    if (reporter.time(a) > 0 && reporter.time(b) > 0)
        std::printf("%-34s %6.2f x\n", what, reporter.time(a) / reporter.time(b));
}
}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    TimingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    print_ratio(reporter, "save / plain write", "BM_SaveUnits", "BM_PlainWrite");
    print_ratio(reporter, "save / plain replace (temp+rename)", "BM_SaveUnits", "BM_PlainReplace");
    print_ratio(reporter, "load / plain read", "BM_LoadUnits", "BM_PlainRead");
    // Judged by this one: within 3 x.
    print_ratio(reporter, "load / read + decode texts", "BM_LoadUnits", "BM_ReadAndDecodeTexts");
    // The container lines share their divisors with lines above, so they can be compared: a load
    // at 5.00 x with a container read at 2.00 x would mean that reading the container takes two
    // fifths of the load.
    print_ratio(reporter, "  of it the container's read", "BM_ReadRecordFile", "BM_PlainRead");
    print_ratio(reporter, "  of it the container's write", "BM_WriteRecordFile", "BM_PlainReplace");
    benchmark::Shutdown();
    return 0;
}
