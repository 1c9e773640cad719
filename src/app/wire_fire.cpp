/*
 * Joins artillery targets and observation points to the main window. wire_fire makes one
 * FireSupport as a child of the window and hooks it into the menu, the coordinate hand-over, the
 * zoom rescalers and the table of data kinds. A menu command opens a dialog for a new item, the
 * icon mouse opens the same dialog for an existing one, and a map click can pass a coordinate to
 * it. For each dialog a slot and a request flag belong together and are reset together.
 */
#include "annotations/fire/fire_icon_mouse.h"
#include "annotations/fire/fire_icons.h"
#include "annotations/fire/frm_num_target.h"
#include "annotations/fire/frm_op.h"
#include "app/frm_map.h"
#include "app/wire_features.h"
#include "interaction/map_mouse.h"
#include "map/map_view.h"
#include "model/state.h"
#include "platform/canvas/map_picture.h"
#include "platform/ui/forms.h"
#include "platform/ui/menu_check.h"
#include "platform/ui/ui_services.h"

#include <QAbstractButton>
#include <memory>

namespace vimra {
namespace {

const QString kFireSupportName = QStringLiteral("fire_support");

// Targets and observation points on the main window: their icons, dialogs and icon mouse.
class FireSupport : public QObject {
public:
    explicit FireSupport(FrmMap& w)
        : QObject(&w),
          w_(w),
          icons_(w.state(), *w.view().picMap(), target_template_picture(w.state().app_path),
                 op_template_picture(w.state().app_path)),
          frmNumTarget_([this] { return make_target_dialog(); }),
          frmOP_([this] { return make_op_dialog(); }),
          target_mouse_(w.map_mouse(), icons_.imgTrp(), [this](int i) { edit_target(i); }),
          op_mouse_(w.map_mouse(), icons_.imgOP(), [this](int i) { edit_op(i); }) {
        setObjectName(kFireSupportName);
        // The icons can have a dialog closed through these callbacks without knowing the slots or
        // the flags.
        icons_.close_target_dialog = [this] { close_dialog(frmNumTarget_, requests().setnumtarg); };
        icons_.close_op_dialog = [this] { close_dialog(frmOP_, requests().setop); };
    }

    FireIcons& icons() { return icons_; }

    void mnuNumTarg_Click() {
        // The limit is tested before disable_all: returning after it would leave the map commands
        // switched off with no dialog open to end that state.
        if (w_.state().target_count >= kMaxArtyTargets) {
            ui().message_box(kTargetLimitMessage, MsgButtons::OK, MsgIcon::Warning);
            return;
        }
        w_.disable_all();
        open_new(frmNumTarget_, requests().setnumtarg);
    }

    void mnuOP_Click() {
        // Observation points have their own count and limit, so a full set of targets does not
        // block them.
        if (w_.state().op_count >= kMaxObsPoints) {
            ui().message_box(kOpLimitMessage, MsgButtons::OK, MsgIcon::Warning);
            return;
        }
        w_.disable_all();
        open_new(frmOP_, requests().setop);
    }

    // The map's click for a dialog that waits for a coordinate; false when it is not one of ours.
    bool hand_over(CoordDialog dialog, const QString& east, const QString& north) {
        if (dialog == CoordDialog::ArtilleryTarget) return take(frmNumTarget_, east, north);
        if (dialog == CoordDialog::ObservationPoint) return take(frmOP_, east, north);
        return false;
    }

private:
    // This is the map mouse's own object, not a copy, so close_dialog clears the real flag through
    // its reference.
    CoordRequests& requests() const { return w_.map_mouse().coord_requests(); }

    std::unique_ptr<FrmNumTarget> make_target_dialog() {
        auto d = std::make_unique<FrmNumTarget>(w_.state(), requests().setnumtarg, tool_frame_hooks(w_),
                                                icons_, &w_);
        // Set in the maker, so that a dialog built again after an unload has the handler too.
        d->on_close = [this] { frmNumTarget_.unload(); };
        return d;
    }
    std::unique_ptr<FrmOP> make_op_dialog() {
        auto d = std::make_unique<FrmOP>(w_.state(), requests().setop, tool_frame_hooks(w_), icons_, &w_);
        d->on_close = [this] { frmOP_.unload(); };
        return d;
    }

