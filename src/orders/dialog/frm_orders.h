#pragma once
// frmOrders, the orders of one unit: valid from and until, speed, combat mode, the position at
// the end, free text, the path colour, and the path's waypoints with their arrival times and
// speeds. Modal; hidden (still loaded) while waypoints are entered on the map.
//
// The dialog works on the unit it was opened for, whatever is selected meanwhile. Some controls
// only change the dialog until Save writes them; the path and its colour go straight into the
// record, which is why the opener keeps unit_backup and Cancel puts it back.
//
// Handlers live in: frm_orders.cpp (the controls, load and unload, the close box),
// frm_orders_fill.cpp (filling from the record, the option groups, free text, end coordinate,
// colour), frm_orders_exits.cpp (Save, Cancel, Clear all, Clear all text, Reset and exit),
// frm_orders_waypoints.cpp (the waypoint list, its buttons and the two date edits).

#include "orders/dialog/orders_rules.h"
#include "orders/dialog/orders_services.h"
#include "platform/ui/colour_font_dialog.h"
#include "platform/ui/file_dialog.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace vimra {

struct State;
struct Unit;
class OptionGroup;

class FrmOrders : public QDialog {
    Q_OBJECT
public:
    // Loads the window for unit `slot`: the load handler runs at once (disable_all, filling).
    FrmOrders(State& state, int slot, OrdersVars& vars, OrdersServices& services, QWidget* parent = nullptr);
    ~FrmOrders() override;
    // Loads the window again, for unit `slot`: every control as at design, then the load
    // handler. An unloaded window is kept hidden for this, as building one anew takes longer
    // than the user should wait.
    void reload(int slot);

    // Set by the opener: "Add waypoints" hands over to the map; every way out unloads the window.
    std::function<void()> start_waypoint_entry = [] {};
    std::function<void()> unload = [] {};

    int unit_slot() const { return slot_; }
    Unit& unit() const;
    OrdersVars& vars() const { return vars_; }

    // --- public procedures ---
    void list_waypt();
    void fill_orders_form();

    // --- handlers ---
    void Form_Load();
    void Form_Unload();
    void txtFreetext_Change();
    void txtEndCoord_Change();
    void cmdColor_Click();
    void cmdSave_Click();
    void cmdCancel_Click();
    void cmdClear_Click();
    void cmdClearFreetext_Click();
    void cmdReset_Click();
    void cmdAddwaypt_Click();
    void chkWayptTime_Click();
    void lstWaypoints_Click();
    void cmdDelwaypt_Click();
    void cmdDelall_Click();
    void cmdEditwpt_Click();
    void cmdEditStartDate_Click();
    void cmdEditEndDate_Click();
    void cmdRecalc_Click();
    void cmdRecalcTime_Click();
    void cmdReport_Click();

    // Esc is Cancel.
    void reject() override;

    // --- controls ---
    QLabel* picUnit() const { return picUnit_; }
    QLabel* lblUnitID() const { return lblUnitID_; }
    QLabel* lblCurdate() const { return lblCurdate_; }
    QLabel* lblStartCoord() const { return lblStartCoord_; }
    QLabel* lblEndDate() const { return lblEndDate_; }
    QLineEdit* txtEndCoord() const { return txtEndCoord_; }
    OptionGroup& optSpeed() const { return *speed_; }
    OptionGroup& optCombat() const { return *combat_; }
    QListWidget* lstWaypoints() const { return lstWaypoints_; }
    QCheckBox* chkWayptTime() const { return chkWayptTime_; }
    QLabel* picColor() const { return picColor_; }
    QPlainTextEdit* txtFreetext() const { return txtFreetext_; }
    QPushButton* button(const char* name) const;

    // The free text as the record keeps it: lines end in CR LF.
    QString free_text() const;
    // The dialog's own file dialog, for the unit report.
    FileDialog& report_dialog() { return report_dialog_; }
    // An end coordinate that is no position: the focus goes there and its text turns red.
    void refuse_end_coord();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void build();
    void build_orders();
    void build_frames();
    void build_waypoints();
    void build_details();
    void reset_controls();
    QPushButton* add_button(const char* name, const QString& caption, QRect geometry);
    QLabel* add_label(const char* name, const QString& caption, QRect geometry, double points = 8.25,
                      bool bold = false);
    QLabel* add_box(const char* name, QRect geometry);
    void set_colour_box(std::int32_t colour);
    void set_end_coord_colour(Qt::GlobalColor colour);
    int selected_waypoint() const;
    void edit_waypoint(int s);
    QString ask_orders_datetime(const QString& shown) const;
    void path_changed() const;

    State& s_;
    int slot_;
    OrdersVars& vars_;
    OrdersServices& services_;
    ColourFontDialog comdlg_;
    FileDialog report_dialog_;
    bool cutting_text_ = false;  // the free text is being cut to its limit

    QLabel* picUnit_ = nullptr;
    QLabel* lblUnitID_ = nullptr;
    QLabel* lblCurdate_ = nullptr;
    QLabel* lblStartCoord_ = nullptr;
    QLabel* lblEndDate_ = nullptr;
    QLineEdit* txtEndCoord_ = nullptr;
    OptionGroup* speed_ = nullptr;
    OptionGroup* combat_ = nullptr;
    QListWidget* lstWaypoints_ = nullptr;
    QCheckBox* chkWayptTime_ = nullptr;
    QLabel* picColor_ = nullptr;
    QPlainTextEdit* txtFreetext_ = nullptr;
};

// The placeholder entry of an empty waypoint list.
inline const QString kNoWaypoints = QStringLiteral("(no waypoints added)");
inline constexpr int kFreeTextLimit = 4000;

}  // namespace vimra
