// The program takes no arguments and starts from its own folder.

#include "app/program.h"
#include "platform/core/paths.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vimra"));
    vimra::Program program(vimra::executable_folder());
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
