// The overlay layers with every array full (1000 units with areas of operations and paths of 20
// nodes, 500 arrows, 100 hatched map areas, 200 polylines of 20 nodes, 500 missions) against the
// bare map, in a 1400 x 1000 view at each zoom level:
// - one repaint (target: at most 4 x the bare map's repaint in the same run);
// - the first repaint after an edit of one unit in view, announced on the change channel: its
//   orientation, its side, or a move of its icon (target: at most 2 x the bare map's repaint);
// - every frame of a unit dragged across the view, each frame a move of the unit and a repaint
//   (target: the slowest frame at most 2 x the bare map's repaint);
// - and, for comparison, the repaint after everything was dropped (a zoom step or a loaded file).
//
// The verdicts compare medians of repaints taken in turns, one bare and one with the overlays,
// so that a change in the machine's load during the run weighs on both alike.

#include "map/map_view.h"
#include "map/overlay_painter.h"
#include "model/state.h"
#include "platform/canvas/control_array.h"
#include "platform/canvas/image_control.h"
#include "platform/canvas/map_picture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QWidget>
#include "bench_images.h"

#include <benchmark/benchmark.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <vector>

namespace {

using namespace vimra;

constexpr QSize kView(1400, 1000);
constexpr QSize kMap100(5300, 4060);

struct Fixture {
    std::unique_ptr<State> s = std::make_unique<State>();
    QWidget client;
    std::unique_ptr<MapView> view;
    std::unique_ptr<OverlayPainter> overlay;
    ControlArray<ImageControl>* icons = nullptr;
    QImage target{kView, QImage::Format_RGB32};

    Fixture() {
        const QImage map100 = busy_map(kMap100);
        s->pic_map100 = map100;
        s->pic_map050 = map100.scaled(kMap100 / 2);
        s->pic_map025 = map100.scaled(kMap100 / 4);
        s->pic_overview = map100.scaled(246, 188);
        client.resize(kView.width() + 299, kView.height() + 102);
        view = std::make_unique<MapView>(*s, &client);
        view->init_geometry(client.width(), client.height());
        view->layout(client.width(), client.height());
        overlay = std::make_unique<OverlayPainter>(*s, *view);
        icons = &view->picMap()->add_array<ImageControl>(QStringLiteral("imgUnit"), 0);
        for (int i = 1; i <= kMaxUnits - 1; ++i) icons->load(i);
        client.show();
        QApplication::processEvents();
    }

    void set_level(int level) {
        s->zoom_level = static_cast<std::int16_t>(level);
        view->zoom_map(level);
        view->scrlHmap()->setValue(200);
        view->scrlVmap()->setValue(150);
        fill_records();
    }

