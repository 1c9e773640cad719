// The units on the map: a zoom step of 1000 units (zoom_units, both directions, with and without
// rebuilding the icons) and a repaint of a 1400 x 1000 view with 1000 icons and their name tags,
// each against one repaint of the same view of the bare map. Prints the two ratios the units are
// held to: a zoom step within 3 repaints, the repaint with units within 2 of the bare one.

#include "map/grid_reference.h"
#include "map/map_view.h"
#include "model/state.h"
#include "platform/canvas/map_picture.h"
#include "platform/core/colour.h"
#include "platform/ui/scripted_ui_services.h"
#include "units/unit_graphics.h"
#include "units/unit_layer.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>

namespace {

using namespace vimra;

const QRect kView(600, 500, 1400, 1000);

// One map picture shared by every scene, as the program has one: two copies of 21 MB would
// measure the memory cache instead of the painting.
const QImage& map_image() {
    static const QImage image = [] {
        QImage img(2650, 2030, QImage::Format_RGB32);
        for (int y = 0; y < img.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0; x < img.width(); ++x) row[x] = qRgb(x & 0xFF, y & 0xFF, (x ^ y) & 0xFF);
        }
        return img;
    }();
    return image;
}

// A shown main-window view of the 2650 x 2030 map with `count` units at random places, their
// names shown; the units take their side's default colour, or each a colour of its own.
struct Scene {
    ScriptedUiServices script;
    ScopedUi scoped{script};
    std::unique_ptr<State> s = std::make_unique<State>();
    QWidget client;
    MapView* view = nullptr;
    UnitGraphics graphics{QString()};
    std::unique_ptr<UnitLayer> units;

    explicit Scene(int count, bool own_colours = false) {
        script.set_auto_ok(true);
        s->pic_map050 = map_image();
        s->pic_overview = QImage(246, 188, QImage::Format_RGB32);
        s->pic_overview.fill(Qt::gray);
        s->unit_names_shown = true;
        client.resize(1014, 694);
        view = new MapView(*s, &client);
        view->init_geometry(1014, 694);
        compute_grid_extent(*s, 2650, 2030);
        units = std::make_unique<UnitLayer>(*s, *view, QStringLiteral("bench"));
        units->set_graphics(&graphics);
        std::mt19937 rng(7);
        std::uniform_int_distribution<int> x(20, 2630), y(20, 2010);
        for (int i = 0; i < count; ++i) {
            Unit& u = s->units[s->unit_count];
            u.side = i % 2 ? QStringLiteral("opfor") : QStringLiteral("bluefor");
            u.name = QStringLiteral("Unit %1").arg(i);
            u.echelon = static_cast<std::int16_t>(1 + i % 12);
            const std::int32_t side_colour = i % 2 ? rgb(255, 0, 0) : rgb(51, 102, 255);
            u.color = own_colours ? static_cast<std::int32_t>(0x3366FF + i) : side_colour;
            s->cur_unit = s->unit_count;
            units->place_unit_on_map(x(rng), y(rng));
        }
        client.show();
        QApplication::processEvents();
    }

    void paint_view() {
        static QImage target(kView.size(), QImage::Format_RGB32);
        QPainter p(&target);
        p.translate(-kView.topLeft());
        view->picMap()->paint_to(p, QRegion(kView));
    }

    void zoom(int to) {
        units->zoom_units(to);
        s->prev_zoom_level = s->zoom_level = static_cast<std::int16_t>(to);
    }
};

// The ratios are measured in alternation, a step against a repaint of the bare map in the same
// iteration, so that a busy machine slows both alike.
using Clock = std::chrono::steady_clock;

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// `work` against one bare repaint per iteration; reports both and their ratio.
template <class Work>
void against_bare_repaint(benchmark::State& state, Work work) {
    Scene bare(0);
    double work_s = 0, bare_s = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        bare.paint_view();
        const auto t1 = Clock::now();
        work();
        const auto t2 = Clock::now();
        bare_s += seconds(t1 - t0);
        work_s += seconds(t2 - t1);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["bare_us"] = bare_s / n * 1e6;
    state.counters["work_us"] = work_s / n * 1e6;
    state.counters["ratio"] = bare_s > 0 ? work_s / bare_s : 0;
}

