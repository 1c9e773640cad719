#pragma once
// The add/edit unit dialog frmAddunits: side, echelon, unit type (a scrolled strip of the 91
// pictures of the side), colour, name, supply, experience, parent, player and game-master
// details and the force elements. For a new unit a Place button writes the choices into the next
// free slot (place_unit), hides the dialog and arms its placing mode; the next map click puts the
// unit on the map. In edit mode only Update stores the choices back into unit cur_unit.
//
// The dialog is loaded on first use and afterwards only hidden and shown again, so it keeps
// every choice between uses; its close box destroys it (and gives up a waiting placement).
// Opening it for a new unit or for editing: units/frm_addunits_open.h.
//
// Option groups run their handler when code selects an option that was not selected, which is
// how initialisation, Reset and the edit fill drive the dialog.

#include "platform/ui/colour_font_dialog.h"
#include "units/place_unit.h"

#include <QDialog>
#include <QImage>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollBar;
class QToolButton;
class QWidget;

namespace vimra {

struct State;
struct Unit;
class OptionGroup;
class UnitGraphics;

struct AddunitsServices {
    ErrorReport report_error;             // the error window (show_error in the program)
    std::function<bool(int)> is_deleted;  // the deleted mark of unit i, kept on its icon
};

class FrmAddunits : public QDialog {
    Q_OBJECT
public:
    // `graphics` is the main window's image lists: the strip and the preview come from its
    // normal list, whose background colour the dialog sets.
    FrmAddunits(State& state, UnitGraphics& graphics, AddunitsServices services = {},
                QWidget* parent = nullptr);
    ~FrmAddunits() override;

    State& state() const { return s_; }

    // --- public variables other windows read and write ---
    bool bluefor = true;
    bool opfor = false;
    std::int16_t forceline = 0;  // element lines; stored as force_count
    QString parentunit;          // stored as parent
    QString cursize;             // tactical-symbol folder, "" for none
    QString cursymbol;           // "\" + name + ".gif", "" when drawn from the image lists

    // --- dialog state ---
    const QString& side_key() const { return side_key_; }
    std::int16_t first_picture() const { return first_picture_; }
    std::int16_t sel_picture() const { return sel_picture_; }
    std::int16_t sel_echelon() const { return sel_echelon_; }
    std::int32_t base_color() const { return base_color_; }
    const QString& unit_exp() const { return unit_exp_; }
    const QString& element_exp() const { return element_exp_; }
    std::int16_t cell_width() const { return cell_width_; }

    // The preview picUnit: the icon the unit will get, and its background colour. The map side
    // recolours this picture when it places a unit without a tactical symbol; edit_unit may set it.
    const QImage& preview_picture() const { return preview_; }
    std::int32_t preview_back_color() const { return preview_back_; }
    void set_preview(const QImage& picture, std::int32_t back_color);
    // The colour box picCurrentBackcolor: the colour place_unit stores.
    std::int32_t current_color() const { return current_color_; }
    // Type cell k's picture (the side's picture k on the cell colour).
    const QImage& type_cell_picture(int k) const { return cell_pictures_.at(static_cast<std::size_t>(k)); }

    // --- option groups (their buttons carry the control names) ---
    OptionGroup& optSide() const { return *optSide_; }          // 0 Blue Force, 1 Red Force
    OptionGroup& optEchelon() const { return *optEchelon_; }    // 0..11
    OptionGroup& optType() const { return *optType_; }          // type cells 0..90
    OptionGroup& optExp() const { return *optExp_; }            // Conscripts .. Elite, 6 Mixed
    OptionGroup& optFEXP() const { return *optFEXP_; }          // Conscripts .. Elite, 6 None
    OptionGroup& optCategory() const { return *optCategory_; }  // Infantry .. Artillery

    // --- controls ---
    QLineEdit* txtUnitID() const { return txtUnitID_; }
    QLabel* lblParent() const { return lblParent_; }
    QLabel* lblUnitType() const { return lblUnitType_; }
    QLineEdit* txtPlayerName() const { return txtPlayerName_; }
    QLineEdit* txtPlayerEmail() const { return txtPlayerEmail_; }
    QLineEdit* txtGMName() const { return txtGMName_; }
    QLineEdit* txtGMEmail() const { return txtGMEmail_; }
    QLineEdit* txtSupply() const { return txtSupply_; }
    QComboBox* cboForce() const { return cboForce_; }
    QLineEdit* txtQuantity() const { return txtQuantity_; }
    QLineEdit* txtForceelementStr() const { return txtForceelementStr_; }
    QListWidget* lstForce() const { return lstForce_; }
    QLabel* picUnit() const { return picUnit_; }
    QScrollBar* scrlUnitType() const { return scrlUnitType_; }
    QWidget* picUnitType() const { return picUnitType_; }
    QWidget* picUnitTypeMain() const { return picUnitTypeMain_; }
    QPushButton* cmdSelectColor() const { return cmdSelectColor_; }
    QPushButton* cmdDefaultColor() const { return cmdDefaultColor_; }
    QPushButton* cmdPlaceCont() const { return cmdPlaceCont_; }
    QPushButton* cmdPlaceExit() const { return cmdPlaceExit_; }
    QPushButton* cmdUpdate() const { return cmdUpdate_; }
    QPushButton* cmdCancel() const { return cmdCancel_; }
    ColourFontDialog& CommonDialog1() { return common_dialog_; }

