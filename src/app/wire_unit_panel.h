#pragma once
// Puts the unit information panel into the main window: fills its picUnitInfo placeholder,
// registers the panel's controls with disable_all / enable_all, and connects the panel with the
// unit layer (showing the panel, the position labels while dragging) and with the unit icons'
// mouse handlers (the element transfer, the unit note on Ctrl+click).

namespace vimra {

class FrmMap;
class UnitInfoPanel;

// Call once, after the window is built. The panel belongs to the window; set its command hooks
// (edit, copy, delete, hide, areas of operations, orders) on the result.
UnitInfoPanel& wire_unit_panel(FrmMap& w);

}  // namespace vimra
