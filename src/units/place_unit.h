#pragma once
// Writing the add/edit unit dialog's choices into the unit array, and giving up a placement that
// waits for its map click.
//
// A new unit goes into the next free slot, the one at unit_count, which becomes cur_unit; it is
// counted only when the placing click puts it on the map. An edited unit is rewritten in slot
// cur_unit. Either way the whole record is built first and stored in one step, so a choice that
// fails (a supply that does not fit 16 bits, an element line that cannot be read) leaves every
// slot, cur_unit and unit_count as they were.

#include "model/unit.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace vimra {

struct State;
class RunTimeError;

// How a procedure of this folder hands an unexpected failure to the error window: the place
// ("add units/place_unit") and the error. The program passes the error window's show_error.
using ErrorReport = std::function<void(const QString& place, const RunTimeError& error)>;

// Reports through `report`, or, when there is none, in a message box with the error window's text.
void report_error(const ErrorReport& report, const QString& place, const RunTimeError& error);

// What the dialog holds when a Place button or Update is pressed.
struct UnitChoices {
    QString side_key;  // "bluefor" or "opfor"
    QString name;
    QString experience;
    std::int16_t forceline = 0;  // element lines in use
    std::int32_t color = 0;      // the colour box
    QString supply_text;         // as typed
    QString type_text;           // the type line
    QString player_name;
    QString player_email;
    QString gm_name;
    QString gm_email;
    QString parent;
    QString symbol_size;
    QString symbol_file;
    std::int16_t type_picture = 0;
    std::int16_t echelon = 0;
    QStringList element_lines;  // dialog or loaded lines, in list order
};

// The record of a new unit before the dialog's choices: every field empty, the orders' start and
// end the empty text and the path colour the 32-bit integer 0 (black).
Unit new_unit_record();

// `base` with the choices written over it: the dialog's fields, orientation 8 (no facing) and
// the elements. Element line u goes to slot u; an empty line leaves its slot as `base` has it.
// With no lines in use the count and slot 0 are cleared. Throws RunTimeError for a supply or
// element value that does not fit 16 bits (6), an element line that cannot be read (5) or more
// lines than element slots (9).
Unit build_unit_record(const Unit& base, const UnitChoices& choices);

// New unit (editing_unit False): refuses with RunTimeError(9) when all slots are in use, else
// writes the record into slot unit_count and makes it cur_unit, remembering the selection it
// replaces (unless a placement is already waiting, whose slot this press rewrites).
// Edit mode: rewrites slot cur_unit, keeping the fields the dialog does not supply.
// On a throw nothing of the state has changed.
void place_unit_record(State& s, const UnitChoices& choices);

// True while a written new unit waits for its placing click.
bool placement_pending(const State& s);

// Gives up a placement that waits for its click: clears place_cont and place_exit and, when
// cur_unit still names the unplaced slot, gives the selection back to the unit selected before.
// The slot's record stays written but uncounted; the next new unit or a loader overwrites it.
//
// Every command that changes cur_unit, unit_count or the unit slots while the add/edit dialog
// may have a placement waiting (next/previous unit, copy, edit, delete, delete all, loading or
// clearing units) calls this first; otherwise the waiting click would place the wrong slot, or a
// slot that command filled, a second time. Does nothing when no placement waits.
void cancel_pending_placement(State& s);

}  // namespace vimra
