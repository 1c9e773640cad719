// The program starts from its folder: the splash reads the configuration files and loads the
// map set, then the main window initialises and opens maximised.

#include "app/frm_map.h"
#include "app/startup/frm_error.h"
#include "app/startup/frm_startup.h"
#include "model/state.h"
#include "platform/core/paths.h"
#include "platform/ui/qt_ui_services.h"

#include <QApplication>
#include <QScreen>
#include <memory>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vimra"));

    vimra::QtUiServices qt_ui;
    vimra::set_ui(&qt_ui);
    const auto state = std::make_unique<vimra::State>();
    const QString folder = vimra::executable_folder();
    const QString pictures = vimra::program_path(folder, QStringLiteral("\\data\\pictures\\ui"));

    std::unique_ptr<vimra::FrmMap> main_window;
    int exit_status = 0;
    bool ended = false;
    auto end_program = [&](int status) {
        exit_status = status;
        ended = true;
        QCoreApplication::exit(status);
    };
    vimra::set_error_exit([&] { end_program(0); });

    auto* splash = new vimra::FrmStartup(*state, folder, pictures + QStringLiteral("/logo.png"));
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->set_end_program(end_program);
    splash->set_show_main_window([&] {
        main_window = std::make_unique<vimra::FrmMap>(*state, pictures);
        if (!main_window->init_map()) {
            splash->close();
            end_program(1);
            return;
        }
        splash->close();
        // Restored, the window fills the screen's work area; maximised, the same area is its own.
        if (QScreen* screen = QGuiApplication::primaryScreen())
            main_window->setGeometry(screen->availableGeometry());
        main_window->showMaximized();
    });
    splash->Form_Load();
    if (ended) return exit_status;
    const int status = QApplication::exec();
    return ended ? exit_status : status;
}
