#pragma once
// The records of the annotations and fire support, fields in the order their files store them.
// A kMax... constant is the highest index of its global array, so each array has kMax... + 1
// slots. Node arrays run 0 to 20; slot 0 carries no point but is stored in the files as held.

#include "model/map_point.h"

#include <QString>
#include <array>
#include <cstdint>

namespace vimra {

inline constexpr int kMaxArrows = 500;       // arrows 0 .. arrow_count - 1, at most 500
inline constexpr int kMaxObjectives = 200;   // objectives 0 .. objective_count - 1
inline constexpr int kMaxMapAreas = 100;     // closed areas 0 .. map_area_count - 1
inline constexpr int kMaxPolylines = 200;    // polylines 1 .. polyline_cur - 1; slot 0 unused
inline constexpr int kMaxArtyTargets = 500;  // targets 1 .. target_count; slot 0 unused
inline constexpr int kMaxObsPoints = 500;    // observation points 1 .. op_count
inline constexpr int kMaxGsMissions = 500;   // missions 1 .. gs_count
inline constexpr int kMaxNodes = 20;         // nodes 1 .. next_node - 1 of an area or polyline

using NodeArray = std::array<MapPoint, kMaxNodes + 1>;

// Raster modes of a fill: the fill replaces the map, or is ANDed with it so the map shows through.
inline constexpr std::int16_t kDrawOpaque = 13;
inline constexpr std::int16_t kDrawSemiTransparent = 9;

// Held at base scale (50 pixels per km) whatever the zoom.
struct Arrow {
    std::int32_t color = 0;  // RGB, or the window-text system colour when none was chosen
    std::int16_t width = 0;  // base pixels
    std::int32_t tail_x = 0;
    std::int32_t tail_y = 0;
    std::int32_t tip_x = 0;
    std::int32_t tip_y = 0;
    std::int32_t barb1_x = 0;  // free end of the first head stroke
    std::int32_t barb1_y = 0;
    std::int32_t barb2_x = 0;
    std::int32_t barb2_y = 0;
    friend bool operator==(const Arrow&, const Arrow&) = default;
};

inline constexpr std::int16_t kShapeRectangle = 0;
inline constexpr std::int16_t kShapeOval = 2;

// Sizes and positions in pixels of the current zoom.
struct Objective {
    QString name;
    std::int16_t width = 0;  // of the shape
    std::int16_t height = 0;
    std::int32_t fill_color = 0;
    std::int16_t shape = 0;  // kShapeRectangle or kShapeOval
    std::int16_t draw_mode = 0;
    std::int16_t top = 0;  // top-left corner of the name label
    std::int16_t left = 0;
    friend bool operator==(const Objective&, const Objective&) = default;
};

inline constexpr std::int16_t kFillNone = 0;
inline constexpr std::int16_t kFillColor = 1;
inline constexpr std::int16_t kFillPattern = 2;

// Nodes in pixels of the current zoom.
struct MapArea {
    QString name;
    std::int16_t fill_mode = 0;  // kFillNone, kFillColor or kFillPattern
    std::int16_t draw_mode = 0;  // used with kFillColor only
    std::int32_t fill = 0;       // the colour, or the hatch pattern 0 to 5
    std::int16_t next_node = 0;  // 1 when started; an area of m corners has m + 1
    NodeArray nodes{};
    friend bool operator==(const MapArea&, const MapArea&) = default;
};

// Nodes in pixels of the current zoom; the width at base scale.
struct Polyline {
    NodeArray nodes{};
    std::int16_t next_node = 0;  // 1 for a line without nodes, at most 21
    std::int32_t color = 0;      // RGB, or the window-text system colour
    std::int16_t width = 0;      // 1 to 50
    friend bool operator==(const Polyline&, const Polyline&) = default;
};

// Grid references as the four-digit numbers EEee and NNnn (53.12 km is 5312).
struct ArtyTarget {
    QString id;
    std::int16_t east = 0;
    std::int16_t north = 0;
    QString description;
    QString status;  // "SAFE", "UNSAFE" or "Cancelled"
    friend bool operator==(const ArtyTarget&, const ArtyTarget&) = default;
};

struct ObservationPoint {
    QString id;
    std::int16_t east = 0;
    std::int16_t north = 0;
    QString description;
    std::int16_t range = 0;  // spotting range in metres
    friend bool operator==(const ObservationPoint&, const ObservationPoint&) = default;
};

inline constexpr std::int16_t kNoLineDirection = 999;  // also "no pattern chosen" in the dialog

// Grid references as four-character texts, leading zeros kept.
struct GsMission {
    QString battery;
    QString east;
    QString north;
    QString barrage_start;
    QString barrage_end;
    std::int16_t rate = 0;  // 1 to 6
    std::int16_t shells = 0;
    QString pattern;                  // "0" radius 200 m, "1" 400 m, "2" line, "3" 1000 m, "4" 100 m
    std::int16_t line_length = 0;     // metres
    std::int16_t line_direction = 0;  // 0 N-S, 1 E-W, kNoLineDirection
    friend bool operator==(const GsMission&, const GsMission&) = default;
};

}  // namespace vimra
