#pragma once
// A map view over a small map with the overlay painter hooked into its paint, unit and mission
// icons on the map picture, and the rendered map picture (everything its paint shows, controls
// included) as an image.

#include "map/grid_painter.h"
#include "map/grid_reference.h"
#include "map/map_view.h"
#include "map/overlay_painter.h"
#include "model/state.h"
#include "platform/canvas/control_array.h"
#include "platform/canvas/image_control.h"
#include "platform/canvas/map_picture.h"
#include "platform/canvas/shape_control.h"

#include <QPainter>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace vimra::test {

inline QImage filled(int w, int h, QColor colour) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

inline QRgb rgb_of(std::int32_t colour) {
    return qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

struct OverlayFixture : ::testing::Test {
    static constexpr QSize kMap050{400, 300};
    static inline const QColor kMapColour{255, 255, 160};

    std::unique_ptr<State> s = std::make_unique<State>();
    QWidget client;
    std::unique_ptr<MapView> view;
    std::unique_ptr<OverlayPainter> painter;
    ControlArray<ImageControl>* icons = nullptr;
    ControlArray<ImageControl>* missions = nullptr;

    void SetUp() override {
        set_map_images(filled(800, 600, kMapColour));
        s->pic_overview = filled(100, 75, Qt::white);
        view = std::make_unique<MapView>(*s, &client);
        view->init_geometry(1014, 694);
        compute_grid_extent(*s, kMap050.width(), kMap050.height());
        painter = std::make_unique<OverlayPainter>(*s, *view);
        view->set_overlay_painter([this](DrawingSurface& surface) { painter->paint(surface); });
        icons = &map().add_array<ImageControl>(QStringLiteral("imgUnit"), 0);
        (*icons)(0).set_visible(false);
        missions = &map().add_array<ImageControl>(QStringLiteral("imgGS"), 0);
        (*missions)(0).set_visible(false);
        view->shpOverviewbox().set_visible(false);
        // Shown, as in the program: the pictures' surfaces take their sizes.
        client.resize(1100, 800);
        client.show();
    }

    // The map at 100 %; the 50 % and 25 % images are scaled from it.
    void set_map_images(const QImage& map100) {
        s->pic_map100 = map100;
        s->pic_map050 = map100.scaled(map100.size() / 2);
        s->pic_map025 = map100.scaled(map100.size() / 4);
    }

    MapPicture& map() const { return *view->picMap(); }

    void set_level(int level) {
        s->zoom_level = static_cast<std::int16_t>(level);
        view->zoom_map(level);
    }

    // A shown unit of that side whose 30 x 30 icon is centred on (x, y).
    Unit& add_unit(int slot, QPointF centre, const char* side = "bluefor") {
        if (!icons->exists(slot)) icons->load(slot);
        ImageControl& icon = (*icons)(slot);
        icon.set_picture(QImage());
        icon.move(centre.x() - 15, centre.y() - 15, 30, 30);
        icon.set_visible(true);
        if (s->unit_count <= slot) s->unit_count = static_cast<std::int16_t>(slot + 1);
        Unit& u = s->units[static_cast<std::size_t>(slot)];
        u.side = QString::fromLatin1(side);
        u.orientation = 8;
        return u;
    }

    GsMission& add_mission(int slot, const char* east, const char* north, const char* pattern) {
        if (!missions->exists(slot)) missions->load(slot);
        if (s->gs_count < slot) s->gs_count = static_cast<std::int16_t>(slot);
        GsMission& m = s->gs_missions[static_cast<std::size_t>(slot)];
        m.east = QString::fromLatin1(east);
        m.north = QString::fromLatin1(north);
        m.pattern = QString::fromLatin1(pattern);
        m.line_direction = kNoLineDirection;
        return m;
    }

    // Everything the map picture's paint shows.
    QImage render() {
        QImage image(map().size(), QImage::Format_RGB32);
        image.fill(Qt::magenta);
        QPainter p(&image);
        map().paint_to(p, QRegion(map().rect()));
        return image;
    }

    QImage render_overview() {
        MapPicture& overview = *view->picOverviewMap();
        QImage image(overview.size(), QImage::Format_RGB32);
        QPainter p(&image);
        overview.paint_to(p, QRegion(overview.rect()));
        return image;
    }

    // The recorded layers, as the painter records them for the current state.
    OverlayInputs inputs() const {
        OverlayInputs in = OverlayInputs::from_map(*s, map());
        in.map_width = view->map_width();
        in.overview_width = view->overview_outer_width();
        return in;
    }
};

// Pixels of `colour` in column x between rows y0 and y1, or in row y between columns x0 and x1.
inline int run_in_column(const QImage& image, int x, int y0, int y1, QRgb colour) {
    int n = 0;
    for (int y = y0; y <= y1; ++y) n += image.pixel(x, y) == colour ? 1 : 0;
    return n;
}

}  // namespace vimra::test
