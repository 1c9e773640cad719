/*
 * Runs the program from splash to main window: start() wires the splash's callbacks and loads it,
 * and the splash later calls back to open the main window or to end with a status. Both windows
 * work on the one State owned here.
 */
#include "app/program.h"

#include "app/frm_map.h"
#include "app/startup/frm_error.h"
#include "app/startup/frm_startup.h"
#include "app/startup/map_set_loader.h"
#include "model/state.h"
#include "platform/core/paths.h"
#include "platform/core/run_time_error.h"


namespace vimra {

Program::Program(QString program_folder, std::unique_ptr<MapSetLoad> map_set_load)
    : folder_(std::move(program_folder)),
      pictures_(program_path(folder_, QStringLiteral("\\data\\pictures\\ui"))),
      state_(std::make_unique<State>()),
      map_set_load_(std::move(map_set_load)) {
    set_ui(&qt_ui_);
    set_error_exit([this] { end(0); });
}

// Both hooks lead into this object, one through the captured this and one to qt_ui_, so they are
// cleared before the members go.
Program::~Program() {
    set_error_exit({});
    set_ui(nullptr);
}

void Program::start() {
    splash_ = new FrmStartup(*state_, folder_, pictures_ + QStringLiteral("/logo.png"));
    splash_->setAttribute(Qt::WA_DeleteOnClose);
    splash_->set_end_program([this](int status) { end(status); });
    splash_->set_show_main_window([this] { show_main_window(); });
    if (map_set_load_) splash_->set_map_set_load(std::move(map_set_load_));
    // Comes last because loading may already call the end callback.
    splash_->Form_Load();
}

void Program::show_main_window() {
    main_window_ = std::make_unique<FrmMap>(*state_, pictures_);
    const bool go_on = main_window_->init_map();
    splash_->close();
    // close() deletes the splash through WA_DeleteOnClose, so the pointer must not outlive it.
    splash_ = nullptr;
    if (!go_on) {
        end(1);
        return;
    }
    main_window_->show_at_start();
    if (on_main_window_shown) on_main_window_shown(*main_window_);
}

ProgramApplication::ErrorReport Program::error_report() {
    return [this](const QString& place, const RunTimeError& error) {
        show_error(*state_, place, error, main_window_.get());
    };
}

void Program::end(int status) {
    if (on_end) on_end(status);
}

}  // namespace vimra
