/*
 * Stores a kind's commands in the window's table; the two menu items look the row up at each
 * click, so a row replaced later takes effect without rewiring.
 */
#include "app/data_kinds.h"

#include "app/frm_map.h"
#include "platform/ui/menu_check.h"

namespace vimra {

void wire_data_kind(FrmMap& w, DataKind kind, const char* load_item, const char* save_item,
                    DataKindCommands commands) {
    w.data_kinds()[kind] = std::move(commands);
    on_command(w.action(load_item), [&w, kind] {
        if (const auto& load = w.data_kinds()[kind].load) load();
    });
    on_command(w.action(save_item), [&w, kind] {
        if (const auto& save = w.data_kinds()[kind].save) save();
    });
}

}  // namespace vimra
