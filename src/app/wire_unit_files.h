#pragma once
// Connects the unit file commands of the File menu: "units..." under Load and Save, and the
// Blue Force and Red Force savers.

namespace vimra {

class FrmMap;

// `after_load` runs once a load has appended units (the undelete list must not act on slots
// it listed before).
void wire_unit_files(FrmMap& w, void (*after_load)(FrmMap&) = nullptr);

}  // namespace vimra
