// Loading a file of 500 artillery targets, 500 observation points or 500 missions through its
// File menu command (read, checked, records written, icons placed on the map of a main window)
// against reading the same file and splitting its fields alone (target: at most 3 x for each
// kind). Between loads the kind is cleared, outside the measured time.

#include "app/data_kinds.h"
#include "app/frm_map.h"
#include "files/text_data_file.h"
#include "model/state.h"
#include "platform/ui/scripted_ui_services.h"

#include "timing_reporter.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

using namespace vimra;

// Used for the count on each file's first line, for the number of records and for the check after
// a load, which therefore stay in step. The report in main spells out 500 itself.
constexpr int kItems = 500;

QImage solid(QSize size, QRgb colour) {
    QImage img(size, QImage::Format_ARGB32);
    img.fill(colour);
    return img;
}

// Spread over the map's squares, four digits each.
QByteArray reference(int i, bool east) {
    // For i = 60 the east value is (31 + 10) * 100 + 20 = 4120 and the north value (72 - 22) * 100
    // + 20 = 5020. The highest possible value, 8099, fits the Int16 fields that the layouts below
    // use.
    const int km = east ? 31 + i % 50 : 72 - i % 38;
    return QByteArray::number(km * 100 + (i * 7) % 100).rightJustified(4, '0');
}

QByteArray target_file() {
    QByteArray b = QByteArray::number(kItems) + "\r\n";
    for (int i = 1; i <= kItems; ++i)
        b += "\"T" + QByteArray::number(i) + "\",\"Bridge at the river bend, north side\",\"" +
             (i % 2 ? "SAFE" : "UNSAFE") + "\"," + QByteArray::number(reference(i, true).toInt()) + "," +
             QByteArray::number(reference(i, false).toInt()) + "\r\n";
    return b;
}

// % and * have equal rank and go from left to right, so the range is 1000 + (i % 5) * 500, from
// 1000 to 3000. Record 7 gets 2000.
QByteArray op_file() {
    QByteArray b = QByteArray::number(kItems) + "\r\n";
    for (int i = 1; i <= kItems; ++i)
        b += "\"OP" + QByteArray::number(i) + "\",\"Church tower\"," +
             QByteArray::number(1000 + i % 5 * 500) + "," + QByteArray::number(reference(i, true).toInt()) +
             "," + QByteArray::number(reference(i, false).toInt()) + "\r\n";
    return b;
}

// Here the references stay quoted, as kGsLayout reads the last two fields as text. The fourth
// field runs through "0" to "4", and the third through 1000, 2000 and 3000.
QByteArray gs_file() {
    QByteArray b = QByteArray::number(kItems) + "\r\n";
    for (int i = 1; i <= kItems; ++i)
        b += QByteArray::number(i % 2) + ",\"2nd Battery\"," + QByteArray::number(1000 + i % 3 * 1000) +
             ",\"" + QByteArray::number(i % 5) + "\",3,24,\"0600\",\"0630\",\"" + reference(i, true) +
             "\",\"" + reference(i, false) + "\"\r\n";
    return b;
}

// One entry for each field in the order target_file() writes them: quoted fields are Text, bare
// numbers Int16. A field added to one must be added to the other, or the plain split no longer
// fits the file.
constexpr TextField kTargetLayout[] = {TextField::Text, TextField::Text, TextField::Text, TextField::Int16,
                                       TextField::Int16};
constexpr TextField kOpLayout[] = {TextField::Text, TextField::Text, TextField::Int16, TextField::Int16,
                                   TextField::Int16};
constexpr TextField kGsLayout[] = {TextField::Int16, TextField::Text,  TextField::Int16, TextField::Text,
                                   TextField::Int16, TextField::Int16, TextField::Text,  TextField::Text,
                                   TextField::Text,  TextField::Text};

// The layout is only a view of one of the arrays above, which live as long as the program. The
// count is a pointer to a State member, so one load() can check all three kinds.
struct Kind {
    DataKind kind;
    const char* file;
    std::span<const TextField> layout;
    std::int16_t State::*count;
};
// The position here is the benchmark argument 0 to 2, and also the index into the names that main
// prints. Keep the three in the same order.
const Kind kKinds[] = {
    {DataKind::Targets, "t.trg", kTargetLayout, &State::target_count},
    {DataKind::ObsPoints, "o.obp", kOpLayout, &State::op_count},
    {DataKind::Missions, "m.gsp", kGsLayout, &State::gs_count},
};

