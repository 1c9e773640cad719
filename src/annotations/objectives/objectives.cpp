#include "annotations/objectives/objectives.h"

#include "interaction/map_mouse.h"
#include "map/map_view.h"
#include "model/state.h"
#include "platform/canvas/control_array.h"
#include "platform/canvas/label_control.h"
#include "platform/canvas/map_picture.h"
#include "platform/ui/forms.h"

#include <QCheckBox>

namespace vimra {

Objectives::Objectives(State& state, MapMouse& mouse, QWidget* owner)
    : s_(state),
      mouse_(mouse),
      owner_(owner),
      map_(mouse.view().picMap()),
      layer_(state, *mouse.view().picMap()),
      label_mouse_(std::make_unique<MapLabelMouse>(mouse, layer_.lblObject(), MapLabelKind::Objective)) {
    label_mouse_->open_editor = [this](int index) { lblObject_DblClick(index); };
}

// When the main window ends, its map picture goes before the tools wired into it: the label
// handlers, which give the picture's array its handlers back, may only end while it is there.
Objectives::~Objectives() {
    if (map_) {
        label_mouse_.reset();
    } else {
        (void)label_mouse_.release();  // a few bytes, once, at the end of the program
    }
    delete dialog_.data();
}

FrmAddObj& Objectives::frmAddObj() {
    if (!dialog_) dialog_ = new FrmAddObj(s_, layer_, preview_excerpt(s_.pic_map050), owner_);
    return *dialog_;
}

void Objectives::cmdObject_Click() {
    show_objectives_first();
    show_modal(frmAddObj());
}

void Objectives::place_objective(double x, double y) {
    layer_.place(x, y, frmAddObj().design());
    if (frmAddObj().chkReturn()->isChecked()) {
        // objective_mode stays on: the dialog's "Place on map" arms the next one, Cancel ends.
        show_modal(frmAddObj());
    } else {
        s_.objective_mode = false;
    }
    s_.objectives_saved = false;
}

void Objectives::move_objective(int index) { layer_.move(index); }

void Objectives::lblObject_DblClick(int index) {
    if (index < 0 || index >= s_.objective_count) return;
    FrmAddObj& dialog = frmAddObj();
    dialog.open_for_editing(index);
    show_modal(dialog);
}

}  // namespace vimra
