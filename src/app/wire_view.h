#pragma once
// The View menu's toggles and "Find coordinate" on the main window's menu and toolbar. Each
// toggle inverts its menu item's check mark once per command, whether it came from the menu, its
// shortcut or its toolbar button, and independently of the kind's flag: the two agree only as
// long as nothing else sets the flag.

namespace vimra {

class FrmMap;
class FindCoordinate;

// Connects the items of the View menu from "Grid" to "Map", their five toolbar buttons, and
// mnuFindCoord / cmdFindCoord. `find` must outlive the window's menu and toolbar.
void wire_view(FrmMap& w, FindCoordinate& find);

}  // namespace vimra