    // Every array full, at the current zoom (arrows at base scale, as they are held).
    void fill_records() {
        std::mt19937 rng(7);
        const double scale = s->pixperkm / 50.0;
        const int w = view->map_width();
        const int h = view->map_height();
        auto coord = [&](int extent) { return static_cast<int>(rng() % static_cast<unsigned>(extent)); };
        auto near = [&](int c, int spread) {
            return c + static_cast<int>(rng() % (2 * spread + 1)) - spread;
        };
        // An outline clicked around a centre: 20 corners in turn, at varying distances.
        auto around = [&](MapPoint* corners, int x, int y, double radius) {
            for (int k = 0; k < 20; ++k) {
                const double angle = 2 * 3.14159265358979 * k / 20;
                const double r = radius * (0.5 + 0.5 * (rng() % 1000) / 1000.0);
                corners[k] = {x + static_cast<int>(r * std::cos(angle)),
                              y + static_cast<int>(r * std::sin(angle))};
            }
        };

        s->unit_count = kMaxUnits;
        for (int i = 0; i < kMaxUnits; ++i) {
            Unit& u = s->units[static_cast<std::size_t>(i)];
            const int x = coord(w), y = coord(h);
            ImageControl& icon = (*icons)(i);
            icon.move(x - 14.5, y - 15.5, 29, 31);
            icon.set_visible(true);
            u.side = i % 2 ? QStringLiteral("opfor") : QStringLiteral("bluefor");
            u.orientation = static_cast<std::int16_t>(i % 9);
            u.aoo_count = 20;
            around(&u.aoo_points[1], x, y, 80 * scale);
            u.wpt_count = 20;
            u.wpt_points[1] = {x, y};
            for (int k = 2; k <= 20; ++k) {
                u.wpt_points[k] = {near(u.wpt_points[k - 1].x, static_cast<int>(40 * scale)),
                                   near(u.wpt_points[k - 1].y, static_cast<int>(40 * scale))};
                u.wpt_datetime[k] = TaggedValue::of_text(
                    QStringLiteral("Jan %1 2000 10:00").arg(k, 2, 10, QLatin1Char('0')));
            }
            u.orders_color = TaggedValue::of_int(static_cast<std::int32_t>(rng() & 0xFFFFFF));
        }
        s->arrow_count = kMaxArrows;
        for (int i = 0; i < kMaxArrows; ++i) {
            const int x = static_cast<int>(coord(w) / scale), y = static_cast<int>(coord(h) / scale);
            s->arrows[static_cast<std::size_t>(i)] = Arrow{static_cast<std::int32_t>(rng() & 0xFFFFFF),
                                                           static_cast<std::int16_t>(1 + i % 8),
                                                           x,
                                                           y,
                                                           near(x, 150),
                                                           near(y, 150),
                                                           near(x, 20),
                                                           near(y, 20),
                                                           near(x, 20),
                                                           near(y, 20)};
        }
        s->map_area_count = kMaxMapAreas;
        for (int i = 0; i < kMaxMapAreas; ++i) {
            MapArea& a = s->map_areas[static_cast<std::size_t>(i)];
            const int x = coord(w), y = coord(h);
            a.fill_mode = kFillPattern;
            a.fill = i % 6;
            a.next_node = 21;
            around(&a.nodes[1], x, y, 150 * scale);
        }
        s->polyline_cur = kMaxPolylines + 1;
        for (int i = 1; i <= kMaxPolylines; ++i) {
            Polyline& p = s->polylines[static_cast<std::size_t>(i)];
            p.color = static_cast<std::int32_t>(rng() & 0xFFFFFF);
            p.width = static_cast<std::int16_t>(1 + i % 10);
            p.next_node = 21;
            p.nodes[1] = {coord(w), coord(h)};
            for (int k = 2; k <= 20; ++k)
                p.nodes[k] = {near(p.nodes[k - 1].x, static_cast<int>(60 * scale)),
                              near(p.nodes[k - 1].y, static_cast<int>(60 * scale))};
        }
        s->gs_count = kMaxGsMissions;
        for (int i = 1; i <= kMaxGsMissions; ++i) {
            GsMission& m = s->gs_missions[static_cast<std::size_t>(i)];
            m.east = QStringLiteral("%1%2")
                         .arg(30 + coord(50), 2, 10, QLatin1Char('0'))
                         .arg(coord(99), 2, 10, QLatin1Char('0'));
            m.north = QStringLiteral("%1%2")
                          .arg(35 + coord(38), 2, 10, QLatin1Char('0'))
                          .arg(coord(99), 2, 10, QLatin1Char('0'));
            m.pattern = QString::number(i % 5);
            m.line_length = 1500;
            m.line_direction = static_cast<std::int16_t>(i % 2);
            m.battery = QStringLiteral("Battery %1").arg(i);
            m.barrage_start = QStringLiteral("Jan 02 2000 06:00");
            m.barrage_end = QStringLiteral("Jan 02 2000 06:30");
            m.rate = 3;
            m.shells = 120;
        }
        s->aoo_shown = s->waypts_shown = s->orientation_shown = true;
        s->arrows_shown = s->map_areas_shown = s->polylines_shown = s->gs_shown = true;
        overlay->invalidate();
    }

    void use_overlay(bool on) {
        if (on) {
            view->set_overlay_painter([this](DrawingSurface& surface) { overlay->paint(surface); });
        } else {
            view->set_overlay_painter(nullptr);
        }
    }

