#pragma once
// frmFreetext ("Unit info"): the free-text note of the selected unit, the same text the orders
// dialog edits as its orders. Modal. OK keeps the text without marking the units changed; Cancel
// asks before throwing away an edit unless warnings are off.

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace vimra {

struct State;

class FrmFreetext : public QDialog {
    Q_OBJECT
public:
    // Loads the note of unit cur_unit into the text box.
    explicit FrmFreetext(State& state, QWidget* parent = nullptr);

    QPlainTextEdit* txtFreetext() const { return txtFreetext_; }
    QPushButton* cmdClear() const { return cmdClear_; }
    QPushButton* cmdOK() const { return cmdOK_; }
    QPushButton* cmdCancel() const { return cmdCancel_; }

    void cmdClear_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

    // Esc is Cancel: it must not throw an edit away without the question.
    void reject() override;

private:
    State& s_;
    int unit_;  // the unit whose note is open; a modal window outlives no selection change
    QPlainTextEdit* txtFreetext_ = nullptr;
    QPushButton* cmdClear_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
};

}  // namespace vimra
