#pragma once
// What the overlay layers read besides the records: which units are shown and where their icons
// stand, which missions are deleted, the rubber band and the polyline dialog's preview pen, and
// the sizes that scale paths onto the overview. Plus the small rules the layers share.
//
// Every count a record or the state holds is clamped here to the array it counts, so that no
// value a data file can carry makes a layer read outside an array.

#include "model/state.h"

#include <QPointF>
#include <cstdint>

namespace vimra {

class ControlArrayBase;
class MapPicture;
struct TaggedValue;

// The colour and width of the line that the polyline being drawn will get.
struct LinePen {
    std::int32_t colour = 0;
    std::int16_t width = 1;
    friend bool operator==(const LinePen&, const LinePen&) = default;
};

struct OverlayInputs {
    const State& s;
    const ControlArrayBase* unit_icons = nullptr;     // imgUnit of the map picture
    const ControlArrayBase* mission_icons = nullptr;  // imgGS
    bool band_visible = false;                        // linRange(0)
    LinePen polyline_preview;                         // Line1(0) of the polyline dialog
    double map_width = 0;
    double overview_width = 0;  // outer width, as the overview's unit markers use it
    int aoo_unit = -1;          // the slot the area-of-operations tool draws for, if it says

    // The unit whose area of operations is being drawn: the tool's own, which stays bound to it
    // while another unit is selected; the selected unit when the tool does not say.
    int area_tool_unit() const { return aoo_unit >= 0 ? aoo_unit : s.cur_unit; }

    // Takes the control arrays from the map picture by their names; any that does not exist
    // yet counts as empty.
    static OverlayInputs from_map(const State& s, const MapPicture& map);

    // A unit is shown when its icon is visible: hidden and deleted units, and every unit while
    // View > "Units" is unchecked, have invisible icons.
    bool unit_shown(int slot) const;
    // The icon's centre, each coordinate rounded half to even.
    QPointF icon_centre(int slot) const;
    bool mission_deleted(int slot) const;
};

// --- counts clamped to their arrays ---
int units_in_use(const State& s);  // slots 0 .. n - 1
bool valid_unit_slot(const State& s, int slot);
int aoo_vertices(const Unit& u);           // vertices 1 .. n
int path_nodes(const Unit& u);             // nodes 1 .. n
int arrows_in_use(const State& s);         // arrows 0 .. n - 1
int nodes_in_use(std::int16_t next_node);  // nodes 1 .. n of a map area or polyline
int last_polyline(const State& s);         // polylines 1 .. n
int last_mission(const State& s);          // missions 1 .. n

// --- shared rules ---
// A colour held in a tagged value; empty, or a value that is no colour, counts as black.
std::int32_t colour_of(const TaggedValue& v);
std::int32_t side_colour(const State& s, const Unit& u);
// 1, 2 or 4 pixels at zoom level 1, 2 or any other.
int zoom_pen_width(const State& s);
// A width held at base scale as drawn at the current zoom: 1 below 2, else scaled and rounded
// half to even (bounded, so that a width from an edited file cannot ask for a huge pen).
int scaled_pen_width(const State& s, int width);
// A coordinate from a record, kept within a range the rasteriser handles exactly.
double safe_coordinate(double v);

}  // namespace vimra
