// Objectives and map areas. Loading a full objective file (200 objectives) and a full map-area file (100
// areas of 20 corners) against reading the same file and decoding its texts from the code page, the work no
// load can leave out; printed as ratios at the end. The objective load is also timed with the
// labels and shapes built on a map picture, for where the time of a real load goes. And a
// repaint of a 1400 x 1000 view with 200 objectives on the map against the bare map.

#include "annotations/objectives/objective_layer.h"
#include "files/commands/map_area_commands.h"
#include "files/commands/objective_commands.h"
#include "files/map_area_file.h"
#include "files/objective_file.h"
#include "model/state.h"
#include "platform/canvas/label_control.h"
#include "platform/canvas/map_picture.h"
#include "platform/canvas/shape_control.h"
#include "platform/core/codepage.h"
#include "platform/ui/scripted_ui_services.h"

#include "timing_reporter.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <vector>

namespace vimra {
namespace {

// Takes the place of a real placer and ignores every index, so a load timed with it builds no
// labels or shapes on the map picture.
class NoControls : public ObjectiveMapPlacer {
public:
    void place_loaded_objective(int) override {}
};

// Passes each loaded index on to the layer's place_loaded, which adds the cost of the controls to
// a timed load. It keeps only a reference, so the layer must outlive it.
class LayerPlacer : public ObjectiveMapPlacer {
public:
    explicit LayerPlacer(ObjectiveLayer& layer) : layer_(layer) {}
    void place_loaded_objective(int index) override { layer_.place_loaded(index); }

private:
    ObjectiveLayer& layer_;
};

// The result depends on i alone: the decoding benchmark calls this again to get the same texts
// that were written to the file. The last two values stay within 100 to 1899 and 100 to 2499, so
// the casts to 16 bits lose nothing. For i = 50 they are 100 + 1850 % 1800 = 150 and 100 + 2650 %
// 2400 = 350.
Objective objective(int i) {
    return Objective{QStringLiteral("Objective %1 - crossroads north of the ridge").arg(i),
                     160,
                     100,
                     0xC0,
                     kShapeOval,
                     kDrawSemiTransparent,
                     static_cast<std::int16_t>(100 + (i * 37) % 1800),
                     static_cast<std::int16_t>(100 + (i * 53) % 2400)};
}

MapArea area(int i) {
    MapArea a;
    a.name = QStringLiteral("Area %1 - the woods east of the river").arg(i);
    a.fill_mode = static_cast<std::int16_t>(i % 3);
    a.draw_mode = kDrawSemiTransparent;
    // What fill holds depends on the mode: a number from 0 to 5 under kFillPattern, and the fixed
    // value 0xFF under the other modes.
    a.fill = a.fill_mode == kFillPattern ? i % 6 : 0xFF;
    // Corners are counted from 1, so with 1 to 20 filled the next free one is 21. This must change
    // together with the loop's limit below.
    a.next_node = 21;
    // Area 2, corner 3 lies at 100 + 40 + 21 = 161 and 200 + 33 = 233.
    for (int j = 1; j <= 20; ++j) a.nodes[static_cast<std::size_t>(j)] = {100 + i * 20 + j * 7, 200 + j * 11};
    return a;
}

// The order of the members matters. The layer refers to the state and the map, and scoped to ui,
// so each is declared after what it uses and destroyed before it. The temporary folder comes first
// and therefore goes last.
struct Setup {
    Setup() : state(std::make_unique<State>()), scoped(ui), map(std::make_unique<MapPicture>()) {
        map->resize(2650, 2030);
        layer = std::make_unique<ObjectiveLayer>(*state, *map);
        state->named_mode = true;
        // Must be set before the two writes below, because objective_file() and map_area_file()
        // build their paths from it.
        state->named_base = dir.filePath(QStringLiteral("bench"));
        std::vector<Objective> objectives;
        for (int i = 0; i < kMaxObjectives; ++i) objectives.push_back(objective(i));
        write_objective_file(objective_file(), objectives);
        std::vector<MapArea> areas;
        for (int i = 0; i < kMaxMapAreas; ++i) areas.push_back(area(i));
        write_map_area_file(map_area_file(), areas);
    }
    QString objective_file() const { return state->named_base + QStringLiteral(".obj"); }
    QString map_area_file() const { return state->named_base + QStringLiteral(".map"); }

