#pragma once
// The default game date/time dialog frmDateTime: the date stepper on default_datetime itself,
// the year never below 1000. OK writes record 1 of "\data\default.dat" and status panel 4;
// Cancel, and the close box, put the value back as it was when the dialog opened.

#include "model/tagged_value.h"
#include "orders/time/datetime_step.h"

#include <QDialog>
#include <functional>

class QLabel;

namespace vimra {

struct State;
class DateTimeStepper;

class FrmDateTime : public QDialog {
    Q_OBJECT
public:
    // `set_panel4` shows a text in panel 4 of the main window's status bar.
    FrmDateTime(State& state, std::function<void(const QString&)> set_panel4, QWidget* parent = nullptr);

    TaggedValue tempdatetime;  // what Cancel puts back

    QLabel* lblFullDate() const;
    DateTimeStepper& stepper() const { return *stepper_; }

    // Starts an opening from the present default: the window is only hidden between openings.
    void Form_Load();
    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    // Enter and Esc are bound to neither button; the close box acts as Cancel, so the default in
    // memory never differs from the file and the status bar once the window is gone.
    void reject() override {}
    void closeEvent(QCloseEvent* event) override;

private:
    void step(StepUnit unit, int amount);

    State& state_;
    std::function<void(const QString&)> set_panel4_;
    DateTimeStepper* stepper_ = nullptr;
};

// The toolbar's cmdDateTime and Tools > "Set default Date/Time": the dialog, modally.
void show_default_datetime(FrmDateTime& dialog);

}  // namespace vimra
