/*
 * Links a waypoint's arrival date/time with the speed over the leg that ends there: stepping one
 * derives the other from range. hand_in fills the labels and values before a showing, and
 * take_result reads them after OK. A date step goes from date_step to speed_from_datetime, which
 * turns to not_later_than_previous when the leg yields no speed; a speed step goes from speed_up
 * or speed_down to datetime_from_speed. The labels are state too: lblPrevDate holds the previous
 * point's date, and "####" in lblSpeed means no speed.
 */
#include "orders/time/frm_waypt_datetime_speed.h"

#include "orders/calendar.h"
#include "orders/time/datetime_stepper.h"
#include "orders/time/dialog_parts.h"
#include "orders/time/speed_text.h"
#include "orders/time/waypoint_timing.h"
#include "platform/core/conventions.h"
#include "platform/core/run_time_error.h"
#include "platform/ui/ui_services.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace vimra {

namespace {

const QString kFailurePlace = QStringLiteral("map/draw_waypoints");

QLabel* named_label(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QLabel* bordered(QLabel* label) {
    label->setFrameShape(QFrame::Box);
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumWidth(50);
    return label;
}

void make_bold(QLabel* label) {
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
}

QFrame* rule(QWidget* parent, const char* name) {
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setFrameShape(QFrame::HLine);
    return line;
}

// Wide enough for the text in two lines, broken at the blank that makes the longer line shortest.
int two_line_width(const QLabel* label) {
    const QFontMetrics fm(label->font());
    const QString text = label->text();
    // Starts from the width on one line, so a text without a blank keeps its full width.
    int best = fm.horizontalAdvance(text);
    for (qsizetype i = text.indexOf(u' '); i >= 0; i = text.indexOf(u' ', i + 1))
        best = std::min(best,
                        std::max(fm.horizontalAdvance(text.left(i)), fm.horizontalAdvance(text.mid(i + 1))));
    // Two average characters of slack, so that word wrap does not break into a third line at the
    // exact width.
    return best + 2 * fm.averageCharWidth();
}

QToolButton* speed_button(QWidget* parent, const char* name, const char* tooltip, bool up) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(QString::fromLatin1(tooltip));
    button->setArrowType(up ? Qt::UpArrow : Qt::DownArrow);
    return button;
}

}  // namespace

FrmWayptDateTimeSpeed::FrmWayptDateTimeSpeed(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmWayptDateTimeSpeed"));

    lblPrevText_ = named_label(this, "lblPrevText", {});
    make_bold(lblPrevText_);
    lblPrevText_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblPrevDate_ = named_label(this, "lblPrevDate", QStringLiteral("jan 01 1939 00:00"));
    make_bold(lblPrevDate_);
    lblPrevDate_->setAlignment(Qt::AlignCenter);
    auto* prev_row = new QHBoxLayout;
    prev_row->addWidget(lblPrevText_);
    prev_row->addWidget(lblPrevDate_);

    lblPathlength_ = bordered(named_label(this, "lblPathlength", {}));
    auto* path_row = new QHBoxLayout;
    path_row->addWidget(named_label(this, "Label2", QStringLiteral("Path-length:")));
    path_row->addWidget(lblPathlength_);
    path_row->addWidget(named_label(this, "Label3", QStringLiteral("km.")));
    path_row->addStretch();

    auto* speed_box = new QWidget(this);
    build_speed(speed_box);
    // The stepper only reports which unit and amount was clicked; date_step applies it to
    // wayptdatetime, which this dialog owns.
    stepper_ = new DateTimeStepper(false, this);
    stepper_->on_step = [this](StepUnit unit, int amount) { date_step(unit, amount); };
    auto* middle = new QHBoxLayout;
    middle->addWidget(speed_box);
    middle->addWidget(stepper_);

    auto* cmdOK = command_button(this, "cmdOK", QStringLiteral("OK"), QStringLiteral("Update date & time"));
    auto* cmdCancel = command_button(this, "cmdCancel", QStringLiteral("Cancel"),
                                     QStringLiteral("Exit without updating date & time"));
    connect(cmdOK, &QPushButton::clicked, this, &FrmWayptDateTimeSpeed::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &FrmWayptDateTimeSpeed::cmdCancel_Click);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addStretch();
    buttons->addWidget(cmdCancel);

    auto* layout = new QVBoxLayout(this);
    // The window follows the layout's size hint, so any child that changes size or vanishes would
    // resize the dialog while it is open.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(title_label(this, QStringLiteral("Adjust date/time & speed")));
    layout->addWidget(rule(this, "Line1"));
    layout->addLayout(prev_row);
    layout->addWidget(rule(this, "Line2"));
    layout->addLayout(path_row);
    layout->addLayout(middle);
    layout->addLayout(buttons);
    // Must come last: it writes to lblSpeedText_ and, through stepper_, to the full date label,
    // which are null until built above.
    Form_Load();
}

