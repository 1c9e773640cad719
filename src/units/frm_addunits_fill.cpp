// The add/edit unit dialog filled from a unit for editing.

#include "model/force_element.h"
#include "model/state.h"
#include "model/unit_names.h"
#include "platform/core/paths.h"
#include "platform/ui/option_group.h"
#include "units/frm_addunits.h"
#include "units/picture_file.h"
#include "units/symbol_path.h"
#include "units/unit_graphics.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <algorithm>

namespace vimra {

namespace {

constexpr int kExpMixed = 6;

int experience_option(const QString& experience) {
    for (int k = 0; k < static_cast<int>(kExperienceNames.size()); ++k) {
        if (experience == kExperienceNames[static_cast<std::size_t>(k)]) return k;
    }
    return experience == kExperienceMixed ? kExpMixed : -1;
}

// Selects option `index` when the group has it; otherwise shows none selected.
void select_or_clear(OptionGroup& group, int index, int count) {
    if (index >= 0 && index < count) {
        group.select(index);
    } else {
        group.clear();
    }
}

// The normal-size symbol picture as it is, or the Blue Force error picture when it cannot be
// read; null when neither can.
QImage symbol_preview(const QString& app_path, const Unit& u) {
    if (const auto path = symbol_picture_path(app_path, u.symbol_size, u.symbol_file, false)) {
        LoadedPicture symbol = load_picture(*path);
        if (symbol.ok()) return symbol.image;
    }
    return load_picture(program_path(app_path, QStringLiteral("\\data\\pictures\\bluefor\\error.gif"))).image;
}

}  // namespace

void FrmAddunits::fill_from_unit(const Unit& u) {
    enter_edit_mode();
    const bool symbol = !u.symbol_file.isEmpty();
    set_preview(graphics_.compose_list_icon(u.type_picture, u.echelon, u.color, false), u.color);

    txtUnitID_->setText(u.name);
    txtPlayerName_->setText(u.player_name);
    txtPlayerEmail_->setText(u.player_email);
    txtGMName_->setText(u.gm_name);
    txtGMEmail_->setText(u.gm_email);
    // Update stores the supply box, so it shows the unit's own supply, not the last one typed.
    txtSupply_->setText(QString::number(u.supply));
    set_current_color(u.color);
    graphics_.normal().set_background_colour(u.color);

    const bool blue = is_bluefor(u.side);
    optSide_->select(blue ? 0 : 1);
    if (!symbol) {
        select_or_clear(*optType_, u.type_picture - (blue ? kFirstBlueforPicture : kFirstOpforPicture),
                        kPicturesPerSide);
        select_or_clear(*optEchelon_, u.echelon - 1, kLastEchelon);
    }

    const int lines = std::clamp<int>(u.force_count, 0, kMaxForceElements);
    forceline = static_cast<std::int16_t>(lines);
    lstForce_->clear();
    for (int i = 0; i < lines; ++i) lstForce_->addItem(loaded_line(u, i));

    const int exp = experience_option(u.experience);
    select_or_clear(*optExp_, exp, kExpMixed + 1);
    // An experience no option names is kept as the unit has it, so Update does not replace it.
    if (exp < 0) unit_exp_ = u.experience;

    parentunit = u.parent;
    lblParent_->setText(u.parent);

    // The side's handler put the side's default colour on the colour box and the image list;
    // the unit keeps its own colour, and the dialog stores exactly the picture the unit has.
    set_current_color(u.color);
    graphics_.normal().set_background_colour(u.color);
    lblUnitType_->setText(u.type_text);
    if (symbol) {
        cursize = u.symbol_size;
        cursymbol = u.symbol_file;
        set_preview(symbol_preview(s_.app_path, u), u.color);
    } else {
        sel_picture_ = u.type_picture;
        sel_echelon_ = u.echelon;
        compose_preview();
    }
}

}  // namespace vimra
