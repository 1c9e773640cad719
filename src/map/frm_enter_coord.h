#pragma once
// The grid-reference dialog frmEnterCoord of "Find coordinate" and of the unit panel's
// "Move to coord.": two four-digit boxes, checked and converted to a map position at the current
// zoom on OK. It hands its result over through the state: OK leaves the position in coord_x and
// coord_y, Cancel sets entercoord_canceled.

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace vimra {

struct State;
class MapView;

class FrmEnterCoord : public QDialog {
    Q_OBJECT
public:
    FrmEnterCoord(State& state, const MapView& view, QWidget* parent = nullptr);

    QLineEdit* txtLongdata() const { return txtLongdata_; }
    QLineEdit* txtLatdata() const { return txtLatdata_; }
    QPushButton* cmdOK() const { return cmdOK_; }
    QPushButton* cmdCancel() const { return cmdCancel_; }

    void cmdOK_Click();
    void cmdCancel_Click();

    // The close box and Esc count as Cancel: closing must never confirm a reference.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    State& s_;
    const MapView& view_;
    QLineEdit* txtLongdata_ = nullptr;
    QLineEdit* txtLatdata_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
};

// Clears entercoord_canceled and shows a fresh dialog modally, so its boxes start at "0000".
// True when a reference was confirmed; coord_x and coord_y then hold its map position.
bool ask_grid_reference(State& state, const MapView& view, QWidget* parent);

}  // namespace vimra
