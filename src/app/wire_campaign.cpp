/*
 * Ties the menu items and two toolbar buttons for loading, saving and clearing to the campaign
 * commands. Each handler works on the window's one state and asks for the data kinds when it runs,
 * not when it is wired.
 */
#include "app/campaign_commands.h"
#include "app/frm_map.h"
#include "app/wire_features.h"
#include "map/map_view.h"
#include "platform/canvas/map_picture.h"
#include "platform/ui/menu_check.h"

#include <QAbstractButton>

namespace vimra {

void wire_campaign(FrmMap& w) {
    // The handlers keep references to this state and to w, so both must outlive them.
    State& s = w.state();
    auto named_load = [&w, &s] { load_named_files(s, w.comdialogMain(), w.data_kinds()); };
    auto named_save = [&w, &s] { save_named_files(s, w.comdialogMain(), w.data_kinds()); };
    on_command(w.action("mnuLoadAll"), [&w, &s] { load_all_files(s, w.data_kinds()); });
    on_command(w.action("mnuSaveAll"), [&w, &s] { save_all_files(s, w.data_kinds()); });
    on_command(w.action("mnuLoadNamed"), named_load);
    on_command(w.action("mnuSaveNamed"), named_save);
    // The toolbar's two buttons run the named sets, not the per-kind batches.
    QObject::connect(w.button("cmdLoadAll"), &QAbstractButton::clicked, &w, named_load);
    // With w as the context object, the connection ends when the window is destroyed.
    QObject::connect(w.button("cmdSaveAll"), &QAbstractButton::clicked, &w, named_save);
    on_command(w.action("mnuLoadAny"), [&w, &s] { load_any_file(s, w.comdialogMain(), w.data_kinds()); });
    on_command(w.action("mnuClearAll"),
               [&w, &s] { clear_everything(s, w.data_kinds(), [&w] { w.view().picMap()->refresh(); }); });
}

}  // namespace vimra
