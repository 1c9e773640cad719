#pragma once
// The export options dialog frmSaveMap: fourteen check boxes over the savemap_* flags of the
// state. Loading it shows the flags; "Save map" stores the boxes into them, "Cancel" sets
// savemap_canceled and leaves them. The dialog is hidden between uses, so after a Cancel it
// shows the choices that were cancelled; its close box counts as Cancel and unloads it, so
// the next opening shows the flags again.

#include <QDialog>
#include <array>

class QCheckBox;
class QPushButton;

namespace vimra {

struct State;

class FrmSaveMap : public QDialog {
    Q_OBJECT
public:
    static constexpr int kChoices = 14;

    explicit FrmSaveMap(State& state, QWidget* parent = nullptr);

    QCheckBox* check(int i) const { return checks_[static_cast<std::size_t>(i)]; }
    QPushButton* cmdSelect() const { return cmdSelect_; }
    QPushButton* cmdClear() const { return cmdClear_; }
    QPushButton* cmdSave() const { return cmdSave_; }
    QPushButton* cmdCancel() const { return cmdCancel_; }
    // Whether the close box (or Esc) ended the last showing: the opener then unloads it.
    bool closed_by_box() const { return closed_by_box_; }

    void Form_Load();
    void cmdSelect_Click();
    void cmdClear_Click();
    void cmdSave_Click();
    void cmdCancel_Click();

    // The close box and Esc: as Cancel, and the dialog is unloaded afterwards.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    State& s_;
    std::array<QCheckBox*, kChoices> checks_{};
    QPushButton* cmdSelect_ = nullptr;
    QPushButton* cmdClear_ = nullptr;
    QPushButton* cmdSave_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
    bool closed_by_box_ = false;
};

}  // namespace vimra
