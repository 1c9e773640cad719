// "Save named files..." and "Load named files..." of a campaign with every kind at capacity
// (1000 units, 2000 labels, 500 arrows, 200 objectives, 100 map areas, 199 polylines, 500
// targets, observation points and missions), against writing and reading the same nine files'
// bytes alone, in the same run. Prints the two ratios (target: within 3 x each).
//
// Runs on the program folder named by VIMRA_PROGRAM_DIR (default: the build tree's program
// folder, ../vimra beside this executable), whose unit pictures the loaded units take.

#include "app/frm_map.h"
#include "app/startup/map_set_loader.h"
#include "files/arrow_file.h"
#include "files/label_file.h"
#include "files/map_area_file.h"
#include "files/objective_file.h"
#include "files/polyline_file.h"
#include "files/unit_file.h"
#include "model/colors.h"
#include "model/state.h"
#include "platform/core/paths.h"
#include "platform/ui/scripted_ui_services.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using namespace vimra;

// Main appends each of these to the saved set's base name to find the nine files again. A save
// that used another extension would drop that file out of the plain reading and writing times.
const char* const kExtensions[] = {".uni", ".lbl", ".arw", ".obj", ".map", ".pol", ".trg", ".obp", ".gsp"};

// An unset variable and an empty one are treated alike. cleanPath folds the ".." away, so the path
// printed on failure is the real folder.
QString program_folder() {
    QString folder = qEnvironmentVariable("VIMRA_PROGRAM_DIR");
    if (folder.isEmpty()) folder = QDir::cleanPath(executable_folder() + QStringLiteral("/../vimra"));
    return folder;
}

// Spread over the map, even at base scale.
int spread(int i, int span) { return 60 + (i * 37) % span / 2 * 2; }

// Four digits: two of whole kilometres, then two of hundredths. Eastings run over km 31 to 80 and
// northings down from 72 to 35, so the padding never has to add a zero. For i = 1 the east value
// is (31 + 1) * 100 + 7 = 3207 and the north value 7107.
QByteArray grid(int i, bool east) {
    const int km = east ? 31 + i % 50 : 72 - i % 38;
    return QByteArray::number(km * 100 + (i * 7) % 100).rightJustified(4, '0');
}

// The file is flushed and closed when f goes out of scope, so a caller's timer covers that too. If
// the file can't be opened, nothing is written and nothing is reported.
void write_bytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

