// The shared state as start-up leaves it. The main window's init_map owns part of it: whatever
// those variables held, init_map gives them their start-up values, and a fresh State already
// holds the same, so a fresh State and the state after init_map agree on everything, apart from
// what init_map computes from the map pictures. What init_map does not own keeps the empty value
// of its type, or the default that start-up uses when its file cannot be read.

#include "app/frm_map.h"
#include "model/state.h"
#include "platform/ui/scripted_ui_services.h"
#include "support/main_window.h"

#include <QFontDatabase>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace vimra {
namespace {

// --- What init_map owns, with the value it gives and one it must not leave in place -----------

struct OwnedFlag {
    const char* name;
    bool State::*member;
    bool value;
};

#define VIMRA_FLAG(name, value) \
    OwnedFlag { #name, &State::name, value }

const OwnedFlag kOwnedFlags[] = {
    VIMRA_FLAG(grid_shown, false),
    VIMRA_FLAG(place_cont, false),
    VIMRA_FLAG(place_exit, false),
    VIMRA_FLAG(editing_unit, false),
    VIMRA_FLAG(unit_names_shown, false),
    VIMRA_FLAG(addunits_canceled, false),
    VIMRA_FLAG(transfer_mode, false),
    VIMRA_FLAG(range_mode, false),
    VIMRA_FLAG(path_mode, false),
    VIMRA_FLAG(userlabel_canceled, false),
    VIMRA_FLAG(savemap_units, true),
    VIMRA_FLAG(savemap_unit_names, true),
    VIMRA_FLAG(savemap_orientation, false),
    VIMRA_FLAG(savemap_aoo, false),
    VIMRA_FLAG(savemap_labels, false),
    VIMRA_FLAG(savemap_targets, false),
    VIMRA_FLAG(savemap_ops, false),
    VIMRA_FLAG(savemap_gs, false),
    VIMRA_FLAG(orientation_shown, false),
    VIMRA_FLAG(aoo_shown, false),
    VIMRA_FLAG(aoo_mode, false),
    VIMRA_FLAG(waypts_shown, false),
    VIMRA_FLAG(waypt_mode, false),
    VIMRA_FLAG(undelete_mode, false),
    VIMRA_FLAG(unhide_mode, false),
    VIMRA_FLAG(units_saved, true),
    VIMRA_FLAG(labels_saved, true),
    VIMRA_FLAG(edgescroll_on, false),
    VIMRA_FLAG(arrow_wait_first, true),
    VIMRA_FLAG(arrows_shown, true),
    VIMRA_FLAG(map_areas_shown, true),
    VIMRA_FLAG(objectives_saved, true),
    VIMRA_FLAG(arrows_saved, true),
    VIMRA_FLAG(map_areas_saved, true),
    VIMRA_FLAG(polylines_saved, true),
    VIMRA_FLAG(polylines_shown, true),
    VIMRA_FLAG(targets_shown, true),
    VIMRA_FLAG(ops_shown, true),
    VIMRA_FLAG(gs_shown, true),
    VIMRA_FLAG(labels_shown, true),
    VIMRA_FLAG(arrow_mode, false),
    VIMRA_FLAG(arrow_find_active, false),
    VIMRA_FLAG(objective_mode, false),
    VIMRA_FLAG(export_unit_mode, false),
    VIMRA_FLAG(map_area_mode, false),
    VIMRA_FLAG(polyline_mode, false),
    VIMRA_FLAG(named_mode, false),
    VIMRA_FLAG(load_any_mode, false),
};

struct OwnedNumber {
    const char* name;
    std::int16_t State::*member;
    std::int16_t value;
    std::int16_t before;  // a value the window can be built with, other than `value`
};

#define VIMRA_NUMBER(name, value, before) \
    OwnedNumber { #name, &State::name, value, before }

const OwnedNumber kOwnedNumbers[] = {
    VIMRA_NUMBER(pixperkm, 50, 100),    VIMRA_NUMBER(zoom_level, 2, 3),   VIMRA_NUMBER(prev_zoom_level, 2, 1),
    VIMRA_NUMBER(unit_count, 0, 4),     VIMRA_NUMBER(east_first, 30, 12), VIMRA_NUMBER(north_first, 73, 60),
    VIMRA_NUMBER(path_nodes, 0, 3),     VIMRA_NUMBER(label_count, 0, 5),  VIMRA_NUMBER(cur_label, 0, 2),
    VIMRA_NUMBER(draw_point_no, 1, 6),  VIMRA_NUMBER(blink_count, 0, 9),  VIMRA_NUMBER(arrow_count, 0, 7),
    VIMRA_NUMBER(map_area_count, 0, 2), VIMRA_NUMBER(polyline_cur, 0, 3), VIMRA_NUMBER(cur_target, 0, 1),
    VIMRA_NUMBER(target_count, 0, 2),   VIMRA_NUMBER(cur_op, 0, 1),       VIMRA_NUMBER(op_count, 0, 2),
    VIMRA_NUMBER(cur_gs, 0, 1),         VIMRA_NUMBER(gs_count, 0, 2),
};

#undef VIMRA_FLAG
#undef VIMRA_NUMBER

// The values init_map computes for the sample sheet: 2650 x 2030 at 50 %, an overview picture of
// 246 pixels in a box 248 wide with its border.
void set_computed(State& s) {
    s.grid_cols = 53;
    s.grid_rows = 40;
    s.east_last = 82;
    s.north_last = 34;
    s.overview_ratio = static_cast<float>(2650.0 / 248.0);
    s.label_font = QFontDatabase::families().contains(QStringLiteral("Arial Unicode MS"))
                       ? QStringLiteral("Arial Unicode MS")
                       : QStringLiteral("Arial");
}

// The window is built by each test once it has set the state up as it needs.
struct InitMap : testing_units::MainWindowTest {
    void SetUp() override {}
    void start() {
        build();
        EXPECT_TRUE(script.messages().isEmpty());
    }
    // A fresh State with what start-up gives init_map (the pictures, the program folder) and
    // what init_map computes from them.
    std::unique_ptr<State> fresh_with_inputs() const {
        auto fresh = std::make_unique<State>();
        fresh->pic_map025 = s->pic_map025;
        fresh->pic_map050 = s->pic_map050;
        fresh->pic_map100 = s->pic_map100;
        fresh->pic_overview = s->pic_overview;
        fresh->app_path = s->app_path;
        set_computed(*fresh);
        return fresh;
    }
};

TEST_F(InitMap, AgreesWithAFreshState) {
    start();
    EXPECT_EQ(s->grid_cols, 53);
    EXPECT_EQ(s->grid_rows, 40);
    EXPECT_EQ(s->east_last, 82);
    EXPECT_EQ(s->north_last, 34);
    EXPECT_EQ(s->app_path, folder.root());
    EXPECT_TRUE(*s == *fresh_with_inputs());
}

TEST_F(InitMap, GivesWhatItOwnsItsStartUpValueWhateverItHeld) {
    for (const OwnedFlag& f : kOwnedFlags) s.get()->*f.member = !f.value;
    for (const OwnedNumber& n : kOwnedNumbers) s.get()->*n.member = n.before;
    s->bluefor_color = TaggedValue::of_int(7);
    s->opfor_color = TaggedValue::of_int(8);
    start();
    for (const OwnedFlag& f : kOwnedFlags) EXPECT_EQ(s.get()->*f.member, f.value) << f.name;
    for (const OwnedNumber& n : kOwnedNumbers) EXPECT_EQ(s.get()->*n.member, n.value) << n.name;
    EXPECT_EQ(s->bluefor_color, TaggedValue::of_int(51 + 256 * 102 + 65536 * 255));
    EXPECT_EQ(s->opfor_color, TaggedValue::of_int(255));
    EXPECT_TRUE(*s == *fresh_with_inputs());
}

TEST_F(InitMap, LeavesWhatItDoesNotOwn) {
    s->cur_unit = 3;
    s->objective_count = 2;
    s->coord_x = 40;
    s->savemap_grid = true;
    s->pref_no_warnings = true;
    start();
    EXPECT_EQ(s->cur_unit, 3);
    EXPECT_EQ(s->objective_count, 2);
    EXPECT_EQ(s->coord_x, 40);
    EXPECT_TRUE(s->savemap_grid);
    EXPECT_TRUE(s->pref_no_warnings);
}

// --- What nothing at start-up sets -----------------------------------------------------------

struct FreshState : ::testing::Test {
    std::unique_ptr<State> s = std::make_unique<State>();
};

TEST_F(FreshState, WhatNothingAssignsStartsEmpty) {
    for (std::int16_t c : {s->cur_unit, s->objective_count, s->cur_objective, s->polyline_in_progress,
                           s->cur_waypt, s->coord_x, s->coord_y, s->forceedit_source, s->transfer_index})
        EXPECT_EQ(c, 0);
    EXPECT_EQ(s->path_length, 0);
    for (bool flag : {s->savemap_active, s->savemap_waypts, s->savemap_grid, s->savemap_arrows,
                      s->savemap_objectives, s->savemap_map_areas, s->savemap_polylines, s->savemap_canceled,
                      s->entercoord_canceled, s->polyline_find_active, s->label_mode, s->waypt_time_on_fly})
        EXPECT_FALSE(flag);
    EXPECT_TRUE(s->game_date.is_empty());
    EXPECT_TRUE(s->game_time.is_empty());
    EXPECT_TRUE(s->prev_waypt_datetime.is_empty());
}

TEST_F(FreshState, PreferencesAreTheDefaultsOfAnUnreadableFile) {
    EXPECT_TRUE(s->pref_small_units);
    EXPECT_TRUE(s->pref_zoom_labels);
    EXPECT_FALSE(s->pref_no_warnings);
    EXPECT_EQ(s->pref_map_file_type, QStringLiteral("jpg"));
    EXPECT_FALSE(small_icons_on(*s));
    s->zoom_level = 1;
    EXPECT_TRUE(small_icons_on(*s));
}

TEST_F(FreshState, ArraysHoldEveryIndexUpToTheirBound) {
    EXPECT_EQ(s->units.size(), 1001u);
    EXPECT_EQ(s->arrows.size(), 501u);
    EXPECT_EQ(s->objectives.size(), 201u);
    EXPECT_EQ(s->map_areas.size(), 101u);
    EXPECT_EQ(s->polylines.size(), 201u);
    EXPECT_EQ(s->arty_targets.size(), 501u);
    EXPECT_EQ(s->obs_points.size(), 501u);
    EXPECT_EQ(s->gs_missions.size(), 501u);
    EXPECT_EQ(s->map_areas[0].nodes.size(), 21u);
    EXPECT_EQ(s->polylines[0].nodes.size(), 21u);
    EXPECT_TRUE(s->units_to_save.empty());
    EXPECT_TRUE(s->tmp_units.empty());
    EXPECT_TRUE(s->tmp_old_units.empty());
    // The last slots are empty records like the first.
    EXPECT_EQ(s->units[1000], Unit{});
    EXPECT_EQ(s->unit_backup, Unit{});
    EXPECT_EQ(s->arrows[500], Arrow{});
    EXPECT_EQ(s->gs_missions[500], GsMission{});
}

}  // namespace
}  // namespace vimra
