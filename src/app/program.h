#pragma once
// The program's start: the splash reads the configuration files and loads the map set, then the
// main window initialises, closes the splash and opens maximised.

#include "app/program_application.h"
#include "platform/ui/qt_ui_services.h"

#include <QString>
#include <functional>
#include <memory>

namespace vimra {

struct State;
class FrmMap;
class FrmStartup;
struct MapSetLoad;

class Program {
public:
    // `map_set_load`: the decoding of the map set, when the caller started it before anything
    // else (it must be for this program folder).
    explicit Program(QString program_folder, std::unique_ptr<MapSetLoad> map_set_load = {});
    ~Program();

    // Shows the splash and starts its timer; the event loop does the rest.
    void start();

    // The program must end with this status (a missing map set, Cancel at a missing picture, the
    // error window's Exit).
    std::function<void(int status)> on_end;
    // The main window has been shown.
    std::function<void(FrmMap&)> on_main_window_shown;

    // Shows a run-time error that escaped an event handler in the error window.
    ProgramApplication::ErrorReport error_report();

    FrmMap* main_window() const { return main_window_.get(); }
    State& state() const { return *state_; }

private:
    void show_main_window();
    void end(int status);

    QString folder_;
    QString pictures_;
    QtUiServices qt_ui_;
    std::unique_ptr<State> state_;
    std::unique_ptr<MapSetLoad> map_set_load_;
    FrmStartup* splash_ = nullptr;
    std::unique_ptr<FrmMap> main_window_;
};

}  // namespace vimra
