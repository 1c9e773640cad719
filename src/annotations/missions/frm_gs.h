#pragma once
// The general-support mission dialog frmGS, in the pattern of the fire-support dialogs
// (FireDialog: new and edit mode, "select coord. from map", the grid-reference check, closing).
// Its own entries are the battery, barrage start and end, rate and shells, and the fire pattern,
// of which the line has its frame for length and direction.
//
// The handlers check what the dialog holds (gs_entry.h) and leave the storing and the icons to
// the missions' owner (gs_missions.h).

#include "annotations/fire/fire_dialog.h"

#include <cstdint>

class QGroupBox;
class QLineEdit;

namespace vimra {

class GsMissions;
class OptionGroup;
struct GsEntry;
struct GsMission;

class FrmGS : public FireDialog {
    Q_OBJECT
public:
    FrmGS(State& state, bool& setgs, ToolFrameHooks frame, GsMissions& owner, QWidget* parent = nullptr);

    // The fire pattern (0 to 4) and line direction (0, 1) of the last click on their options;
    // 999 until one is clicked.
    std::int16_t chosen_pattern;
    std::int16_t chosen_direction;

    // Edit mode for mission `index`: the captions, the record's values with its pattern and
    // direction chosen as clicks would choose them, cur_gs.
    void fill_for_edit(int index);
    // What the entries hold now.
    GsEntry entry() const;

    QLineEdit* txtBattery() const { return txtBattery_; }
    QLineEdit* txtStart() const { return txtStart_; }
    QLineEdit* txtEnd() const { return txtEnd_; }
    QLineEdit* txtRate() const { return txtRate_; }
    QLineEdit* txtShells() const { return txtShells_; }
    QLineEdit* txtLength() const { return txtLength_; }
    QGroupBox* frmLine() const { return frmLine_; }
    OptionGroup& optPattern() const { return *optPattern_; }
    OptionGroup& optAngle() const { return *optAngle_; }

    void cmdUpdate_Click();
    void cmdClear_Click();
    void cmdDel_Click();
    void optPattern_Click(int index);
    void optAngle_Click(int index);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLayout* entry_rows();
    QWidget* pattern_rows();
    void empty_entries();

    GsMissions& owner_;
    QLineEdit* txtBattery_ = nullptr;
    QLineEdit* txtStart_ = nullptr;
    QLineEdit* txtEnd_ = nullptr;
    QLineEdit* txtRate_ = nullptr;
    QLineEdit* txtShells_ = nullptr;
    QLineEdit* txtLength_ = nullptr;
    QGroupBox* frmLine_ = nullptr;
    OptionGroup* optPattern_ = nullptr;
    OptionGroup* optAngle_ = nullptr;
};

}  // namespace vimra
