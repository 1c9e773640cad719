// The add/edit unit dialog: Place, Update, Cancel and Reset, and the tactical-symbol chooser.

#include "model/state.h"
#include "model/unit_names.h"
#include "platform/core/run_time_error.h"
#include "platform/ui/forms.h"
#include "platform/ui/option_group.h"
#include "platform/ui/ui_services.h"
#include "units/frm_addunits.h"
#include "units/frm_symbol_chooser.h"
#include "units/picture_file.h"
#include "units/symbol_path.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace vimra {

UnitChoices FrmAddunits::choices() const {
    UnitChoices c;
    c.side_key = side_key_;
    c.name = txtUnitID_->text();
    c.experience = unit_exp_;
    c.forceline = forceline;
    c.color = current_color_;
    c.supply_text = txtSupply_->text();
    c.type_text = lblUnitType_->text();
    c.player_name = txtPlayerName_->text();
    c.player_email = txtPlayerEmail_->text();
    c.gm_name = txtGMName_->text();
    c.gm_email = txtGMEmail_->text();
    c.parent = parentunit;
    c.symbol_size = cursize;
    c.symbol_file = cursymbol;
    c.type_picture = sel_picture_;
    c.echelon = sel_echelon_;
    for (int i = 0; i < lstForce_->count(); ++i) c.element_lines << lstForce_->item(i)->text();
    return c;
}

bool FrmAddunits::place_unit() {
    if (txtUnitID_->text().isEmpty()) {
        ui().message_box(QStringLiteral("Please enter a name for the unit."), MsgButtons::OK, MsgIcon::None);
        return false;
    }
    try {
        place_unit_record(s_, choices());
    } catch (const RunTimeError& error) {
        report(QStringLiteral("add units/place_unit"), error);
        return false;
    }
    leave_edit_mode();
    cursymbol.clear();
    hide();
    return true;
}

// Only the mode of the button pressed last is armed: the one click that follows places the unit
// once, whichever button armed the mode before the dialog was opened again.
void FrmAddunits::cmdPlaceCont_Click() {
    if (!place_unit()) return;
    s_.place_cont = true;
    s_.place_exit = false;
}

void FrmAddunits::cmdPlaceExit_Click() {
    if (!place_unit()) return;
    s_.place_exit = true;
    s_.place_cont = false;
}

void FrmAddunits::cmdUpdate_Click() {
    if (!s_.editing_unit) return;
    if (place_unit()) s_.units_saved = false;
}

void FrmAddunits::cmdCancel_Click() {
    s_.addunits_canceled = true;
    leave_edit_mode();
    hide();
}

void FrmAddunits::cmdReset_Click() {
    first_picture_ = kFirstBlueforPicture;
    bluefor = true;
    opfor = false;
    side_key_ = kSideBluefor;
    unit_exp_ = kExperienceDefault;
    element_exp_.clear();
    // With nothing selected every handler runs, so the side colour, echelon, picture and preview
    // end as on the first opening and are what place_unit stores.
    optSide_->clear();
    optEchelon_->clear();
    optType_->clear();
    optSide_->select(0);
    optExp_->select(2);
    optEchelon_->select(0);
    optType_->select(0);
    optFEXP_->select(6);
    lstForce_->clear();
    forceline = 0;
    txtUnitID_->clear();
    txtPlayerName_->clear();
    txtGMName_->clear();
    txtPlayerEmail_->clear();
    txtGMEmail_->clear();
    optCategory_->select(0);
}

void FrmAddunits::choose_tactical_symbol() {
    FrmGerTac chooser(s_, bluefor, this);
    chooser.cursize = cursize;
    chooser.cursymbol = cursymbol;
    chooser.on_symbol_colour = [this](std::int32_t colour) {
        set_preview(preview_, colour);
        set_current_color(colour);
    };
    show_modal(chooser);
    cursize = chooser.cursize;
    cursymbol = chooser.cursymbol;
    if (cursymbol.isEmpty()) return;

    const std::optional<QString> path = symbol_picture_path(s_.app_path, cursize, cursymbol, false);
    if (path) {
        const LoadedPicture symbol = load_picture(*path);
        if (symbol.ok()) set_preview(symbol.image, preview_back_);
    }
    lblUnitType_->setText(type_line());
    optEchelon_->clear();
    optType_->clear();
}

}  // namespace vimra
