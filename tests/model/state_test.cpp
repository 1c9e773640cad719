#include "model/state.h"

#include <gtest/gtest.h>

#include <memory>

namespace vimra {
namespace {

struct FreshState : ::testing::Test {
    std::unique_ptr<State> s = std::make_unique<State>();
};

TEST_F(FreshState, EveryCounterAndCursorIsZero) {
    const std::int16_t counters[] = {
        s->unit_count,   s->cur_unit,       s->label_count,    s->cur_label,
        s->arrow_count,  s->objective_count, s->cur_objective, s->map_area_count,
        s->polyline_cur, s->polyline_in_progress, s->target_count, s->cur_target,
        s->op_count,     s->cur_op,         s->gs_count,       s->cur_gs,
        s->blink_count,  s->cur_waypt,      s->path_nodes,     s->transfer_index,
        s->forceedit_source, s->coord_x,    s->coord_y,
    };
    for (std::int16_t c : counters) EXPECT_EQ(c, 0);
    EXPECT_EQ(s->path_length, 0);
    EXPECT_EQ(s->draw_point_no, 1);
}

TEST_F(FreshState, SavedAndShownFlags) {
    for (bool saved : {s->units_saved, s->labels_saved, s->arrows_saved, s->objectives_saved,
                       s->map_areas_saved, s->polylines_saved})
        EXPECT_TRUE(saved);
    for (bool shown : {s->arrows_shown, s->map_areas_shown, s->polylines_shown, s->targets_shown,
                       s->ops_shown, s->gs_shown, s->labels_shown})
        EXPECT_TRUE(shown);
    for (bool hidden : {s->aoo_shown, s->waypts_shown, s->unit_names_shown, s->orientation_shown,
                        s->grid_shown, s->savemap_active})
        EXPECT_FALSE(hidden);
}

TEST_F(FreshState, ToolsAreOffAndTheArrowWaitsForItsTail) {
    for (bool mode : {s->place_cont, s->place_exit, s->aoo_mode, s->waypt_mode, s->arrow_mode,
                      s->objective_mode, s->export_unit_mode, s->map_area_mode, s->polyline_mode,
                      s->range_mode, s->path_mode, s->label_mode, s->transfer_mode,
                      s->edgescroll_on, s->named_mode, s->load_any_mode, s->waypt_time_on_fly})
        EXPECT_FALSE(mode);
    EXPECT_TRUE(s->arrow_wait_first);
}

TEST_F(FreshState, ExportOptionsStartWithUnitsAndNames) {
    EXPECT_TRUE(s->savemap_units);
    EXPECT_TRUE(s->savemap_unit_names);
    for (bool option : {s->savemap_orientation, s->savemap_aoo, s->savemap_labels,
                        s->savemap_targets, s->savemap_ops, s->savemap_gs, s->savemap_waypts,
                        s->savemap_grid, s->savemap_arrows, s->savemap_objectives,
                        s->savemap_map_areas, s->savemap_polylines, s->savemap_canceled})
        EXPECT_FALSE(option);
}

TEST_F(FreshState, GeometryColoursAndPreferences) {
    EXPECT_EQ(s->pixperkm, 50);
    EXPECT_EQ(s->zoom_level, 2);
    EXPECT_EQ(s->prev_zoom_level, 2);
    EXPECT_EQ(s->east_first, 30);
    EXPECT_EQ(s->north_first, 73);
    EXPECT_EQ(s->bluefor_color, TaggedValue::of_int(51 + 256 * 102 + 65536 * 255));
    EXPECT_EQ(s->opfor_color, TaggedValue::of_int(255));
    EXPECT_TRUE(s->pref_small_units);
    EXPECT_TRUE(s->pref_zoom_labels);
    EXPECT_FALSE(s->pref_no_warnings);
    EXPECT_EQ(s->pref_map_file_type, "jpg");
    EXPECT_TRUE(s->game_date.is_empty());
    EXPECT_TRUE(s->game_time.is_empty());
    EXPECT_TRUE(s->prev_waypt_datetime.is_empty());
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
