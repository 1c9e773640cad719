#pragma once
// What the mouse handlers of the map and of the controls on it hand their clicks to: the
// procedures of the tools, each owned by the subsystem of its tool. Every one starts as a
// procedure that does nothing, so a tool that is not there yet simply does not react; its owner
// replaces it when it joins. Points are map pixels at the current zoom.

#include <QString>
#include <functional>

namespace vimra {

// The three fire-support dialogs that take a point from the map.
enum class CoordDialog { ObservationPoint, GeneralSupport, ArtilleryTarget };

// Their public flags, set by each dialog's "select coord. from map": the next left click on the
// map fills the dialog's coordinates instead of working the tools.
struct CoordRequests {
    bool setop = false;       // frmOP
    bool setgs = false;       // frmGS
    bool setnumtarg = false;  // frmNumTarget
};

struct MapTools {
    using Point = std::function<void(double x, double y)>;
    using Pixel = std::function<void(int x, int y)>;
    using Plain = std::function<void()>;

    // Fills the dialog's txtLongdata / txtLatdata with the four digits of easting and northing
    // and shows it again, modally.
    std::function<void(CoordDialog, const QString& east, const QString& north)> hand_over =
        [](CoordDialog, const QString&, const QString&) {};

    // Annotations.
    Point add_polyline_node = [](double, double) {};
    Plain end_polyline = [] {};
    Point add_map_area_node = [](double, double) {};
    Plain end_map_area = [] {};
    Point place_objective = [](double, double) {};
    std::function<void(int index)> move_objective = [](int) {};
    Point add_arrow_point = [](double, double) {};
    Plain draw_arrowhead = [] {};
    // After a right click ended the arrow tool: cmdArrows back to the button face, enable_all,
    // and the arrow dialog again when its "show again" box is ticked.
    Plain arrow_tool_ended = [] {};
    Point place_label = [](double, double) {};

    // Waypoints of the selected unit.
    Point draw_waypoints = [](double, double) {};
    Plain end_waypoints = [] {};
    Plain show_waypoint_range = [] {};

    // Measuring.
    Point set_range_anchor = [](double, double) {};
    Point add_path_node = [](double, double) {};
    Plain end_range_tool = [] {};
    Plain clear_path = [] {};
    Pixel show_range = [](int, int) {};

    // The selected unit's area of operations.
    Point add_aoo_node = [](double, double) {};
    Plain finish_aoo = [] {};

    Pixel edge_scroll = [](int, int) {};

    // Units: the panel hidden with "Edit unit" disabled; the add/edit dialog again, not modal,
    // after a continued placement; the unit note, modal; the single-unit export; editing.
    Plain hide_unit_panel = [] {};
    Plain show_addunits_modeless = [] {};
    Plain show_unit_note = [] {};
    std::function<void(int slot)> export_unit = [](int) {};
    Plain edit_unit = [] {};
    // cmdTransfer disabled: an element transfer was carried out or abandoned.
    Plain disable_transfer = [] {};
};

}  // namespace vimra
