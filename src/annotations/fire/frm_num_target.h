#pragma once
// The artillery-target dialog frmNumTarget: ID, grid reference, description and status of a
// numbered target. New mode places target after target until Exit; edit mode rewrites the
// target whose icon was clicked. The shared pattern (modes, "select coord. from map", the grid
// check) is FireDialog's.

#include "annotations/fire/fire_dialog.h"

class QLineEdit;
class QPlainTextEdit;

namespace vimra {

class FireIcons;
class OptionGroup;

inline const QString kTargetLimitMessage = QStringLiteral(
    "No more than 500 targets allowed.\nYou must delete some first.");

class FrmNumTarget : public FireDialog {
    Q_OBJECT
public:
    FrmNumTarget(State& state, bool& setnumtarg, ToolFrameHooks frame, FireIcons& icons,
                 QWidget* parent = nullptr);

    QLineEdit* txtTRPno() const { return txtTRPno_; }
    QPlainTextEdit* txtDescr() const { return txtDescr_; }
    OptionGroup& optStatus() const { return *optStatus_; }

    // Edit mode for target `index`: the captions, the record's values, cur_target.
    void fill_for_edit(int index);

    void cmdUpdate_Click();
    void cmdClear_Click();
    void cmdDel_Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString chosen_status() const;
    void clear_entries();

    FireIcons& icons_;
    QLineEdit* txtTRPno_ = nullptr;
    QPlainTextEdit* txtDescr_ = nullptr;
    OptionGroup* optStatus_ = nullptr;
};

}  // namespace vimra
