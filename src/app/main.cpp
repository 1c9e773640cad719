// The program takes no arguments and starts from its own folder.

#include "app/program.h"
#include "app/program_application.h"
#include "app/startup/map_set_loader.h"
#include "platform/core/paths.h"

#include <memory>

int main(int argc, char* argv[]) {
    // The application object comes first: Qt takes the first thread that touches it as the
    // main thread, and a decoding thread must not win that race.
    vimra::ProgramApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vimra"));
    // Decoding the map set is most of the start-up: begin it before anything else.
    const QString folder = vimra::executable_folder();
    auto maps = std::make_unique<vimra::MapSetLoad>(vimra::start_map_set_load(folder));
    vimra::Program program(folder, std::move(maps));
    app.set_error_report(program.error_report());
    int exit_status = 0;
    bool ended = false;
    program.on_end = [&](int status) {
        exit_status = status;
        ended = true;
        QCoreApplication::exit(status);
    };
    program.start();
    // A fatal start (no map set) may end before the event loop runs.
    if (ended) return exit_status;
    const int status = QApplication::exec();
    return ended ? exit_status : status;
}
