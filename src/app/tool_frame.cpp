#include "app/tool_frame.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <utility>

#include "app/main_menu.h"
#include "app/toolbar.h"

namespace vimra {

namespace {

enum class Kind { Button, Panel, Orientation, Menu, Item };

struct Row {
    Kind kind;
    const char* name;  // toolbar button, menu or menu item; for the panel only a reminder
    QWidget* UnitPanelControls::*panel = nullptr;
    int untouched_at = 0;  // enable_all leaves this row alone at that zoom level
};

// Walked in this order by both procedures.
constexpr Row kRows[] = {
    {Kind::Button, "cmdLoadAll"},
    {Kind::Button, "cmdSaveAll"},
    {Kind::Button, "cmdSnapshot"},
    {Kind::Button, "cmdAddUnits"},
    {Kind::Button, "cmdLabel"},
    {Kind::Button, "cmdZoomIn", nullptr, 3},
    {Kind::Button, "cmdZoomOut", nullptr, 1},
    {Kind::Button, "cmdGrid"},
    {Kind::Button, "cmdUnitName"},
    {Kind::Button, "cmdOrientation"},
    {Kind::Button, "cmdRangecheck"},
    {Kind::Button, "cmdPathRange"},
    {Kind::Panel, "cmdEditUnit", &UnitPanelControls::edit_unit},
    {Kind::Panel, "cmdEnterCoord", &UnitPanelControls::enter_coord},
    {Kind::Panel, "cmdDeleteUnit", &UnitPanelControls::delete_unit},
    {Kind::Panel, "cmdCopyUnit", &UnitPanelControls::copy_unit},
    {Kind::Button, "cmdShowOP"},
    {Kind::Orientation, "optOrientation"},
    {Kind::Panel, "cmdHideUnit", &UnitPanelControls::hide_unit},
    {Kind::Button, "cmdArrows"},
    {Kind::Button, "cmdFreedraw"},
    {Kind::Button, "cmdObject"},
    {Kind::Button, "cmdSavemap"},
    {Kind::Button, "cmdFindCoord"},
    {Kind::Button, "cmdDateTime"},
    {Kind::Menu, "mnuTools"},
    {Kind::Menu, "mnuView"},
    {Kind::Menu, "mnuEdit"},
    {Kind::Menu, "mnuReports"},
    {Kind::Button, "cmdPolyline"},
    {Kind::Button, "cmdWaypoints"},
    {Kind::Menu, "mnuLoad"},
    {Kind::Menu, "mnuSave"},
    {Kind::Item, "mnuExportUnit"},
    {Kind::Item, "mnuSaveMap"},
    {Kind::Item, "mnuSaveSnapshot"},
    {Kind::Item, "mnuPref"},
};

void set_enabled(QWidget* w, bool enabled) {
    if (w) w->setEnabled(enabled);
}

}  // namespace

ToolFrame::ToolFrame(Toolbar& toolbar, MainMenu& menu, std::function<int()> zoom_level)
    : toolbar_(toolbar), menu_(menu), zoom_level_(std::move(zoom_level)) {}

void ToolFrame::disable_all() { set_all(false); }

void ToolFrame::enable_all() { set_all(true); }

void ToolFrame::set_all(bool enabled) {
    const int zoom = enabled ? zoom_level_() : 0;
    for (const Row& row : kRows) {
        if (enabled && row.untouched_at == zoom) continue;
        switch (row.kind) {
        case Kind::Button: toolbar_.button(row.name)->setEnabled(enabled); break;
        case Kind::Panel: set_enabled(panel_.*row.panel, enabled); break;
        case Kind::Orientation:
            for (QWidget* option : panel_.orientation) set_enabled(option, enabled);
            break;
        // A disabled menu also stops the shortcut keys of every item below it, submenus
        // included, while each item keeps its own enabled state for when the menu returns.
        case Kind::Menu: menu_.menu(row.name)->setEnabled(enabled); break;
        case Kind::Item: menu_.action(row.name)->setEnabled(enabled); break;
        }
    }
}

}  // namespace vimra
