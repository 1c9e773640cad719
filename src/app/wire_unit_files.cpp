/*
 * Gives the Units entry of the window's data kinds its load, save and clear functions and ties the
 * File menu items to the same file commands. After a load that really added units, `after_load`
 * runs first and the map is repainted last, so the repaint shows whatever the callback changed.
 */
#include "app/wire_unit_files.h"

#include "app/frm_map.h"
#include "app/data_kinds.h"
#include "app/main_menu.h"
#include "files/commands/unit_load_command.h"
#include "files/commands/unit_save_commands.h"
#include "map/map_view.h"
#include "platform/canvas/map_picture.h"
#include "platform/ui/menu_check.h"
#include "units/unit_commands.h"
#include "units/unit_layer.h"

#include <QAction>

namespace vimra {

void wire_unit_files(FrmMap& w, void (*after_load)(FrmMap&)) {
    // Makes one handler per selection. `which` is captured by value because the parameter is gone
    // when the item is clicked. The result is dropped here; only units.save below passes it on.
    auto save = [&w](UnitSelection which) {
        return [&w, which] { save_units(w.state(), w.unit_layer(), w.comdialogMain(), which); };
    };
    on_command(w.action("mnuSaveUnits"), save(UnitSelection::All));
    on_command(w.action("mnuSaveBlue"), save(UnitSelection::Bluefor));
    on_command(w.action("mnuSaveRed"), save(UnitSelection::Opfor));
    DataKindCommands& units = w.data_kinds()[DataKind::Units];
    units.load = [&w, after_load] {
        if (load_units(w.state(), w.unit_layer(), w.comdialogMain()) == UnitLoadResult::Loaded) {
            if (after_load) after_load(w);
            w.view().picMap()->refresh();
        }
    };
    units.save = [&w] {
        const UnitSaveResult saved = save_units(w.state(), w.unit_layer(), w.comdialogMain(),
                                                UnitSelection::All);
        // Having no units counts as success, so an empty list does not hold the caller up; every
        // other result gives false.
        return saved == UnitSaveResult::Saved || saved == UnitSaveResult::NothingToSave;
    };
    units.clear = [&w] { w.unit_commands().remove_all_units(); };
    on_command(w.action("mnuLoadUnits"), [&w] { w.data_kinds()[DataKind::Units].load(); });
}

}  // namespace vimra