void FrmWayptDateTimeSpeed::build_speed(QWidget* box) {
    lblSpeed_ = bordered(named_label(box, "lblSpeed", kNoSpeedText));
    // The speed and the note change while the dialog is open; neither may move the buttons.
    lblSpeed_->setFixedWidth(lblSpeed_->fontMetrics().horizontalAdvance(QStringLiteral("-100.00")) + 8);
    lblSpeedText_ = named_label(box, "lblSpeedText",
                                QStringLiteral("(current date/time same as previous, cannot compute speed)"));
    lblSpeedText_->setWordWrap(true);
    lblSpeedText_->setFixedWidth(two_line_width(lblSpeedText_));
    lblSpeedText_->setFixedHeight(lblSpeedText_->heightForWidth(lblSpeedText_->width()));
    QSizePolicy keep = lblSpeedText_->sizePolicy();
    // The note is hidden whenever there is a speed; without this the layout would close the gap
    // and the fixed-size window would shrink under the mouse.
    keep.setRetainSizeWhenHidden(true);
    lblSpeedText_->setSizePolicy(keep);
    QPalette red = lblSpeedText_->palette();
    red.setColor(QPalette::WindowText, QColor(192, 0, 0));
    lblSpeedText_->setPalette(red);

    auto* up10 = speed_button(box, "cmdSpeedUp10", "Add 1 km/h", true);
    auto* up1 = speed_button(box, "cmdSpeedUp1", "Add 0.1 km/h", true);
    auto* down10 = speed_button(box, "cmdSpeedDown10", "Subtract 1 km/h", false);
    auto* down1 = speed_button(box, "cmdSpedDown1", "Subtract 0.1 km/h", false);
    connect(up10, &QToolButton::clicked, this, &FrmWayptDateTimeSpeed::cmdSpeedUp10_Click);
    connect(up1, &QToolButton::clicked, this, &FrmWayptDateTimeSpeed::cmdSpeedUp1_Click);
    connect(down10, &QToolButton::clicked, this, &FrmWayptDateTimeSpeed::cmdSpeedDown10_Click);
    connect(down1, &QToolButton::clicked, this, &FrmWayptDateTimeSpeed::cmdSpedDown1_Click);

    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    // Both up buttons share one grid cell, held apart by their left and right alignment; the down
    // buttons do the same below the speed.
    grid->addWidget(up10, 0, 1, Qt::AlignLeft);
    grid->addWidget(up1, 0, 1, Qt::AlignRight);
    grid->addWidget(named_label(box, "Label6", QStringLiteral("Speed:")), 1, 0);
    grid->addWidget(lblSpeed_, 1, 1);
    grid->addWidget(named_label(box, "Label4", QStringLiteral("km/h.")), 1, 2);
    grid->addWidget(down10, 2, 1, Qt::AlignLeft);
    grid->addWidget(down1, 2, 1, Qt::AlignRight);
    grid->addWidget(lblSpeedText_, 3, 0, 1, 3);
}

QLabel* FrmWayptDateTimeSpeed::lblFullDate() const { return stepper_->lblFullDate(); }

