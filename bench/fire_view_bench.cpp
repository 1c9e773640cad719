// The map view with the fire support on it: one repaint of a 1400 x 1000 view of a map holding
// 500 general-support missions with their patterns (circles of the four radii and lines both
// ways), then also 500 artillery targets and 500 observation points with their range circles, all
// at random places, against the repaint of the same view of the bare map (target: at most 2 x);
// a zoom step with all of them against one repaint (target: at most 3 x). Both are measured in
// alternation, so that a busy machine slows both sides alike.

#include "annotations/fire/fire_icons.h"
#include "annotations/missions/gs_missions.h"
#include "app/frm_map.h"
#include "map/map_view.h"
#include "model/state.h"
#include "platform/canvas/map_picture.h"
#include "platform/canvas/shape_control.h"
#include "platform/ui/scripted_ui_services.h"

#include "bench_images.h"
#include "timing_reporter.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <memory>
#include <random>

namespace {

using namespace vimra;

constexpr QSize kView(1400, 1000);

QImage solid(QSize size, QRgb colour) {
    QImage img(size, QImage::Format_ARGB32);
    img.fill(colour);
    return img;
}

struct Fixture {
    std::unique_ptr<State> s = std::make_unique<State>();
    ScriptedUiServices script;
    std::unique_ptr<ScopedUi> scoped;
    std::unique_ptr<FrmMap> w;
    QImage target{kView, QImage::Format_RGB32};
    bool placed = false;
    bool missions_placed = false;
    std::mt19937 rng{11};
    // Grid references on the sample sheet: eastings 30.00 to 82.98, northings 34.00 to 73.98.
    std::uniform_int_distribution<int> km_e{30, 82}, km_n{34, 73}, hundredths{0, 49};
    std::int16_t reference(std::uniform_int_distribution<int>& km) {
        return static_cast<std::int16_t>(km(rng) * 100 + 2 * hundredths(rng));
    }

    Fixture() {
        scoped = std::make_unique<ScopedUi>(script);
        for (int i = 0; i < 2000; ++i) script.answer(MsgAnswer::OK);
        const QImage map100 = busy_map({5300, 4060});
        s->pic_map100 = map100;
        s->pic_map050 = map100.scaled(2650, 2030);
        s->pic_map025 = map100.scaled(1325, 1015);
        s->pic_overview = map100.scaled(246, 188);
        w = std::make_unique<FrmMap>(*s, QString());
        w->init_map();
        w->show();
        for (int i = 0; i < 3; ++i) {
            w->resize(w->width() + kView.width() + 299 - w->inner_width(),
                      w->height() + kView.height() + 102 - w->inner_height());
            QApplication::processEvents();
        }
        w->view().scrlHmap()->setValue(200);
        w->view().scrlVmap()->setValue(150);
    }

    // 500 of each kind at random places all over the map (about a quarter of them in the view),
    // each observation point with a circle of 1 to 3 km range (100 to 300 pixels across).
    void place_fire_support() {
        if (placed) return;
        placed = true;
        FireIcons& icons = fire_icons(*w);
        const TargetPictures pictures{solid({17, 17}, qRgb(0, 150, 40)), solid({17, 17}, qRgb(215, 20, 20))};
        for (int i = 1; i <= 500; ++i) {
            ArtyTarget& t = s->arty_targets[static_cast<std::size_t>(i)];
            t.id = QStringLiteral("T%1").arg(i);
            t.east = reference(km_e);
            t.north = reference(km_n);
            t.status = i % 2 ? QStringLiteral("SAFE") : QStringLiteral("UNSAFE");
            s->target_count = static_cast<std::int16_t>(i);
            icons.place_target(i, pictures);
            ObservationPoint& op = s->obs_points[static_cast<std::size_t>(i)];
            op.id = QStringLiteral("OP%1").arg(i);
            op.east = reference(km_e);
            op.north = reference(km_n);
            op.range = static_cast<std::int16_t>(1000 + (i % 5) * 500);
            s->op_count = static_cast<std::int16_t>(i);
            icons.place_op(i);
        }
    }

