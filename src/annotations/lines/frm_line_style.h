#pragma once
// The two drawing dialogs of lines, frmDrawArrow and frmDrawPolyline: a colour, a width 1 to 50
// on a scroll bar, a preview of the sample lines, Draw, Cancel and a box to show the dialog again
// after drawing. Draw and Cancel only hide it (the owner's handlers run), so its choices stay for
// the whole run. The close box counts as Cancel, so the tool is never left half switched on.

#include <QDialog>
#include <QString>
#include <cstdint>
#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class QScrollBar;

namespace vimra {

struct LineStyleTexts {
    const char* name;    // the window's objectName
    const char* title;   // Label1
    const char* reshow;  // chkReshow
    bool arrow;          // the sample: an arrow pointing right, or three joined segments
};

class FrmLineStyle : public QDialog {
    Q_OBJECT
public:
    static constexpr int kDefaultWidth = 5;

    FrmLineStyle(const LineStyleTexts& texts, QWidget* parent = nullptr);

    // Line1's colour and width (Line1(0) in the polyline dialog): the colour dialog's choice, or
    // the window-text reference until one is made.
    std::int32_t line_colour() const { return colour_; }
    int line_width() const;
    bool reshow() const;

    std::function<void()> on_draw;
    std::function<void()> on_cancel;

    QPushButton* cmdColor() const { return cmdColor_; }
    QScrollBar* scrlWidth() const { return scrlWidth_; }
    QLabel* lblWidth() const { return lblWidth_; }
    QPushButton* cmdDraw() const { return cmdDraw_; }
    QPushButton* cmdCancel() const { return cmdCancel_; }
    QCheckBox* chkReshow() const { return chkReshow_; }

    void cmdColor_Click();
    void scrlWidth_Change();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Esc is Cancel, as the close box is: the tool's button must not stay pressed.
    void reject() override;

private:
    std::int32_t colour_;
    QPushButton* cmdColor_ = nullptr;
    QScrollBar* scrlWidth_ = nullptr;
    QLabel* lblWidth_ = nullptr;
    QWidget* imgPrev_ = nullptr;
    QPushButton* cmdDraw_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
    QCheckBox* chkReshow_ = nullptr;
};

}  // namespace vimra
