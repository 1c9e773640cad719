#pragma once
// The tactical-symbol chooser frmGerTac: the symbols of one echelon folder under
// \data\pictures\tacger\, listed from that folder's list.txt, with a preview. No control of the
// program opens it (the add/edit dialog's choose_tactical_symbol is its only opener); units with
// a tactical symbol come from unit files and keep it when edited.

#include <QDialog>
#include <QString>
#include <cstdint>
#include <functional>

class QLabel;
class QListWidget;
class QPushButton;

namespace vimra {

struct State;
class OptionGroup;

class FrmGerTac : public QDialog {
    Q_OBJECT
public:
    // `bluefor`: the add/edit dialog's side, which decides the colour a chosen symbol shows on.
    FrmGerTac(State& state, bool bluefor, QWidget* parent = nullptr);

    // The add/edit dialog's symbol, copied in and out by the opener. Choosing an echelon sets
    // cursize, clicking a symbol cursymbol; Cancel clears both.
    QString cursize;
    QString cursymbol;
    // The add/edit dialog's preview background and colour box take this colour when a symbol
    // is clicked.
    std::function<void(std::int32_t colour)> on_symbol_colour;

    OptionGroup& optEchelon() const { return *optEchelon_; }  // 0..9, the symbol folders
    QListWidget* lstSymbols() const { return lstSymbols_; }
    QLabel* picPreview() const { return picPreview_; }
    QPushButton* cmdSelect() const { return cmdSelect_; }

    // Lists the symbols of the folder's list.txt: each item less its ".gif". Items that name no
    // plain picture (too short, a separator or "..") are left out; a missing list lists nothing.
    void list_symbols(const QString& folder);

    void optEchelon_Click(int k);
    void lstSymbols_Click();
    void cmdSelect_Click();
    void cmdCancel_Click();

protected:
    // Esc is Cancel: it must not keep a symbol the user only looked at.
    void reject() override { cmdCancel_Click(); }

private:
    State& s_;
    bool bluefor_;
    OptionGroup* optEchelon_ = nullptr;
    QListWidget* lstSymbols_ = nullptr;
    QLabel* picPreview_ = nullptr;
    QPushButton* cmdSelect_ = nullptr;
};

}  // namespace vimra
