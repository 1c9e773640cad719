/*
 * Builds the element editor's window and writes its boxes back to one of two places. The option
 * buttons keep exp current through optXP_Click, and Save first passes the typed texts to
 * element_texts_refusal. Texts that pass go to store_in_unit or store_in_list, chosen by
 * forceedit_source, which the opener must have set. Both look up their target at Save from the
 * selection of that moment, so the opener's list has to keep its selection while the editor is
 * shown.
 */
#include "units/frm_force_edit.h"

#include "model/force_element.h"
#include "model/state.h"
#include "model/unit_names.h"
#include "platform/core/conventions.h"
#include "platform/ui/option_group.h"
#include "platform/ui/ui_services.h"
#include "units/frm_force_edit_rules.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace vimra {

namespace {

// Indexed by option number. The first six must keep the order of kExperienceNames, since
// optXP_Click turns the number straight into a grade.
const char* const kXpCaptions[] = {"Conscripts", "Green", "Regular", "Veteran", "Crack", "Elite", "None"};
constexpr int kXpNone = 6;

}  // namespace

FrmForceEdit::FrmForceEdit(State& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      s_(state) {
    setObjectName(QStringLiteral("frmForceEdit"));
    setWindowTitle(kProgramTitle);

    auto* info = new QLabel(
        QStringLiteral("Edit the selected force and click on the SAVE button to update the force list. Click "
                       "on the CANCEL button to quit without saving."));
    info->setWordWrap(true);

    // The boxes are created without a parent; the window becomes their owner when its layout takes
    // them in below.
    txtForce_ = new QLineEdit;
    txtForce_->setObjectName(QStringLiteral("txtForce"));
    txtQty_ = new QLineEdit;
    txtQty_->setObjectName(QStringLiteral("txtQty"));
    // Three characters can still spell "9e9", so this limit does not replace the range check made
    // at Save.
    txtQty_->setMaxLength(3);
    txtStr_ = new QLineEdit;
    txtStr_->setObjectName(QStringLiteral("txtStr"));
    txtStr_->setMaxLength(3);

    auto* numbers = new QHBoxLayout;
    numbers->addWidget(new QLabel(QStringLiteral("Qty:")));
    numbers->addWidget(txtQty_);
    numbers->addWidget(new QLabel(QStringLiteral("Str:")));
    numbers->addWidget(txtStr_);

    optXP_ = new OptionGroup(this);
    auto* xp = new QHBoxLayout;
    xp->addWidget(new QLabel(QStringLiteral("Exp:")));
    for (int k = 0; k <= kXpNone; ++k) {
        auto* b = new QPushButton(QString::fromLatin1(kXpCaptions[k]));
        b->setObjectName(QStringLiteral("optXP(%1)").arg(k));
        optXP_->add(k, b, [this, k] { optXP_Click(k); });
        xp->addWidget(b);
    }

    cmdSave_ = new QPushButton(QStringLiteral("&Save"));
    cmdSave_->setObjectName(QStringLiteral("cmdSave"));
    cmdCancel_ = new QPushButton(QStringLiteral("&Cancel"));
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
    connect(cmdSave_, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdCancel_, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSave_);
    buttons->addWidget(cmdCancel_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(info);
    layout->addWidget(txtForce_);
    layout->addLayout(numbers);
    layout->addLayout(xp);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

int FrmForceEdit::experience_option(const QString& exp) {
    if (exp.isEmpty()) return kXpNone;
    for (int k = 0; k < static_cast<int>(kExperienceNames.size()); ++k) {
        if (exp == kExperienceNames[static_cast<std::size_t>(k)]) return k;
    }
    return -1;
}

void FrmForceEdit::optXP_Click(int index) {
    exp = index < kXpNone ? QString(kExperienceNames[static_cast<std::size_t>(index)]) : QString();
}

void FrmForceEdit::cmdSave_Click() {
    const QString refusal = element_texts_refusal(txtQty_->text(), txtStr_->text());
    // A refusal leaves the window open with the texts as typed, and nothing is stored.
    if (!refusal.isEmpty()) {
        ui().message_box(refusal, MsgButtons::OK, MsgIcon::None);
        return;
    }
    if (s_.forceedit_source == 1) store_in_unit();
    if (s_.forceedit_source == 2) store_in_list();
    s_.units_saved = false;
    hide();
}

// Until Save the edits exist only in the boxes and exp, so hiding the window is enough to drop
// them.
void FrmForceEdit::cmdCancel_Click() { hide(); }

void FrmForceEdit::store_in_unit() {
    // Calling an empty std::function throws, so an unset panel_selection counts as no selection
    // and the range check below returns without storing.
    const int i = panel_selection ? panel_selection() : -1;
    if (i < 0 || i >= kMaxForceElements || s_.cur_unit < 0 || s_.cur_unit > kMaxUnits) return;
    Unit& u = s_.units[static_cast<std::size_t>(s_.cur_unit)];
    const auto k = static_cast<std::size_t>(i);
    // Both values were checked to fit.
    u.fe_name[k] = txtForce_->text();
    // Rounds half to even: "2.5" is stored as 2, "3.5" as 4.
    u.fe_qty[k] = to_int16(numeric_value(txtQty_->text()));
    u.fe_strength[k] = to_int16(numeric_value(txtStr_->text()));
    u.fe_exp[k] = exp;
}

void FrmForceEdit::store_in_list() {
    if (dialog_list == nullptr) return;
    QListWidgetItem* line = dialog_list->currentItem();
    if (line == nullptr) return;
    line->setText(dialog_line(txtForce_->text(), txtQty_->text(), txtStr_->text(), exp));
    // Taking an element's experience away does not switch the unit back from Mixed; only a grade
    // calls the opener's function.
    if (!exp.isEmpty() && select_mixed) select_mixed();
}

}  // namespace vimra
