#pragma once
// A main window over plain map images of the sample sheet's sizes and a throw-away program
// folder with every unit picture, initialised as at start-up and shown.

#include "app/frm_map.h"
#include "map/map_view.h"
#include "model/state.h"
#include "platform/canvas/map_picture.h"
#include "platform/ui/scripted_ui_services.h"
#include "support/unit_pictures_folder.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace vimra::testing_units {

inline constexpr QRgb kLand = qRgb(230, 225, 200);

// Gives `s` the map set and `folder` the pictures, then builds and initialises the window.
inline std::unique_ptr<FrmMap> make_main_window(State& s, const ProgramFolder& folder) {
    s.pic_map025 = solid(QSize(1325, 1015), kLand);
    s.pic_map050 = solid(QSize(2650, 2030), kLand);
    s.pic_map100 = solid(QSize(5300, 4060), kLand);
    s.pic_overview = solid(QSize(246, 188), kLand);
    folder.write_complete();
    s.app_path = folder.root();
    auto w = std::make_unique<FrmMap>(s, QStringLiteral("/nonexistent"));
    EXPECT_TRUE(w->init_map());
    return w;
}

// Shows the window at a working size and waits until it is on the screen.
inline void show_main_window(FrmMap& w) {
    w.resize(1200, 800);
    w.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
}

// The fixture of the tests that drive the whole main window: a fresh state, the scripted
// dialogs, a throw-away program folder, and the window built over them and shown. A test that
// needs more before the window is built overrides SetUp and calls build() itself.
struct MainWindowTest : ::testing::Test {
    std::unique_ptr<State> s = std::make_unique<State>();
    std::unique_ptr<FrmMap> w;
    ScriptedUiServices script;
    ScopedUi scoped{script};
    ProgramFolder folder;

    void SetUp() override {
        build();
        show_main_window(*w);
    }
    void build() { w = make_main_window(*s, folder); }

    // A click as the window system sends it: to the window, at `p` inside `widget`.
    QPoint at(QWidget* widget, QPoint p) const { return widget->mapTo(w.get(), p); }
    void click(QWidget* widget, QPoint p) {
        QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, at(widget, p));
    }
    void click_map(QPoint p) { click(w->view().picMap(), p); }
    void click_map(int x, int y) { click_map(QPoint(x, y)); }

    // Runs `trigger`, which opens a modal window of type D, and `act` on that window once it is
    // up; a window `act` leaves open is closed by force. Returns whether such a window opened.
    // The call waits on `scope`: when `trigger` opens nothing, it dies with this frame instead of
    // running in the next modal loop with its references gone.
    template <class D>
    bool with_modal(const std::function<void()>& trigger, const std::function<void(D&)>& act) {
        bool opened = false;
        QObject scope;
        QTimer::singleShot(0, &scope, [&] {
            auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
            if (dialog == nullptr) return;
            opened = true;
            act(*dialog);
            if (dialog->isVisible()) dialog->QDialog::reject();
        });
        trigger();
        return opened;
    }
};

}  // namespace vimra::testing_units
