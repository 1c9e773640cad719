// The user labels on the map: a repaint of a 1400 x 1000 view with 2000 labels, 200 objectives and
// 1000 units with their name tags, and a zoom step of all of them, each against one repaint of the same view
// of the bare map; loading a file of 2000 labels against reading the same file and decoding its
// fields alone. Prints the ratios the labels are held to: the repaint within 2, the zoom step
// within 3, the load within 3.

#include "annotations/labels/user_labels.h"
#include "annotations/objectives/objective_layer.h"
#include "files/commands/label_commands.h"
#include "files/label_file.h"
#include "files/text_data_file.h"
#include "map/grid_reference.h"
#include "map/map_view.h"
#include "model/state.h"
#include "platform/canvas/control_array.h"
#include "platform/canvas/label_control.h"
#include "platform/canvas/map_picture.h"
#include "platform/core/colour.h"
#include "platform/ui/scripted_ui_services.h"
#include "units/unit_graphics.h"
#include "units/unit_layer.h"

#include <QApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <array>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>

namespace {

using namespace vimra;

// Lies wholly inside the 2650 x 2030 picture, ending at x = 2000 and y = 1500, so the repaint
// covers map and no empty border.
const QRect kView(600, 500, 1400, 1000);
constexpr int kLabels = 2000;
constexpr int kUnits = 1000;
constexpr int kObjectives = 200;

// Built on the first call and shared from then on, so the scenes don't each pay for it. The pixel
// at (300, 10) gets red 44, green 10 and blue 38, the low byte of 300 ^ 10 = 294.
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

// 2000 labels spread over the map, a few of two lines, some transparent, in three faces.
const QString& label_file() {
    // Both statics are set up on the first call, the folder first because the path's initialiser
    // writes into it. Later calls only return the path, so every load reads the same file. The
    // folder is deleted at program exit.
    static QTemporaryDir dir;
    static const QString path = [] {
        // A fixed seed, so that labels land in the same places on every run and figures can be
        // compared.
        std::mt19937 rng(11);
        std::uniform_int_distribution<int> x(0, 2600), y(0, 2000);
        const char* faces[] = {"Arial", "Times New Roman", "Courier New"};
        std::vector<LabelFileItem> items;
        for (int i = 0; i < kLabels; ++i) {
            LabelFileItem l;
            // The properties follow remainders of i, so they combine in fixed ways. Label 30 reads
            // "Hill 30" over "height 90", is red, in Arial at size 8, not bold, with back style 0.
            // All labels with that back style have size 8, as both depend on i % 5.
            l.caption = i % 10 == 0 ? QStringLiteral("Hill %1\r\nheight %2").arg(i).arg(i * 3)
                                    : QStringLiteral("Label %1").arg(i);
            l.top = static_cast<std::int16_t>(y(rng));
            l.left = static_cast<std::int16_t>(x(rng));
            l.fore_color = i % 3 == 0 ? rgb(200, 0, 0) : syscolour::kWindowText;
            l.back_color = syscolour::kWindowBackground;
            l.font_name = QString::fromLatin1(faces[i % 3]);
            l.font_size = static_cast<std::int16_t>(8 + i % 5);
            l.font_bold = i % 4 == 0;
            l.back_style = i % 5 == 0 ? 0 : 1;
            items.push_back(l);
        }
        const QString p = dir.filePath(QStringLiteral("bench.lbl"));
        write_label_file(p, items);
        return p;
    }();
    return path;
}

// The order of the members matters. Later ones are built on earlier ones and are destroyed before
// them, so the layers and the file commands go before the client widget, the graphics and the
// state they were given. The view is a plain pointer, created with the client as its parent.
struct Scene {
    ScriptedUiServices script;
    ScopedUi scoped{script};
    std::unique_ptr<State> s = std::make_unique<State>();
    QWidget client;
    MapView* view = nullptr;
    UnitGraphics graphics{QString()};
    std::unique_ptr<UnitLayer> units;
    std::unique_ptr<UserLabels> labels;
    std::unique_ptr<ObjectiveLayer> objectives;
    FileDialog dialog;
    std::unique_ptr<LabelFileCommands> files;