void FrmWayptDateTimeSpeed::Form_Load() {
    cancel_clicked = false;
    show_value();
    lblSpeedText_->setVisible(true);
}

// Copies wayptdatetime to the label. It does not run by itself, so code that assigns wayptdatetime
// has to call it or set the label as hand_in does.
void FrmWayptDateTimeSpeed::show_value() { lblFullDate()->setText(shown_datetime(wayptdatetime)); }

// Uses the report_error callback when one is set and the message box otherwise, never both. It
// returns normally, so callers must leave by themselves.
void FrmWayptDateTimeSpeed::report_failure(int number) {
    const RunTimeError error(number);
    if (report_error) {
        report_error(kFailurePlace, error);
        return;
    }
    ui().message_box(error_window_text(kFailurePlace, number), MsgButtons::OK, MsgIcon::Critical);
}

void FrmWayptDateTimeSpeed::date_step(StepUnit unit, int amount) {
    // A refused step ends here without a message, and the shown date and the speed stay as they
    // were.
    if (step_value(wayptdatetime, unit, amount, kWarYearsWindow) != StepError::None) return;
    show_value();
    speed_from_datetime();
}

void FrmWayptDateTimeSpeed::speed_from_datetime() {
    // The previous date is read back from lblPrevDate's text, its one home in this dialog;
    // changing that label changes the computed speed.
    const auto seconds = text_seconds_between(lblPrevDate_->text(), shown_datetime(wayptdatetime));
    if (!seconds) {
        report_failure(err::kTypeMismatch);
        return;
    }
    if (const auto leg_speed = speed_from_leg(range, *seconds)) {
        speed = *leg_speed;
        lblSpeed_->setText(format_0_0(speed));
        lblSpeedText_->setVisible(false);
        return;
    }
    // speed keeps its last number here. The "####" in the label is what marks it as not valid, and
    // take_result goes by that.
    lblSpeed_->setText(kNoSpeedText);
    lblSpeedText_->setVisible(true);
    not_later_than_previous();
}

// A waypoint that does not come after the point before it: the first waypoint takes the orders
// start back with it, a later one is refused and returns to the previous date/time.
void FrmWayptDateTimeSpeed::not_later_than_previous() {
    // When editing from the list, entry 0 or no entry (-1) is the first waypoint. While placing,
    // two nodes mean the start and this waypoint.
    const bool first = ordersdate ? list_index <= 0 : path_nodes == 2;
    if (first) {
        const QString moved = shown_datetime(wayptdatetime);
        if (set_orders_start) set_orders_start(moved);
        // The previous date now equals the waypoint's own, so the leg still has no duration and
        // "####" and the note stay.
        lblPrevDate_->setText(moved);
        show_value();
        return;
    }
    // While placing with fewer than two nodes there is no earlier point to compare with, so the
    // date is kept without a message.
    if (!ordersdate && path_nodes < 2) return;
    QString text = QStringLiteral("Cannot set date/time earlier than previous waypoint!");
    if (ordersdate) text += QStringLiteral("\nChange previous waypoint first.");
    ui().message_box(text, MsgButtons::OK, MsgIcon::Exclamation);
    // Equal dates leave the leg without a speed, which agrees with the "####" and the note already
    // shown.
    wayptdatetime = TaggedValue::of_text(lblPrevDate_->text());
    show_value();
}

void FrmWayptDateTimeSpeed::datetime_from_speed() {
    const auto minutes = leg_minutes(range, speed);
    // Without a duration the date and newtime stay as they are; speed has already been changed by
    // the caller.
    if (!minutes) return;
    // newtime keeps the unrounded minutes, while the date moves by whole minutes: 5000 m at 10
    // km/h is 30 minutes.
    newtime = TaggedValue::of_double(*minutes);
    lblSpeed_->setText(format_0_0(speed));
    const auto whole = whole_minutes(*minutes);
    // Checked before the addition to tell two failures apart: a base that is no date is a type
    // mismatch, while a missing result after this point is an overflow.
    if (!parse_datetime_text(shown_datetime(tempwayptdatetime))) {
        report_failure(err::kTypeMismatch);
        return;
    }
    // Counts from tempwayptdatetime, not from the date now shown, so repeated speed clicks replace
    // the earlier result instead of adding one leg time to another.
    const auto arrival = whole ? text_plus_minutes(shown_datetime(tempwayptdatetime), *whole) : std::nullopt;
    if (!arrival) {
        report_failure(err::kOverflow);
        return;
    }
    wayptdatetime = TaggedValue::of_text(*arrival);
    show_value();
}

