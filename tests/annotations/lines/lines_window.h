#pragma once
// The main window with the arrow and polyline tools, driven through their buttons, dialogs and
// the map's mouse handlers.

#include "annotations/lines/frm_delete_lines.h"
#include "annotations/lines/frm_line_style.h"
#include "app/status_bar.h"
#include "app/toolbar.h"
#include "interaction/map_mouse.h"
#include "platform/canvas/control_array.h"
#include "platform/canvas/line_control.h"
#include "platform/canvas/map_picture.h"
#include "platform/canvas/mouse_events.h"
#include "support/main_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

namespace vimra::testing_units {

struct LinesWindowTest : MainWindowTest {
    void SetUp() override {
        MainWindowTest::SetUp();
        script.set_auto_ok(true);
    }
    QAbstractButton* button(const char* name) const { return w->button(name); }
    template <class D>
    D* window(const char* name) const {
        return w->findChild<D*>(QString::fromLatin1(name));
    }
    FrmLineStyle* frmDrawArrow() const { return window<FrmLineStyle>("frmDrawArrow"); }
    FrmLineStyle* frmDrawPolyline() const { return window<FrmLineStyle>("frmDrawPolyline"); }
    ControlArray<LineControl>& linRange() const { return w->map_mouse().linRange(); }

    // The map's own handlers, as a press or a movement reaches them at map pixel (x, y): a
    // press here comes without a movement before it.
    void press(int button, double x, double y) {
        w->map_mouse().picMap_MouseDown(button, 0, x, y);
        w->map_mouse().picMap_MouseUp(button, 0, x, y);
    }
    void left(double x, double y) { press(mouse::kLeft, x, y); }
    void right(double x, double y) { press(mouse::kRight, x, y); }
    void move(double x, double y) { w->map_mouse().picMap_MouseMove(0, 0, x, y); }

    void start_arrows() {
        button("cmdArrows")->click();
        frmDrawArrow()->cmdDraw()->click();
    }
    void start_polylines() {
        button("cmdPolyline")->click();
        frmDrawPolyline()->cmdDraw()->click();
    }
    QString panel5() const { return w->sbarMap().panel(5); }
    // Rows of a column of the map that are not bare land, around (x, y).
    int inked_rows(int x, int y) const {
        const QImage column = w->view().picMap()->grab(QRect(x, y - 12, 1, 25)).toImage();
        int rows = 0;
        for (int r = 0; r < column.height(); ++r)
            rows += (column.pixel(0, r) & 0xFFFFFF) != (kLand & 0xFFFFFF);
        return rows;
    }
};

}  // namespace vimra::testing_units