    // --- the dialog's procedures ---
    void init_addunits();
    void fill_type_pictures();
    void apply_side_color();
    void load_force_list(const QString& category, const QString& side);
    QString type_line() const;
    QString picture_type_line() const;  // "Blue Force " + picture tag + " " + echelon tag
    // Writes the record (units/place_unit.h) and hides the dialog; false when it refused or
    // failed, and then the dialog stays open. Reports its own messages.
    bool place_unit();
    // The selected tactical symbol, from the symbol chooser. No control opens it.
    void choose_tactical_symbol();
    // The parent chooser without updating lblParent. No control calls it.
    void choose_parent();

    // Edit mode's buttons: Place disabled and Update enabled, or the reverse.
    void enter_edit_mode();
    void leave_edit_mode();
    // Fills the dialog from a unit for editing (editing_unit True): texts, side, type cell,
    // echelon, elements as loaded lines, experience, parent, tactical symbol and colour.
    void fill_from_unit(const Unit& u);
    // After a continued placement the map side shows the dialog again, not modal.
    void show_again();

    // --- handlers ---
    void optSidebluefor_Click();
    void optSideopfor_Click();
    void optType_Click(int k);
    void optEchelon_Click(int k);
    void scrlUnitType_Change();
    void cmdSelectColor_Click();
    void cmdDefaultColor_Click();
    void optExp_Click(int k);
    void optFEXP_Click(int k);
    void optCategory_Click(int k);
    void cmdAddforce_Click();
    void cmdRemoveforce_Click();
    void cmdRemoveall_Click();
    void lstForce_DblClick();
    void cmdParent_Click();
    void cmdClear_Click();
    void cmdPlaceCont_Click();
    void cmdPlaceExit_Click();
    void cmdUpdate_Click();
    void cmdCancel_Click();
    void cmdReset_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Esc: presses Update while it is enabled (edit mode); otherwise nothing.
    void reject() override;

private:
    void build();
    QWidget* build_identity();
    QWidget* build_echelons();
    QWidget* build_type_strip();
    QWidget* build_colour_and_supply();
    QWidget* build_elements();
    QWidget* build_experience();
    QWidget* build_buttons();

    void compose_preview();
    void show_preview_after_colour(std::int32_t colour);
    void move_picture_to_side();
    void set_current_color(std::int32_t colour);
    void set_cell_back(std::int32_t colour);
    void picture_chosen_common();
    void select_side(bool blue);
    std::int32_t side_default(bool blue) const;
    QString image_tag(int index) const;
    UnitChoices choices() const;
    void report(const QString& place, const RunTimeError& error) const;

    State& s_;
    UnitGraphics& graphics_;
    AddunitsServices services_;

    QString side_key_;
    std::int16_t first_picture_ = 13;
    std::int16_t sel_picture_ = 13;
    std::int16_t sel_echelon_ = 11;
    std::int32_t base_color_ = 0;
    QString unit_exp_;
    QString element_exp_;
    std::int16_t cell_width_ = 0;
    std::int32_t cell_back_ = 0;

    QImage preview_;
    std::int32_t preview_back_ = 0;
    std::int32_t current_color_ = 0;
    std::vector<QImage> cell_pictures_;
    ColourFontDialog common_dialog_;

    OptionGroup* optSide_ = nullptr;
    OptionGroup* optEchelon_ = nullptr;
    OptionGroup* optType_ = nullptr;
    OptionGroup* optExp_ = nullptr;
    OptionGroup* optFEXP_ = nullptr;
    OptionGroup* optCategory_ = nullptr;

    QLineEdit* txtUnitID_ = nullptr;
    QLabel* lblParent_ = nullptr;
    QLabel* lblUnitType_ = nullptr;
    QLineEdit* txtPlayerName_ = nullptr;
    QLineEdit* txtPlayerEmail_ = nullptr;
    QLineEdit* txtGMName_ = nullptr;
    QLineEdit* txtGMEmail_ = nullptr;
    QLineEdit* txtSupply_ = nullptr;
    QComboBox* cboForce_ = nullptr;
    QLineEdit* txtQuantity_ = nullptr;
    QLineEdit* txtForceelementStr_ = nullptr;
    QListWidget* lstForce_ = nullptr;
    QLabel* picUnit_ = nullptr;
    QLabel* picCurrentBackcolor_ = nullptr;
    QWidget* picUnitTypeMain_ = nullptr;
    QWidget* picUnitType_ = nullptr;
    std::vector<QToolButton*> type_cells_;
    std::vector<QLabel*> type_names_;
    QScrollBar* scrlUnitType_ = nullptr;
    QPushButton* cmdSelectColor_ = nullptr;
    QPushButton* cmdDefaultColor_ = nullptr;
    QPushButton* cmdPlaceCont_ = nullptr;
    QPushButton* cmdPlaceExit_ = nullptr;
    QPushButton* cmdUpdate_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
};

}  // namespace vimra
