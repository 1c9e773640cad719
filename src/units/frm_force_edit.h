#pragma once
// The force-element editor frmForceEdit: changes one element, either a line of the add/edit unit
// dialog's element list or an element of the selected unit shown in the information panel. Who
// opened it is the state's forceedit_source (1 the panel, 2 the add/edit dialog). The opener
// fills the boxes and `exp`, shows it modally and destroys it afterwards.

#include <QDialog>
#include <QString>
#include <functional>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace vimra {

struct State;
class OptionGroup;

class FrmForceEdit : public QDialog {
    Q_OBJECT
public:
    explicit FrmForceEdit(State& state, QWidget* parent = nullptr);

    // The element's experience: one of the six grades, or "" for none. Save stores it.
    QString exp;

    // Source 2: the add/edit dialog's list, whose selected line Save replaces, and the dialog's
    // switch of the unit experience to "Mixed" for an element given an experience.
    QListWidget* dialog_list = nullptr;
    std::function<void()> select_mixed;
    // Source 1: the selected line of the panel's element list, read again at Save; the element
    // of that index of unit cur_unit is rewritten.
    std::function<int()> panel_selection;

    QLineEdit* txtForce() const { return txtForce_; }
    QLineEdit* txtQty() const { return txtQty_; }
    QLineEdit* txtStr() const { return txtStr_; }
    OptionGroup& optXP() const { return *optXP_; }
    QPushButton* cmdSave() const { return cmdSave_; }
    QPushButton* cmdCancel() const { return cmdCancel_; }

    // The option of a grade: 0 to 5 for "Conscripts" to "Elite", 6 "None" for "", -1 otherwise.
    static int experience_option(const QString& exp);

    void optXP_Click(int index);
    void cmdSave_Click();
    void cmdCancel_Click();

private:
    void store_in_unit();
    void store_in_list();

    State& s_;
    QLineEdit* txtForce_ = nullptr;
    QLineEdit* txtQty_ = nullptr;
    QLineEdit* txtStr_ = nullptr;
    OptionGroup* optXP_ = nullptr;
    QPushButton* cmdSave_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
};

}  // namespace vimra
