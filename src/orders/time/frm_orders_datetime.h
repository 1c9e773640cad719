#pragma once
// The orders date/time dialog frmOrdersDateTime: the date stepper with the war-years window
// 1939 to 1945, for the start or the end of a unit's orders. It writes no file, touches no
// global and shows no message.
//
// How an opener uses it (keep the instance in a FormSlot: it is loaded once and then only
// hidden, so it must be handed its value before every showing):
//   1. ordersdatetime = the text to edit; lblFullDate() shows it; orderstempdatetime = the same
//      (edit_orders_datetime does all three and the showing);
//   2. show it modally (show_modal); OK and Cancel only hide it;
//   3. read ordersdatetime: after OK the stepped value, after Cancel the value passed in.
// A value that is no date/time text is shown as it is and the step buttons leave it alone.

#include "model/tagged_value.h"
#include "orders/time/datetime_step.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace vimra {

class DateTimeStepper;

class FrmOrdersDateTime : public QDialog {
    Q_OBJECT
public:
    explicit FrmOrdersDateTime(QWidget* parent = nullptr);

    // --- public variables ---
    TaggedValue ordersdatetime;
    TaggedValue orderstempdatetime;

    QLabel* lblFullDate() const;
    DateTimeStepper& stepper() const { return *stepper_; }

    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    // No close box and no Esc: only OK and Cancel leave the dialog.
    void reject() override {}
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void step(StepUnit unit, int amount);

    DateTimeStepper* stepper_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
};

// The opener's whole contract: hands `value` in, shows the dialog modally and returns what it
// leaves in ordersdatetime.
TaggedValue edit_orders_datetime(FrmOrdersDateTime& dialog, const TaggedValue& value);

}  // namespace vimra