    // Units whose icons lie well inside the visible view, where an edit shows.
    std::vector<int> units_in_view() const {
        MapPicture* map = view->picMap();
        const QRect visible =
            QRect(-map->x(), -map->y(), kView.width(), kView.height()).adjusted(100, 100, -100, -100);
        std::vector<int> in_view;
        for (int i = 0; i < s->unit_count; ++i)
            if (visible.contains((*icons)(i).geometry().center().toPoint())) in_view.push_back(i);
        return in_view;
    }

    enum class Edit { orientation, side, move };
    // One edit of unit `slot` as the panel, the dialog or a drop makes it, announced.
    void edit_unit(int slot, Edit edit, int step) {
        Unit& u = s->units[static_cast<std::size_t>(slot)];
        switch (edit) {
        case Edit::orientation:
            u.orientation = static_cast<std::int16_t>((u.orientation + 1) % 8);
            s->changes.notify(ChangeKind::unit_orientation, slot);
            break;
        case Edit::side:
            u.side = u.side == QStringLiteral("bluefor") ? QStringLiteral("opfor")
                                                         : QStringLiteral("bluefor");
            s->changes.notify(ChangeKind::unit_side, slot);
            break;
        case Edit::move: move_unit(slot, step % 2 ? 40 : -40, step % 2 ? 30 : -30); break;
        }
    }

    void move_unit(int slot, double dx, double dy) {
        ImageControl& icon = (*icons)(slot);
        icon.move(icon.left() + dx, icon.top() + dy);
        const QPointF c = icon.geometry().center();
        s->units[static_cast<std::size_t>(slot)].wpt_points[1] = {static_cast<int>(c.x()),
                                                                  static_cast<int>(c.y())};
        s->changes.notify(ChangeKind::unit_position, slot);
    }

