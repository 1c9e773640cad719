// The add/edit unit dialog: experience, force elements and the parent unit.

#include "model/force_element.h"
#include "model/state.h"
#include "model/unit_names.h"
#include "platform/core/conventions.h"
#include "platform/core/run_time_error.h"
#include "platform/ui/forms.h"
#include "platform/ui/option_group.h"
#include "platform/ui/ui_services.h"
#include "units/force_lists.h"
#include "units/frm_addunits.h"
#include "units/frm_force_edit.h"
#include "units/frm_list_units.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace vimra {

namespace {

// Serves as the prompt in the edit line and is compared with in cmdAddforce_Click, so that the
// prompt itself is not added as an element.
const QString kSelectForce = QStringLiteral("Select force here");
// The refusal text in cmdAddforce_Click spells out 30 as well, so the two must change together.
constexpr int kMaxDialogElements = 30;
constexpr int kExpMixed = 6;
constexpr int kFexpNone = 6;

QString grade(int k) { return QString(kExperienceNames[static_cast<std::size_t>(k)]); }

// The value an element field will hold, rounded half to even as storing it rounds, so that
// what passes the check is what is stored ("0.4" is no quantity, strength "0.6" is 1). A value
// past 16 bits stays as it is: storing it is refused later.
double element_value(const QString& text) { return round_half_even(numeric_value(text)); }

void message(const QString& text) { ui().message_box(text, MsgButtons::OK, MsgIcon::None); }

}  // namespace

void FrmAddunits::optExp_Click(int k) { unit_exp_ = k < kExpMixed ? grade(k) : QString(kExperienceMixed); }

// Option 6 gives an empty string, which cmdAddforce_Click takes as no experience and so leaves the
// unit's own experience alone.
void FrmAddunits::optFEXP_Click(int k) { element_exp_ = k < kFexpNone ? grade(k) : QString(); }

void FrmAddunits::optCategory_Click(int k) {
    load_force_list(kForceCategories[static_cast<std::size_t>(k)], side_key_);
}

void FrmAddunits::load_force_list(const QString& category, const QString& side) {
    cboForce_->clear();
    cboForce_->addItems(read_force_list(force_list_path(s_.app_path, side, category)));
    // Filling an empty combo box selects its first entry. The selection is dropped before the
    // prompt is set, because dropping it also empties the edit line.
    cboForce_->setCurrentIndex(-1);
    cboForce_->setEditText(kSelectForce);
}

void FrmAddunits::cmdAddforce_Click() {
    const QString name = cboForce_->currentText();
    if (name.isEmpty() || name == kSelectForce) return;
    if (lstForce_->count() >= kMaxDialogElements) {
        message(QStringLiteral("No more than 30 force elements possible."));
        return;
    }
    // "0.5" rounds to 0 and is refused, "1.5" rounds to 2 and passes. The negated test would
    // refuse a NaN too.
    if (!(element_value(txtQuantity_->text()) > 0)) {
        message(QStringLiteral("Quantity must be greater than 0."));
        return;
    }
    const double strength = element_value(txtForceelementStr_->text());
    if (strength < 1 || strength > 100) {
        message(QStringLiteral("Strenght must be between 100 and 1."));
        return;
    }
    lstForce_->addItem(dialog_line(name, txtQuantity_->text(), txtForceelementStr_->text(), element_exp_));
    // An element with its own grade makes the unit Mixed. unit_exp_ is also set directly, so that
    // it is right even if select does not run optExp_Click.
    if (!element_exp_.isEmpty()) {
        optExp_->select(kExpMixed);
        unit_exp_ = kExperienceMixed;
    }
    // forceline counts the lines of lstForce_. choices() passes on both, so a change to the list
    // must change the count too.
    ++forceline;
}

void FrmAddunits::cmdRemoveforce_Click() {
    QListWidgetItem* line = lstForce_->currentItem();
    // A current item can exist without being selected; then nothing is removed.
    if (line == nullptr || !line->isSelected()) return;
    delete line;
    if (forceline > 0) --forceline;
}

void FrmAddunits::cmdRemoveall_Click() {
    if (!s_.pref_no_warnings && ui().message_box(QStringLiteral("Remove all force elements?"),
                                                 MsgButtons::YesNo, MsgIcon::None) != MsgAnswer::Yes)
        return;
    lstForce_->clear();
    forceline = 0;
}

void FrmAddunits::lstForce_DblClick() {
    const QListWidgetItem* line = lstForce_->currentItem();
    if (line == nullptr) return;
    ElementLine e;
    try {
        e = read_element_line(line->text());
    } catch (const RunTimeError& error) {
        report(QStringLiteral("add units/lstForce_DblClick"), error);
        return;
    }
    // The editor's cmdSave_Click reads this to choose store_in_list, so it must be set before the
    // editor is shown.
    s_.forceedit_source = 2;

    FrmForceEdit editor(s_, this);
    editor.txtForce()->setText(e.name);
    editor.txtQty()->setText(QString::number(e.qty));
    editor.txtStr()->setText(QString::number(e.strength));
    // Selecting the option also sets the editor's exp, through optXP_Click.
    editor.optXP().select(FrmForceEdit::experience_option(e.exp));
    editor.dialog_list = lstForce_;
    editor.select_mixed = [this] {
        optExp_->select(kExpMixed);
        unit_exp_ = kExperienceMixed;
    };
    show_modal(editor);
}

void FrmAddunits::cmdParent_Click() {
    choose_parent();
    lblParent_->setText(parentunit);
}

void FrmAddunits::choose_parent() {
    FrmListUnits chooser(s_, parentunit, services_.is_deleted, this);
    show_modal(chooser);
}

void FrmAddunits::cmdClear_Click() {
    // choices() takes the parent from parentunit, not from the label, so both are cleared.
    parentunit.clear();
    lblParent_->setText(QString());
}

}  // namespace vimra
