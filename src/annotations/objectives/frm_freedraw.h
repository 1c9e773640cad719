#pragma once
// The map-area tool window frmFreedraw: a small window without title bar beside the main window,
// owned by it, not modal. It holds the settings of the next area (fill mode, colour, draw mode,
// pattern, name), starts and restarts its drawing, and lists the closed areas to find, rename and
// delete them. Its settings start afresh each time it opens.

#include <QDialog>
#include <array>
#include <cstdint>
#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace vimra {

struct State;
class MapPicture;
class OptionGroup;
class ShapeControl;

// What the window needs of the map around it.
struct FreedrawHooks {
    std::function<void(double x, double y)> find = [](double, double) {};  // the find marker there
    std::function<void()> changed = [] {};                                 // the areas were edited
    std::function<void()> restarted = [] {};  // the area being drawn starts over: band and panel 5
    std::function<void()> exit = [] {};       // Exit was pressed
    std::function<bool()> may_start = [] { return true; };  // no other tool waits for clicks
};

class FrmFreedraw : public QDialog {
    Q_OBJECT
public:
    FrmFreedraw(State& state, FreedrawHooks hooks, QWidget* owner);
    ~FrmFreedraw() override;

    // The settings of the next area.
    std::int32_t fd_color = 0;
    std::int16_t fd_fillmode = 1;
    std::int16_t fd_drawmode = 9;
    std::int16_t fd_fillstyle = 0;

    QRadioButton* optNone() const { return optNone_; }
    QRadioButton* optFillColor() const { return optFillColor_; }
    QRadioButton* optFillPatt() const { return optFillPatt_; }
    QRadioButton* optOpaq() const { return optOpaq_; }
    QRadioButton* optTrans() const { return optTrans_; }
    QRadioButton* optPattern(int index) const { return optPattern_[static_cast<std::size_t>(index)]; }
    ShapeControl& Shape1(int index) const;
    QPushButton* cmdColor() const { return cmdColor_; }
    QLabel* picColor() const { return picColor_; }
    QLineEdit* txtName() const { return txtName_; }
    QPushButton* cmdStartDraw() const { return cmdStartDraw_; }
    QPushButton* cmdClear() const { return cmdClear_; }
    QPushButton* cmdExit() const { return cmdExit_; }
    QListWidget* lstDraw() const { return lstDraw_; }
    QPushButton* cmdFind() const { return cmdFind_; }
    QPushButton* cmdDelete() const { return cmdDelete_; }
    QPushButton* cmdDelAll() const { return cmdDelAll_; }

    void cmdColor_Click();
    void cmdStartDraw_Click();
    void cmdClear_Click();
    void cmdExit_Click();
    void lstDraw_Click();
    void lstDraw_DblClick();
    void cmdFind_Click();
    void cmdDelete_Click();
    void cmdDelAll_Click();

    // end_map_area's part: Start and Exit usable again, the new area's entry appended.
    void area_closed();
    // The entries again from the records (after Clear everything).
    void fill_list();

    // No close box: Esc does not close it either.
    void reject() override {}

private:
    void build();
    QWidget* pattern_row();
    void fill_mode_chosen(int mode);
    void show_swatch(std::int32_t colour);
    void set_patterns(bool on);

    State& s_;
    FreedrawHooks hooks_;
    OptionGroup* fill_modes_ = nullptr;
    OptionGroup* draw_modes_ = nullptr;
    OptionGroup* patterns_ = nullptr;
    QRadioButton* optNone_ = nullptr;
    QRadioButton* optFillColor_ = nullptr;
    QRadioButton* optFillPatt_ = nullptr;
    QRadioButton* optOpaq_ = nullptr;
    QRadioButton* optTrans_ = nullptr;
    std::array<QRadioButton*, 6> optPattern_{};
    MapPicture* picPatterns_ = nullptr;
    QPushButton* cmdColor_ = nullptr;
    QLabel* picColor_ = nullptr;
    QLineEdit* txtName_ = nullptr;
    QPushButton* cmdStartDraw_ = nullptr;
    QPushButton* cmdClear_ = nullptr;
    QPushButton* cmdExit_ = nullptr;
    QListWidget* lstDraw_ = nullptr;
    QPushButton* cmdFind_ = nullptr;
    QPushButton* cmdDelete_ = nullptr;
    QPushButton* cmdDelAll_ = nullptr;
};

}  // namespace vimra
