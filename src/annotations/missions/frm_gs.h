#pragma once
// The general-support mission dialog frmGS, always shown modally. New mode (Tools > "Place
// general support missions...", buttons "OK" and "Exit") places mission after mission; edit mode
// (a click on a mission's icon, buttons "Update" and "Cancel") rewrites one mission and closes.
// The caption of cmdUpdate tells the two apart, as the opener sets it. "select coord. from map"
// hides the dialog until the next left click on the map fills its grid reference.
//
// The handlers check what the dialog holds (gs_entry.h) and leave the storing, the icons and the
// closing to the missions' owner (gs_missions.h).

#include <QDialog>
#include <cstdint>

class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vimra {

class GsMissions;
class OptionGroup;
struct GsEntry;
struct GsMission;

class FrmGS : public QDialog {
    Q_OBJECT
public:
    FrmGS(GsMissions& owner, QWidget* parent = nullptr);

    // The fire pattern (0 to 4) and line direction (0, 1) of the last click on their options;
    // 999 until one is clicked.
    std::int16_t chosen_pattern;
    std::int16_t chosen_direction;

    bool edit_mode() const;
    // The captions of the two modes.
    void set_new_mode();
    void set_edit_mode();
    // Fills the entries from a mission, choosing its pattern and direction as clicks would.
    void fill_from(const GsMission& m);
    // What the entries hold now.
    GsEntry entry() const;

    QLineEdit* txtLongdata() const { return txtLongdata_; }
    QLineEdit* txtLatdata() const { return txtLatdata_; }
    QLineEdit* txtBattery() const { return txtBattery_; }
    QLineEdit* txtStart() const { return txtStart_; }
    QLineEdit* txtEnd() const { return txtEnd_; }
    QLineEdit* txtRate() const { return txtRate_; }
    QLineEdit* txtShells() const { return txtShells_; }
    QLineEdit* txtLength() const { return txtLength_; }
    QGroupBox* frmLine() const { return frmLine_; }
    OptionGroup& optPattern() const { return *optPattern_; }
    OptionGroup& optAngle() const { return *optAngle_; }
    QPushButton* cmdSelectCoord() const { return cmdSelectCoord_; }
    QPushButton* cmdUpdate() const { return cmdUpdate_; }
    QPushButton* cmdClear() const { return cmdClear_; }
    QPushButton* cmdDel() const { return cmdDel_; }
    QPushButton* cmdCancel() const { return cmdCancel_; }

    void cmdUpdate_Click();
    void cmdClear_Click();
    void cmdDel_Click();
    void cmdCancel_Click();
    void cmdSelectCoord_Click();
    void optPattern_Click(int index);
    void optAngle_Click(int index);

    // Esc and the close box are Exit / Cancel, so that new mode always hands the toolbar back.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void build_entries(QGridLayout* grid);
    QWidget* build_patterns();
    QWidget* build_buttons();
    void reset_coordinates();
    void empty_entries();

    GsMissions& owner_;
    QLineEdit* txtLongdata_ = nullptr;
    QLineEdit* txtLatdata_ = nullptr;
    QLineEdit* txtBattery_ = nullptr;
    QLineEdit* txtStart_ = nullptr;
    QLineEdit* txtEnd_ = nullptr;
    QLineEdit* txtRate_ = nullptr;
    QLineEdit* txtShells_ = nullptr;
    QLineEdit* txtLength_ = nullptr;
    QGroupBox* frmLine_ = nullptr;
    OptionGroup* optPattern_ = nullptr;
    OptionGroup* optAngle_ = nullptr;
    QPushButton* cmdSelectCoord_ = nullptr;
    QPushButton* cmdUpdate_ = nullptr;
    QPushButton* cmdClear_ = nullptr;
    QPushButton* cmdDel_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
};

}  // namespace vimra
