#pragma once
// The parent chooser frmListUnits: lists the units not marked deleted, hidden ones included, and
// hands the chosen unit's name to the add/edit unit dialog as its parent. Created when shown and
// destroyed when closed; Cancel keeps the parent as it was.

#include <QDialog>
#include <QString>
#include <functional>

class QListWidget;
class QPushButton;

namespace vimra {

struct State;

class FrmListUnits : public QDialog {
    Q_OBJECT
public:
    // `parentunit` is the add/edit dialog's variable that OK sets. The deleted mark lives on the
    // unit's icon, so the map side answers `is_deleted(i)`; without one no unit counts as deleted.
    FrmListUnits(State& state, QString& parentunit, std::function<bool(int)> is_deleted,
                 QWidget* parent = nullptr);

    QListWidget* lstUnits() const { return lstUnits_; }
    QPushButton* cmdOK() const { return cmdOK_; }
    QPushButton* cmdCancel() const { return cmdCancel_; }

    // "007 Name - type text": the slot with at least three digits.
    static QString unit_line(int slot, const QString& name, const QString& type_text);

    void lstUnits_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

private:
    void fill();

    State& s_;
    QString& parentunit_;
    std::function<bool(int)> is_deleted_;
    QListWidget* lstUnits_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
};

}  // namespace vimra
