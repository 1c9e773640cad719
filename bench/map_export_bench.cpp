// The whole-map export with every kind at capacity and every option on, against decoding
// map025.jpg and writing a BMP of its size with Qt alone, in the same run; once on the sample
// map and once on a map of four times its area. Prints the two ratios (target: within 2 x).
//
// Runs on the program folder named by VIMRA_PROGRAM_DIR (default: the build tree's program
// folder, ../vimra beside this executable).

#include "app/frm_map.h"
#include "app/startup/map_set_loader.h"
#include "files/export/bmp_file.h"
#include "files/export/export_layers.h"
#include "files/export/map_export.h"
#include "map/map_view.h"
#include "model/state.h"
#include "platform/canvas/control_array.h"
#include "platform/canvas/image_control.h"
#include "platform/canvas/label_control.h"
#include "platform/canvas/map_picture.h"
#include "platform/canvas/shape_control.h"
#include "platform/core/paths.h"
#include "platform/ui/scripted_ui_services.h"
#include "units/unit_layer.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>

namespace {

using namespace vimra;

// Measures the map export by building a crowded campaign in a real main window and timing its
// exporter in turn with a plain Qt decode and save. main() checks that the map image is there,
// then calls run() for scale factors 1 and 2. Each run builds its own Campaign, takes the medians
// of the alternating rounds, and separately times the single stages of an export. The window, the
// exporter and the fill step all work on the one State that the Campaign owns.
QString program_folder() {
    QString folder = qEnvironmentVariable("VIMRA_PROGRAM_DIR");
    if (folder.isEmpty()) folder = QDir::cleanPath(executable_folder() + QStringLiteral("/../vimra"));
    return folder;
}

// The factor applies to each side, so 2 gives four times the pixels. Fast transformation repeats
// pixels without smoothing.
QImage scaled_twice(const QImage& image, int factor) {
    return factor == 1 ? image
                       : image.scaled(image.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

template <class T>
ControlArray<T>& array_on(MapPicture& map, const char* name) {
    // The cast yields null both when no array has this name and when its elements are of another
    // type; either way a new array is added.
    if (auto* existing = dynamic_cast<ControlArray<T>*>(map.find_array(QString::fromLatin1(name))))
        return *existing;
    return map.add_array<T>(QString::fromLatin1(name), 0);
}

// The main window over the sample map set (scaled by `factor` per side), every kind at capacity.
struct Campaign {
    ScriptedUiServices script;
    ScopedUi scoped{script};
    // The window is built on this State and the exporter holds raw pointers to both, so the
    // declaration order matters: destruction runs backwards, exporter first, State last.
    std::unique_ptr<State> s = std::make_unique<State>();
    std::unique_ptr<FrmMap> w;
    std::unique_ptr<MapExport> exporter;

    Campaign(const QString& folder, int factor) {
        // Switched on before the window is built, so that prompts raised during loading do not
        // wait for a user.
        script.set_auto_ok(true);
        s->app_path = folder;
        s->pic_map025 = scaled_twice(QImage(program_path(folder, kMapFiles[0])), factor);
        s->pic_map050 = scaled_twice(QImage(program_path(folder, kMapFiles[1])), factor);
        s->pic_map100 = scaled_twice(QImage(program_path(folder, kMapFiles[2])), factor);
        s->pic_overview = QImage(program_path(folder, kMapFiles[3]));
        w = std::make_unique<FrmMap>(*s, QStringLiteral("/nonexistent"));
        w->init_map();
        w->resize(1200, 800);
        w->show();
        // Needs the window and its initialised map, because units are placed through the unit
        // layer and controls are added to the map picture.
        fill(factor);
        MapExportHost h;
        h.state = s.get();
        h.view = &w->view();
        h.comdialogMain = &w->comdialogMain();
        h.window = w.get();
        // The callbacks capture this, so the exporter must not be used after the Campaign is gone.
        h.zoom_in = [this] { w->mnuZoomIn_Click(); };
        h.zoom_out = [this] { w->mnuZoomOut_Click(); };
        h.show_map = [this](bool shown) { w->view().set_map_image_shown(shown); };
        exporter = std::make_unique<MapExport>(std::move(h));
        // The list holds pointers, so the loop sets the flags in the State itself. An export
        // option that is not listed here keeps its own value and may drop out of the measured
        // load.
        for (bool* flag : {&s->savemap_units, &s->savemap_unit_names, &s->savemap_orientation,
                           &s->savemap_aoo, &s->savemap_waypts, &s->savemap_labels, &s->savemap_arrows,
                           &s->savemap_objectives, &s->savemap_map_areas, &s->savemap_grid,
                           &s->savemap_polylines, &s->savemap_targets, &s->savemap_ops, &s->savemap_gs})
            *flag = true;
        // Lets the paints requested while filling finish before the first timed round.
        QApplication::processEvents();
    }

    void fill(int factor) {
        // The fixed seed repeats the same layout from run to run of one build, which keeps timings
        // comparable.
        std::mt19937 rng(11);
        const int width = s->pic_map050.width(), height = s->pic_map050.height();
        // Positions follow the 50 % map and keep 40 pixels from its edges, so the larger map
        // spreads the same number of items wider. A side under 80 pixels would give an invalid
        // range.
        std::uniform_int_distribution<int> x(40, width - 40), y(40, height - 40);
        for (int i = 0; i < kMaxUnits; ++i) {
            // The slot comes from unit_count, not from i, and the loop does not raise that count
            // itself: using a new slot on each pass depends on place_unit_on_map() doing so.
            Unit& u = s->units[static_cast<std::size_t>(s->unit_count)];
            reset_unit(u);
            u.side = i % 2 ? QStringLiteral("opfor") : QStringLiteral("bluefor");
            u.name = QStringLiteral("Unit %1").arg(i);
            u.type_text = QStringLiteral("Infantry");
            u.type_picture = static_cast<std::int16_t>(i % 2 ? 110 : 20);
            u.echelon = static_cast<std::int16_t>(1 + i % 12);
            u.color = i % 2 ? 0x0000FF : 0xFF6633;
            u.orientation = static_cast<std::int16_t>(i % 8);
            // Placing takes only a position, so the unit it applies to has to be selected first.
            s->cur_unit = s->unit_count;
            const int px = x(rng), py = y(rng);
            w->unit_layer().place_unit_on_map(px, py);
            u.aoo_count = 6;
            u.wpt_count = 20;
            // Both point lists are filled from index 1. For k = 5 the offsets are (60, 25) and
            // (45, 35). The last waypoint is 180 pixels to the right, so units near the edge have
            // waypoints outside the map.
            for (int k = 1; k <= 20; ++k) {
                u.aoo_points[static_cast<std::size_t>(k)] = {px + 30 * (k % 3), py + 25 * (k % 4)};
                u.wpt_points[static_cast<std::size_t>(k)] = {px + 9 * k, py + 7 * k};
            }
        }
        for (int i = 0; i < kMaxArrows; ++i) {
            Arrow& a = s->arrows[static_cast<std::size_t>(i)];
            a = Arrow{0x0000FF, static_cast<std::int16_t>(1 + i % 7), x(rng), y(rng), x(rng), y(rng), 0, 0, 0,
                      0};
            // The barbs depend on the random tip and can only be set once it is drawn: a tip at
            // (100, 200) gives (90, 190) and (110, 190).
            a.barb1_x = a.tip_x - 10;
            a.barb1_y = a.tip_y - 10;
            a.barb2_x = a.tip_x + 10;
            a.barb2_y = a.tip_y - 10;
        }
        s->arrow_count = kMaxArrows;
        for (int i = 0; i < kMaxMapAreas; ++i) {
            MapArea& a = s->map_areas[static_cast<std::size_t>(i)];
            a.fill_mode = static_cast<std::int16_t>(i % 3);
            a.draw_mode = i % 2 ? 9 : 13;
            // Areas with fill mode 2 get a small number instead of a colour: i = 2 gives 2, i = 5
            // gives 5, i = 8 gives 2 again.
            a.fill = i % 3 == 2 ? i % 6 : 0x33CC66;
            a.next_node = 21;
            const int cx = x(rng), cy = y(rng);
            // Nodes 1 to 10 run right along the top, from 15 to 150, and nodes 11 to 20 run back
            // 90 pixels lower. The outline is a closed strip of 135 x 90 that does not cross
            // itself.
            for (int k = 1; k <= 20; ++k)
                a.nodes[static_cast<std::size_t>(k)] = {cx + (k < 11 ? k * 15 : (21 - k) * 15),
                                                        cy + (k < 11 ? 0 : 90)};
        }
        s->map_area_count = kMaxMapAreas;
        for (int i = 1; i < kMaxPolylines; ++i) {
            Polyline& p = s->polylines[static_cast<std::size_t>(i)];
            p.next_node = 21;
            p.width = static_cast<std::int16_t>(1 + i % 7);
            p.color = 0x008000;
            for (int k = 1; k <= 20; ++k) p.nodes[static_cast<std::size_t>(k)] = {x(rng), y(rng)};
        }
        s->polyline_cur = kMaxPolylines;
        MapPicture& map = *w->view().picMap();
        auto& shapes = array_on<ShapeControl>(map, "shpObject");
        auto& names = array_on<LabelControl>(map, "lblObject");
        for (int i = 0; i < kMaxObjectives; ++i) {
            s->objectives[static_cast<std::size_t>(i)].shape = static_cast<std::int16_t>(i % 2 ? 2 : 0);
            // Elements that are already there are reused, since an array can come with some, such
            // as element 0 of a newly added one.
            ShapeControl& shape = shapes.exists(i) ? shapes(i) : shapes.load(i);
            shape.move(x(rng), y(rng), 60, 40);
            LabelControl& name = names.exists(i) ? names(i) : names.load(i);
            name.set_caption(QStringLiteral("Objective %1").arg(i));
            // The shape is 40 high, so 42 leaves a gap of two pixels above the name.
            name.move(shape.left(), shape.top() + 42, 70, 14);
        }
        s->objective_count = kMaxObjectives;
        auto& labels = array_on<LabelControl>(map, "lblUser");
        for (int i = 1; i <= 500; ++i) {
            LabelControl& label = labels.exists(i) ? labels(i) : labels.load(i);
            label.set_caption(QStringLiteral("Label %1\r\nsecond line").arg(i));
            label.move(x(rng), y(rng), 80, 30);
            label.set_visible(true);
        }
        s->label_count = 500;
        QImage icon(20, 20, QImage::Format_RGB32);
        icon.fill(Qt::darkRed);
        for (const char* name : {"imgTrp", "imgOP", "imgGS"}) {
            auto& icons = array_on<ImageControl>(map, name);
            for (int i = 1; i <= 500; ++i) {
                ImageControl& c = icons.exists(i) ? icons(i) : icons.load(i);
                c.set_picture(icon);
                c.move(x(rng), y(rng));
                c.set_visible(true);
            }
        }
        // Has to match the 500 icons loaded per array above, which are numbered from 1.
        s->target_count = s->op_count = s->gs_count = 500;
        (void)factor;
    }
};

// Takes a copy, so sorting leaves the caller's order alone. Seven values give index 3, the true
// middle; the list must not be empty.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Decoding the 25 % map and writing a BMP of its size, with Qt alone.
double qt_alone_ms(const QString& jpg, const QSize& size, const QString& out) {
    QElapsedTimer t;
    t.start();
    QImage decoded(jpg);
    // run() passes a jpg of the same size as the picture, so this step is normally skipped.
    if (decoded.size() != size)
        decoded = decoded.scaled(size);  // the larger map: its own size, not timed apart
    decoded.save(out, "BMP");
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

void run(const QString& folder, int factor, const QString& out_dir) {
    Campaign c(folder, factor);
    const QString jpg = program_path(folder, kMapFiles[0]);
    QString big_jpg = jpg;
    if (factor != 1) {
        big_jpg = out_dir + QStringLiteral("/map025_big.jpg");
        // The larger map needs a jpg of its own, so that Qt also decodes four times the pixels. It
        // is written before any timer starts.
        c.s->pic_map025.save(big_jpg, "JPG");
    }
    std::vector<double> export_ms, alone_ms;
    // Export and plain Qt alternate within each round, so a slow spell on the machine tends to hit
    // both, and the medians drop single outliers.
    for (int round = 0; round < 7; ++round) {
        QElapsedTimer t;
        t.start();
        const int number = c.exporter->save_map_picture(out_dir + QStringLiteral("/export.bmp"));
        export_ms.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
        // 0 means success. A failure is printed, but its time has already been added to the list.
        if (number != 0) std::printf("export failed: %d\n", number);
        alone_ms.push_back(
            qt_alone_ms(big_jpg, c.s->pic_map025.size(), out_dir + QStringLiteral("/alone.bmp")));
    }
    // Where the time goes: the hidden zoom steps, the layers, the file.
    {
        // Runs once after the rounds, so it does not affect the medians. The stages follow one
        // another on one restarted timer, and the zoom in at the end undoes the zoom out.
        QElapsedTimer t;
        t.start();
        c.w->mnuZoomOut_Click();
        const double zoom_out = static_cast<double>(t.nsecsElapsed()) / 1e6;
        t.restart();
        const QImage picture = render_map_export(*c.s, ExportControls::from_map(*c.w->view().picMap()),
                                                 c.s->pic_map025);
        const double layers = static_cast<double>(t.nsecsElapsed()) / 1e6;
        t.restart();
        write_bmp_file(out_dir + QStringLiteral("/part.bmp"), picture);
        const double file = static_cast<double>(t.nsecsElapsed()) / 1e6;
        t.restart();
        c.w->mnuZoomIn_Click();
        const double zoom_in = static_cast<double>(t.nsecsElapsed()) / 1e6;
        std::printf("  zoom out %.1f ms, layers %.1f ms, bmp file %.1f ms, zoom in %.1f ms\n", zoom_out,
                    layers, file, zoom_in);
    }
    // An export of 30 ms against 20 ms for Qt alone prints a ratio of 1.50.
    const double e = median(export_ms), a = median(alone_ms);
    std::printf("map %dx%d: export %.1f ms, decode jpg + write bmp %.1f ms, ratio %.2f x\n",
                c.s->pic_map025.width(), c.s->pic_map025.height(), e, a, e / a);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString folder = program_folder();
    // Only the first map image is checked. Without it the program ends with 1 before any window is
    // built.
    if (!QFile::exists(program_path(folder, kMapFiles[0]))) {
        std::printf("no program folder at %s\n", qPrintable(folder));
        return 1;
    }
    // Holds the files of both runs and is deleted with its contents when main() returns.
    QTemporaryDir out;
    run(folder, 1, out.path());
    run(folder, 2, out.path());
    return 0;
}