// Members are destroyed from the last to the first: the window goes while the scripted UI, the
// state and the folder still exist. Keep w last.
struct Fixture {
    QTemporaryDir folder;
    std::unique_ptr<State> s = std::make_unique<State>();
    ScriptedUiServices script;
    std::unique_ptr<ScopedUi> scoped;
    std::unique_ptr<FrmMap> w;

    Fixture() {
        scoped = std::make_unique<ScopedUi>(script);
        // The unit pictures are not in this folder: start-up says so, and goes on.
        script.set_auto_ok(true);
        for (int i = 0; i < 2000; ++i) script.answer(MsgAnswer::OK);
        // QImage::save does not create folders, so the path must exist before the two pictures are
        // written.
        QDir(folder.path()).mkpath(QStringLiteral("data/pictures"));
        // Qt reads GIF but has no writer for it, so the format is given outright and PNG data goes
        // under the .gif name. Qt's image reader can tell the format from the content.
        solid({17, 17}, qRgb(0, 150, 40)).save(path("data/pictures/trpgreen.gif"), "PNG");
        solid({17, 17}, qRgb(215, 20, 20)).save(path("data/pictures/trpred.gif"), "PNG");
        write("t.trg", target_file());
        write("o.obp", op_file());
        write("m.gsp", gs_file());
        s->pic_map050 = solid({2650, 2030}, qRgb(230, 225, 200));
        s->pic_map025 = s->pic_map050.scaled(1325, 1015);
        s->pic_map100 = s->pic_map050.scaled(5300, 4060);
        s->pic_overview = s->pic_map050.scaled(246, 188);
        s->app_path = folder.path();
        w = std::make_unique<FrmMap>(*s, QString());
        w->init_map();
    }
    QString path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
    void write(const char* name, const QByteArray& bytes) const {
        QFile f(path(name));
        if (f.open(QIODevice::WriteOnly)) f.write(bytes);
    }

    // The File menu's loader, as "Load any file..." runs it with the file already chosen.
    bool load(const Kind& k) {
        s->load_any_mode = true;
        w->comdialogMain().file_name = path(k.file);
        w->data_kinds()[k.kind].load();
        s->load_any_mode = false;
        // k.count binds before .*, so this reads the State member chosen by the kind. Equality
        // proves this load only because clear() ran after the one before.
        return (*s).*k.count == kItems;
    }
    void clear(const Kind& k) { w->data_kinds()[k.kind].clear(); }
};

// A pointer, because the fixture builds a window and so can't exist before QApplication. Main sets
// it before any benchmark runs.
Fixture* g_fixture = nullptr;

void BM_Load(benchmark::State& state) {
    const Kind& k = kKinds[state.range(0)];
    for (auto _ : state) {
        if (!g_fixture->load(k)) state.SkipWithError("the file did not load");
        state.PauseTiming();
        g_fixture->clear(k);
        state.ResumeTiming();
    }
}
// The range gives the runs the names BM_Load/0 to BM_Load/2, which main puts together again to
// look up the times.
BENCHMARK(BM_Load)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// Reading the same file and splitting it into its fields, converted to their types.
void BM_ReadAndSplit(benchmark::State& state) {
    const Kind& k = kKinds[state.range(0)];
    for (auto _ : state) {
        QFile f(g_fixture->path(k.file));
        if (!f.open(QIODevice::ReadOnly)) state.SkipWithError("no file");
        const QByteArray bytes = f.readAll();
        const TextDataContents c = parse_text_data(bytes, k.layout);
        // A split that found fewer records would be too cheap a baseline and push the ratio up.
        if (static_cast<int>(c.items.size()) != kItems) state.SkipWithError("the file did not split");
        // Nothing else uses the fields, so without this the compiler could drop part of the work
        // being measured.
        benchmark::DoNotOptimize(c.items.data());
    }
}
BENCHMARK(BM_ReadAndSplit)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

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

    const char* const names[] = {"artillery targets", "observation points", "missions"};
    for (int i = 0; i < 3; ++i) {
        const double load = reporter.time("BM_Load/" + std::to_string(i));
        const double read = reporter.time("BM_ReadAndSplit/" + std::to_string(i));
        // Guards the division. A kind without a baseline time gets no line.
        if (read > 0)
            std::printf("load of 500 %s: %.0f us, reading and splitting the file %.0f us, ratio %.2f "
                        "(target: at most 3.00)\n",
                        names[i], load, read, load / read);
    }
    return 0;
}
