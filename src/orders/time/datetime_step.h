#pragma once
// One step of the three date/time dialogs: a date/time text moved by a button's amount, then
// kept inside the dialog's year window. The window is tested once per step and only in the
// step's direction: a subtracting step that ends at or below `lower` adds `wrap` years, an adding
// step that ends at or above `upper` takes them off.

#include <QString>
#include <climits>

namespace vimra {

enum class StepUnit { Minute, Hour, Day, Month, Year };

struct YearWindow {
    int lower = INT_MIN;  // a subtracting step ending in this year or earlier wraps forward
    int upper = INT_MAX;  // an adding step ending in this year or later wraps back
    int wrap = 0;         // years added or taken off by a wrap
};

// frmDateTime: the year never falls below 1000; adding steps run to the end of the calendar.
inline constexpr YearWindow kDefaultDateWindow{999, INT_MAX, 110};
// frmOrdersDateTime and frmWayptDateTimeSpeed: the war years 1939 to 1945.
inline constexpr YearWindow kWarYearsWindow{1938, 1946, 7};

enum class StepError {
    None,
    NotADate,      // the value is no date/time text; it stays as it is
    PastCalendar,  // the result would lie after Dec 31 9999; the value stays as it is
};

struct StepResult {
    StepError error = StepError::None;
    QString text;  // the new value; the old one when the step failed
};

// `amount` is signed: negative for the subtracting buttons.
StepResult step_datetime(const QString& text, StepUnit unit, int amount, const YearWindow& window);

}  // namespace vimra