// Returns true only when the six typed writers succeed. The three text files go through
// write_bytes, which has no result to check, so trouble with the missions shows only in the
// mission count that main tests after a load.
bool write_seed_set(const QString& base) {
    std::vector<Unit> units(kMaxUnits);
    for (int i = 0; i < kMaxUnits; ++i) {
        Unit& u = units[static_cast<std::size_t>(i)];
        reset_unit(u);
        u.side = i % 2 ? QStringLiteral("opfor") : QStringLiteral("bluefor");
        u.name = QStringLiteral("Unit %1").arg(i);
        u.type_text = QStringLiteral("Infantry");
        u.type_picture = static_cast<std::int16_t>(i % 2 ? 110 : 20);
        u.echelon = static_cast<std::int16_t>(1 + i % 12);
        u.color = i % 2 ? 0x0000FF : 0xFF6633;
        // spread() works from left to right: remainder, then halving and doubling to drop an odd
        // pixel. For i = 3 the top is 60 + 110 = 170, from 111, and the left 60 + 332 = 392, from
        // 9 * 37 = 333. The largest results stay below 60 + span, well inside 16 bits.
        u.top = static_cast<std::int16_t>(spread(i, 1900));
        u.left = static_cast<std::int16_t>(spread(i * 3, 2500));
    }
    std::vector<LabelFileItem> labels(2000);
    for (int i = 0; i < 2000; ++i) {
        LabelFileItem& l = labels[static_cast<std::size_t>(i)];
        l.caption = QStringLiteral("Label %1\r\nsecond line").arg(i);
        l.top = static_cast<std::int16_t>(spread(i, 1900));
        l.left = static_cast<std::int16_t>(spread(i * 5, 2500));
        l.fore_color = 255;
        l.back_color = kSysWindowBackground;
        l.font_name = QStringLiteral("Arial");
        l.font_size = 10;
    }
    // The second point uses i + 9, which is 9 * 37 = 333 pixels further before rounding. Arrow 0
    // runs from (60, 60) to (392, 392). Where one of the remainders wraps round, the arrow points
    // another way.
    std::vector<Arrow> arrows(kMaxArrows);
    for (int i = 0; i < kMaxArrows; ++i)
        arrows[static_cast<std::size_t>(i)] = Arrow{
            0x0000FF, 3, spread(i, 2500), spread(i, 1900), spread(i + 9, 2500), spread(i + 9, 1900), 90, 40,
            95,       45};
    // The left position steps by i * 7 and the top by i, so the objectives don't line up on one
    // diagonal. Objective 1 gets top 96 and left 318.
    std::vector<Objective> objectives(kMaxObjectives);
    for (int i = 0; i < kMaxObjectives; ++i)
        objectives[static_cast<std::size_t>(i)] = Objective{QStringLiteral("OBJECT %1").arg(i + 1),
                                                            160,
                                                            100,
                                                            0x0000C0,
                                                            kShapeOval,
                                                            9,
                                                            static_cast<std::int16_t>(spread(i, 1800)),
                                                            static_cast<std::int16_t>(spread(i * 7, 2400))};
    std::vector<MapArea> areas(kMaxMapAreas);
    std::vector<Polyline> lines(kMaxPolylines - 1);
    for (int i = 0; i < kMaxMapAreas; ++i) {
        MapArea& a = areas[static_cast<std::size_t>(i)];
        a.name = QStringLiteral("Area %1").arg(i);
        a.fill_mode = kFillColor;
        a.draw_mode = kDrawSemiTransparent;
        a.fill = 255;
        // Nodes are filled from index 1 to 20 and slot 0 is left alone, so next_node is the index
        // after the last node used, not the number of nodes. Change it together with the loop
        // bound below.
        a.next_node = 21;
        for (int k = 1; k <= 20; ++k)
            a.nodes[static_cast<std::size_t>(k)] = {spread(i + k, 2500), spread(i * k, 1900)};
    }
    // Every line has the same 20 heights, as they depend on k alone, starting at 466 for k = 1.
    // Only the x positions shift, by about 37 pixels from one line to the next.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Polyline& p = lines[i];
        p.next_node = 21;
        p.width = 3;
        p.color = kSysWindowText;
        for (int k = 1; k <= 20; ++k)
            p.nodes[static_cast<std::size_t>(k)] = {spread(static_cast<int>(i) + k, 2500),
                                                    spread(k * 11, 1900)};
    }
    // Each text file opens with its number of records, so these three figures must match the loop
    // below.
    QByteArray trg = "500\r\n", obp = "500\r\n", gsp = "500\r\n";
    for (int i = 1; i <= 500; ++i) {
        // Targets and observation points take the references as bare numbers, hence the toInt()
        // calls. Missions keep them as quoted four-digit text.
        const QByteArray e = grid(i, true), n = grid(i, false);
        trg += "\"T" + QByteArray::number(i) + "\",\"Bridge at the river bend\",\"SAFE\"," +
               QByteArray::number(e.toInt()) + "," + QByteArray::number(n.toInt()) + "\r\n";
        obp += "\"OP" + QByteArray::number(i) + "\",\"Church tower\",1500," + QByteArray::number(e.toInt()) +
               "," + QByteArray::number(n.toInt()) + "\r\n";
        gsp += "999,\"2nd Battery\",0,\"1\",3,24,\"0600\",\"0630\",\"" + e + "\",\"" + n + "\"\r\n";
    }
    write_bytes(base + QStringLiteral(".trg"), trg);
    write_bytes(base + QStringLiteral(".obp"), obp);
    write_bytes(base + QStringLiteral(".gsp"), gsp);
    // The && chain stops at the first writer that fails, and the files after it are then not
    // written.
    return write_unit_file(base + QStringLiteral(".uni"), units).ok() &&
           write_label_file(base + QStringLiteral(".lbl"), labels).ok() &&
           write_arrow_file(base + QStringLiteral(".arw"), arrows).ok() &&
           write_objective_file(base + QStringLiteral(".obj"), objectives).ok() &&
           write_map_area_file(base + QStringLiteral(".map"), areas).ok() &&
           write_polyline_file(base + QStringLiteral(".pol"), lines).ok();
}

