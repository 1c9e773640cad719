#pragma once
// The objectives tool: the toolbar button and menu command that open frmAddObj, the placing click
// (with the dialog's "return here" loop), moving by dragging the name label, editing and deleting
// by double-clicking it, and the zoom rescaler. The dialog is loaded on first use and kept.
//
// The name labels' mouse handlers are the map's label handlers (interaction/label_mouse.h).

#include "annotations/objectives/frm_add_obj.h"
#include "annotations/objectives/objective_layer.h"
#include "interaction/label_mouse.h"

#include <QPointer>
#include <functional>
#include <memory>

class QWidget;

namespace vimra {

struct State;
class MapMouse;
class MapPicture;

class Objectives {
public:
    // Puts the objectives' controls on the map and gives lblObject the map's label handlers;
    // `owner` is the window the dialog belongs to.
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

    // A double click on the name label of objective `index`: the dialog in editing mode.
    void lblObject_DblClick(int index);

private:
    State& s_;
    MapMouse& mouse_;
    QWidget* owner_;
    QPointer<MapPicture> map_;
    ObjectiveLayer layer_;
    std::unique_ptr<MapLabelMouse> label_mouse_;
    QPointer<FrmAddObj> dialog_;
};

}  // namespace vimra
