#pragma once
// The preferences dialog frmPref. It shows the four preferences; OK stores them in the state and
// writes the preference file. There is no Cancel: the close box discards the changes.
//
// The two option buttons form the control array optMaptype; their object names are
// "optMaptype(0)" (JPG) and "optMaptype(1)" (BMP).

#include "platform/ui/option_group.h"

#include <QDialog>

class QCheckBox;
class QPushButton;

namespace vimra {

struct State;

class FrmPref : public QDialog {
    Q_OBJECT
public:
    // Loading the dialog fills it from the state.
    explicit FrmPref(State& state, QWidget* parent = nullptr);

    void cmdOK_Click();

    QCheckBox* chkSmallUnits() const { return chkSmallUnits_; }
    QCheckBox* chkZoomLabels() const { return chkZoomLabels_; }
    QCheckBox* chkDisableWarning() const { return chkDisableWarning_; }
    OptionGroup& optMaptype() { return optMaptype_; }

private:
    void Form_Load();

    State& state_;
    QCheckBox* chkSmallUnits_ = nullptr;
    QCheckBox* chkZoomLabels_ = nullptr;
    QCheckBox* chkDisableWarning_ = nullptr;
    OptionGroup optMaptype_;
    QPushButton* cmdOK_ = nullptr;
};

// File > "Set preferences...": shows the dialog modally and unloads it afterwards.
void show_preferences(State& state, QWidget* parent);

}  // namespace vimra
