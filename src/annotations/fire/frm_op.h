#pragma once
// The observation-point dialog frmOP: ID, grid reference, description and spotting range. It
// follows the pattern of the fire-support dialogs (FireDialog); the point's icon sits inside a
// circle whose radius is the spotting range.

#include "annotations/fire/fire_dialog.h"

class QLineEdit;
class QPlainTextEdit;

namespace vimra {

class FireIcons;

inline const QString kOpLimitMessage = QStringLiteral(
    "No more than 500 observation points allowed.\nYou must delete some first.");

class FrmOP : public FireDialog {
    Q_OBJECT
public:
    FrmOP(State& state, bool& setop, ToolFrameHooks frame, FireIcons& icons, QWidget* parent = nullptr);

    QLineEdit* txtTRPno() const { return txtTRPno_; }
    QPlainTextEdit* txtDescr() const { return txtDescr_; }
    QLineEdit* txtRange() const { return txtRange_; }

    // Edit mode for point `index`: the captions, the record's values, cur_op.
    void fill_for_edit(int index);

    void cmdUpdate_Click();
    void cmdClear_Click();
    void cmdDel_Click();

private:
    void clear_entries();

    FireIcons& icons_;
    QLineEdit* txtTRPno_ = nullptr;
    QPlainTextEdit* txtDescr_ = nullptr;
    QLineEdit* txtRange_ = nullptr;
};

}  // namespace vimra
