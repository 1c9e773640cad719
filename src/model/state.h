#pragma once
// The program's shared state: every record array with its counters, the map geometry, the shown,
// saved and tool flags, the preferences and the default date/time, and the main window's own
// variables. One instance lives on the heap for the whole run (std::make_unique<State>());
// tests make their own.
//
// The member initialisers are the values after start-up, so a fresh State is what init_map
// leaves. Three groups differ until they are filled: the grid extent and the overview ratio,
// which init_map computes from the map pictures (0 here); the map pictures themselves; and what
// start-up reads from files and the system (app_path, default_datetime, default_datetime_text).
// The preferences start at the defaults used when their file cannot be read, label_font at the
// font used when the preferred one is not installed.
//
// Flags of the state are never stored as such, so they are bool; 16-bit counters stay 16-bit.

#include "model/changes.h"
#include "model/colors.h"
#include "model/records.h"
#include "model/tagged_value.h"
#include "model/unit.h"

#include <QImage>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace vimra {

struct State {
    // --- Map geometry and zoom ------------------------------------------------------------
    std::int16_t pixperkm = 50;  // 25, 50, 100 at zoom level 1, 2, 3
    std::int16_t zoom_level = 2;
    std::int16_t prev_zoom_level = 2;
    QImage pic_map025;
    QImage pic_map050;
    QImage pic_map100;
    QImage pic_overview;
    std::int16_t east_first = 30;
    std::int16_t north_first = 73;
    std::int16_t grid_cols = 0;  // computed by init_map
    std::int16_t grid_rows = 0;
    std::int16_t east_last = 0;
    std::int16_t north_last = 0;
    std::int16_t coord_x = 0;  // last grid reference converted to a map position
    std::int16_t coord_y = 0;

    // --- Arrays of records, counters and cursors ----------------------------------------
    std::array<Unit, kUnitSlots> units{};
    std::int16_t unit_count = 0;  // slots 0 .. unit_count - 1, deleted ones included
    std::int16_t cur_unit = 0;
    Unit unit_backup;
    std::vector<Unit> units_to_save;
    std::vector<Unit> tmp_units;
    std::vector<OldUnit> tmp_old_units;
    std::int16_t label_count = 0;
    std::int16_t cur_label = 0;
    std::array<Arrow, kMaxArrows + 1> arrows{};
    std::int16_t arrow_count = 0;
    std::array<Objective, kMaxObjectives + 1> objectives{};
    std::int16_t objective_count = 0;
    std::int16_t cur_objective = 0;
    std::array<MapArea, kMaxMapAreas + 1> map_areas{};  // element map_area_count is being drawn
    std::int16_t map_area_count = 0;
    std::array<Polyline, kMaxPolylines + 1> polylines{};
    std::int16_t polyline_cur = 0;  // 0 until the first polyline is started
    std::int16_t polyline_in_progress = 0;
    std::array<ArtyTarget, kMaxArtyTargets + 1> arty_targets{};
    std::int16_t target_count = 0;
    std::int16_t cur_target = 0;
    std::array<ObservationPoint, kMaxObsPoints + 1> obs_points{};
    std::int16_t op_count = 0;
    std::int16_t cur_op = 0;
    std::array<GsMission, kMaxGsMissions + 1> gs_missions{};
    std::int16_t gs_count = 0;
    std::int16_t cur_gs = 0;
    std::int16_t blink_count = 0;  // shared by the find-marker and unit blink timers

    // --- Shown flags ----------------------------------------------------------------------
    bool arrows_shown = true;
    bool map_areas_shown = true;
    bool polylines_shown = true;
    bool targets_shown = true;
    bool ops_shown = true;
    bool gs_shown = true;
    bool labels_shown = true;
    bool aoo_shown = false;
    bool waypts_shown = false;
    bool unit_names_shown = false;
    bool orientation_shown = false;
    bool savemap_active = false;  // the map export is drawing its layers

    // --- Saved flags (true = unchanged since the kind was last saved) ---------------------
    bool units_saved = true;
    bool labels_saved = true;
    bool arrows_saved = true;
    bool objectives_saved = true;
    bool map_areas_saved = true;
    bool polylines_saved = true;