    // Without content the scene is the same map with no units, objectives or labels, which makes
    // it the baseline for repaints.
    explicit Scene(bool content) {
        script.set_auto_ok(true);
        s->pic_map050 = map_image();
        s->pic_overview = QImage(246, 188, QImage::Format_RGB32);
        s->pic_overview.fill(Qt::gray);
        s->unit_names_shown = true;
        s->pref_zoom_labels = true;
        client.resize(1014, 694);
        view = new MapView(*s, &client);
        view->init_geometry(1014, 694);
        compute_grid_extent(*s, 2650, 2030);
        units = std::make_unique<UnitLayer>(*s, *view, QStringLiteral("bench"));
        units->set_graphics(&graphics);
        labels = std::make_unique<UserLabels>(*s, *view, ToolFrameHooks{}, &client);
        files = std::make_unique<LabelFileCommands>(*s, labels->lblUser(), dialog);
        objectives = std::make_unique<ObjectiveLayer>(*s, *view->picMap());
        if (content) {
            std::mt19937 rng(7);
            std::uniform_int_distribution<int> x(20, 2630), y(20, 2010);
            for (int i = 0; i < kUnits; ++i) {
                // The unit is filled in place in the slot at unit_count, and cur_unit is pointed
                // at it before the placing call. The loop doesn't raise unit_count itself; the
                // next slot is whatever place_unit_on_map leaves there.
                Unit& u = s->units[s->unit_count];
                u.side = i % 2 ? QStringLiteral("opfor") : QStringLiteral("bluefor");
                u.name = QStringLiteral("Unit %1").arg(i);
                u.echelon = static_cast<std::int16_t>(1 + i % 12);
                u.color = i % 2 ? rgb(255, 0, 0) : rgb(51, 102, 255);
                s->cur_unit = s->unit_count;
                units->place_unit_on_map(x(rng), y(rng));
            }
            for (int i = 0; i < kObjectives; ++i) {
                ObjectiveDesign d;
                d.fill_color = rgb(192, 0, 0);
                d.name = QStringLiteral("OBJECT %1").arg(i + 1);
                objectives->place(x(rng), y(rng), d);
            }
            load_labels();
        }
        client.show();
        // Lets the events raised by showing the window run now, so that they don't fall into the
        // first timed iteration.
        QApplication::processEvents();
    }

    // Runs the menu command itself with the file name already filled in, so the measured load
    // takes the program's own path. The result is seen in label_count, which callers compare with
    // kLabels.
    void load_labels() {
        s->load_any_mode = true;
        dialog.file_name = label_file();
        files->mnuLoadLabels_Click();
    }

    void paint_view() {
        static QImage target(kView.size(), QImage::Format_RGB32);
        QPainter p(&target);
        // Shifts the map so that its point (600, 500) lands on the target's corner (0, 0). The
        // target is static, so both scenes paint into the same memory and neither pays for
        // allocating it.
        p.translate(-kView.topLeft());
        view->picMap()->paint_to(p, QRegion(kView));
    }

    void zoom(int to) {
        // The old level has to be saved before it is overwritten, and both must be set before the
        // layers are called. The map picture itself is not repainted here, so a step costs only
        // the work of the three layers.
        s->prev_zoom_level = s->zoom_level;
        s->zoom_level = static_cast<std::int16_t>(to);
        units->zoom_units(to);
        labels->zoom_labels();
        objectives->zoom_objectives();
    }
};

using Clock = std::chrono::steady_clock;
double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Runs base and work one after the other in each iteration, so a slow spell of the machine touches
// both, and takes the ratio from the two sums. The time column of the library covers both
// together; the counters split it. A work total of 0.5 s over 1000 iterations shows as 500 us.
template <class Base, class Work>
void against(benchmark::State& state, Base base, Work work) {
    double work_s = 0, base_s = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        base();
        const auto t1 = Clock::now();
        work();
        const auto t2 = Clock::now();
        base_s += seconds(t1 - t0);
        work_s += seconds(t2 - t1);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["base_us"] = base_s / n * 1e6;
    state.counters["work_us"] = work_s / n * 1e6;
    state.counters["ratio"] = base_s > 0 ? work_s / base_s : 0;
}

void BM_RepaintWith2000Labels200ObjectivesAnd1000Units(benchmark::State& state) {
    // Both scenes are built before the timed loop, so their set-up is not in the figures.
    Scene bare(false);
    Scene scene(true);
    if (scene.s->label_count != kLabels) state.SkipWithError("the labels did not load");
    against(
        state, [&] { bare.paint_view(); }, [&] { scene.paint_view(); });
}
BENCHMARK(BM_RepaintWith2000Labels200ObjectivesAnd1000Units)->Unit(benchmark::kMicrosecond);

// One step, alternately in and out, with "Resize label fontsize when zooming" on (every label
// changes its font) or off (every label only moves).
void zoom_step(benchmark::State& state, bool pref_zoom_labels) {
    Scene bare(false);
    Scene scene(true);
    // Set after the scene is built, so the labels are loaded under the same setting in both
    // variants and only the zoom steps differ.
    scene.s->pref_zoom_labels = pref_zoom_labels;
    // The steps go to level 3, then 2, then 3 again. Each is a real change of level, and the scene
    // never drifts away from these two.
    int to = 3;
    against(
        state, [&] { bare.paint_view(); },
        [&] {
            scene.zoom(to);
            to = to == 3 ? 2 : 3;
        });
}
void BM_ZoomStepResizingLabels(benchmark::State& state) { zoom_step(state, true); }
void BM_ZoomStepMovingLabels(benchmark::State& state) { zoom_step(state, false); }
BENCHMARK(BM_ZoomStepResizingLabels)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ZoomStepMovingLabels)->Unit(benchmark::kMicrosecond);