double ms_since(const QElapsedTimer& t) { return static_cast<double>(t.nsecsElapsed()) / 1e6; }

// Takes its own copy, so sorting leaves the caller's series in round order. The list must not be
// empty. Five rounds give index 2, the true middle; an even number would give the upper of the two
// middle values.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    // Qt picks its platform plugin while QApplication is being built, so this has to come first. A
    // value already in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString folder = program_folder();
    if (!QFile::exists(program_path(folder, kMapFiles[0]))) {
        std::printf("no program folder at %s\n", qPrintable(folder));
        return 1;
    }
    // The folder and everything saved in it are deleted when main returns, on the early returns
    // too.
    QTemporaryDir out;
    const QString seed = out.filePath(QStringLiteral("seed"));
    if (!write_seed_set(seed)) {
        std::printf("the seed set could not be written\n");
        return 1;
    }

    ScriptedUiServices script;
    ScopedUi scoped(script);
    script.set_auto_ok(true);
    // Declared before the window, which works on *s by reference, so that the state is destroyed
    // after it.
    auto s = std::make_unique<State>();
    s->app_path = folder;
    s->pref_no_warnings = true;
    s->pic_map025 = QImage(program_path(folder, kMapFiles[0]));
    s->pic_map050 = QImage(program_path(folder, kMapFiles[1]));
    s->pic_map100 = QImage(program_path(folder, kMapFiles[2]));
    s->pic_overview = QImage(program_path(folder, kMapFiles[3]));
    FrmMap w(*s, QStringLiteral("/nonexistent"));
    w.init_map();

    std::vector<double> load_ms, save_ms, read_ms, write_ms;
    for (int round = 0; round < 5; ++round) {
        // Clearing comes before the timer starts. It also makes the counts tested below the work
        // of this round's load, not leftovers of the round before.
        w.action("mnuClearAll")->trigger();
        script.file(seed + QStringLiteral(".uni"));
        QElapsedTimer t;
        t.start();
        w.action("mnuLoadNamed")->trigger();
        load_ms.push_back(ms_since(t));
        // A partial load would be quicker and make the ratio look better than it is, so the run
        // ends here instead.
        if (s->unit_count != kMaxUnits || s->label_count != 2000 || s->gs_count != 500) {
            std::printf("the set did not load whole: %d units, %d labels, %d missions; %s\n", s->unit_count,
                        s->label_count, s->gs_count, qPrintable(script.messages().join(QLatin1Char('|'))));
            return 1;
        }
        // A new name each round, saved0 to saved4, so a save never meets the files of an earlier
        // round. It has no extension; the reading loop below adds each one.
        const QString saved = out.filePath(QStringLiteral("saved%1").arg(round));
        script.file(saved);
        t.restart();
        w.action("mnuSaveNamed")->trigger();
        save_ms.push_back(ms_since(t));

        // The same bytes, read and written with nothing else.
        std::vector<QByteArray> bytes;
        t.restart();
        for (const char* ext : kExtensions) {
            QFile f(saved + QString::fromLatin1(ext));
            if (f.open(QIODevice::ReadOnly)) bytes.push_back(f.readAll());
        }
        read_ms.push_back(ms_since(t));
        t.restart();
        for (std::size_t i = 0; i < bytes.size(); ++i)
            write_bytes(out.filePath(QStringLiteral("plain%1").arg(i)), bytes[i]);
        write_ms.push_back(ms_since(t));
    }
    // Each series gets its own median before dividing, so one slow round in any of them doesn't
    // move the ratio.
    const double load = median(load_ms), save = median(save_ms), read = median(read_ms),
                 write = median(write_ms);
    std::printf("load named set: %.1f ms, reading its bytes %.1f ms, ratio %.2f (target: at most 3.00)\n",
                load, read, load / read);
    std::printf("save named set: %.1f ms, writing its bytes %.1f ms, ratio %.2f (target: at most 3.00)\n",
                save, write, save / write);
    // The exit code tells only whether the measurement ran. A ratio above the target still returns
    // 0.
    return 0;
}
