/*
 * Edits a date/time handed in by the caller and gives back the outcome by value.
 * edit_orders_datetime fills ordersdatetime, the label and the backup copy, shows the dialog and
 * reads ordersdatetime once it is hidden. Steps change ordersdatetime directly, so OK has nothing
 * left to do but hide, while Cancel first restores the copy.
 */
#include "orders/time/frm_orders_datetime.h"

#include "orders/time/datetime_stepper.h"
#include "orders/time/dialog_parts.h"
#include "platform/ui/forms.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vimra {

FrmOrdersDateTime::FrmOrdersDateTime(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmOrdersDateTime"));
    stepper_ = new DateTimeStepper(false, this);
    stepper_->on_step = [this](StepUnit unit, int amount) { step(unit, amount); };
    cmdOK_ = command_button(this, "cmdOK", QStringLiteral("OK"), QStringLiteral("Update date & time"));
    cmdCancel_ = command_button(this, "cmdCancel", QStringLiteral("Cancel"),
                                QStringLiteral("Exit without updating date & time"));
    connect(cmdOK_, &QPushButton::clicked, this, &FrmOrdersDateTime::cmdOK_Click);
    connect(cmdCancel_, &QPushButton::clicked, this, &FrmOrdersDateTime::cmdCancel_Click);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdOK_);
    buttons->addStretch();
    buttons->addWidget(cmdCancel_);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(title_label(this, QStringLiteral("Change date & time")));
    layout->addWidget(stepper_, 0, Qt::AlignHCenter);
    layout->addLayout(buttons);
    Form_Load();
}

QLabel* FrmOrdersDateTime::lblFullDate() const { return stepper_->lblFullDate(); }

// Runs once, from the constructor, so it shows the value as constructed; every later opening has
// to set the label itself.
void FrmOrdersDateTime::Form_Load() { lblFullDate()->setText(shown_datetime(ordersdatetime)); }

void FrmOrdersDateTime::step(StepUnit unit, int amount) {
    // A step the calendar cannot take leaves the value as it is; the dialog reports nothing.
    step_value(ordersdatetime, unit, amount, kWarYearsWindow);
    lblFullDate()->setText(shown_datetime(ordersdatetime));
}

void FrmOrdersDateTime::cmdOK_Click() { hide(); }

void FrmOrdersDateTime::cmdCancel_Click() {
    // The result is read from ordersdatetime after Cancel too, so it must hold the passed value
    // again before the dialog hides.
    ordersdatetime = orderstempdatetime;
    lblFullDate()->setText(shown_datetime(ordersdatetime));
    hide();
}

// Ignoring the event keeps the window open when the system asks it to close, for example by
// Alt+F4.
void FrmOrdersDateTime::closeEvent(QCloseEvent* event) { event->ignore(); }

TaggedValue edit_orders_datetime(FrmOrdersDateTime& dialog, const TaggedValue& value) {
    dialog.ordersdatetime = value;
    dialog.lblFullDate()->setText(shown_datetime(value));
    // Must be renewed before the showing, or Cancel would return the value of an earlier opening.
    dialog.orderstempdatetime = dialog.ordersdatetime;
    show_modal(dialog);
    return dialog.ordersdatetime;
}

}  // namespace vimra
