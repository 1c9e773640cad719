// The whole start-up, from process start until the main window's map is painted, against the
// time that decoding map100.jpg alone takes in the same run (target: at most 1.3 x).
//
// Runs the program's own start on the program folder named by VIMRA_PROGRAM_DIR (default: the
// build tree's program folder, ../vimra beside this executable).

#include "app/frm_map.h"
#include "app/program.h"
#include "app/startup/map_set_loader.h"
#include "map/map_view.h"
#include "platform/canvas/map_picture.h"
#include "platform/core/paths.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

// Seconds since the process started, from the kernel's record of its start.
double seconds_since_process_start() {
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly)) return -1;
    const QByteArray line = stat.readAll();
    // Fields after the command name, which is in parentheses and may hold blanks.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 20) return -1;
    const double start_ticks = fields[19].toDouble();  // field 22: start time in clock ticks
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return now.tv_sec + now.tv_nsec / 1e9 - start_ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Records when the map picture has first been painted.
class FirstPaint : public QObject {
public:
    double at = -1;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (at < 0 && event->type() == QEvent::Paint && watched->objectName() == QLatin1String("picMap")) {
            at = seconds_since_process_start();
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return false;
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QString folder = qEnvironmentVariable("VIMRA_PROGRAM_DIR");
    if (folder.isEmpty()) folder = QDir::cleanPath(vimra::executable_folder() + QStringLiteral("/../vimra"));
    if (!QFile::exists(vimra::program_path(folder, vimra::kMapFiles[2]))) {
        std::printf("No program folder with a map set at %s\n", qPrintable(folder));
        return 1;
    }
    // As the program's main does: the decoding starts first.
    auto maps = std::make_unique<vimra::MapSetLoad>(vimra::start_map_set_load(folder));

    FirstPaint first_paint;
    app.installEventFilter(&first_paint);
    vimra::Program program(folder, std::move(maps));
    program.on_end = [](int status) { QCoreApplication::exit(status); };
    program.start();
    QApplication::exec();
    app.removeEventFilter(&first_paint);
    if (first_paint.at < 0) {
        std::printf("The main window was never painted.\n");
        return 1;
    }

    // The same decoding the splash does, for the 100 % map alone; the best of three runs.
    double alone = 1e9;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer t;
        t.start();
        const vimra::DecodedImage decoded = vimra::decode_map_image(
            vimra::program_path(folder, vimra::kMapFiles[2]));
        alone = std::min(alone, t.nsecsElapsed() / 1e9);
        if (decoded.error != vimra::MapLoadError::None) return 1;
    }
    std::printf("start-up to the painted main window: %.0f ms, decoding map100.jpg alone: %.0f ms, "
                "ratio %.2f (target: at most 1.30)\n",
                first_paint.at * 1000, alone * 1000, first_paint.at / alone);
    return 0;
}