    // A dialog left hidden while it waited for a coordinate in edit mode is given up: the new
    // mode starts from an empty dialog.
    template <class D>
    void open_new(FormSlot<D>& slot, bool& flag) {
        // Must come before get(), which would otherwise return the dialog still held from the
        // edit.
        close_dialog(slot, flag);
        D& d = slot.get();
        d.set_new_mode();
        show_modal(d);
    }

    template <class D>
    void close_dialog(FormSlot<D>& slot, bool& flag) {
        flag = false;
        slot.unload();
    }

    template <class D>
    bool take(FormSlot<D>& slot, const QString& east, const QString& north) {
        // Uses loaded() rather than get(), so a click does not build a dialog. With none loaded
        // the coordinate is dropped, yet the result is still true: the request was ours and must
        // not go on to another handler.
        if (D* d = slot.loaded()) d->take_coordinate(east, north);
        return true;
    }

    // Unlike open_new, this keeps a dialog the slot already holds and lets fill_for_edit set it up
    // for the item.
    void edit_target(int index) {
        FrmNumTarget& d = frmNumTarget_.get();
        d.fill_for_edit(index);
        show_modal(d);
    }

    void edit_op(int index) {
        FrmOP& d = frmOP_.get();
        d.fill_for_edit(index);
        show_modal(d);
    }

    FrmMap& w_;
    // Declared before the slots and the mice, which are given it or its images. Members are
    // destroyed in reverse order, so the icons go after them.
    FireIcons icons_;
    FormSlot<FrmNumTarget> frmNumTarget_;
    FormSlot<FrmOP> frmOP_;
    FireIconMouse target_mouse_;
    FireIconMouse op_mouse_;
};

// The class has no Q_OBJECT macro, so the type alone would match any QObject. The name is what
// singles it out and must stay unique among the window's direct children.
FireSupport* find_fire_support(FrmMap& w) {
    return w.findChild<FireSupport*>(kFireSupportName, Qt::FindDirectChildrenOnly);
}

}  // namespace

// Usable only after wire_fire has run for this window.
FireIcons& fire_icons(FrmMap& w) {
    FireSupport* fire = find_fire_support(w);
    if (!fire) throw std::logic_error("the fire support is not wired in");
    return fire->icons();
}

void wire_fire(FrmMap& w) {
    // A second call must change nothing, or the hand-over handler would wrap itself and each
    // rescaler would be added twice.
    if (find_fire_support(w)) return;
    auto* fire = new FireSupport(w);
    on_command(w.action("mnuNumTarg"), [fire] { fire->mnuNumTarg_Click(); });
    on_command(w.action("mnuOP"), [fire] { fire->mnuOP_Click(); });

    MapTools& t = w.map_mouse().tools();
    // The capture copies the old handler before the assignment replaces it. This makes a chain:
    // our two dialogs are tried first, and a coordinate for another dialog goes on to the earlier
    // handler.
    t.hand_over = [fire, previous = t.hand_over](CoordDialog d, const QString& east, const QString& north) {
        if (!fire->hand_over(d, east, north)) previous(d, east, north);
    };

    FireIcons& icons = fire->icons();
    w.view().add_rescaler([&icons](int level) { icons.zoom_arty_targets(level); });
    w.view().add_rescaler([&icons](int level) { icons.zoom_obs_points(level); });

    // wire_campaign passes this same table to clear_everything, so the clearing is stored here and
    // not run.
    w.data_kinds()[DataKind::Targets].clear = [&icons] { icons.clear_targets(); };
    w.data_kinds()[DataKind::ObsPoints].clear = [&icons] { icons.clear_ops(); };
}

}  // namespace vimra
