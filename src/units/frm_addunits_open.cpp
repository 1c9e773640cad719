/*
 * Shows the unit dialog for adding or editing and learns how an edit ended from flags in State
 * that the dialog's own handlers read and set.
 */
#include "units/frm_addunits_open.h"

#include "model/state.h"
#include "platform/ui/forms.h"
#include "units/frm_addunits.h"
#include "units/place_unit.h"

namespace vimra {

void open_add_units(FrmAddunits& dialog) {
    if (dialog.isVisible()) {
        dialog.raise();
        dialog.activateWindow();
        return;
    }
    show_modal(dialog);
}

bool open_edit_unit(FrmAddunits& dialog) {
    State& s = dialog.state();
    cancel_pending_placement(s);
    if (s.cur_unit < 0 || s.cur_unit >= s.unit_count) return false;

    s.addunits_canceled = false;
    // Set before fill_from_unit, because the option handlers that the filling sets off test
    // editing_unit.
    s.editing_unit = true;
    if (dialog.isVisible()) dialog.hide();
    dialog.fill_from_unit(s.units[static_cast<std::size_t>(s.cur_unit)]);
    show_modal(dialog);
    return !s.addunits_canceled;
}

void end_edit_unit(State& state, FrmAddunits* dialog) {
    state.editing_unit = false;
    if (dialog != nullptr) dialog->leave_edit_mode();
}

}  // namespace vimra
