#pragma once
// A unit as the add/edit dialog writes it: OK leaves a fresh record in slot unit_count, with
// the side, name, type, echelon and colour filled in, and points cur_unit at it; the placing
// click then puts it on the map.

#include "model/state.h"
#include "model/unit.h"

#include <QString>

#include <cstddef>

namespace vimra::testing_units {

// The Blue Force and Red Force type pictures the tests' program folders hold.
inline constexpr std::int16_t kBlueInfantry = 20;
inline constexpr std::int16_t kRedInfantry = 110;

inline Unit& dialog_writes(State& s, const QString& name, const QString& side = QStringLiteral("bluefor")) {
    Unit& u = s.units[static_cast<std::size_t>(s.unit_count)];
    reset_unit(u);
    u.side = side;
    u.name = name;
    u.type_text = QStringLiteral("Infantry");
    u.type_picture = side == QStringLiteral("bluefor") ? kBlueInfantry : kRedInfantry;
    u.echelon = 7;
    u.color = 0x3366FF;
    s.cur_unit = s.unit_count;
    return u;
}

}  // namespace vimra::testing_units
