/*
 * Turns the dialog's choices into a unit record and stores it. Editing rebuilds the current slot
 * from its old record; adding writes the slot at index unit_count without raising the count, so
 * the new record stays pending. placement_pending recognises that state, and
 * cancel_pending_placement leaves it by putting cur_unit back.
 */
#include "units/place_unit.h"

#include "model/force_element.h"
#include "model/state.h"
#include "platform/core/conventions.h"
#include "platform/core/run_time_error.h"
#include "platform/ui/ui_services.h"

namespace vimra {

void report_error(const ErrorReport& report, const QString& place, const RunTimeError& error) {
    if (report) {
        report(place, error);
        return;
    }
    ui().message_box(error_window_text(place, error.number()), MsgButtons::OK, MsgIcon::Critical);
}

Unit new_unit_record() {
    Unit u;
    reset_unit(u);
    u.orders_start = TaggedValue::of_text(QString());
    u.orders_end = TaggedValue::of_text(QString());
    u.orders_color = TaggedValue::of_int(0);
    return u;
}

namespace {

void write_elements(Unit& u, const UnitChoices& c) {
    // build_unit_record has already copied forceline into force_count, so a negative count is
    // brought to 0 here.
    if (c.forceline < 1) {
        u.force_count = 0;
        u.fe_name[0].clear();
        u.fe_qty[0] = 0;
        u.fe_strength[0] = 0;
        return;
    }
    // Checked before any element is written, since the loop indexes the arrays up to forceline -
    // 1.
    if (c.forceline > kMaxForceElements) throw RunTimeError(err::kSubscriptOutOfRange);
    for (int line = 0; line < c.forceline; ++line) {
        // A count beyond the list reads the missing lines as empty, as a list box gives them.
        const QString text = line < c.element_lines.size() ? c.element_lines[line] : QString();
        // An empty line leaves element k as the base record had it.
        if (text.isEmpty()) continue;
        const ElementLine e = read_element_line(text);
        const auto k = static_cast<std::size_t>(line);
        u.fe_name[k] = e.name;
        u.fe_qty[k] = e.qty;
        u.fe_strength[k] = e.strength;
        u.fe_exp[k] = e.exp;
    }
}

}  // namespace

// Works on a copy, so what is not assigned here, such as free_text, carries over from base, and an
// exception leaves the stored unit untouched.
Unit build_unit_record(const Unit& base, const UnitChoices& c) {
    Unit u = base;
    u.side = c.side_key;
    u.name = c.name;
    u.experience = c.experience;
    u.force_count = c.forceline;
    u.color = c.color;
    u.supply = to_int16(numeric_value(c.supply_text));
    u.type_text = c.type_text;
    u.orientation = kOrientationGeneral;
    u.player_name = c.player_name;
    u.player_email = c.player_email;
    u.gm_name = c.gm_name;
    u.gm_email = c.gm_email;
    u.parent = c.parent;
    u.symbol_size = c.symbol_size;
    u.symbol_file = c.symbol_file;
    u.type_picture = c.type_picture;
    u.echelon = c.echelon;
    write_elements(u, c);
    return u;
}

bool placement_pending(const State& s) {
    // With unit_count 5, slots 0 .. 4 are counted and a pending record sits in slot 5, where
    // cur_unit points.
    return (s.place_cont || s.place_exit) && !s.editing_unit && s.cur_unit == s.unit_count;
}

void place_unit_record(State& s, const UnitChoices& c) {
    if (s.editing_unit) {
        if (s.cur_unit < 0 || s.cur_unit > kMaxUnits) throw RunTimeError(err::kSubscriptOutOfRange);
        const auto slot = static_cast<std::size_t>(s.cur_unit);
        s.units[slot] = build_unit_record(s.units[slot], c);
        s.changes.notify(ChangeKind::unit_record, s.cur_unit);
        return;
    }
    // unit_count is the index about to be filled, so kMaxUnits itself still passes.
    if (s.unit_count < 0 || s.unit_count > kMaxUnits) throw RunTimeError(err::kSubscriptOutOfRange);
    const auto slot = static_cast<std::size_t>(s.unit_count);
    Unit u = build_unit_record(new_unit_record(), c);
    // Saved only when nothing is pending yet. With 5 units and unit 2 selected, the first call
    // saves 2 and sets cur_unit to 5; a repeat while pending must not save that 5, or cancelling
    // could not return to 2.
    if (!placement_pending(s)) s.unit_before_placing = s.cur_unit;
    s.units[slot] = std::move(u);
    s.cur_unit = s.unit_count;
}

void cancel_pending_placement(State& s) {
    // Must be read before the flags are cleared, because placement_pending depends on them.
    const bool pending = placement_pending(s);
    s.place_cont = false;
    s.place_exit = false;
    if (pending) s.cur_unit = s.unit_before_placing;
}

}  // namespace vimra