    // Patterns "0" to "4" in turn: circles of 200, 400, 1000 and 100 m, and lines of 1 to 3 km
    // running north-south and east-west.
    void place_missions() {
        if (missions_placed) return;
        missions_placed = true;
        for (int i = 1; i <= 500; ++i) {
            GsMission& m = s->gs_missions[static_cast<std::size_t>(i)];
            m.battery = QStringLiteral("Battery %1").arg(i);
            m.east = four_digit_reference(reference(km_e));
            m.north = four_digit_reference(reference(km_n));
            m.rate = 3;
            m.shells = 24;
            m.pattern = QString::number(i % 5);
            m.line_length = static_cast<std::int16_t>(1000 + (i % 3) * 1000);
            m.line_direction = static_cast<std::int16_t>(i % 2);
            s->gs_count = static_cast<std::int16_t>(i);
            gs_missions(*w).place_loaded(i);
        }
        gs_missions(*w).changed();
    }

    void repaint_view() {
        MapPicture* map = w->view().picMap();
        const QRect visible = QRect(-map->x(), -map->y(), kView.width(), kView.height()) & map->rect();
        QPainter p(&target);
        p.translate(map->x(), map->y());
        map->paint_to(p, QRegion(visible));
    }
};

Fixture* g_fixture = nullptr;  // with the fire support
Fixture* g_bare = nullptr;     // the same map and view without it

using Clock = std::chrono::steady_clock;

// A repaint of the fixture against the bare one in the same iteration, so that a busy machine
// slows both alike; returns the ratio.
double against_bare(benchmark::State& state) {
    Clock::duration fire{}, bare{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        g_bare->repaint_view();
        const auto t1 = Clock::now();
        g_fixture->repaint_view();
        const auto t2 = Clock::now();
        bare += t1 - t0;
        fire += t2 - t1;
    }
    const double ratio = bare.count() > 0
                             ? static_cast<double>(fire.count()) / static_cast<double>(bare.count())
                             : 0;
    const double n = static_cast<double>(state.iterations());
    state.counters["bare_us"] = std::chrono::duration<double, std::micro>(bare).count() / n;
    state.counters["fire_us"] = std::chrono::duration<double, std::micro>(fire).count() / n;
    state.counters["ratio"] = ratio;
    return ratio;
}

double g_missions_ratio = 0;
void BM_RepaintWithMissionsAgainstBare(benchmark::State& state) {
    if (g_fixture->placed) state.SkipWithError("placed already");
    g_fixture->place_missions();
    g_missions_ratio = against_bare(state);
}
BENCHMARK(BM_RepaintWithMissionsAgainstBare)->Unit(benchmark::kMicrosecond);

double g_repaint_ratio = 0;
void BM_RepaintWithAllAgainstBare(benchmark::State& state) {
    g_fixture->place_missions();
    g_fixture->place_fire_support();
    g_repaint_ratio = against_bare(state);
}
BENCHMARK(BM_RepaintWithAllAgainstBare)->Unit(benchmark::kMicrosecond);

double g_zoom_ratio = 0;
void BM_ZoomStepAgainstRefresh(benchmark::State& state) {
    g_fixture->place_missions();
    g_fixture->place_fire_support();
    Clock::duration zoom{}, refresh{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        g_fixture->w->view().refresh();
        const auto t1 = Clock::now();
        g_fixture->w->mnuZoomIn_Click();
        g_fixture->w->mnuZoomOut_Click();
        const auto t2 = Clock::now();
        refresh += t1 - t0;
        zoom += t2 - t1;
    }
    g_zoom_ratio = refresh.count() > 0
                       ? 0.5 * static_cast<double>(zoom.count()) / static_cast<double>(refresh.count())
                       : 0;
    state.counters["ratio"] = g_zoom_ratio;
}
BENCHMARK(BM_ZoomStepAgainstRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Fixture fixture;
    g_fixture = &fixture;
    Fixture bare;
    g_bare = &bare;
    TimingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("repaint with 500 missions and their patterns alone against the bare map: ratio %.2f\n",
                g_missions_ratio);
    std::printf("repaint with 500 targets, 500 observation points and 500 missions against the bare map: "
                "ratio %.2f (target: at most 2.00)\n",
                g_repaint_ratio);
    std::printf("zoom step with them against one repaint: ratio %.2f (target: at most 3.00)\n", g_zoom_ratio);
    return 0;
}
