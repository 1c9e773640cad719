#pragma once
// The unit information panel picUnitInfo: the selected unit's picture, name, type, grid position,
// fog of war, supply, experience and force elements, its orientation compass, and the commands
// that act on it. It fills the main window's placeholder widget and is owned by it.
//
// The buttons whose commands other subsystems own (edit, copy, delete, hide, the area of
// operations, the orders dialog) call the hooks below; each does nothing until its owner sets it.
//
// Every command of the panel acts on the unit the panel shows. A placement waiting for its map
// click has made cur_unit the unplaced slot, which has no controls on the map, so each command
// first gives that placement up (which hands the selection back); a command whose unit is no
// longer on the map (its slots were replaced) does nothing.

#include "platform/ui/forms.h"
#include "units/frm_unit_player_info.h"

#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <vector>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

namespace vimra {

struct State;
class MapView;
class UnitLayer;
class OptionGroup;

class UnitInfoPanel : public QObject {
    Q_OBJECT
public:
    // Builds the controls inside `picUnitInfo` (the placeholder, hidden until a unit is shown).
    UnitInfoPanel(State& state, MapView& view, UnitLayer& units, QWidget* picUnitInfo);
    ~UnitInfoPanel() override;

    // --- hooks to the commands of other subsystems ---
    std::function<void()> edit_unit = [] {};    // cmdEditUnit
    std::function<void()> copy_unit = [] {};    // cmdCopyUnit
    std::function<void()> delete_unit = [] {};  // cmdDeleteUnit
    std::function<void()> hide_unit = [] {};    // cmdHideUnit
    std::function<void()> start_aoo = [] {};    // cmdDrawArea
    std::function<void()> clear_aoo = [] {};    // cmdClearArea
    // The orders dialog of unit `slot`, modal; unit_backup already holds the unit's copy.
    std::function<void(int slot)> open_orders = [](int) {};
    // An element line was picked for a transfer. By default it records the transfer variables;
    // the unit icons' mouse handlers replace it to remember the source unit as well.
    std::function<void(int element)> pick_element;
    // The Edit menu's "Edit unit" is enabled when the panel is shown.
    std::function<void()> enable_edit_unit = [] {};

    // Fills the panel from units(cur_unit) and shows it, without marking anything changed.
    void show_unit_info();
    // lblUIeastcoord / lblUInorthcoord, also written while a unit icon is dragged.
    void show_position(const QString& east, const QString& north);
    // Transfer carried out or abandoned.
    void disable_transfer();

    // --- handlers ---
    void lstUIforce_Click();
    void lstUIforce_DblClick();
    void optOrientation_Click(int index);
    void picUIunit_DblClick();
    void cmdEnterCoord_Click();
    void cmdUnitOrders_Click();
    void cmdTransfer_Click();
    void cmdDrawArea_Click();

    // --- controls ---
    QWidget* picUnitInfo() const { return panel_; }
    QLabel* picUIunit() const { return picUIunit_; }
    QLineEdit* txtUIname() const { return txtUIname_; }
    QLabel* lblUItype() const { return lblUItype_; }
    QLabel* lblUIeastcoord() const { return lblUIeastcoord_; }
    QLabel* lblUInorthcoord() const { return lblUInorthcoord_; }
    QLabel* lblFOWvalue() const { return lblFOWvalue_; }
    QLabel* lblUIsupplytext() const { return lblUIsupplytext_; }
    QLabel* lblUIexptext() const { return lblUIexptext_; }
    QListWidget* lstUIforce() const { return lstUIforce_; }
    OptionGroup& optOrientation() const { return *optOrientation_; }
    QPushButton* button(const char* name) const;
    // The player information window when it is open, else nullptr.
    FrmUnitPlayerInfo* frmUnitPlayerInfo() const { return player_info_.loaded(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void build_compass();
    QPushButton* add_button(const char* name, const QString& caption, QRect geometry);
    static void share_row(const std::vector<QPushButton*>& buttons, QRect row);
    bool unit_tool_running() const;
    bool take_shown_unit();
    void record_pick(int element);

    State& s_;
    MapView& view_;
    UnitLayer& units_;
    QWidget* panel_;
    QLabel* picUIunit_ = nullptr;
    QLineEdit* txtUIname_ = nullptr;
    QLabel* lblUItype_ = nullptr;
    QLabel* lblUIeastcoord_ = nullptr;
    QLabel* lblUInorthcoord_ = nullptr;
    QLabel* lblFOWvalue_ = nullptr;
    QLabel* lblUIsupplytext_ = nullptr;
    QLabel* lblUIexptext_ = nullptr;
    QListWidget* lstUIforce_ = nullptr;
    OptionGroup* optOrientation_ = nullptr;
    int shown_unit_ = -1;   // the slot show_unit_info last filled the panel from
    bool filling_ = false;  // show_unit_info selects the record's orientation: that is no edit
    FormSlot<FrmUnitPlayerInfo> player_info_;
};

}  // namespace vimra
