// vimra_mkfolder: writes the sample program folder (map set, pictures, lists and data
// files) into the folder named on the command line.

#include "artwork.h"
#include "data_files.h"
#include "map_set.h"
#include "symbol_pictures.h"
#include "toolbar_pictures.h"
#include "unit_pictures.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>

#include <cstdio>

using namespace vimra::mkfolder;

namespace {

// Exit code 2 marks a bad command line, as opposed to 1 for a step that failed.
int usage() {
    std::fprintf(stderr, "usage: vimra_mkfolder [--no-maps] <output-folder>\n"
                         "  --no-maps  write everything except the four map images\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // Fonts and painting need a GUI application, never a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform variable has to be set before this constructor runs, because Qt loads its
    // platform plugin here. A value already set by the caller is kept.
    QGuiApplication app(argc, argv);

    bool maps = true;
    QString out;
    // mid(1) drops the program name. Any other argument with a leading dash, or a second folder,
    // ends in the usage text, so a folder called -x has to be given as ./-x.
    const QStringList args = app.arguments().mid(1);
    for (const QString& a : args) {
        if (a == QLatin1String("--no-maps")) maps = false;
        else if (a.startsWith(QLatin1Char('-')) || !out.isEmpty()) return usage();
        else out = a;
    }
    if (out.isEmpty()) return usage();
    const QString root = QDir(out).absolutePath();
    const QString data = root + QStringLiteral("/data");
    const QString pictures = data + QStringLiteral("/pictures");

    struct Step {
        const char* what;
        bool (*run)(const QString&, QString*);
        QString dir;
    };
    // All steps share one signature, so a new step is just another row with its target folder. The
    // map set is appended last and only when wanted.
    std::vector<Step> steps = {
        {"data files", write_data_files, data},
        {"unit pictures", write_unit_pictures, pictures},
        {"symbol pictures", write_symbol_pictures, pictures},
        {"toolbar pictures", write_toolbar_pictures, pictures + QStringLiteral("/ui")},
        {"artwork", write_artwork, pictures + QStringLiteral("/ui")},
    };
    if (maps) steps.push_back({"map set", write_map_set, root + QStringLiteral("/map")});

    QElapsedTimer clock;
    clock.start();
    // The first failing step ends the run; what earlier steps wrote stays in the folder.
    for (const Step& s : steps) {
        QString error;
        if (!s.run(s.dir, &error)) {
            std::fprintf(stderr, "vimra_mkfolder: %s: %s\n", s.what, qPrintable(error));
            return 1;
        }
    }
    std::printf("vimra_mkfolder: wrote %s in %.1f s\n", qPrintable(QDir::toNativeSeparators(root)),
                clock.elapsed() / 1000.0);
    return 0;
}
