#pragma once
// disable_all / enable_all: while a map tool waits for clicks, the commands that could change the
// map under it are switched off, one fixed set of toolbar buttons, unit-panel controls, menus and
// File items, and switched on again when the tool ends. Nothing is remembered in between: the
// zoom buttons alone consult the state (the zoom level), everything else in the set comes back
// enabled. Items inside a disabled menu keep their own enabled state, so an item that is off for
// its own reasons (Edit unit with no unit selected, a zoom item at its limit) stays off.

#include <array>
#include <functional>

class QWidget;

namespace vimra {

class MainMenu;
class Toolbar;

// The unit information panel's controls in the set; any may be null until the panel exists.
struct UnitPanelControls {
    QWidget* edit_unit = nullptr;           // cmdEditUnit
    QWidget* enter_coord = nullptr;         // cmdEnterCoord
    QWidget* delete_unit = nullptr;         // cmdDeleteUnit
    QWidget* copy_unit = nullptr;           // cmdCopyUnit
    std::array<QWidget*, 9> orientation{};  // optOrientation(0) to (8)
    QWidget* hide_unit = nullptr;           // cmdHideUnit
};

class ToolFrame {
public:
    // zoom_level reports the current zoom level (1 to 3).
    ToolFrame(Toolbar& toolbar, MainMenu& menu, std::function<int()> zoom_level);

    void set_unit_panel_controls(const UnitPanelControls& controls) { panel_ = controls; }

    void disable_all();
    // Leaves the zoom-in button untouched at level 3 and the zoom-out button at level 1.
    void enable_all();

private:
    void set_all(bool enabled);

    Toolbar& toolbar_;
    MainMenu& menu_;
    std::function<int()> zoom_level_;
    UnitPanelControls panel_;
};

}  // namespace vimra
