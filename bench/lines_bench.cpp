// Arrows and polylines:
// - loading a full arrow file (500 arrows) and a full polyline file (199 lines of 20 nodes) through
//   their commands, against reading the same file and unpacking its items alone (target: each at
//   most 3 x);
// - the rubber bands of both tools while the pointer moves across a 1400 x 1000 view at level 3:
//   the map area repainted per movement against the view (target: only the band's rectangle, far
//   below the view), with the time per movement.

#include "annotations/lines/arrow_tool.h"
#include "annotations/lines/polyline_tool.h"
#include "files/arrow_file.h"
#include "files/commands/arrow_commands.h"
#include "files/commands/polyline_commands.h"
#include "files/polyline_file.h"
#include "files/record_file.h"
#include "files/record_slots.h"
#include "map/map_view.h"
#include "map/overlay_painter.h"
#include "model/state.h"
#include "platform/canvas/control_array.h"
#include "platform/canvas/drawing_surface.h"
#include "platform/canvas/line_control.h"
#include "platform/canvas/map_picture.h"
#include "platform/ui/scripted_ui_services.h"

#include "timing_reporter.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

namespace {

using namespace vimra;

// Builds full arrow and polyline files in a temporary folder, has Google Benchmark time four
// registered functions on them, then runs two rubber-band sweeps outside the library with its own
// timer. The registered functions reach the files through a global pointer that main() sets before
// running them. Their ratios come from the times the reporter collected. The sweeps share one Map,
// whose painter callback adds up exposed pixels while sweep() moves the band, so the tools are run
// one after the other.
struct Files {
    QTemporaryDir dir;
    // Both paths are built from dir, so dir has to stay declared ahead of them: members are
    // initialised in declaration order.
    QString arrows = dir.filePath(QStringLiteral("full.arw"));
    QString polylines = dir.filePath(QStringLiteral("full.pol"));

    Files() {
        std::vector<Arrow> a;
        for (int i = 0; i < kMaxArrows; ++i)
            a.push_back(Arrow{i, 5, i, i, i + 50, i + 60, i + 40, i + 50, i + 45, i + 55});
        write_arrow_file(arrows, a);
        std::vector<Polyline> p(kMaxPolylines - 1);
        for (std::size_t i = 0; i < p.size(); ++i) {
            // Nodes count from 1 and next_node is one past the last used, so 20 nodes give 21.
            p[i].next_node = kMaxNodes + 1;
            p[i].width = 5;
            for (int j = 1; j <= kMaxNodes; ++j) p[i].nodes[j] = {static_cast<int>(i) * 10 + j, j * 20};
        }
        write_polyline_file(polylines, p);
    }
};

Files* g_files = nullptr;

void BM_ReadArrowFileAlone(benchmark::State& st) {
    for (auto _ : st) {
        const RecordFileContents f = read_record_file(g_files->arrows, kArrowSlotLength);
        std::vector<Arrow> out(static_cast<std::size_t>(f.image.count()));
        // Items count from 1 and the vector from 0, so item 1 goes to out[0].
        for (int k = 1; k <= f.image.count(); ++k) {
            ItemReader r = f.image.item(k);
            unpack_arrow(r, out[static_cast<std::size_t>(k - 1)]);
        }
        // Marks the buffer as used, so that the optimiser does not treat the unpacking as dead
        // work.
        benchmark::DoNotOptimize(out.data());
    }
}

void BM_LoadArrows(benchmark::State& st) {
    // Made once outside the loop, which keeps the cost of building a State out of the measured
    // time.
    auto s = std::make_unique<State>();
    ScriptedUiServices ui;
    ScopedUi scoped(ui);
    FileDialog dialog;
    for (auto _ : st) {
        // Each iteration starts from the same count, not from the 500 arrows of the one before.
        s->arrow_count = 0;
        ui.file(g_files->arrows);
        // A failed load is reported as an error, so a quick failure cannot pass for a good time.
        if (load_arrows(*s, dialog) != LineLoadResult::Loaded) st.SkipWithError("not loaded");
    }
}

void BM_ReadPolylineFileAlone(benchmark::State& st) {
    for (auto _ : st) {
        const RecordFileContents f = read_record_file(g_files->polylines, kPolylineSlotLength);
        std::vector<Polyline> out(static_cast<std::size_t>(f.image.count()));
        for (int k = 1; k <= f.image.count(); ++k) {
            ItemReader r = f.image.item(k);
            unpack_polyline(r, out[static_cast<std::size_t>(k - 1)]);
        }
        benchmark::DoNotOptimize(out.data());
    }
}

void BM_LoadPolylines(benchmark::State& st) {
    auto s = std::make_unique<State>();
    s->zoom_level = 3;
    s->pixperkm = 100;
    ScriptedUiServices ui;
    ScopedUi scoped(ui);
    FileDialog dialog;
    for (auto _ : st) {
        // The next free index, not a count: lines are stored from 1, so 1 means that there are
        // none yet.
        s->polyline_cur = 1;
        ui.file(g_files->polylines);
        if (load_polylines(*s, dialog) != LineLoadResult::Loaded) st.SkipWithError("not loaded");
    }
}

// main() looks the times up by these function names as strings, so a rename has to be made in both
// places.
BENCHMARK(BM_ReadArrowFileAlone);
BENCHMARK(BM_LoadArrows);
BENCHMARK(BM_ReadPolylineFileAlone);
BENCHMARK(BM_LoadPolylines);

// --- rubber bands ---

constexpr QSize kView(1400, 1000);

struct BandFigures {
    double area_per_move = 0;  // map pixels repainted per movement
    double view_area = 0;
    double us_per_move = 0;
};

// Members are destroyed in reverse order, so the overlay painter goes before the view it was built
// on, and the view before its client widget and the State.
struct Map {
    std::unique_ptr<State> s = std::make_unique<State>();
    QWidget client;
    std::unique_ptr<MapView> view;
    std::unique_ptr<OverlayPainter> overlay;
    ControlArray<LineControl>* band = nullptr;
    qint64 repainted = 0;

