#pragma once
// The part the three date/time dialogs share: lblFullDate with the step buttons in five columns,
// one over and under each field of the shown text (month, day, year, hour, minute), each column
// centred on its field. In each column the single-step adding button sits directly above the
// date, the large-step one above it; the subtracting buttons mirror them below. The buttons only
// report their step; what the step does with the value is the dialog's.

#include "model/tagged_value.h"
#include "orders/time/datetime_step.h"

#include <QWidget>
#include <functional>

class QLabel;

namespace vimra {

class DateTimeStepper : public QWidget {
    Q_OBJECT
public:
    // `ten_year_steps`: the default dialog's cmdYearUp10 and cmdYearDown10 (18 buttons, else 16).
    DateTimeStepper(bool ten_year_steps, QWidget* parent);

    QLabel* lblFullDate() const { return lblFullDate_; }

    // Called by every step button with its unit and signed amount.
    std::function<void(StepUnit, int)> on_step;

private:
    void place();

    QLabel* lblFullDate_ = nullptr;
};

// Shows a date/time value the way lblFullDate does: its text (a value of another kind as its
// plain text; the dialogs hold texts only).
QString shown_datetime(const TaggedValue& value);

// One step on a dialog's value with its window. The value changes only when the step succeeds.
StepError step_value(TaggedValue& value, StepUnit unit, int amount, const YearWindow& window);

}  // namespace vimra
