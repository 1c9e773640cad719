#pragma once
// The objectives tool: the toolbar button and menu command that open frmAddObj, the placing click
// (with the dialog's "return here" loop), moving by dragging the name label, editing and deleting
// by double-clicking it, and the zoom rescaler. The dialog is loaded on first use and kept.
//
// The mouse handlers of the name labels live in objective_label_mouse.cpp.

#include "annotations/objectives/frm_add_obj.h"
#include "annotations/objectives/objective_layer.h"

#include <QPointer>
#include <functional>

class QWidget;

namespace vimra {

struct State;
class MapMouse;
class Control;

class Objectives {
public:
    // Puts the objectives' controls on the map and takes over lblObject's handlers; `owner` is
    // the window the dialog belongs to.
    Objectives(State& state, MapMouse& mouse, QWidget* owner);
    ~Objectives();
    Objectives(const Objectives&) = delete;
    Objectives& operator=(const Objectives&) = delete;

    ObjectiveLayer& layer() { return layer_; }
    FrmAddObj& frmAddObj();

    // Switches View > "Objectives" on when it is off (by running its command).
    std::function<void()> show_objectives_first = [] {};

    // cmdObject and mnuObject (F4).
    void cmdObject_Click();
    // A click while objective_mode is on.
    void place_objective(double x, double y);
    void move_objective(int index);

    // The handlers of lblObject (objective_label_mouse.cpp).
    void lblObject_MouseDown(int index, int button, int shift, double x, double y);
    void lblObject_MouseMove(int index, int button, int shift, double x, double y);
    void lblObject_DragDrop(int index, Control& source, double x, double y);
    void lblObject_DblClick(int index);

private:
    State& s_;
    MapMouse& mouse_;
    QWidget* owner_;
    ObjectiveLayer layer_;
    QPointer<FrmAddObj> dialog_;
};

}  // namespace vimra
