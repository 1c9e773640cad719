#include "orders/time/datetime_stepper.h"

#include "platform/core/conventions.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <cmath>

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

// Where each field lies in the shown text "Mmm dd yyyy hh:mm": its first character and length.
struct Field {
    int start;
    int length;
};
constexpr std::array<Field, 5> kFields = {{{0, 3}, {4, 2}, {7, 4}, {12, 2}, {15, 2}}};

constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

constexpr QSize kSingleButton(17, 14);  // around the 13 x 8 triangle
constexpr QSize kLargeButton(17, 16);   // around the two stacked ones, 13 x 10
constexpr int kColumnGap = 3;           // between the buttons of neighbouring fields
constexpr int kLabelMargin = 6;

// The texts a dialog may show: every month with digits, which are all equally wide.
QStringList sample_texts() {
    QStringList texts;
    for (const char* month : kMonths) texts << QString::fromLatin1(month) + QStringLiteral(" 00 0000 00:00");
    return texts;
}

// The middle of each field, measured from the middle of the centred text, for the widest and the
// narrowest month alike: halfway between the two. The month's own middle never moves; the later
// fields move by half the difference of the month's widths, a pixel or two.
std::array<double, 5> field_centres(const QFontMetricsF& fm) {
    std::array<double, 5> low{};
    std::array<double, 5> high{};
    low.fill(1e9);
    high.fill(-1e9);
    for (const QString& text : sample_texts()) {
        const double x0 = -fm.horizontalAdvance(text) / 2;
        for (std::size_t f = 0; f < kFields.size(); ++f) {
            const double a = fm.horizontalAdvance(text.left(kFields[f].start));
            const double b = fm.horizontalAdvance(text.left(kFields[f].start + kFields[f].length));
            low[f] = std::min(low[f], x0 + (a + b) / 2);
            high[f] = std::max(high[f], x0 + (a + b) / 2);
        }
    }
    std::array<double, 5> centres{};
    for (std::size_t f = 0; f < centres.size(); ++f) centres[f] = (low[f] + high[f]) / 2;
    return centres;
}

double narrowest_gap(const std::array<double, 5>& centres) {
    double gap = 1e9;
    for (std::size_t f = 1; f < centres.size(); ++f) gap = std::min(gap, centres[f] - centres[f - 1]);
    return gap;
}

// The date's own font, spaced just enough that each field has room for its column of buttons.
QFont spaced_font(QFont font) {
    for (double spacing = 0; spacing <= 8; spacing += 0.5) {
        font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
        if (narrowest_gap(field_centres(QFontMetricsF(font))) >= kSingleButton.width() + kColumnGap) break;
    }
    return font;
}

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
    lblFullDate_ = new QLabel(QStringLiteral("jan 01 1939 00:00"), this);
    lblFullDate_->setObjectName(QStringLiteral("lblFullDate"));
    lblFullDate_->setAlignment(Qt::AlignCenter);
    QFont bold = lblFullDate_->font();
    bold.setFamily(QStringLiteral("MS Sans Serif"));
    bold.setPointSizeF(8.25);
    bold.setBold(true);
    lblFullDate_->setFont(spaced_font(bold));

    for (const StepButton& b : kButtons) {
        if (is_ten_years(b) && !ten_year_steps) continue;
        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setToolTip(QString::fromLatin1(b.tooltip));
        const bool large = b.row == 0 || b.row == 4;
        button->setIcon(triangles(b.amount > 0, large));
        button->setIconSize(QSize(13, large ? 10 : 8));
        button->setAutoRaise(false);
        button->setFixedSize(large ? kLargeButton : kSingleButton);
        const StepUnit unit = b.unit;
        const int amount = b.amount;
        connect(button, &QToolButton::clicked, this, [this, unit, amount] {
            if (on_step) on_step(unit, amount);
        });
    }
    place();
}

// Each column of buttons stands centred over and under its field of the shown text.
void DateTimeStepper::place() {
    const QFontMetricsF fm(lblFullDate_->font());
    double text_width = 0;
    for (const QString& text : sample_texts()) text_width = std::max(text_width, fm.horizontalAdvance(text));
    const int width = static_cast<int>(std::ceil(text_width)) + 2 * kLabelMargin;
    const int label_height = static_cast<int>(std::ceil(fm.height())) + 4;
    const std::array<double, 5> centres = field_centres(fm);

    // Rows top to bottom: large add, single add, the date, single subtract, large subtract.
    const int gap = 1;
    const std::array<int, 5> tops = {
        0, kLargeButton.height() + gap, kLargeButton.height() + kSingleButton.height() + 2 * gap,
        kLargeButton.height() + kSingleButton.height() + label_height + 3 * gap,
        kLargeButton.height() + 2 * kSingleButton.height() + label_height + 4 * gap};
    lblFullDate_->setGeometry(0, tops[2], width, label_height);
    for (const StepButton& b : kButtons) {
        auto* button = findChild<QToolButton*>(QString::fromLatin1(b.name), Qt::FindDirectChildrenOnly);
        if (button == nullptr) continue;
        const double centre = width / 2.0 + centres[static_cast<std::size_t>(b.column)];
        button->move(static_cast<int>(std::lround(centre - button->width() / 2.0)),
                     tops[static_cast<std::size_t>(b.row)]);
    }
    setFixedSize(width, tops[4] + kLargeButton.height());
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