void BM_RepaintWith1000UnitsAndTags(benchmark::State& state) {
    Scene scene(1000);
    against_bare_repaint(state, [&] { scene.paint_view(); });
}
BENCHMARK(BM_RepaintWith1000UnitsAndTags)->Unit(benchmark::kMicrosecond);

// 1000 different icon pictures to fetch instead of 24.
void BM_RepaintWith1000UnitsOfOwnColoursAndTags(benchmark::State& state) {
    Scene scene(1000, true);
    against_bare_repaint(state, [&] { scene.paint_view(); });
}
BENCHMARK(BM_RepaintWith1000UnitsOfOwnColoursAndTags)->Unit(benchmark::kMicrosecond);

// One step, alternately in and out: icons moved, no picture rebuilt.
void BM_ZoomStep1000Units(benchmark::State& state) {
    Scene scene(1000);
    int to = 3;
    against_bare_repaint(state, [&] {
        scene.zoom(to);
        to = to == 3 ? 2 : 3;
    });
}
BENCHMARK(BM_ZoomStep1000Units)->Unit(benchmark::kMicrosecond);

// Alternately to level 1 with small icons and back: every icon changes its picture. Each unit
// has a colour of its own, the worst case for the icons kept from earlier steps.
void BM_ZoomStepRebuilding1000Units(benchmark::State& state) {
    Scene scene(1000, true);
    scene.s->pref_small_units = true;
    int to = 1;
    against_bare_repaint(state, [&] {
        scene.zoom(to);
        to = to == 1 ? 2 : 1;
    });
}
BENCHMARK(BM_ZoomStepRebuilding1000Units)->Unit(benchmark::kMicrosecond);

// The first step to level 1 after the units were placed, each unit a colour of its own (the
// worst case for the icons kept); a fresh map for every iteration.
void BM_FirstZoomStepRebuilding1000Units(benchmark::State& state) {
    Scene bare(0);
    double work_s = 0, bare_s = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Scene scene(1000, true);
        scene.s->pref_small_units = true;
        state.ResumeTiming();
        const auto t0 = Clock::now();
        bare.paint_view();
        const auto t1 = Clock::now();
        scene.zoom(1);
        const auto t2 = Clock::now();
        bare_s += seconds(t1 - t0);
        work_s += seconds(t2 - t1);
    }
    state.counters["ratio"] = bare_s > 0 ? work_s / bare_s : 0;
    state.counters["work_us"] = work_s / static_cast<double>(state.iterations()) * 1e6;
}
BENCHMARK(BM_FirstZoomStepRebuilding1000Units)->Unit(benchmark::kMicrosecond)->Iterations(20);

class Collecting : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> ratios;
    // Plain runs, or the medians when the benchmarks are repeated.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median") continue;
            const auto ratio = r.counters.find("ratio");
            if (ratio != r.counters.end()) ratios[r.run_name.function_name] = ratio->second.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Collecting reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const auto& [name, limit] :
         {std::pair{"BM_ZoomStep1000Units", 3.0}, std::pair{"BM_ZoomStepRebuilding1000Units", 3.0},
          std::pair{"BM_FirstZoomStepRebuilding1000Units", 3.0},
          std::pair{"BM_RepaintWith1000UnitsAndTags", 2.0},
          std::pair{"BM_RepaintWith1000UnitsOfOwnColoursAndTags", 2.0}}) {
        if (!reporter.ratios.count(name)) continue;
        std::printf("%s / one repaint of the bare map = %.2f", name, reporter.ratios[name]);
        if (limit > 0) std::printf(" (limit %.0f)", limit);
        std::printf("\n");
    }
    benchmark::Shutdown();
    return 0;
}
