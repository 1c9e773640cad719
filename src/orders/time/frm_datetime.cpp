/*
 * Edits the default date/time in place: each step writes straight to state_.default_datetime, so
 * the rest of the program can see a value not yet confirmed. tempdatetime holds the value to go
 * back to. Form_Load takes that copy, OK replaces it with the new value, and Cancel or closing the
 * window puts it back.
 */
#include "orders/time/frm_datetime.h"

#include "files/default_datetime_file.h"
#include "model/state.h"
#include "orders/time/datetime_stepper.h"
#include "orders/time/dialog_parts.h"
#include "platform/core/paths.h"
#include "platform/ui/forms.h"
#include "platform/ui/ui_services.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vimra {

FrmDateTime::FrmDateTime(State& state, std::function<void(const QString&)> set_panel4, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      state_(state),
      set_panel4_(std::move(set_panel4)) {
    setObjectName(QStringLiteral("frmDateTime"));
    setWindowTitle(kProgramTitle);
    stepper_ = new DateTimeStepper(true, this);
    stepper_->on_step = [this](StepUnit unit, int amount) { step(unit, amount); };
    auto* cmdOK = command_button(this, "cmdOK", QStringLiteral("OK"),
                                 QStringLiteral("Update default date & time"));
    auto* cmdCancel = command_button(this, "cmdCancel", QStringLiteral("Cancel"),
                                     QStringLiteral("Exit without updating default date & time"));
    connect(cmdOK, &QPushButton::clicked, this, &FrmDateTime::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &FrmDateTime::cmdCancel_Click);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addStretch();
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(title_label(this, QStringLiteral("Set default date & time")));
    layout->addWidget(stepper_, 0, Qt::AlignHCenter);
    layout->addLayout(buttons);
    // Comes after the stepper is built, because it writes to the stepper's label.
    Form_Load();
}

QLabel* FrmDateTime::lblFullDate() const { return stepper_->lblFullDate(); }

void FrmDateTime::Form_Load() {
    tempdatetime = state_.default_datetime;
    lblFullDate()->setText(shown_datetime(state_.default_datetime));
}

// With this window, one year off 1000 gives 999, which wraps forward 110 years to 1109; adding has
// no upper wrap and fails at the calendar's end. A failed step leaves the value alone, so the
// label shows the old one again.
void FrmDateTime::step(StepUnit unit, int amount) {
    const StepError error = step_value(state_.default_datetime, unit, amount, kDefaultDateWindow);
    // Only the end of the calendar is worth a word; a value that is no date cannot come from
    // the start-up, which replaces it.
    if (error == StepError::PastCalendar)
        ui().message_box(QStringLiteral("Error occured in sequence number 1"), MsgButtons::OK, MsgIcon::None);
    lblFullDate()->setText(shown_datetime(state_.default_datetime));
}

void FrmDateTime::cmdOK_Click() {
    const QString path = program_path(state_.app_path, kDefaultDateFile);
    if (write_default_file(path, state_.default_datetime) != DefaultFileError::None)
        ui().message_box(QStringLiteral("Error writing default date/time file!\n"
                                        "The new date/time is used until Vimra is closed."),
                         MsgButtons::OK, MsgIcon::Exclamation);
    // Reached even when the file could not be written: the new value holds for this session.
    // default_datetime_text is brought into line only here, not by the single steps.
    tempdatetime = state_.default_datetime;
    state_.default_datetime_text = value_text(state_.default_datetime);
    if (set_panel4_) set_panel4_(QStringLiteral("Date/time: ") + state_.default_datetime_text);
    hide();
}

void FrmDateTime::cmdCancel_Click() {
    state_.default_datetime = tempdatetime;
    lblFullDate()->setText(shown_datetime(state_.default_datetime));
    hide();
}

void FrmDateTime::closeEvent(QCloseEvent* event) {
    // cmdCancel_Click hides the dialog, so a close that arrives when it is already hidden must not
    // restore again: that could overwrite a default set since then.
    if (isVisible()) cmdCancel_Click();
    event->accept();
}

// The dialog is hidden, not destroyed, between uses, so it is loaded afresh each time; otherwise
// Cancel would go back to an outdated copy.
void show_default_datetime(FrmDateTime& dialog) {
    dialog.Form_Load();
    show_modal(dialog);
}

}  // namespace vimra