    // --- Tool-mode flags and drawing state ------------------------------------------------
    bool place_cont = false;
    bool place_exit = false;
    bool aoo_mode = false;
    bool waypt_mode = false;
    std::int16_t draw_point_no = 1;  // next node of the area of operations or map area drawn
    std::int16_t cur_waypt = 0;
    bool waypt_time_on_fly = false;
    bool arrow_mode = false;
    bool arrow_wait_first = true;
    bool objective_mode = false;
    bool export_unit_mode = false;
    bool map_area_mode = false;
    bool freedraw_open = false;  // the map-area window is open: the toolbar stays off until its Exit
    bool polyline_mode = false;

    // --- Dialog hand-over flags -----------------------------------------------------------
    bool editing_unit = false;
    bool addunits_canceled = false;
    std::int16_t forceedit_source = 0;     // 1 the information panel, 2 the add-unit dialog
    std::int16_t unit_before_placing = 0;  // cur_unit before place_unit took the next free slot
    bool userlabel_canceled = false;
    bool entercoord_canceled = false;
    bool undelete_mode = false;
    bool unhide_mode = false;
    bool arrow_find_active = false;
    bool polyline_find_active = false;
    bool savemap_units = true;
    bool savemap_unit_names = true;
    bool savemap_orientation = false;
    bool savemap_aoo = false;
    bool savemap_labels = false;
    bool savemap_targets = false;
    bool savemap_ops = false;
    bool savemap_gs = false;
    bool savemap_waypts = false;
    bool savemap_grid = false;
    bool savemap_arrows = false;
    bool savemap_objectives = false;
    bool savemap_map_areas = false;
    bool savemap_polylines = false;
    bool savemap_canceled = false;
    bool orders_open = false;  // frmOrders is loaded: shown, or hidden while waypoints are entered

    // --- Preferences and defaults ---------------------------------------------------------
    bool pref_small_units = true;
    bool pref_zoom_labels = true;
    bool pref_no_warnings = false;
    QString pref_map_file_type = QStringLiteral("jpg");
    TaggedValue bluefor_color = TaggedValue::of_int(kBlueforDefault);
    TaggedValue opfor_color = TaggedValue::of_int(kOpforDefault);
    QString label_font = QStringLiteral("Arial");

    // --- Date and time ("MMM dd yyyy Hh:mm") ----------------------------------------------
    TaggedValue default_datetime;
    QString default_datetime_text;
    TaggedValue prev_waypt_datetime;
    TaggedValue game_date;  // never assigned: the reports print nothing there
    TaggedValue game_time;

    // --- Paths ----------------------------------------------------------------------------
    QString app_path;  // the program folder without a trailing separator

    // --- Edits of painted records are announced here (see changes.h) ----------------------
    ChangeChannel changes;

    // --- Variables of the main window -----------------------------------------------------
    bool grid_shown = false;
    float overview_ratio = 0.0f;  // map width / overview width, computed by init_map
    std::int16_t pan_anchor_x = 0;
    std::int16_t pan_anchor_y = 0;
    std::int16_t drag_dx = 0;  // grab offset inside a dragged unit icon
    std::int16_t drag_dy = 0;
    bool transfer_mode = false;
    QString transfer_name;
    QString transfer_qty;
    QString transfer_strength;
    QString transfer_exp;
    std::int16_t transfer_index = 0;
    bool range_mode = false;
    bool path_mode = false;
    std::int16_t path_nodes = 0;
    std::int32_t path_length = 0;  // hundredths of a kilometre
    bool label_mode = false;
    std::int16_t label_grab_x = 0;
    std::int16_t label_grab_y = 0;
    bool edgescroll_on = false;
    bool named_mode = false;
    QString named_base;
    bool load_any_mode = false;

    friend bool operator==(const State&, const State&) = default;
};

// Unit icons come from the small pictures.
inline bool small_icons_on(const State& s) { return s.zoom_level == 1 && s.pref_small_units; }

}  // namespace vimra
