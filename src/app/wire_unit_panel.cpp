/*
 * Builds the unit information panel over its placeholder, hands its buttons to the tool frame and
 * sets the hooks by which panel, unit layer and map tools call each other. The hooks keep the bare
 * panel pointer, so they may be called only while the panel exists.
 */
#include "app/wire_unit_panel.h"

#include "app/frm_map.h"
#include "app/tool_frame.h"
#include "interaction/map_mouse.h"
#include "interaction/unit_icon_mouse.h"
#include "platform/ui/forms.h"
#include "platform/ui/option_group.h"
#include "units/frm_freetext.h"
#include "units/unit_info_panel.h"
#include "units/unit_layer.h"

#include <QAction>
#include <QPushButton>

namespace vimra {

UnitInfoPanel& wire_unit_panel(FrmMap& w) {
    // The widget must already be in the window under this name; findChild gives null when it is
    // not.
    auto* placeholder = w.findChild<QWidget*>(QStringLiteral("picUnitInfo"));
    auto* panel = new UnitInfoPanel(w.state(), w.view(), w.unit_layer(), placeholder);

    UnitPanelControls controls;
    controls.edit_unit = panel->button("cmdEditUnit");
    controls.enter_coord = panel->button("cmdEnterCoord");
    controls.delete_unit = panel->button("cmdDeleteUnit");
    controls.copy_unit = panel->button("cmdCopyUnit");
    controls.hide_unit = panel->button("cmdHideUnit");
    // Button i of the option group goes to slot i, 0 to 8, and the struct is handed over only once
    // it is full.
    for (int i = 0; i < 9; ++i)
        controls.orientation[static_cast<std::size_t>(i)] = panel->optOrientation().button(i);
    w.tool_frame().set_unit_panel_controls(controls);

    panel->enable_edit_unit = [&w] { w.action("mnuEditUnit")->setEnabled(true); };
    UnitIconMouse& icons = w.unit_icon_mouse();
    panel->pick_element = [&icons](int element) { icons.pick_transfer_element(element); };

    UnitLayer& units = w.unit_layer();
    units.show_unit_info = [panel] { panel->show_unit_info(); };
    units.show_unit_position = [panel](const QString& east, const QString& north) {
        panel->show_position(east, north);
    };

    MapTools& tools = w.map_mouse().tools();
    tools.disable_transfer = [panel] { panel->disable_transfer(); };
    tools.show_unit_note = [&w] {
        // The note lives on the stack: each call builds a new one from the state, and it is
        // destroyed once show_modal returns.
        FrmFreetext note(w.state(), &w);
        show_modal(note);
    };
    return *panel;
}

}  // namespace vimra
