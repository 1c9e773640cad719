/*
 * Edits the preferences held in the shared state. Construction builds the controls and ends by
 * copying the state into them; nothing flows back until OK, which copies the controls into the
 * state and then saves the state to disk. Leaving the dialog in another way therefore leaves both
 * state and file as they were.
 */
#include "app/startup/frm_pref.h"

#include "app/startup/config_files.h"
#include "model/state.h"
#include "platform/ui/forms.h"
#include "platform/ui/ui_services.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vimra {

namespace {

QCheckBox* check_box(QWidget* parent, const char* name, const char* caption) {
    auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

// Checkable push buttons do not exclude each other by themselves, so each one is also registered
// with optMaptype_ under the same index. The index is repeated in the object name and in a
// property.
QPushButton* option_button(QWidget* parent, int index, const char* caption) {
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QStringLiteral("optMaptype(%1)").arg(index));
    button->setProperty("index", index);
    button->setCheckable(true);
    return button;
}

}  // namespace

// optMaptype_ is a member and not a child created with new; the state is only referenced and must
// outlive the dialog.
FrmPref::FrmPref(State& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      state_(state),
      optMaptype_(this) {
    setObjectName(QStringLiteral("frmPref"));
    setWindowTitle(kProgramTitle);

    auto* heading = new QLabel(QStringLiteral("Set preferences"), this);
    heading->setObjectName(QStringLiteral("lblHeading"));
    QFont bigger = heading->font();
    bigger.setPointSizeF(12);
    bigger.setBold(true);
    heading->setFont(bigger);

    chkSmallUnits_ = check_box(this, "chkSmallUnits", "Use small units when zoomed out");
    chkZoomLabels_ = check_box(this, "chkZoomLabels", "Resize label fontsize when zooming");
    chkDisableWarning_ = check_box(this, "chkDisableWarning", "Disable warning messages");

    // The note belongs to chkDisableWarning_ and is placed right below it in the layout.
    auto* note = new QLabel(QStringLiteral("NB! Checking this option means that you won't get any question "
                                           "when deleting units, removing data etc etc!"),
                            this);
    note->setObjectName(QStringLiteral("lblNote"));
    note->setWordWrap(true);

    auto* frame = new QGroupBox(QStringLiteral("Select map file type"), this);
    frame->setObjectName(QStringLiteral("fraMaptype"));
    auto* frame_layout = new QHBoxLayout(frame);
    // The numbers matter beyond this loop: Form_Load and cmdOK_Click both take 0 for JPG. Swapping
    // them here alone would store the opposite file type.
    for (const auto& [index, caption] : {std::pair{0, "JPG"}, std::pair{1, "BMP"}}) {
        QPushButton* button = option_button(frame, index, caption);
        optMaptype_.add(index, button);
        frame_layout->addWidget(button);
    }
    optMaptype_.select(0);  // as designed; the load chooses again

    cmdOK_ = new QPushButton(QStringLiteral("OK"), this);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    // Without this the dialog would treat OK as its default button, and Enter in a check box would
    // store the preferences.
    cmdOK_->setAutoDefault(false);
    connect(cmdOK_, &QPushButton::clicked, this, &FrmPref::cmdOK_Click);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(heading, 0, Qt::AlignHCenter);
    layout->addWidget(chkSmallUnits_);
    layout->addWidget(chkZoomLabels_);
    layout->addWidget(chkDisableWarning_);
    layout->addWidget(note);
    layout->addWidget(frame);
    layout->addWidget(cmdOK_, 0, Qt::AlignHCenter);
    // The note wraps, so its preferred width is loose; the minimum of 260 keeps the fixed-size
    // dialog from becoming narrow and tall.
    note->setMinimumWidth(260);

    // Comes last because it writes to the check boxes and the option group, which must exist by
    // then.
    Form_Load();
}

void FrmPref::Form_Load() {
    chkSmallUnits_->setChecked(state_.pref_small_units);
    chkZoomLabels_->setChecked(state_.pref_zoom_labels);
    chkDisableWarning_->setChecked(state_.pref_no_warnings);
    // Only the exact lower-case text counts; anything typed by hand shows as BMP.
    optMaptype_.select(state_.pref_map_file_type == QLatin1String("jpg") ? 0 : 1);
}

// The state is filled before save_preferences, which takes its values from there. OK also
// normalises the file type: a state holding "JPG" was shown as BMP, so confirming without a change
// stores "bmp".
void FrmPref::cmdOK_Click() {
    state_.pref_small_units = chkSmallUnits_->isChecked();
    state_.pref_zoom_labels = chkZoomLabels_->isChecked();
    state_.pref_no_warnings = chkDisableWarning_->isChecked();
    state_.pref_map_file_type = optMaptype_.is_selected(0) ? QStringLiteral("jpg") : QStringLiteral("bmp");
    // A failed save does not undo the assignments above. The user is told, and the dialog still
    // closes as accepted, so the new values hold for this session.
    if (!save_preferences(state_))
        ui().message_box(QStringLiteral("Error writing preference file!\n"
                                        "Your preferences are used until Vimra is closed."),
                         MsgButtons::OK, MsgIcon::Exclamation);
    accept();
}

// A new dialog is built for each call, so it starts from the current state and not from choices
// discarded earlier.
void show_preferences(State& state, QWidget* parent) {
    FrmPref dialog(state, parent);
    show_modal(dialog);
}

}  // namespace vimra