    QTemporaryDir dir;
    std::unique_ptr<State> state;
    ScriptedUiServices ui;
    ScopedUi scoped;
    FileDialog dialog;
    std::unique_ptr<MapPicture> map;
    std::unique_ptr<ObjectiveLayer> layer;
};

// Built on the first call, which comes from a running benchmark and so after main has created the
// QApplication that the map picture needs. All load benchmarks share this one state, so each has
// to reset what it loads into.
Setup& setup() {
    static Setup s;
    return s;
}

void BM_LoadObjectives(benchmark::State& st) {
    Setup& s = setup();
    NoControls none;
    for (auto _ : st) {
        // The shared state still holds what an earlier pass loaded; setting the count to 0 makes
        // each pass start from an empty list.
        s.state->objective_count = 0;
        if (load_objectives(*s.state, none, s.dialog) != ObjectiveLoadResult::Loaded)
            st.SkipWithError("load failed");
    }
}

void BM_LoadObjectivesWithControls(benchmark::State& st) {
    Setup& s = setup();
    LayerPlacer placer(*s.layer);
    for (auto _ : st) {
        // Removing the previous pass's labels and shapes is kept out of the measured time, which
        // is to cover only loading and building them.
        st.PauseTiming();
        s.layer->clear();
        st.ResumeTiming();
        if (load_objectives(*s.state, placer, s.dialog) != ObjectiveLoadResult::Loaded)
            st.SkipWithError("load failed");
    }
}

void BM_LoadMapAreas(benchmark::State& st) {
    Setup& s = setup();
    for (auto _ : st) {
        s.state->map_area_count = 0;
        if (load_map_areas(*s.state, s.dialog) != MapAreaLoadResult::Loaded) st.SkipWithError("load failed");
    }
}

// Read the file and decode each name from the code page, one at a time as the records hold them.
template <class Name>
void read_and_decode(benchmark::State& st, const QString& path, int count, Name name) {
    // All texts are encoded into one buffer before the timed loop, so neither making the names nor
    // to_ansi is measured.
    QByteArray encoded;
    std::vector<std::pair<qsizetype, qsizetype>> spans;
    for (int i = 0; i < count; ++i) {
        const QByteArray bytes = to_ansi(name(i));
        // The span is noted before the bytes are appended, while the buffer's size is still the
        // start of this text. Texts of 10 and 12 bytes give (0, 10) and (10, 12). Offsets stay
        // valid when the growing buffer moves; pointers into it would not.
        spans.emplace_back(encoded.size(), bytes.size());
        encoded += bytes;
    }
    for (auto _ : st) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) st.SkipWithError("read failed");
        // DoNotOptimize keeps the compiler from dropping work whose result is not used. The bytes
        // read are not parsed: the decoding below works on the prepared buffer.
        benchmark::DoNotOptimize(f.readAll());
        for (const auto& [at, length] : spans)
            benchmark::DoNotOptimize(from_ansi(QByteArrayView(encoded).sliced(at, length)));
    }
}

// The names are made from the index, not taken from the state, so this works whether or not a load
// has run before it.
void BM_ReadAndDecodeObjectives(benchmark::State& st) {
    read_and_decode(st, setup().objective_file(), kMaxObjectives, [](int i) { return objective(i).name; });
}

void BM_ReadAndDecodeMapAreas(benchmark::State& st) {
    read_and_decode(st, setup().map_area_file(), kMaxMapAreas, [](int i) { return area(i).name; });
}

// --- repaint ---------------------------------------------------------------------------------

const QRect kView(600, 500, 1400, 1000);

QImage map_image() {
    // Made once and then shared: returning a QImage by value copies no pixels, so calling this
    // from the paint handler costs little.
    static const QImage image = [] {
        QImage img(2650, 2030, QImage::Format_RGB32);
        for (int y = 0; y < img.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
            // Each channel repeats every 256 pixels. The pixel at x = 300, y = 5 gets 44, 5 and
            // 41.
            for (int x = 0; x < img.width(); ++x) row[x] = qRgb(x & 0xFF, y & 0xFF, (x ^ y) & 0xFF);
        }
        return img;
    }();
    return image;
}

void install_map(MapPicture& map) {
    map.set_back_colour(0xFFFFFF);
    map.set_picture(map_image());
    // Both repaint benchmarks use this same handler, so the difference between their times comes
    // from the objectives.
    map.set_paint_handler([](DrawingSurface& surface) {
        surface.cls();
        surface.paint_picture(map_image(), 0, 0);
    });
}

void paint_view(MapPicture& map) {
    // Static, so that no repaint pays for allocating the image.
    static QImage target(kView.size(), QImage::Format_RGB32);
    QPainter p(&target);
    // Moves map point (600, 500) to pixel (0, 0) of the target; the region passed below stays in
    // map coordinates.
    p.translate(-kView.topLeft());
    map.paint_to(p, QRegion(kView));
}

