#pragma once
// Opening the add/edit unit dialog: for a new unit (F1 and the toolbar button) and for editing
// the selected unit (the dialog's side of "Edit unit").

namespace vimra {

struct State;
class FrmAddunits;

// Shows the dialog modally for a new unit. When it is already shown, not modal, after a
// continued placement, it is only brought to the front: it is never opened twice.
void open_add_units(FrmAddunits& dialog);

// Edits unit cur_unit: gives up a waiting placement first (cancel_pending_placement), then sets
// addunits_canceled False and editing_unit True, fills the dialog from the record and shows it
// modally (a dialog shown not modal is hidden and shown again modally). Returns true when Update
// stored the record; false after Cancel, the close box, or when cur_unit names no placed unit
// (then nothing is opened and editing_unit is left False).
// editing_unit stays True on return, so that the caller redraws the unit on the redraw path;
// the caller then ends the edit with end_edit_unit.
bool open_edit_unit(FrmAddunits& dialog);

// The end of an edit: editing_unit False and the dialog back in new-unit mode. `dialog` is null
// when the close box destroyed it.
void end_edit_unit(State& state, FrmAddunits* dialog);

}  // namespace vimra
