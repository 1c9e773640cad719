#pragma once
// The waypoint date/time and speed dialog frmWayptDateTimeSpeed: the arrival date/time of one
// waypoint (the date stepper with the war-years window) and the speed over the leg that ends
// there; stepping one derives the other from the leg's length.
//
// How an opener uses it (hand_in does steps 1 to 4, take_result the storing after OK):
//   1. lblPrevText() and lblPrevDate(): the heading and the previous date/time text;
//   2. range = the leg in metres, lblPathlength() = the leg in km, "####0.00";
//   3. tempwayptdatetime = the base, wayptdatetime = the waypoint's present date/time, shown in
//      lblFullDate();
//   4. lblSpeed() = the present speed text or "####", speed = its value or 0;
//   and the context below: ordersdate, list_index, path_nodes, set_orders_start;
//   5. show it modally (show_modal). OK and Cancel only hide it.
// Afterwards: cancel_clicked true means keep nothing (the dialog stays loaded). Otherwise store
// wayptdatetime and, unless lblSpeed() shows "####", the speed as text with two decimals ("2.50"),
// else an empty speed; then unload the dialog.

#include "model/tagged_value.h"
#include "orders/time/datetime_step.h"

#include <QDialog>
#include <cstdint>
#include <functional>

class QLabel;
class QPushButton;
class QToolButton;

namespace vimra {

class DateTimeStepper;
class RunTimeError;

inline const QString kNoSpeedText = QStringLiteral("####");

class FrmWayptDateTimeSpeed : public QDialog {
    Q_OBJECT
public:
    explicit FrmWayptDateTimeSpeed(QWidget* parent = nullptr);

    // --- public variables ---
    TaggedValue wayptdatetime;
    TaggedValue tempwayptdatetime;
    float speed = 0.0f;      // km/h, 0 none
    std::int32_t range = 0;  // metres
    TaggedValue newtime;     // minutes of the leg, last derived from the speed (a double)
    bool cancel_clicked = false;

    // --- what the opener tells about the waypoint ---
    bool ordersdate = false;  // an existing waypoint is edited from the orders dialog's list
    int list_index = -1;      // while editing: its entry in lstWaypoints, counted from 0
    int path_nodes = 0;       // while placing: the path's nodes, this waypoint included
    // The orders dialog's shown start (lblCurdate): the first waypoint set before it moves it.
    std::function<void(const QString&)> set_orders_start;
    // The error window, as the program passes it in; without one a message box tells the same.
    std::function<void(const QString& place, const RunTimeError& error)> report_error;

    QLabel* lblPrevText() const { return lblPrevText_; }
    QLabel* lblPrevDate() const { return lblPrevDate_; }
    QLabel* lblPathlength() const { return lblPathlength_; }
    QLabel* lblSpeed() const { return lblSpeed_; }
    QLabel* lblSpeedText() const { return lblSpeedText_; }
    QLabel* lblFullDate() const;
    DateTimeStepper& stepper() const { return *stepper_; }

    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdSpeedUp1_Click() { speed_up(0.1); }
    void cmdSpeedUp10_Click() { speed_up(1.0); }
    void cmdSpedDown1_Click() { speed_down(0.1); }
    void cmdSpeedDown10_Click() { speed_down(1.0); }

    void speed_from_datetime();
    void datetime_from_speed();

protected:
    // No close box and no Esc: only OK and Cancel leave the dialog.
    void reject() override {}
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void build_speed(QWidget* box);
    void date_step(StepUnit unit, int amount);
    void speed_up(double step);
    void speed_down(double step);
    void not_later_than_previous();
    void show_value();
    void report_failure(int number);

    DateTimeStepper* stepper_ = nullptr;
    QLabel* lblPrevText_ = nullptr;
    QLabel* lblPrevDate_ = nullptr;
    QLabel* lblPathlength_ = nullptr;
    QLabel* lblSpeed_ = nullptr;
    QLabel* lblSpeedText_ = nullptr;
};

// Steps 1 to 4 of the opener in one go.
struct WayptHandIn {
    QString prev_text;            // "Unit orders starting date/time:" or "Previous waypoint date/time:"
    TaggedValue prev_date;        // shown in lblPrevDate
    std::int32_t hundredths = 0;  // the leg, as the map measures it
    TaggedValue base;             // tempwayptdatetime
    TaggedValue current;          // wayptdatetime
    TaggedValue stored_speed;     // the waypoint's speed, empty when it has none
};
void hand_in(FrmWayptDateTimeSpeed& dialog, const WayptHandIn& in);

// What an opener stores after OK: the date/time, and the speed as text with two decimals or
// empty when lblSpeed shows "####".
struct WayptResult {
    TaggedValue datetime;
    TaggedValue speed;
};
WayptResult take_result(const FrmWayptDateTimeSpeed& dialog);

}  // namespace vimra
