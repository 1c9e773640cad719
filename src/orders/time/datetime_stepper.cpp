/*
 * Builds a grid of arrow buttons around a date label, and holds the helpers that show and step a
 * stored date value. The kButtons table drives the constructor: an entry supplies a button's name,
 * tooltip and place, and the unit and signed amount its click reports. A click only calls on_step
 * and changes neither a value nor the label by itself. step_value() moves a stored text within a
 * year window, and shown_datetime() gives the text to display.
 */
#include "orders/time/datetime_stepper.h"

#include "platform/core/conventions.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QToolButton>
#include <array>

namespace vimra {

namespace {

struct StepButton {
    const char* name;
    const char* tooltip;
    StepUnit unit;
    // The sign also decides whether the arrow points up or down.
    int amount;
    int column;  // 0 month .. 4 minute
    // Rows 0 and 4 also get the doubled arrow, so a large step placed elsewhere would look like a
    // single one.
    int row;     // 0 large add, 1 single add, 3 single subtract, 4 large subtract (2 is the date)
};

// The size has to match the entries: one too many does not compile, but one too few leaves a
// zeroed entry that would become a nameless button in the top left cell.
constexpr std::array<StepButton, 18> kButtons = {{
    {"cmdMonthUpOne", "Add one month", StepUnit::Month, 1, 0, 1},
    {"cmdMonthDownOne", "Subtract one month", StepUnit::Month, -1, 0, 3},
    {"cmdDayUpOne", "Add one day", StepUnit::Day, 1, 1, 1},
    {"cmdDayDownOne", "Subtract one day", StepUnit::Day, -1, 1, 3},
    {"cmdDayUp5", "Add five days", StepUnit::Day, 5, 1, 0},
    {"cmdDayDown5", "Subtract five days", StepUnit::Day, -5, 1, 4},
    {"cmdYearUp", "Add one year", StepUnit::Year, 1, 2, 1},
    {"cmdYearDownOne", "Subtract one year", StepUnit::Year, -1, 2, 3},
    {"cmdYearUp10", "Add ten years", StepUnit::Year, 10, 2, 0},
    {"cmdYearDown10", "Subtract ten years", StepUnit::Year, -10, 2, 4},
    {"cmdHourUpOne", "Add one hour", StepUnit::Hour, 1, 3, 1},
    {"cmdHourDownOne", "Subtract one hour", StepUnit::Hour, -1, 3, 3},
    {"cmdHourUp5", "Add five hours", StepUnit::Hour, 5, 3, 0},
    {"cmdHourDown5", "Subtract five hours", StepUnit::Hour, -5, 3, 4},
    {"cmdMinUpOne", "Add one minute", StepUnit::Minute, 1, 4, 1},
    {"cmdMinDownOne", "Subtract one minute", StepUnit::Minute, -1, 4, 3},
    {"cmdMinUp10", "Add ten minues", StepUnit::Minute, 10, 4, 0},
    {"cmdMinDown10", "Subtract ten minutes", StepUnit::Minute, -10, 4, 4},
}};

// Tests the amount in both directions, so the adding and the subtracting button are left out
// together.
bool is_ten_years(const StepButton& b) {
    return b.unit == StepUnit::Year && (b.amount == 10 || b.amount == -10);
}

// One filled triangle (13 x 8) or two stacked ones (13 x 10), pointing up or down.
QPixmap triangles(bool up, bool doubled) {
    const int height = doubled ? 10 : 8;
    QPixmap picture(13, height);
    // A new pixmap has undefined contents, so it is cleared before anything is drawn.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Without a pen only the fill is drawn; an outline would widen these small shapes.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    const int count = doubled ? 2 : 1;
    const int tall = doubled ? 5 : 8;
    for (int i = 0; i < count; ++i) {
        // In a doubled arrow the second triangle starts at 5, where the first one ends, and fills
        // the picture down to 10.
        const int top = i * tall;
        QPolygon shape;
        if (up) shape << QPoint(6, top) << QPoint(12, top + tall) << QPoint(0, top + tall);
        else shape << QPoint(0, top) << QPoint(12, top) << QPoint(6, top + tall);
        painter.drawPolygon(shape);
    }
    return picture;
}

}  // namespace

DateTimeStepper::DateTimeStepper(bool ten_year_steps, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("fraDateTimeStepper"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(1);

    lblFullDate_ = new QLabel(QStringLiteral("jan 01 1939 00:00"), this);
    lblFullDate_->setObjectName(QStringLiteral("lblFullDate"));
    lblFullDate_->setAlignment(Qt::AlignCenter);
    QFont bold = lblFullDate_->font();
    bold.setFamily(QStringLiteral("MS Sans Serif"));
    bold.setPointSizeF(8.25);
    bold.setBold(true);
    lblFullDate_->setFont(bold);
    // Spans all five columns in row 2, between the adding rows 0 and 1 and the subtracting rows 3
    // and 4.
    grid->addWidget(lblFullDate_, 2, 0, 1, 5);

    for (const StepButton& b : kButtons) {
        // The other buttons keep their places, as each has a fixed cell; only the top and bottom
        // cells of the year column stay empty.
        if (is_ten_years(b) && !ten_year_steps) continue;
        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setToolTip(QString::fromLatin1(b.tooltip));
        const bool large = b.row == 0 || b.row == 4;
        button->setIcon(triangles(b.amount > 0, large));
        button->setIconSize(QSize(13, large ? 10 : 8));
        button->setAutoRaise(false);
        grid->addWidget(button, b.row, b.column, Qt::AlignHCenter);
        const StepUnit unit = b.unit;
        const int amount = b.amount;
        // Naming this as the context ends the connection with the stepper. The unit and amount are
        // captured as copies and do not depend on the loop variable.
        connect(button, &QToolButton::clicked, this, [this, unit, amount] {
            // Looked up at the click, so the handler may be set or replaced after construction;
            // without one a click does nothing.
            if (on_step) on_step(unit, amount);
        });
    }
}

// A number is shown in its plain form even though step_value() refuses to step it.
QString shown_datetime(const TaggedValue& value) {
    switch (value.kind) {
    case TaggedValue::Kind::Empty: return {};
    case TaggedValue::Kind::Text: return value.text;
    case TaggedValue::Kind::Int32: return QString::number(value.i);
    case TaggedValue::Kind::Single: return plain_single(value.f);
    case TaggedValue::Kind::Double: return plain_number(value.d);
    }
    return {};
}

StepError step_value(TaggedValue& value, StepUnit unit, int amount, const YearWindow& window) {
    // Only text can be stepped: an unset or numeric value is reported as no date and left alone.
    if (value.kind != TaggedValue::Kind::Text) return StepError::NotADate;
    const StepResult result = step_datetime(value.text, unit, amount, window);
    // Assigned only on success, so a refused step keeps the old value. With kWarYearsWindow, Jan
    // 01 1939 less one year lands in 1938, gains 7 years and is stored as 1945.
    if (result.error == StepError::None) value = TaggedValue::of_text(result.text);
    return result.error;
}

}  // namespace vimra
