/*
 * Builds what the mouse handlers need in the order the parts depend on one another: picture
 * folder, state, map view, unit graphics and layer, then the two handler objects. They share one
 * State, so a test arms a tool by setting its fields, calls a handler directly and compares the
 * state, the icon positions and the recorded calls. The icon handlers are built on the map
 * handlers, whose tool callbacks are replaced by recorders once both exist. A derived fixture has
 * to run this SetUp before it adds units or calls a handler.
 */
#pragma once
// The map's mouse handlers over a map view of the sample sheet's size (2650 x 2030 at 50 %), with
// the unit layer and the complete unit pictures. Every tool procedure writes its name (and its
// point) to `log`, so a test reads which rows acted on a click and in what order; the status
// panels and the unit panel's position labels are kept as shown.

#include "interaction/map_mouse.h"
#include "interaction/unit_icon_mouse.h"
#include "map/grid_reference.h"
#include "map/map_view.h"
#include "model/state.h"
#include "platform/canvas/control_array.h"
#include "platform/canvas/image_control.h"
#include "platform/canvas/label_control.h"
#include "platform/canvas/line_control.h"
#include "platform/canvas/map_picture.h"
#include "platform/canvas/shape_control.h"
#include "platform/canvas/twips.h"
#include "platform/core/run_time_error.h"
#include "platform/ui/scripted_ui_services.h"
#include "support/dialog_unit.h"
#include "support/unit_pictures_folder.h"
#include "units/unit_graphics.h"
#include "units/unit_graphics_loader.h"
#include "units/unit_layer.h"

#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace vimra::test {

// Members are destroyed from the bottom up: the handlers and the unit layer go first, then the
// client with the view it owns, and only then the state they were built on. Keep that order when
// adding a member.
struct MouseFixture : ::testing::Test {
    ScriptedUiServices script;
    ScopedUi scoped{script};
    testing_units::ProgramFolder folder;
    std::unique_ptr<State> s = std::make_unique<State>();
    QWidget client;
    MapView* view = nullptr;  // owned by the client
    std::unique_ptr<UnitGraphics> graphics;
    std::unique_ptr<UnitLayer> units;
    std::unique_ptr<MapMouse> mouse;
    std::unique_ptr<UnitIconMouse> icons;
    QStringList log;
    // Sized so that a panel's number is its index; the number has to stay below 6.
    std::array<QString, 6> panel{};  // status panels 1..5
    QString east, north;             // lblUIeastcoord, lblUInorthcoord

    void SetUp() override {
        // The pictures have to be on disk before load_unit_graphics reads the folder below.
        folder.write_complete();
        s->app_path = folder.root();
        s->pic_map050 = testing_units::solid(QSize(2650, 2030), qRgb(230, 225, 200));
        s->pic_overview = testing_units::solid(QSize(246, 188), qRgb(230, 225, 200));
        client.resize(1014, 694);
        view = new MapView(*s, &client);
        view->init_geometry(1014, 694);
        // Takes the same size as pic_map050 above; the two must change together.
        compute_grid_extent(*s, 2650, 2030);
        // Connected after init_geometry, so the panels hold only what is sent from here on.
        view->set_status = [this](int p, const QString& text) { panel[static_cast<std::size_t>(p)] = text; };
        graphics = std::make_unique<UnitGraphics>(folder.root());
        ASSERT_EQ(load_unit_graphics(*graphics, QStringLiteral("help@vimra.test")),
                  UnitGraphicsStatus::Loaded);
        units = std::make_unique<UnitLayer>(*s, *view, QStringLiteral("help@vimra.test"));
        units->set_graphics(graphics.get());
        // Reads cur_unit when called, so the entry shows which unit was selected at that moment.
        units->show_unit_info = [this] { log << QStringLiteral("show_unit_info %1").arg(s->cur_unit); };
        units->show_unit_position = [this](const QString& e, const QString& n) {
            east = e;
            north = n;
        };
        mouse = std::make_unique<MapMouse>(*s, *view, *units);
        icons = std::make_unique<UnitIconMouse>(*mouse);
        record_tools();
    }