void BM_RepaintBareMap(benchmark::State& st) {
    MapPicture map;
    install_map(map);
    for (auto _ : st) paint_view(map);
}

// 200 objectives of the default design spread over the map, half of them opaque.
void BM_RepaintWith200Objectives(benchmark::State& st) {
    auto state = std::make_unique<State>();  // too large for the stack
    State& s = *state;
    MapPicture map;
    install_map(map);
    ObjectiveLayer layer(s, map);
    for (int i = 0; i < kMaxObjectives; ++i) {
        ObjectiveDesign design;
        design.fill_color = 0xC0;
        design.draw_mode = i % 2 ? kDrawOpaque : kDrawSemiTransparent;
        design.shape = i % 3 ? kShapeOval : kShapeRectangle;
        design.name = QStringLiteral("OBJECT %1").arg(i + 1);
        // The positions stay within 100 to 2549 across and 100 to 1929 down, on the 2650 x 2030
        // map, though many lie outside the painted view. Objective 3 is an opaque rectangle at
        // (493, 313).
        layer.place(100 + (i * 131) % 2450, 100 + (i * 71) % 1830, design);
    }
    // Where a repaint's time goes: 0 everything; 1 labels only; 2 shapes only; 3 shapes only, all
    // opaque; 4 shapes only, all semi-transparent; 5 shapes only, all rectangles.
    for (int i = 0; i < kMaxObjectives; ++i) {
        // The tests add up: argument 3, 4 or 5 also passes the >= 2 test, so its labels are hidden
        // before its shapes are changed. Argument 0 passes none. All this is done before the timed
        // loop.
        if (st.range(0) == 1) layer.shape(i).set_visible(false);
        if (st.range(0) >= 2) layer.label(i).set_visible(false);
        if (st.range(0) == 3) layer.shape(i).set_draw_mode(kDrawOpaque);
        if (st.range(0) == 4) layer.shape(i).set_draw_mode(kDrawSemiTransparent);
        if (st.range(0) == 5) layer.shape(i).set_shape(kShapeRectangle);
    }
    for (auto _ : st) paint_view(map);
}

BENCHMARK(BM_RepaintBareMap)->Unit(benchmark::kMicrosecond);
// Registers six runs whose names end in /0 to /5. The ratios in main look them up by these names,
// so a change to the range or the function's name has to be made there too.
BENCHMARK(BM_RepaintWith200Objectives)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadObjectives)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadAndDecodeObjectives)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadObjectivesWithControls)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadMapAreas)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadAndDecodeMapAreas)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vimra

namespace {
// Prints nothing unless both times are above zero, which also rules out a division by zero.
void print_ratio(const TimingReporter& reporter, const char* what, const char* a, const char* b) {
    if (reporter.time(a) > 0 && reporter.time(b) > 0)
        std::printf("%-46s %6.2f x\n", what, reporter.time(a) / reporter.time(b));
}
}  // namespace

int main(int argc, char** argv) {
    // Has to come before the QApplication, which chooses its platform plugin when it is
    // constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    TimingReporter reporter;
    // The ratios below can be printed only after this returns, since the reporter collects its
    // times while the benchmarks run.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Judged by this one: within 2 x.
    print_ratio(reporter, "repaint with 200 objectives / bare map", "BM_RepaintWith200Objectives/0",
                "BM_RepaintBareMap");
    print_ratio(reporter, "  labels only / bare map", "BM_RepaintWith200Objectives/1", "BM_RepaintBareMap");
    print_ratio(reporter, "  opaque shapes only / bare map", "BM_RepaintWith200Objectives/3",
                "BM_RepaintBareMap");
    print_ratio(reporter, "  semi-transparent shapes only / bare map", "BM_RepaintWith200Objectives/4",
                "BM_RepaintBareMap");
    // Judged by these two: within 3 x.
    print_ratio(reporter, "objectives: load / read + decode texts", "BM_LoadObjectives",
                "BM_ReadAndDecodeObjectives");
    print_ratio(reporter, "map areas: load / read + decode texts", "BM_LoadMapAreas",
                "BM_ReadAndDecodeMapAreas");
    // Printed for information; the limit above applies to the two ratios before this one.
    print_ratio(reporter, "objectives with controls / read + decode texts", "BM_LoadObjectivesWithControls",
                "BM_ReadAndDecodeObjectives");
    return 0;
}
