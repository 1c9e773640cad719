#pragma once
// A map view of the sample sheet's size (2650 x 2030 at 50 %, view 715 x 592) on a bare widget,
// with the UI scripted and the real timers off so that blinks tick only by hand.

#include "map/grid_reference.h"
#include "map/map_view.h"
#include "model/state.h"
#include "platform/ui/manual_timer.h"
#include "platform/ui/scripted_ui_services.h"

#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace vimra::testing_find {

struct MapViewFixture : ::testing::Test {
    ScriptedUiServices script;
    ScopedUi scoped{script};
    std::unique_ptr<State> s = std::make_unique<State>();
    QWidget client;
    MapView* view = nullptr;  // owned by the client

    // A map whose every pixel tells where it is, so that a picture of it shows what part it holds.
    static QImage pattern_map(int w, int h) {
        QImage image(w, h, QImage::Format_RGB32);
        for (int y = 0; y < h; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < w; ++x) line[x] = qRgb(x % 251, y % 241, (x + y) % 239);
        }
        return image;
    }

    void SetUp() override {
        ManualTimer::set_real_timers(false);
        s->pic_map050 = pattern_map(2650, 2030);
        s->pic_overview = QImage(246, 188, QImage::Format_RGB32);
        s->pic_overview.fill(Qt::white);
        client.resize(1014, 694);
        view = new MapView(*s, &client);
        view->init_geometry(1014, 694);
        compute_grid_extent(*s, 2650, 2030);
    }
    void TearDown() override { ManualTimer::set_real_timers(true); }
};

}  // namespace vimra::testing_find
