/*
 * Fills the hooks of the unit commands, the map tools, the window and the unit panel with small
 * lambdas, so that menu items, keys, mouse and panel buttons all end in one UnitCommands object.
 * The first assignments give the commands what they need from the window; the later ones lead the
 * user's actions back to them. The lambdas hold pointers and references, not copies, so these
 * objects must live as long as an action can fire.
 */
#include "app/wire_unit_commands.h"

#include "app/frm_map.h"
#include "platform/core/support_address.h"
#include "files/commands/unit_save_commands.h"
#include "interaction/map_mouse.h"
#include "platform/ui/menu_check.h"
#include "units/unit_commands.h"
#include "units/place_unit.h"
#include "units/unit_info_panel.h"
#include "units/unit_layer.h"

#include <QAction>

namespace vimra {

void wire_unit_commands(FrmMap& w, UnitCommands& commands, UnitInfoPanel* panel) {
    UnitCommands* c = &commands;
    MapTools& tools = w.map_mouse().tools();
    c->hide_unit_panel = [&tools] { tools.hide_unit_panel(); };
    // Asked for when the hook runs, so the wiring itself does not touch the dialog. The file
    // dialog below is different: its address is taken at once.
    c->addunits_dialog = [&w]() -> FrmAddunits* { return &w.frmAddunits(); };
    c->graphics = [&w] { return &w.unit_graphics(); };
    c->file_dialog = &w.comdialogMain();
    c->write_unit_file = [&w](const QString& path, int slot) {
        return write_single_unit_file(path, w.state(), w.unit_layer(), slot).error_number();
    };
    c->support_address = support_address();

    on_command(w.action("mnuCopyUnit"), [c] { c->copy_unit(); });
    on_command(w.action("mnuEditUnit"), [c] { c->edit_unit(); });
    on_command(w.action("mnuDeleteUnit"), [c] { c->delete_unit(); });
    on_command(w.action("mnuDelAllUnits"), [c] { c->delete_all_units(); });
    on_command(w.action("mnuUndelete"), [c] { c->open_undelete_list(false); });
    on_command(w.action("mnuUnhide"), [c] { c->open_undelete_list(true); });
    // The export's click on a unit icon would otherwise also be the waiting placement's click.
    on_command(w.action("mnuExportUnit"), [&w] {
        cancel_pending_placement(w.state());
        arm_export_unit(w.state());
    });

    if (panel) {
        panel->copy_unit = [c] { c->copy_unit(); };
        panel->edit_unit = [c] { c->edit_unit(); };
        panel->delete_unit = [c] { c->delete_unit(); };
        panel->hide_unit = [c] { c->hide_unit(); };
    }

    w.next_unit = [c] { c->next_unit(); };
    w.previous_unit = [c] { c->previous_unit(); };
    // Asks the commands anew at each call, so the block follows the blink as it starts and stops.
    w.keys_blocked = [c] { return c->blinking(); };

    tools.edit_unit = [c] { c->edit_unit(); };
    tools.export_unit = [c](int slot) { c->export_unit(slot); };
}

}  // namespace vimra
