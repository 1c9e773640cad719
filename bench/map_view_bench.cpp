// The bare map view: one repaint of a 1400 x 1000 view at each zoom level against blitting that
// rectangle of the map image alone (target: at most 2 x), and a zoom step with no content against
// one repaint (target: at most 3 x).

#include "app/frm_map.h"
#include "map/map_view.h"
#include "model/state.h"
#include "platform/canvas/map_picture.h"
#include "platform/ui/scripted_ui_services.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <chrono>
#include "timing_reporter.h"

#include "bench_images.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>

namespace {

using namespace vimra;

constexpr QSize kView(1400, 1000);

struct Fixture {
    std::unique_ptr<State> s = std::make_unique<State>();
    ScriptedUiServices script;
    std::unique_ptr<ScopedUi> scoped;
    std::unique_ptr<FrmMap> w;
    QImage target{kView, QImage::Format_RGB32};

    Fixture() {
        scoped = std::make_unique<ScopedUi>(script);
        // Without unit pictures the loader asks once per missing picture: answer OK to each.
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

    // One full repaint of the visible view of the map picture into an image.
    void repaint_view() {
        MapPicture* map = w->view().picMap();
        const QRect visible = QRect(-map->x(), -map->y(), kView.width(), kView.height()) & map->rect();
        QPainter p(&target);
        p.translate(map->x(), map->y());
        map->paint_to(p, QRegion(visible));
    }
};

Fixture* g_fixture = nullptr;

void set_level(int level) {
    while (g_fixture->s->zoom_level < level) g_fixture->w->mnuZoomIn_Click();
    while (g_fixture->s->zoom_level > level) g_fixture->w->mnuZoomOut_Click();
}

void BM_BlitViewRect(benchmark::State& state) {
    set_level(static_cast<int>(state.range(0)));
    const QImage& picture = g_fixture->w->view().level_picture();
    MapPicture* map = g_fixture->w->view().picMap();
    const QRect source = QRect(-map->x(), -map->y(), kView.width(), kView.height()) & picture.rect();
    for (auto _ : state) {
        QPainter p(&g_fixture->target);
        p.drawImage(QPoint(0, 0), picture, source);
    }
}
BENCHMARK(BM_BlitViewRect)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

void BM_RepaintView(benchmark::State& state) {
    set_level(static_cast<int>(state.range(0)));
    for (auto _ : state) g_fixture->repaint_view();
}
BENCHMARK(BM_RepaintView)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

// The repaint a command requests: painted on the window and shown, as a zoom step's own is.
void BM_RefreshMap(benchmark::State& state) {
    set_level(2);
    for (auto _ : state) g_fixture->w->view().refresh();
}
BENCHMARK(BM_RefreshMap)->Unit(benchmark::kMicrosecond);

// Zooming in and back out: two steps, each with its repaint.
void BM_ZoomStep(benchmark::State& state) {
    set_level(2);
    for (auto _ : state) {
        g_fixture->w->mnuZoomIn_Click();
        g_fixture->w->mnuZoomOut_Click();
    }
    state.counters["steps"] = 2;
}
BENCHMARK(BM_ZoomStep)->Unit(benchmark::kMicrosecond);

// The same pair against a requested repaint in the same iteration, so that a busy machine slows
// both alike: the ratio the zoom step is judged by.
double g_zoom_ratio = 0;
void BM_ZoomStepAgainstRefresh(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    set_level(2);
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

    for (int level = 1; level <= 3; ++level) {
        const double blit = reporter.time("BM_BlitViewRect/" + std::to_string(level));
        const double repaint = reporter.time("BM_RepaintView/" + std::to_string(level));
        if (blit > 0)
            std::printf("level %d: repaint %.0f us, blit %.0f us, ratio %.2f (target: at most 2.00)\n", level,
                        repaint, blit, repaint / blit);
    }
    // Half of an in-and-out pair is one step; compare it with a requested repaint of the view.
    const double step = reporter.time("BM_ZoomStep") / 2;
    const double refresh = reporter.time("BM_RefreshMap");
    if (refresh > 0)
        std::printf("zoom step: %.0f us, repaint %.0f us, ratio %.2f, measured in alternation %.2f "
                    "(target: at most 3.00)\n",
                    step, refresh, step / refresh, g_zoom_ratio);
    return 0;
}
