#pragma once
// frmUndelete: the list of deleted units (Edit > "Undelete units...") or of hidden units
// (Edit > "Unhide units..."), shown without blocking the main window. Ticked lines are brought
// back onto the map by cmdUndelete.
//
// The list is built once, when the window is loaded, from undelete_mode / unhide_mode. It names
// slots, so it is only good for the unit slots it was built from: the owner unloads it when
// "Delete all units...", a load or "Clear everything" replace them (UnitCommands), and
// cmdUndelete acts only on lines whose slot still holds a placed unit.

#include <QDialog>
#include <QString>
#include <functional>

class QListWidget;
class QPushButton;

namespace vimra {

struct State;
class UnitLayer;

// The line of unit i: its index right-aligned in four characters (five for 1000), " : ", the
// name, " - ", the type text.
QString undelete_line(int index, const QString& name, const QString& type_text);

class FrmUndelete : public QDialog {
    Q_OBJECT
public:
    // Load: fills lstDeleted from the modes, which the menu command has set.
    FrmUndelete(State& state, UnitLayer& layer, QWidget* parent = nullptr);

    // Unloads the window; the owner destroys it. Without an owner it only hides.
    std::function<void()> unload;

    QListWidget* lstDeleted() const { return lstDeleted_; }
    QPushButton* cmdUndelete() const { return cmdUndelete_; }
    QPushButton* cmdCancel() const { return cmdCancel_; }

    // The slot a line names: the whole number before " : ".
    static int line_index(const QString& line);

    void lstDeleted_Click();
    void cmdUndelete_Click();
    void cmdCancel_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Esc is Cancel: the list's mode must end with the window.
    void reject() override { cmdCancel_Click(); }

private:
    void fill();
    void restore(int slot);
    void close_window();

    State& s_;
    UnitLayer& layer_;
    QListWidget* lstDeleted_ = nullptr;
    QPushButton* cmdUndelete_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
};

}  // namespace vimra
