#pragma once
// The label dialog frmUserlabel: the text of a label, its font, text and background colours,
// border and transparency, with a preview of the label as it will be placed. It is loaded once
// and only hidden by OK, Cancel and Delete, so a new label starts with the text and style of the
// one last created or edited. Always shown modally; the opener reads the preview afterwards.

#include "annotations/labels/label_look.h"
#include "platform/ui/colour_font_dialog.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace vimra {

struct State;

class FrmUserlabel : public QDialog {
    Q_OBJECT

public:
    // Loading sets the preview's font to label_font at 14 points.
    FrmUserlabel(State& state, QWidget* parent = nullptr);

    // lblPreview's data: the label as it will be placed.
    const LabelLook& preview() const { return look_; }
    // Fills the text box and the preview (the editing opener); the check boxes stay as they are.
    void set_preview(const LabelLook& look);
    QLabel* lblPreview() const { return lblPreview_; }

    // cmdDelete's work on the label being edited; the dialog hides itself afterwards.
    std::function<void()> delete_label = [] {};

    // Shows the dialog modally; userlabel_canceled tells how it was left.
    void show_dialog();

    // The shared colour and font dialog object of the three choosers.
    ColourFontDialog CommonDialog1;

    QPlainTextEdit* txtLabeltext;
    QCheckBox* chkBorder;
    QCheckBox* chkTransp;
    QPushButton* cmdBackcolor;
    QPushButton* cmdFont;
    QPushButton* cmdFontcolor;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;
    QPushButton* cmdDelete;

    void txtLabeltext_Change();
    void chkBorder_Click();
    void chkTransp_Click();
    void cmdBackcolor_Click();
    void cmdFont_Click();
    void cmdFontcolor_Click();
    void cmdOk_Click();
    void cmdCancel_Click();
    void cmdDelete_Click();

    void reject() override;

private:
    void build();
    void show_preview();
    void replace_text(const QString& text, qsizetype cursor);

    State& s_;
    LabelLook look_;
    QWidget* picLabelPreview_;
    QLabel* lblPreview_;
    bool filling_ = false;
};

}  // namespace vimra
