// The map view with the fire support on it: one repaint of a 1400 x 1000 view holding 500
// artillery targets, 500 observation points with their range circles and 500 general-support
// missions with their patterns (circles of the four radii and lines both ways), all inside the view,
// against the repaint of the bare view (target: at most 2 x); a zoom step with them against one
// repaint (target: at most 3 x). The zoom is measured in alternation with a repaint, so that a
// busy machine slows both alike.

#include "annotations/fire/fire_icons.h"
#include "annotations/missions/gs_missions.h"
#include "app/frm_map.h"
#include "map/map_view.h"
#include "model/state.h"
#include "platform/canvas/map_picture.h"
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

    // 500 of each kind on a 25 x 20 raster over the visible view, each point with a circle of
    // 1 to 3 km range (100 to 300 pixels across at level 2).
    void place_fire_support() {
        place_missions();
        if (placed) return;
        placed = true;
        FireIcons& icons = fire_icons(*w);
        const TargetPictures pictures{solid({17, 17}, qRgb(0, 150, 40)), solid({17, 17}, qRgb(215, 20, 20))};
        MapPicture* map = w->view().picMap();
        const int x0 = -map->x();
        const int y0 = -map->y();
        for (int i = 1; i <= 500; ++i) {
            const int col = (i - 1) % 25;
            const int row = (i - 1) / 25;
            const int x = x0 + 20 + col * 55;
            const int y = y0 + 20 + row * 48;
            // Back to a grid reference: 50 pixels a kilometre, the grid 4 and 29.5 pixels in.
            const int east = (x - 4) * 2 + 2900;
            const int north = 7400 - (y - 30) * 2;
            s->arty_targets[static_cast<std::size_t>(i)] = {
                QStringLiteral("T%1").arg(i), static_cast<std::int16_t>(east),
                static_cast<std::int16_t>(north), QString(),
                i % 2 ? QStringLiteral("SAFE") : QStringLiteral("UNSAFE")};
            s->target_count = static_cast<std::int16_t>(i);
            icons.place_target(i, pictures);
            s->obs_points[static_cast<std::size_t>(i)] = {QStringLiteral("OP%1").arg(i),
                                                          static_cast<std::int16_t>(east + 40),
                                                          static_cast<std::int16_t>(north - 40), QString(),
                                                          static_cast<std::int16_t>(1000 + (i % 5) * 500)};
            s->op_count = static_cast<std::int16_t>(i);
            icons.place_op(i);
        }
    }

    // The missions on the same raster, a little apart from the targets, placed first so that
    // their share of a repaint is measured alone too.
    void place_missions() {
        if (missions_placed) return;
        missions_placed = true;
        MapPicture* map = w->view().picMap();
        for (int i = 1; i <= 500; ++i) {
            const int x = -map->x() + 20 + (i - 1) % 25 * 55;
            const int y = -map->y() + 20 + (i - 1) / 25 * 48;
            place_mission(i, (x - 4) * 2 + 2900 - 40, 7400 - (y - 30) * 2 + 40);
        }
        gs_missions(*w).changed();
    }

    // Patterns "0" to "4" in turn: circles of 200, 400, 1000 and 100 m, and lines of 1 to 3 km
    // running north-south and east-west.
    void place_mission(int i, int east, int north) {
        GsMission& m = s->gs_missions[static_cast<std::size_t>(i)];
        m.battery = QStringLiteral("Battery %1").arg(i);
        m.east = QStringLiteral("%1").arg(east, 4, 10, QLatin1Char('0'));
        m.north = QStringLiteral("%1").arg(north, 4, 10, QLatin1Char('0'));
        m.rate = 3;
        m.shells = 24;
        m.pattern = QString::number(i % 5);
        m.line_length = static_cast<std::int16_t>(1000 + (i % 3) * 1000);
        m.line_direction = static_cast<std::int16_t>(i % 2);
        s->gs_count = static_cast<std::int16_t>(i);
        gs_missions(*w).place_loaded(i);
    }

    void repaint_view() {
        MapPicture* map = w->view().picMap();
        const QRect visible = QRect(-map->x(), -map->y(), kView.width(), kView.height()) & map->rect();
        QPainter p(&target);
        p.translate(map->x(), map->y());
        map->paint_to(p, QRegion(visible));
    }
};

Fixture* g_fixture = nullptr;

void BM_RepaintBare(benchmark::State& state) {
    if (g_fixture->placed) state.SkipWithError("placed already");
    for (auto _ : state) g_fixture->repaint_view();
}
BENCHMARK(BM_RepaintBare)->Unit(benchmark::kMicrosecond);

void BM_RepaintWithMissions(benchmark::State& state) {
    if (g_fixture->placed) state.SkipWithError("placed already");
    g_fixture->place_missions();
    for (auto _ : state) g_fixture->repaint_view();
}
BENCHMARK(BM_RepaintWithMissions)->Unit(benchmark::kMicrosecond);

void BM_RepaintWithFireSupport(benchmark::State& state) {
    g_fixture->place_fire_support();
    for (auto _ : state) g_fixture->repaint_view();
}
BENCHMARK(BM_RepaintWithFireSupport)->Unit(benchmark::kMicrosecond);

double g_zoom_ratio = 0;
void BM_ZoomStepAgainstRefresh(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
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
    TimingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const double bare = reporter.time("BM_RepaintBare");
    const double fire = reporter.time("BM_RepaintWithFireSupport");
    const double missions = reporter.time("BM_RepaintWithMissions");
    if (bare > 0)
        std::printf("repaint with 500 missions and their patterns alone: %.0f us, bare %.0f us, ratio %.2f\n",
                    missions, bare, missions / bare);
    if (bare > 0)
        std::printf("repaint with 500 targets, 500 observation points and 500 missions: %.0f us, bare %.0f "
                    "us, ratio %.2f "
                    "(target: at most 2.00)\n",
                    fire, bare, fire / bare);
    std::printf("zoom step with them against one repaint: ratio %.2f (target: at most 3.00)\n", g_zoom_ratio);
    return 0;
}
