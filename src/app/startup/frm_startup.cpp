/*
 * Shows a splash window, reads the configuration behind it and loads the map set on a timer tick.
 * Form_Load paints the window, fills the state, makes sure a decoding is under way and arms the
 * timer; tmrTimer_Timer then collects the images, installs them in the state and calls one of two
 * callbacks, for the main window or for the program's end. Both steps share map_set_load_, which
 * may be filled beforehand, and wait_pointer_, which pairs the wait cursor with its removal.
 */
#include "app/startup/frm_startup.h"

#include "app/startup/config_files.h"
#include "app/startup/map_set_loader.h"
#include "model/state.h"
#include "platform/core/regular_file.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QScreen>

namespace vimra {

namespace {

constexpr int kWidth = 243;
constexpr int kHeight = 246;
constexpr int kLogoHeight = 162;
constexpr int kTimerInterval = 250;

}  // namespace

FrmStartup::FrmStartup(State& state, QString program_folder, const QString& logo_path, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint),
      state_(state),
      program_folder_(std::move(program_folder)),
      tmrTimer_(this) {
    setObjectName(QStringLiteral("frmStartup"));
    setFixedSize(kWidth, kHeight);
    QPalette dark = palette();
    dark.setColor(QPalette::Window, dark.color(QPalette::ButtonText));
    setPalette(dark);
    setAutoFillBackground(true);

    logo_ = new QLabel(this);
    logo_->setObjectName(QStringLiteral("imgLogo"));
    logo_->setGeometry(0, 0, kWidth, kLogoHeight);
    logo_->setPixmap(QPixmap::fromImage(read_regular_picture(logo_path)));

    auto* wait_text = new QLabel(
        QStringLiteral("Please wait while the maps are loaded. This might take up to 60 seconds, "
                       "depending on your hardware."),
        this);
    wait_text->setObjectName(QStringLiteral("lblWait"));
    wait_text->setWordWrap(true);
    wait_text->setAlignment(Qt::AlignCenter);
    wait_text->setStyleSheet(QStringLiteral("color: red;"));
    wait_text->setGeometry(6, kLogoHeight + 4, kWidth - 12, 50);

    pBar1_ = new QProgressBar(this);
    pBar1_->setObjectName(QStringLiteral("pBar1"));
    pBar1_->setRange(0, 100);
    pBar1_->setValue(0);
    pBar1_->setTextVisible(false);
    // The bar runs from y = 222 to 242. The text above it ends at 162 + 4 + 50 = 216, so a taller
    // text would soon touch the bar.
    pBar1_->setGeometry(4, kHeight - 24, kWidth - 8, 20);

    tmrTimer_.setObjectName(QStringLiteral("tmrTimer"));
    tmrTimer_.set_handler([this] { tmrTimer_Timer(); });

    // Without a screen the pointer is null and the window stays where it is. Subtracting its own
    // centre (121, 122) turns the screen's centre into a top-left corner.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

// A window destroyed before its tick would otherwise leave the wait cursor on for the whole
// application.
FrmStartup::~FrmStartup() { restore_pointer(); }

void FrmStartup::Form_Load() {
    // Painted before the configuration files are read, so the user sees something at once.
    show();
    // repaint() draws at once; update() would wait for the event loop, which gets no turn until
    // this method returns.
    repaint();
    // Must come before the map load below, which builds its file paths from app_path.
    state_.app_path = program_folder_;
    read_configuration(state_);
    // The maps decode on worker threads while the splash waits for its timer (unless the
    // program started them even earlier).
    if (!map_set_load_) map_set_load_ = std::make_unique<MapSetLoad>(start_map_set_load(state_.app_path));
    tmrTimer_.set_interval(kTimerInterval);
    tmrTimer_.set_enabled(true);
    // Override cursors stack up, so a second push would outlast the single restore.
    if (!wait_pointer_) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        wait_pointer_ = true;
    }
}

void FrmStartup::tmrTimer_Timer() {
    // Off first: a message box below runs its own event loop, in which the timer must not fire.
    tmrTimer_.set_enabled(false);
    if (!map_set_load_) map_set_load_ = std::make_unique<MapSetLoad>(start_map_set_load(state_.app_path));
    // Blocks this thread until the images are in, so the bar has to repaint itself at each step.
    MapLoadResult loaded = finish_map_set_load(*map_set_load_, [this](int value) {
        pBar1_->setValue(value);
        pBar1_->repaint();
    });
    map_set_load_.reset();
    // Done before the installation, so that a message box shown there has the normal pointer.
    restore_pointer();
    if (!install_map_set(state_, std::move(loaded))) {
        if (end_program_) end_program_(kMapSetFailedStatus);
        return;
    }
    if (show_main_window_) show_main_window_();
}

void FrmStartup::restore_pointer() {
    if (!wait_pointer_) return;
    QApplication::restoreOverrideCursor();
    wait_pointer_ = false;
}

}  // namespace vimra