// One type for each field of a label record, in file order. It must fit what write_label_file puts
// out, or the baseline would not decode the same file.
constexpr std::array<TextField, 13> kLabelLayout = {
    TextField::Text,    TextField::Int16,   TextField::Int16, TextField::Int32,   TextField::Int32,
    TextField::Boolean, TextField::Boolean, TextField::Text,  TextField::Boolean, TextField::Int16,
    TextField::Boolean, TextField::Int16,   TextField::Int16};

// The labels off the map between iterations (not timed); the file read and decoded alone is
// the measure.
void BM_Load2000Labels(benchmark::State& state) {
    // No units or objectives, so the labels are loaded onto an otherwise empty map.
    Scene scene(false);
    double work_s = 0, base_s = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Empties the map before each load, so label_count reaching kLabels below shows that this
        // load worked. The ratio leaves this out anyway, as its own clock readings start later.
        scene.files->remove_all();
        state.ResumeTiming();
        const auto t0 = Clock::now();
        const TextDataContents read = read_text_data_file(label_file(), kLabelLayout);
        benchmark::DoNotOptimize(read.items.data());
        const auto t1 = Clock::now();
        scene.load_labels();
        const auto t2 = Clock::now();
        base_s += seconds(t1 - t0);
        work_s += seconds(t2 - t1);
        if (scene.s->label_count != kLabels) state.SkipWithError("the labels did not load");
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["base_us"] = base_s / n * 1e6;
    state.counters["work_us"] = work_s / n * 1e6;
    state.counters["ratio"] = base_s > 0 ? work_s / base_s : 0;
}
BENCHMARK(BM_Load2000Labels)->Unit(benchmark::kMicrosecond);

// Prints the usual console table and, on the way, keeps one ratio for each benchmark for the
// summary in main.
class Collecting : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> ratios;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            // With repetitions the library also reports aggregates such as mean and deviation.
            // Only the median is let through; it arrives after the single runs and replaces their
            // ratio under the same name. Without repetitions the single run's ratio stands.
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median") continue;
            const auto ratio = r.counters.find("ratio");
            // function_name is the bare name without any suffix for arguments or repetitions, so
            // it matches the names listed in main.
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
    // The first text of each pair must be the exact function name, as it is the key into the
    // collected ratios.
    const std::pair<const char*, const char*> figures[] = {
        {"BM_RepaintWith2000Labels200ObjectivesAnd1000Units", "one repaint of the bare map (limit 2)"},
        {"BM_ZoomStepResizingLabels", "one repaint of the bare map (limit 3)"},
        {"BM_ZoomStepMovingLabels", "one repaint of the bare map (limit 3)"},
        {"BM_Load2000Labels", "reading and decoding the same file (limit 3)"},
    };
    for (const auto& [name, against] : figures) {
        // A filter on the command line can leave benchmarks out. Asking count() first keeps the []
        // lookup from adding an entry of 0 and printing it as a result.
        if (reporter.ratios.count(name))
            std::printf("%s / %s = %.2f\n", name, against, reporter.ratios[name]);
    }
    benchmark::Shutdown();
    // The limits are only printed beside the ratios; going over one doesn't change the exit code.
    return 0;
}
