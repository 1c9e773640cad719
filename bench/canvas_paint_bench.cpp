// Cost of painting the map picture: one exposed view of 1400 x 1000 pixels of a 2650 x 2030 map,
// against a bare blit of the same rectangle, and with 1000 unit icons and 1000 name tags on the
// map; moving 5000 controls as a zoom step does; hit-testing among them. Prints the ratios.

#include "platform/canvas/image_control.h"
#include "platform/canvas/label_control.h"
#include "platform/canvas/map_picture.h"

#include <QApplication>
#include <QPainter>
#include <algorithm>
#include "timing_reporter.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <random>
#include <string>

namespace {

using namespace vimra;

const QRect kView(600, 500, 1400, 1000);

double minimum(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

// With --benchmark_repetitions the fastest repetition is reported too: on a busy machine it is
// the figure closest to the unloaded cost, and the ratios below use it.
void timed(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", minimum);
}

QImage map_image() {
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

QImage& target() {
    static QImage img(kView.size(), QImage::Format_RGB32);
    return img;
}

void paint_view(MapPicture& map) {
    QPainter p(&target());
    p.translate(-kView.topLeft());
    map.paint_to(p, QRegion(kView));
}

// The map as the program paints it: clearing, then the map image of the zoom level.
void install_map_layers(MapPicture& map) {
    map.set_back_colour(0xFFFFFF);
    map.set_picture(map_image());
    map.set_paint_handler([](DrawingSurface& s) {
        s.cls();
        s.paint_picture(map_image(), 0, 0);
    });
}

void add_units(MapPicture& map, int count, bool icons_too = true, bool tags_too = true) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> x(0, 2620), y(0, 1990);
    QImage icon(29, 31, QImage::Format_RGB32);
    icon.fill(qRgb(51, 102, 255));
    auto& icons = map.add_array<ImageControl>(QStringLiteral("imgUnit"));
    auto& tags = map.add_array<LabelControl>(QStringLiteral("lblUnitName"));
    tags(0).set_auto_size(true);
    tags(0).set_border_style(label_style::kSingleBorder);
    for (int i = 0; i < count; ++i) {
        ImageControl& c = i == 0 ? icons(0) : icons.load(i);
        c.set_picture(icon);
        c.move(x(rng) + 0.5, y(rng));
        c.set_visible(icons_too);
        LabelControl& t = i == 0 ? tags(0) : tags.load(i);
        t.set_caption(QStringLiteral("Unit %1").arg(i));
        t.move(c.left() - 10, c.top() + 33);
        t.set_visible(tags_too);
    }
}

void BM_BareBlit(benchmark::State& state) {
    const QImage img = map_image();
    for (auto _ : state) {
        QPainter p(&target());
        p.drawImage(QPoint(0, 0), img, kView);
    }
}
BENCHMARK(BM_BareBlit)->Apply(timed);

void BM_PaintMapLayers(benchmark::State& state) {
    MapPicture map;
    install_map_layers(map);
    for (auto _ : state) paint_view(map);
}
BENCHMARK(BM_PaintMapLayers)->Apply(timed);

void BM_PaintWith1000IconsAnd1000Tags(benchmark::State& state) {
    MapPicture map;
    install_map_layers(map);
    add_units(map, 1000);
    for (auto _ : state) paint_view(map);
}
BENCHMARK(BM_PaintWith1000IconsAnd1000Tags)->Apply(timed);

// The same split into its two kinds of control.
void BM_PaintWith1000Icons(benchmark::State& state) {
    MapPicture map;
    install_map_layers(map);
    add_units(map, 1000, true, false);
    for (auto _ : state) paint_view(map);
}
BENCHMARK(BM_PaintWith1000Icons)->Apply(timed);

void BM_PaintWith1000Tags(benchmark::State& state) {
    MapPicture map;
    install_map_layers(map);
    add_units(map, 1000, false, true);
    for (auto _ : state) paint_view(map);
}
BENCHMARK(BM_PaintWith1000Tags)->Apply(timed);

// A zoom step moves every control; the picture is on screen so that each move invalidates.
void BM_Move5000Controls(benchmark::State& state) {
    QWidget viewport;
    viewport.resize(400, 300);
    auto* map = new MapPicture(&viewport);
    install_map_layers(*map);
    add_units(*map, 2500);
    viewport.show();
    QApplication::processEvents();
    double factor = 0.5;
    for (auto _ : state) {
        for (Control* c : map->z_order()) {
            auto* box = static_cast<BoxControl*>(c);
            box->move(box->left() * factor, box->top() * factor);
        }
        factor = 1 / factor;
    }
    QApplication::processEvents();
}
BENCHMARK(BM_Move5000Controls)->Apply(timed);

void BM_HitTestAmong2000(benchmark::State& state) {
    MapPicture map;
    install_map_layers(map);
    add_units(map, 1000);
    double x = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(map.control_at({x, 1000}));
        x = x > 2600 ? 0 : x + 7;
    }
}
BENCHMARK(BM_HitTestAmong2000)->Apply(timed);


}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    TimingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double bare = reporter.time("BM_BareBlit");
    if (bare > 0) {
        for (const char* name : {"BM_PaintMapLayers", "BM_PaintWith1000IconsAnd1000Tags",
                                 "BM_PaintWith1000Icons", "BM_PaintWith1000Tags"}) {
            if (reporter.time(name) > 0)
                std::printf("%s / BM_BareBlit = %.2f\n", name, reporter.time(name) / bare);
        }
    }
    benchmark::Shutdown();
    return 0;
}
