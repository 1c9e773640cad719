#pragma once
// The twin list dialogs frmDeleteArrows and frmDeletePolylines (Tools > Arrows > "Delete
// arrows...", Tools > Polylines > "Delete polylines..."): the arrows or complete polylines by
// number, Find (the map scrolls there and the find marker blinks; the dialog hides meanwhile and
// comes back after the blink with its selection), Delete selected and Delete all.
//
// The list is built when the dialog loads and after its own deletions only. An entry whose record
// has gone since (drawn, loaded or cleared elsewhere) changes nothing when deleted or found.

#include <QDialog>
#include <functional>

class QListWidget;
class QPushButton;

namespace vimra {

struct State;
class FindMarker;

enum class LineList { Arrows, Polylines };

class FrmDeleteLines : public QDialog {
    Q_OBJECT
public:
    FrmDeleteLines(State& state, LineList kind, FindMarker& marker, QWidget* parent = nullptr);

    // Unloads the dialog (its owner destroys it); without one it only hides.
    std::function<void()> unload;
    // After a deletion changed the records: tell the painter, tidy up the tool.
    std::function<void()> changed;

    QListWidget* list() const { return list_; }
    QPushButton* cmdFind() const { return cmdFind_; }
    QPushButton* cmdDelete() const { return cmdDelete_; }
    QPushButton* cmdDelAll() const { return cmdDelAll_; }
    QPushButton* cmdCancel() const { return cmdCancel_; }

    void list_Click();
    void cmdFind_Click();
    void cmdDelete_Click();
    void cmdDelAll_Click();
    void cmdCancel_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Esc is Exit: the list is unloaded, not only hidden.
    void reject() override { cmdCancel_Click(); }

private:
    void fill();
    int entries() const;
    void close_window();

    State& s_;
    LineList kind_;
    FindMarker& marker_;
    QListWidget* list_ = nullptr;
    QPushButton* cmdFind_ = nullptr;
    QPushButton* cmdDelete_ = nullptr;
    QPushButton* cmdDelAll_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
};

}  // namespace vimra