    // One full repaint of the visible view of the map picture into an image.
    void repaint_view() {
        MapPicture* map = view->picMap();
        const QRect visible = QRect(-map->x(), -map->y(), kView.width(), kView.height()) & map->rect();
        QPainter p(&target);
        p.translate(map->x(), map->y());
        map->paint_to(p, QRegion(visible));
    }
};

Fixture* g_fixture = nullptr;

void BM_BareMapRepaint(benchmark::State& state) {
    g_fixture->set_level(static_cast<int>(state.range(0)));
    g_fixture->use_overlay(false);
    for (auto _ : state) g_fixture->repaint_view();
}
BENCHMARK(BM_BareMapRepaint)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

void BM_OverlayRepaint(benchmark::State& state) {
    g_fixture->set_level(static_cast<int>(state.range(0)));
    g_fixture->use_overlay(true);
    g_fixture->repaint_view();
    for (auto _ : state) g_fixture->repaint_view();
}
BENCHMARK(BM_OverlayRepaint)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

// The repaint after an edit: the layers are recorded again and the view's tiles rendered.
void BM_OverlayRepaintAfterEdit(benchmark::State& state) {
    g_fixture->set_level(static_cast<int>(state.range(0)));
    g_fixture->use_overlay(true);
    for (auto _ : state) {
        g_fixture->overlay->invalidate();
        g_fixture->repaint_view();
    }
}
BENCHMARK(BM_OverlayRepaintAfterEdit)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(3);

double median(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// Microseconds of one repaint, bare and with the overlays, as medians of repaints in turns.
std::pair<double, double> repaints_in_turns(int level) {
    Fixture& f = *g_fixture;
    f.set_level(level);
    f.use_overlay(true);
    f.repaint_view();
    std::vector<double> bare, full;
    QElapsedTimer t;
    for (int i = 0; i < 300; ++i) {
        f.use_overlay(false);
        t.start();
        f.repaint_view();
        bare.push_back(t.nsecsElapsed() / 1000.0);
        f.use_overlay(true);
        t.start();
        f.repaint_view();
        full.push_back(t.nsecsElapsed() / 1000.0);
    }
    return {median(bare), median(full)};
}

// Microseconds of a bare repaint and of the first repaint after one edit of a unit in view, as
// medians taken in turns.
std::pair<double, double> edits_in_turns(int level, Fixture::Edit edit) {
    Fixture& f = *g_fixture;
    f.set_level(level);
    f.use_overlay(true);
    f.repaint_view();
    const std::vector<int> in_view = f.units_in_view();
    std::vector<double> bare, edited;
    QElapsedTimer t;
    for (int i = 0; i < 100 && !in_view.empty(); ++i) {
        f.use_overlay(false);
        t.start();
        f.repaint_view();
        bare.push_back(t.nsecsElapsed() / 1000.0);
        f.use_overlay(true);
        t.start();
        f.edit_unit(in_view[static_cast<std::size_t>(i) % in_view.size()], edit, i);
        f.repaint_view();
        edited.push_back(t.nsecsElapsed() / 1000.0);
    }
    if (edited.empty()) return {0, 0};
    return {median(bare), median(edited)};
}

// A unit dragged 600 pixels to the right and 300 down in steps of 6 and 3, as the map picture
// shows a drag: each frame repaints where the dragged outline was and where it is now, and the
// drop moves the unit (its icon and the start of its path) and repaints the view. Microseconds
// of the median bare repaint and of the slowest and the median frame, the drop included.
struct DragFigures {
    double bare = 0, slowest = 0, typical = 0;
};
DragFigures drag_frames(int level) {
    Fixture& f = *g_fixture;
    f.set_level(level);
    f.use_overlay(true);
    f.repaint_view();
    const std::vector<int> in_view = f.units_in_view();
    if (in_view.empty()) return {};
    const int slot = in_view.front();
    std::vector<double> bare, frames;
    QElapsedTimer t;
    MapPicture* map = f.view->picMap();
    const QRect icon = (*f.icons)(slot).geometry().toAlignedRect().adjusted(-2, -2, 2, 2);
    QRect outline = icon;
    for (int i = 1; i <= 100; ++i) {
        f.use_overlay(false);
        t.start();
        f.repaint_view();
        bare.push_back(t.nsecsElapsed() / 1000.0);
        f.use_overlay(true);
        const QRect next = icon.translated(6 * i, 3 * i);
        t.start();
        {
            QPainter p(&f.target);
            p.translate(map->x(), map->y());
            map->paint_to(p, QRegion(outline) + QRegion(next));
        }
        frames.push_back(t.nsecsElapsed() / 1000.0);
        outline = next;
    }
    t.start();
    f.move_unit(slot, 600, 300);
    f.repaint_view();
    frames.push_back(t.nsecsElapsed() / 1000.0);
    return {median(bare), *std::max_element(frames.begin(), frames.end()), median(frames)};
}

class RecordingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                times_[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    double time(const std::string& name) const {
        const auto it = times_.find(name);
        return it == times_.end() ? 0.0 : it->second;
    }

private:
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Fixture fixture;
    g_fixture = &fixture;
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    for (int level = 1; level <= 3; ++level) {
        const auto [bare, full] = repaints_in_turns(level);
        const double edit = reporter.time("BM_OverlayRepaintAfterEdit/" + std::to_string(level) +
                                          "/iterations:3");
        std::printf("level %d: full overlays %.0f us, bare map %.0f us, ratio %.2f (target: at most 4.00)",
                    level, full, bare, full / bare);
        if (edit > 0) std::printf("; after everything was dropped %.0f ms", edit);
        std::printf("\n");
    }
    const struct {
        Fixture::Edit edit;
        const char* name;
    } edits[] = {{Fixture::Edit::orientation, "orientation"},
                 {Fixture::Edit::side, "side"},
                 {Fixture::Edit::move, "move"}};
    for (int level = 1; level <= 3; ++level) {
        for (const auto& e : edits) {
            const auto [bare, edited] = edits_in_turns(level, e.edit);
            std::printf("level %d: first repaint after one unit's %s %.0f us, bare map %.0f us, ratio %.2f "
                        "(target: at most 2.00)\n",
                        level, e.name, edited, bare, edited / bare);
        }
        const DragFigures d = drag_frames(level);
        std::printf(
            "level %d: dragging a unit, slowest frame %.0f us, median frame %.0f us, bare map %.0f us, "
            "ratio %.2f (target: at most 2.00)\n",
            level, d.slowest, d.typical, d.bare, d.slowest / d.bare);
    }
    return 0;
}
