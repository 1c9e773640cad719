#pragma once
// The splash window frmStartup. Its load reads the configuration files and arms the timer; the
// first tick loads the map set while the progress bar advances, then hands over to the main
// window. The main window's load closes the splash once init_map has run.

#include "app/startup/map_set_loader.h"
#include "platform/ui/manual_timer.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>


class QLabel;
class QProgressBar;

namespace vimra {

struct State;

class FrmStartup : public QWidget {
    Q_OBJECT
public:
    // `program_folder` becomes app_path; `logo_path` names the picture shown at the top (a
    // missing picture leaves the place dark).
    FrmStartup(State& state, QString program_folder, const QString& logo_path, QWidget* parent = nullptr);
    ~FrmStartup() override;

    // Called when the map set is loaded: shows the main window, whose load runs init_map and
    // closes this window.
    void set_show_main_window(std::function<void()> f) { show_main_window_ = std::move(f); }
    // Called when the map set cannot be loaded, after its message: the program must end with
    // the given exit status. The main window is never shown then.
    void set_end_program(std::function<void(int status)> f) { end_program_ = std::move(f); }

    // The start-up reading: shows the window, sets app_path, reads default.dat and vimra.prf and
    // arms the 250 ms timer with the hourglass pointer.
    void Form_Load();
    // Loads the map set; runs once, as the tick disables the timer.
    void tmrTimer_Timer();

    ManualTimer& tmrTimer() { return tmrTimer_; }
    // A decoding of the map set that is already under way, to be collected by the timer's tick.
    void set_map_set_load(std::unique_ptr<MapSetLoad> load) { map_set_load_ = std::move(load); }

    static constexpr int kMapSetFailedStatus = 1;

private:
    void restore_pointer();

    State& state_;
    QString program_folder_;
    QLabel* logo_ = nullptr;
    QProgressBar* pBar1_ = nullptr;
    ManualTimer tmrTimer_;
    std::unique_ptr<MapSetLoad> map_set_load_;
    bool wait_pointer_ = false;
    std::function<void()> show_main_window_;
    std::function<void(int)> end_program_;
};

}  // namespace vimra
