#pragma once
// Connects the unit commands to the main window: the Edit menu's unit items, File > "Export
// single unit...", the unit panel's buttons, Page Up / Page Down with the key block of the unit
// blink, and the unit icons' double click and export click.

namespace vimra {

class FrmMap;
class UnitCommands;
class UnitInfoPanel;

// Call once, after the window is built. `commands` is made on the window's state, unit layer and
// view and must outlive the window's use of it; `panel` is null while the window has none.
void wire_unit_commands(FrmMap& w, UnitCommands& commands, UnitInfoPanel* panel);

}  // namespace vimra
