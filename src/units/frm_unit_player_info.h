#pragma once
// frmUnitPlayerInfo: who plays and who referees a unit, for reading only. It does not block the
// main window and keeps the values of the unit it was opened for, even after another unit is
// selected; the four values are edited in the add/edit unit dialog, so nothing typed here is kept.

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace vimra {

struct Unit;

class FrmUnitPlayerInfo : public QDialog {
    Q_OBJECT
public:
    explicit FrmUnitPlayerInfo(QWidget* parent = nullptr);

    // The boxes get the unit's player and game-master details.
    void fill(const Unit& u);

    QLineEdit* txtPlayerName() const { return txtPlayerName_; }
    QLineEdit* txtPlayerEmail() const { return txtPlayerEmail_; }
    QLineEdit* txtGMName() const { return txtGMName_; }
    QLineEdit* txtGMEmail() const { return txtGMEmail_; }
    QPushButton* cmdOK() const { return cmdOK_; }

    // Closes and unloads the window.
    void cmdOK_Click();

private:
    QLineEdit* txtPlayerName_ = nullptr;
    QLineEdit* txtPlayerEmail_ = nullptr;
    QLineEdit* txtGMName_ = nullptr;
    QLineEdit* txtGMEmail_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
};

}  // namespace vimra
