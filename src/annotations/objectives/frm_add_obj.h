#pragma once
// The objective dialog frmAddObj, always shown modally: shape, transparency, fill colour, name
// and size of the next objective, shown in a preview over a fixed excerpt of the map. Its buttons
// only hide it, so it keeps its settings from one use to the next. It adds (the design state:
// "Place on map" arms the placement) or edits the objective a label double-click opened
// (Update, Delete).

#include "annotations/objectives/objective_layer.h"
#include "platform/ui/colour_font_dialog.h"

#include <QDialog>
#include <QImage>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace vimra {

struct State;
class MapPicture;
class OptionGroup;

class FrmAddObj : public QDialog {
    Q_OBJECT
public:
    static constexpr int kPreviewWidth = 375;
    static constexpr int kPreviewHeight = 237;

    // `excerpt` is the map behind the preview; `objectives` the objectives the dialog edits.
    FrmAddObj(State& state, ObjectiveLayer& objectives, const QImage& excerpt, QWidget* parent = nullptr);
    ~FrmAddObj() override;

    // What placing and updating take from the preview.
    ObjectiveDesign design() const;
    // Editing mode for objective `index`, as a double click on its label opens it: the preview
    // shows its shape at zoom level 2 and its name; the name box and options keep what they held.
    void open_for_editing(int index);
    // Back to adding: "Place on map" enabled, "Update" and "Delete" disabled.
    void set_adding_mode();

    QRadioButton* optOval() const { return optOval_; }
    QRadioButton* optRect() const { return optRect_; }
    QRadioButton* optOpaq() const { return optOpaq_; }
    QRadioButton* optTransp() const { return optTransp_; }
    QPushButton* cmdColor() const { return cmdColor_; }
    QLineEdit* txtObjName() const { return txtObjName_; }
    QScrollBar* scrlWidth() const { return scrlWidth_; }
    QScrollBar* scrlHeight() const { return scrlHeight_; }
    MapPicture* picPrev() const { return picPrev_; }
    ShapeControl& preview_shape() const;
    LabelControl& preview_label() const;
    QPushButton* cmdPlace() const { return cmdPlace_; }
    QPushButton* cmdUpdate() const { return cmdUpdate_; }
    QPushButton* cmdDel() const { return cmdDel_; }
    QPushButton* cmdCancel() const { return cmdCancel_; }
    QCheckBox* chkReturn() const { return chkReturn_; }
    ColourFontDialog& CommonDialog1() { return CommonDialog1_; }

    void cmdColor_Click();
    void txtObjName_Change();
    void scrlWidth_Change();
    void scrlHeight_Change();
    void cmdPlace_Click();
    void cmdUpdate_Click();
    void cmdDel_Click();
    void cmdCancel_Click();

    // The close box and Esc count as Cancel.
    void reject() override;

private:
    void build_preview(const QImage& excerpt);
    void centre_shape_horizontally();
    void centre_shape_vertically();

    State& s_;
    ObjectiveLayer& objectives_;
    OptionGroup* shape_options_ = nullptr;
    OptionGroup* transparency_options_ = nullptr;
    QRadioButton* optOval_ = nullptr;
    QRadioButton* optRect_ = nullptr;
    QRadioButton* optOpaq_ = nullptr;
    QRadioButton* optTransp_ = nullptr;
    QPushButton* cmdColor_ = nullptr;
    QLineEdit* txtObjName_ = nullptr;
    QScrollBar* scrlWidth_ = nullptr;
    QScrollBar* scrlHeight_ = nullptr;
    MapPicture* picPrev_ = nullptr;
    QPushButton* cmdPlace_ = nullptr;
    QPushButton* cmdUpdate_ = nullptr;
    QPushButton* cmdDel_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
    QCheckBox* chkReturn_ = nullptr;
    ColourFontDialog CommonDialog1_;
};

// The fixed part of the 50 % map the preview shows, 375 x 237 pixels (less on a smaller map).
QImage preview_excerpt(const QImage& map050);

}  // namespace vimra
