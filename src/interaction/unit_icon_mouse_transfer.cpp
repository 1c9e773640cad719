/*
 * Moves a force element between units in two steps that share the transfer fields in State.
 * pick_transfer_element copies the chosen line there and notes its unit; transfer_element compares
 * that copy with the unit's present lists before it changes any element. Elements lie packed in
 * parallel arrays from index 0 to force_count - 1, so adding and removing must touch all four
 * arrays and the count together.
 */
#include "interaction/unit_icon_mouse_transfer.h"

#include "model/state.h"
#include "platform/core/conventions.h"
#include "platform/ui/ui_services.h"

#include <algorithm>

namespace vimra {

namespace {

bool valid_unit(const State& s, int slot) { return slot >= 0 && slot < s.unit_count && slot < kUnitSlots; }

// The picked element is still in its unit, in its slot, as it was picked.
bool pick_still_there(const State& s, int source) {
    if (!valid_unit(s, source)) return false;
    const Unit& u = s.units[source];
    const int i = s.transfer_index;
    // The count is capped at the array size, so a larger force_count cannot lead past the arrays.
    if (i < 0 || i >= std::min<int>(u.force_count, kMaxForceElements)) return false;
    return u.fe_name[i] == s.transfer_name && u.fe_exp[i] == s.transfer_exp &&
           numeric_value(s.transfer_qty) == u.fe_qty[i] &&
           numeric_value(s.transfer_strength) == u.fe_strength[i];
}

// The caller must have made sure of a free slot, as nothing is checked here.
void append_element(Unit& u, const QString& name, std::int16_t qty, std::int16_t strength,
                    const QString& exp) {
    const int k = u.force_count;
    u.fe_name[k] = name;
    u.fe_qty[k] = qty;
    u.fe_strength[k] = strength;
    u.fe_exp[k] = exp;
    ++u.force_count;
}

void remove_element(Unit& u, int index) {
    // With 4 elements and index 1, element 2 moves to 1 and 3 to 2, slot 3 is emptied and the
    // count becomes 3.
    for (int k = index; k < u.force_count - 1; ++k) {
        u.fe_name[k] = u.fe_name[k + 1];
        u.fe_qty[k] = u.fe_qty[k + 1];
        u.fe_strength[k] = u.fe_strength[k + 1];
        u.fe_exp[k] = u.fe_exp[k + 1];
    }
    const int last = u.force_count - 1;
    u.fe_name[last].clear();
    u.fe_qty[last] = 0;
    u.fe_strength[last] = 0;
    u.fe_exp[last].clear();
    --u.force_count;
}

bool is_full(const Unit& u) { return u.force_count >= kMaxForceElements; }

void refuse(const QString& message) { ui().message_box(message, MsgButtons::OK, MsgIcon::Exclamation); }

}  // namespace

QString transfer_full_message() {
    return QStringLiteral("No more than 31 force elements allowed in one unit.") + QChar(10) +
           QStringLiteral("The element was not transferred.");
}

QString transfer_stale_message() {
    return QStringLiteral("The element to transfer is no longer in its unit.") + QChar(10) +
           QStringLiteral("Select it again in the element list.");
}

void pick_transfer_element(State& s, ElementPick& pick, int element) {
    const int source = s.cur_unit;
    // Cleared first, so a pick that fails leaves no earlier source behind.
    pick.source_unit = -1;
    if (!valid_unit(s, source)) return;
    const Unit& u = s.units[source];
    if (element < 0 || element >= std::min<int>(u.force_count, kMaxForceElements)) return;
    s.transfer_name = u.fe_name[element];
    s.transfer_qty = QString::number(u.fe_qty[element]);
    s.transfer_strength = QString::number(u.fe_strength[element]);
    s.transfer_exp = u.fe_exp[element];
    s.transfer_index = static_cast<std::int16_t>(element);
    pick.source_unit = source;
}

TransferResult transfer_element(State& s, ElementPick& pick, int target) {
    const int source = pick.source_unit >= 0 ? pick.source_unit : s.cur_unit;
    // The mode and the pick are reset before the checks and the dialogs, so every return leaves
    // the transfer ended.
    s.transfer_mode = false;
    pick.source_unit = -1;
    if (!valid_unit(s, target) || !pick_still_there(s, source)) {
        refuse(transfer_stale_message());
        return TransferResult::Refused;
    }
    Unit& from = s.units[source];
    Unit& to = s.units[target];
    const int index = s.transfer_index;
    const std::int16_t q = from.fe_qty[index];
    // Moving the whole element within one unit frees its slot first; anything else needs one.
    if (target != source && is_full(to)) {
        refuse(transfer_full_message());
        return TransferResult::Refused;
    }

    double a = q;
    if (q != 1) {
        const QString answer = ui().input_box(QStringLiteral("Transfer how many?"), s.transfer_qty);
        a = numeric_value(answer);
        // An empty answer, 0, a text that is no number, or a negative number: nothing moves.
        if (answer.isEmpty() || round_half_even(a) <= 0) return TransferResult::Abandoned;
    }
    // Copied out because remove_element overwrites this slot.
    const QString name = from.fe_name[index];
    const std::int16_t strength = from.fe_strength[index];
    const QString exp = from.fe_exp[index];
    TransferResult result;
    // Of 10, an answer of 4 leaves 6 behind; 10 or 15 moves all 10, since q and not a is passed
    // on.
    if (a < q) {
        // This catches a full unit splitting its own element, which the check above let through.
        if (is_full(to)) {
            refuse(transfer_full_message());
            return TransferResult::Refused;
        }
        append_element(to, name, to_int16(a), strength, exp);
        from.fe_qty[index] = to_int16(q - a);
        result = TransferResult::Split;
    } else {
        // Removing first frees the slot in a full unit that is its own target: 31 falls to 30,
        // then returns to 31, with the element now last.
        remove_element(from, index);
        append_element(to, name, q, strength, exp);
        result = TransferResult::Moved;
    }
    s.units_saved = false;
    s.cur_unit = static_cast<std::int16_t>(target);
    return result;
}

}  // namespace vimra
