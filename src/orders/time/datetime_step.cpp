#include "orders/time/datetime_step.h"

#include "orders/datetime_text.h"
#include "orders/calendar.h"

#include <optional>

namespace vimra {

namespace {

std::optional<CalendarDateTime> moved(const CalendarDateTime& dt, StepUnit unit, std::int64_t amount) {
    switch (unit) {
    case StepUnit::Minute: return add_seconds(dt, amount * 60);
    case StepUnit::Hour: return add_seconds(dt, amount * 3600);
    case StepUnit::Day: return add_seconds(dt, amount * 86400);
    case StepUnit::Month: return add_months(dt, amount);
    case StepUnit::Year: return add_months(dt, amount * 12);
    }
    return std::nullopt;
}

// The wrap of the dialog's window, applied once in the step's direction.
std::optional<CalendarDateTime> wrapped(const CalendarDateTime& dt, bool adding, const YearWindow& window) {
    if (!adding && dt.year <= window.lower) return add_months(dt, std::int64_t{window.wrap} * 12);
    if (adding && dt.year >= window.upper) return add_months(dt, -std::int64_t{window.wrap} * 12);
    return dt;
}

}  // namespace

StepResult step_datetime(const QString& text, StepUnit unit, int amount, const YearWindow& window) {
    const auto dt = parse_datetime_text(text);
    if (!dt) return {StepError::NotADate, text};
    const auto step = moved(*dt, unit, amount);
    if (!step) return {StepError::PastCalendar, text};
    const auto kept = wrapped(*step, amount > 0, window);
    // A subtracting step is wrapped forward before it could leave the calendar's start; a value
    // the wrap cannot bring back into the readable years is refused like the calendar's end.
    if (!kept || kept->year < kFirstYear) return {StepError::PastCalendar, text};
    return {StepError::None, format_datetime_text(*kept)};
}

}  // namespace vimra