    Map() {
        s->pic_map100 = QImage(5300, 4060, QImage::Format_RGB32);
        s->pic_map100.fill(qRgb(230, 225, 200));
        s->pic_map050 = s->pic_map100.scaled(2650, 2030);
        s->pic_map025 = s->pic_map100.scaled(1325, 1015);
        s->pic_overview = s->pic_map100.scaled(246, 188);
        s->pref_no_warnings = true;
        client.resize(kView.width() + 299, kView.height() + 102);
        view = std::make_unique<MapView>(*s, &client);
        view->init_geometry(client.width(), client.height());
        view->layout(client.width(), client.height());
        overlay = std::make_unique<OverlayPainter>(*s, *view);
        view->set_overlay_painter([this](DrawingSurface& surface) {
            // The 64-bit cast comes before the multiplication, so large areas cannot overflow int.
            // Exposed rectangles of 100 x 50 and 20 x 10 add 5200.
            for (const QRect& r : surface.exposed()) repainted += qint64(r.width()) * r.height();
            overlay->paint(surface);
        });
        band = &view->picMap()->add_array<LineControl>(QStringLiteral("linRange"), 0);
        (*band)(0).set_visible(false);
        s->zoom_level = 3;
        s->pixperkm = 100;
        view->zoom_map(3);
        view->scrlHmap()->setValue(1000);
        view->scrlVmap()->setValue(800);
        client.show();
        QApplication::processEvents();
    }

    LineFrame frame() {
        LineFrame f;
        f.linRange = band;
        return f;
    }

    // The pointer across the view from (x, y), as the move handler stretches the band, each
    // movement painted before the next.
    BandFigures sweep(double x, double y, const std::function<void()>& after_stretch) {
        // Paints still pending from set-up or from the tool are flushed first, then the counter is
        // cleared, so only the sweep's own repaints count.
        QApplication::processEvents();
        repainted = 0;
        constexpr int kMoves = 400;
        QElapsedTimer t;
        t.start();
        for (int i = 1; i <= kMoves; ++i) {
            LineControl& b = (*band)(0);
            // Only the second end moves; the first keeps its place. From (1100, 900) the end goes
            // to (1100.75, 900.5) and finally to (1400, 1100).
            b.set_points(b.x1(), b.y1(), x + i * 0.75, y + i * 0.5);
            b.set_visible(true);
            after_stretch();
            // Qt merges pending updates, so without this call many movements could share one paint
            // and the area per movement would come out too small.
            QApplication::processEvents();
        }
        BandFigures out;
        out.us_per_move = t.nsecsElapsed() / 1000.0 / kMoves;
        out.area_per_move = static_cast<double>(repainted) / kMoves;
        out.view_area = static_cast<double>(view->view_width()) * view->view_height();
        return out;
    }
};

void print_band(const char* tool, const BandFigures& f) {
    std::printf("%s rubber band: %.0f map pixels repainted per movement (%.2f %% of the %.0f-pixel view), "
                "%.0f us per movement (target: only the band's rectangle)\n",
                tool, f.area_per_move, 100.0 * f.area_per_move / f.view_area, f.view_area, f.us_per_move);
}

}  // namespace

int main(int argc, char** argv) {
    // The platform plugin is chosen when QApplication is constructed, so the default must be set
    // before that. A value already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Files files;
    g_files = &files;
    TimingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const double arrows = reporter.time("BM_LoadArrows") / reporter.time("BM_ReadArrowFileAlone");
    const double lines = reporter.time("BM_LoadPolylines") / reporter.time("BM_ReadPolylineFileAlone");
    std::printf("loading 500 arrows: %.2f x reading and unpacking the file alone (target: at most 3.00)\n",
                arrows);
    std::printf("loading 199 polylines: %.2f x reading and unpacking the file alone (target: at most 3.00)\n",
                lines);

    Map map;
    {
        ArrowTool tool(*map.s, map.frame());
        map.s->arrow_mode = true;
        tool.add_arrow_point(1100, 900);
        print_band("arrow", map.sweep(1100, 900, [&tool] { tool.draw_arrowhead(); }));
        // The polyline run uses the same State, so the arrow mode is switched off first.
        map.s->arrow_mode = false;
    }
    {
        PolylineTool tool(*map.s, map.frame());
        tool.frmDrawPolyline().cmdDraw()->click();
        map.s->polyline_mode = true;
        tool.add_polyline_node(1100, 900);
        tool.add_polyline_node(1150, 950);
        // The sweep starts at the last node and ends at (1450, 1150). The callback is empty
        // because no arrowhead has to follow the band.
        print_band("polyline", map.sweep(1150, 950, [] {}));
    }
    return 0;
}