void FrmWayptDateTimeSpeed::speed_up(double step) {
    speed = stepped_speed(speed, step);
    datetime_from_speed();
    // Needed although datetime_from_speed also writes the label: that method returns before its
    // own write when leg_minutes gives nothing.
    lblSpeed_->setText(format_0_0(speed));
}

void FrmWayptDateTimeSpeed::speed_down(double step) {
    speed = stepped_speed(speed, -step);
    // Below the minimum there is no speed: the waypoint falls back to the previous point's date,
    // and speed becomes 0 so that the next step up starts from there. Returning here also keeps
    // such a speed out of the duration calculation.
    if (speed < kMinSpeed) {
        speed = 0.0f;
        lblSpeed_->setText(kNoSpeedText);
        wayptdatetime = TaggedValue::of_text(lblPrevDate_->text());
        show_value();
        return;
    }
    datetime_from_speed();
    lblSpeed_->setText(format_0_0(speed));
}

void FrmWayptDateTimeSpeed::cmdOK_Click() {
    cancel_clicked = false;
    hide();
}

void FrmWayptDateTimeSpeed::cmdCancel_Click() {
    // tempwayptdatetime serves both as the base for speed steps and as the value to restore, so
    // nothing may change it between hand_in and here. speed and lblSpeed keep their stepped
    // values; cancel_clicked tells the opener to ignore them.
    wayptdatetime = tempwayptdatetime;
    show_value();
    cancel_clicked = true;
    hide();
}

// A close request can still come from the system although the window has no close box. hide()
// sends no close event, so OK and Cancel are not blocked by this.
void FrmWayptDateTimeSpeed::closeEvent(QCloseEvent* event) { event->ignore(); }

// Sets neither the waypoint's context (ordersdate, list_index, path_nodes, set_orders_start) nor
// cancel_clicked; the context has to be set separately, because not_later_than_previous depends on
// it.
void hand_in(FrmWayptDateTimeSpeed& dialog, const WayptHandIn& in) {
    dialog.lblPrevText()->setText(in.prev_text);
    dialog.lblPrevDate()->setText(shown_datetime(in.prev_date));
    // A hundredth of a kilometre is 10 metres: 1234 gives a range of 12340 and the label "12.34".
    dialog.range = static_cast<std::int32_t>(std::int64_t{in.hundredths} * 10);
    dialog.lblPathlength()->setText(format_0_00(in.hundredths / 100.0));
    dialog.tempwayptdatetime = in.base;
    dialog.wayptdatetime = in.current;
    dialog.lblFullDate()->setText(shown_datetime(in.current));
    // The test is whether a value exists, not whether it is above zero, so a stored 0 goes through
    // speed_shown rather than straight to "####".
    const auto value = waypoint_speed_value(in.stored_speed);
    dialog.lblSpeed()->setText(value ? speed_shown(in.stored_speed) : kNoSpeedText);
    dialog.speed = value ? static_cast<float>(*value) : 0.0f;
}

// Does not look at cancel_clicked; the caller checks that first.
WayptResult take_result(const FrmWayptDateTimeSpeed& dialog) {
    WayptResult result;
    result.datetime = dialog.wayptdatetime;
    // Decided by the label, not by speed, which may still hold an old number after a date that
    // yields no speed.
    if (dialog.lblSpeed()->text() != kNoSpeedText)
        result.speed = TaggedValue::of_text(standard_speed_text(dialog.speed));
    return result;
}

}  // namespace vimra
