#pragma once
// The unit record. Fields are declared in the order the unit file stores them.
//
// Index convention: arrays keep the program's own indices. The force-element arrays run 0 to 30
// (31 slots). The area-of-operations, path and reserved-text arrays run 1 to 20; they hold 21
// slots and slot 0 is never used, never drawn and never written to a file, so code reads
// aoo_points[k] with k from 1 to 20.
//
// Truth fields are 16-bit (kTrue = -1, kFalse = 0, model/vb_bool.h).

#include "model/map_point.h"
#include "model/tagged_value.h"

#include <QString>
#include <array>
#include <cstdint>

namespace vimra {

inline constexpr int kMaxForceElements = 31;  // slots 0 to 30
inline constexpr int kMaxAooPoints = 20;      // vertices 1 to 20
inline constexpr int kMaxPathNodes = 20;      // nodes 1 to 20, node 1 the unit's own position
inline constexpr int kMaxReservedTexts = 20;  // entries 1 to 20
inline constexpr int kMaxUnits = 1000;        // highest slot of `units`
inline constexpr int kUnitSlots = kMaxUnits + 1;

inline constexpr std::int16_t kOrientationGeneral = 8;  // 0 N .. 7 NW, 8 no facing

// The record of the previous file version: the current record's fields 1 to 37. The current
// record extends it by three fields at its end, so converting an old record is a copy of this base.
struct OldUnit {
    QString side;          // "bluefor" or "opfor"; anything else counts as Red Force
    std::int16_t top = 0;  // icon top at the zoom of its last placement, move or save
    std::int16_t left = 0;
    QString name;
    QString type_text;
    std::int16_t echelon = 0;       // 1 to 12
    std::int16_t type_picture = 0;  // 13..103 Blue Force, 104..194 Red Force
    std::int32_t color = 0;         // RGB, red in the low byte
    std::int16_t supply = 0;        // percent
    std::int16_t force_count = 0;   // elements in slots 0 to force_count - 1
    std::array<QString, kMaxForceElements> fe_name{};
    std::array<std::int16_t, kMaxForceElements> fe_qty{};
    std::array<std::int16_t, kMaxForceElements> fe_strength{};
    std::array<QString, kMaxForceElements> fe_exp{};
    QString experience;
    std::int16_t orientation = 0;
    std::array<MapPoint, kMaxAooPoints + 1> aoo_points{};       // 1 to 20, current zoom
    std::int16_t aoo_count = 0;                                 // drawn when above 2
    std::array<MapPoint, kMaxPathNodes + 1> wpt_points{};       // 1 to 20, current zoom
    std::int16_t wpt_count = 0;                                 // 0 or 1: no path
    std::array<TaggedValue, kMaxPathNodes + 1> wpt_datetime{};  // 1 to 20
    std::array<TaggedValue, kMaxPathNodes + 1> wpt_speed{};     // 1 to 20: text or single
    TaggedValue orders_start;
    TaggedValue orders_end;
    QString free_text;
    QString orders_speed;
    QString orders_combatmode;
    std::int16_t fow = 0;     // fog-of-war level 0 to 3
    std::int16_t hidden = 0;  // truth value
    QString orders_endcoord;
    QString player_name;
    QString player_email;
    QString gm_name;
    QString gm_email;
    QString parent;  // the parent's name when it was chosen, not an index
    std::array<QString, kMaxReservedTexts + 1> reserved_text{};  // 1 to 20, kept but never shown
    std::int16_t reserved_text_count = 0;

    friend bool operator==(const OldUnit&, const OldUnit&) = default;
};

struct Unit : OldUnit {
    TaggedValue orders_color;  // 32-bit RGB of the path drawing
    QString symbol_size;       // echelon folder of a tactical symbol, "" for ordinary units
    QString symbol_file;       // "\" + name + ".gif", "" when drawn from the image lists

    friend bool operator==(const Unit&, const Unit&) = default;
};

// Every field to its empty value: texts "", numbers 0, tagged values empty.
void reset_unit(Unit& u);

// A previous-version record as a current one: the 37 fields copied, arrays whole; the path
// colour becomes the 32-bit integer 0 (black), the symbol texts empty.
Unit unit_from_old(const OldUnit& old);

}  // namespace vimra
