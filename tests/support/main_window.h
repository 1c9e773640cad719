#pragma once
// A main window over plain map images of the sample sheet's sizes and a throw-away program
// folder with every unit picture, initialised as at start-up and shown.

#include "app/frm_map.h"
#include "model/state.h"
#include "support/unit_pictures_folder.h"

#include <QTest>
#include <gtest/gtest.h>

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

}  // namespace vimra::testing_units