    // Each tool only logs, so what a test sees change in the state comes from the handlers and the
    // unit layer, not from a tool.
    void record_tools() {
        MapTools& t = mouse->tools();
        // The returned closure keeps the bare pointer and outlives this call, so name has to be a
        // string literal.
        auto point = [this](const char* name) {
            return [this, name](double x, double y) {
                // Numbers print in their shortest form: 489.5 gives "489.5" and 500.0 gives "500".
                log << QStringLiteral("%1 %2,%3").arg(QLatin1String(name)).arg(x).arg(y);
            };
        };
        auto plain = [this](const char* name) { return [this, name] { log << QString::fromLatin1(name); }; };
        t.hand_over = [this](CoordDialog d, const QString& e, const QString& n) {
            // Both texts go in with one call, so a percent sign in the first is not taken for a
            // placeholder.
            log << QStringLiteral("hand_over %1 %2 %3").arg(static_cast<int>(d)).arg(e, n);
        };
        t.add_polyline_node = point("add_polyline_node");
        t.end_polyline = plain("end_polyline");
        t.add_map_area_node = point("add_map_area_node");
        t.end_map_area = plain("end_map_area");
        t.place_objective = point("place_objective");
        t.move_objective = [this](int i) { log << QStringLiteral("move_objective %1").arg(i); };
        t.add_arrow_point = point("add_arrow_point");
        t.draw_arrowhead = plain("draw_arrowhead");
        t.arrow_tool_ended = plain("arrow_tool_ended");
        t.place_label = point("place_label");
        t.draw_waypoints = point("draw_waypoints");
        t.end_waypoints = plain("end_waypoints");
        t.show_waypoint_range = plain("show_waypoint_range");
        t.set_range_anchor = point("set_range_anchor");
        t.add_path_node = point("add_path_node");
        t.end_range_tool = plain("end_range_tool");
        t.clear_path = plain("clear_path");
        t.show_range = point("show_range");
        t.add_aoo_node = point("add_aoo_node");
        t.finish_aoo = plain("finish_aoo");
        t.edge_scroll = point("edge_scroll");
        t.hide_unit_panel = plain("hide_unit_panel");
        t.show_addunits_modeless = plain("show_addunits_modeless");
        // This callback gets no index, so the selected unit is logged; export_unit logs the index
        // it is handed.
        t.show_unit_note = [this] { log << QStringLiteral("show_unit_note %1").arg(s->cur_unit); };
        t.export_unit = [this](int i) { log << QStringLiteral("export_unit %1").arg(i); };
        t.edit_unit = plain("edit_unit");
        t.disable_transfer = plain("disable_transfer");
    }

    // What the add/edit dialog leaves in slot unit_count before a placing click.
    Unit& dialog_writes(const QString& name) { return testing_units::dialog_writes(*s, name); }
    // A unit on the map, centred on (x, y): icon 29 x 31 with its top-left at (x - 14.5, y - 15.5).
    int add_unit(int x, int y, const QString& name) {
        dialog_writes(name);
        // Read before placing, because placing raises unit_count; the first unit added gets slot
        // 0, the next slot 1.
        const int slot = s->unit_count;
        units->place_unit_on_map(x, y);
        return slot;
    }

    ImageControl& icon(int i) const { return units->icon(i); }
    LineControl& band() const { return mouse->linRange()(0); }
    // The icon handlers take twips measured from the icon's own corner, whereas picMap_MouseDown
    // is given map pixels.
    static double twips(double pixels) { return pixels_to_twips(pixels); }
    // The expected coordinate text for a map pixel, converted by pixel_to_grid itself, so a
    // comparison checks the handler's use of it and not the conversion. The arguments have to fit
    // 16 bits.
    QString readout(int x, int y) const {
        const GridText g = pixel_to_grid(*s, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
        return QStringLiteral("Eastern: ") + g.east + QStringLiteral(" - Northern: ") + g.north;
    }
};

}  // namespace vimra::test
