// Editing the selected unit through the add/edit dialog and rebuilding its icon where it was.

#include "model/state.h"
#include "platform/canvas/control_array.h"
#include "platform/canvas/image_control.h"
#include "platform/core/conventions.h"
#include "platform/core/paths.h"
#include "units/frm_addunits.h"
#include "units/frm_addunits_open.h"
#include "units/picture_file.h"
#include "units/place_unit.h"
#include "units/symbol_path.h"
#include "units/unit_commands.h"
#include "units/unit_graphics.h"
#include "units/unit_layer.h"

#include <QPointer>

namespace vimra {
namespace {

// The small icon an edited unit takes back at zoom level 1, its Top and Left unchanged.
QImage small_icon(const State& s, UnitGraphics& graphics, const Unit& u) {
    if (u.symbol_file.isEmpty()) return graphics.compose_list_icon(u.type_picture, u.echelon, u.color, true);
    const auto path = symbol_picture_path(s.app_path, u.symbol_size, u.symbol_file, true);
    if (path && picture_file_exists(*path)) return load_picture(*path).image;
    return load_picture(
               program_path(s.app_path, QStringLiteral("\\data\\pictures\\bluefor\\zoom\\error.gif")))
        .image;
}

}  // namespace

void UnitCommands::edit_unit() {
    cancel_pending_placement(s_);
    const int slot = s_.cur_unit;
    if (!slot_placed(slot) || !addunits_dialog || !graphics) return;
    UnitGraphics* pictures = graphics();
    QPointer<FrmAddunits> dialog = addunits_dialog();
    if (!dialog || !pictures) return;

    ImageControl& img = layer_.icon(slot);
    const int x = static_cast<int>(round_half_even(img.left() + img.width() / 2));
    const int y = static_cast<int>(round_half_even(img.top() + img.height() / 2));
    const bool small = small_icons_on(s_);
    {
        const Unit& u = s_.units[static_cast<std::size_t>(slot)];
        // The dialog and the redraw work on the normal-size picture.
        if (small) img.set_picture(pictures->compose_list_icon(u.type_picture, u.echelon, u.color, false));
    }

    // The close box counts as Cancel: the record was not rewritten, so nothing is redrawn.
    if (open_edit_unit(*dialog)) {
        s_.units_saved = false;
        layer_.place_unit_on_map(x, y);
    }
    // The name tag keeps its Top and Left: a renamed unit's tag grows or shrinks from its old
    // left edge until the unit is moved or the zoom changes.
    if (small) img.set_picture(small_icon(s_, *pictures, s_.units[static_cast<std::size_t>(slot)]));

    end_edit_unit(s_, dialog.data());
    if (layer_.show_unit_info) layer_.show_unit_info();
}

}  // namespace vimra
