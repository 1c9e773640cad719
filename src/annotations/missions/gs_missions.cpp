/*
 * Joins the general-support dialog, the mission records in the shared state and their icons on the
 * map. Both ways into the dialog first unload an earlier instance and withdraw its coordinate
 * request, then show the new one modally; an accepted entry comes back through store, which puts
 * record and icon under the same index. Missions are numbered from 1, and gs_count is the highest
 * number in use, deleted missions included.
 */
#include "annotations/missions/gs_missions.h"

#include "interaction/map_mouse_tools.h"
#include "map/grid_reference.h"
#include "map/map_view.h"
#include "model/state.h"
#include "platform/canvas/map_picture.h"
#include "platform/ui/ui_services.h"

namespace vimra {

GsMissions::GsMissions(State& state, MapView& view, CoordRequests& requests, ToolFrameHooks frame)
    : s_(state),
      view_(view),
      requests_(requests),
      frame_(std::move(frame)),
      icons_(*view.picMap()),
      form_([this] {
          auto d = std::make_unique<FrmGS>(s_, requests_.setgs, frame_, *this, view_.picMap()->window());
          d->on_close = [this] { form_.unload(); };
          return d;
      }) {}

// A dialog left hidden while it waited for a coordinate is given up: each opening starts afresh.
FrmGS& GsMissions::fresh_dialog() {
    form_.unload();
    requests_.setgs = false;
    return form_.get();
}

void GsMissions::mnuGS_Click() {
    if (s_.gs_count >= kMaxGsMissions) {
        ui().message_box(kGsLimitMessage, MsgButtons::OK, MsgIcon::Warning);
        return;
    }
    frame_.disable_all();
    FrmGS& dialog = fresh_dialog();
    dialog.set_new_mode();
    show_modal(dialog);
}

void GsMissions::open_for_edit(int i) {
    if (i < 1 || i > s_.gs_count) return;
    FrmGS& dialog = fresh_dialog();
    dialog.fill_for_edit(i);
    show_modal(dialog);
}

void GsMissions::hand_over(const QString& east, const QString& north) {
    if (FrmGS* dialog = form_.loaded()) dialog->take_coordinate(east, north);
}

void GsMissions::zoom(int level) { icons_.zoom(s_, level); }

void GsMissions::place_loaded(int i) {
    const GsMission& m = s_.gs_missions[static_cast<std::size_t>(i)];
    // The position is worked out before the icon is created, so a reference that throws leaves no
    // new element behind.
    const PixelPoint at = grid_to_pixel(s_, m.east, m.north);
    icons_.create(i);
    icons_.centre_on(i, at.x, at.y);
}

void GsMissions::remove_loaded(int i) noexcept { icons_.unload(i); }

void GsMissions::clear() {
    requests_.setgs = false;
    form_.unload();
    icons_.unload_all();
    s_.gs_count = 0;
    s_.cur_gs = 0;
    changed();
}

void GsMissions::changed() const { s_.changes.notify(ChangeKind::gs_missions); }

bool GsMissions::store(const GsMission& m, double x, double y, bool new_mode) {
    if (new_mode) {
        if (s_.gs_count >= kMaxGsMissions) {
            ui().message_box(kGsLimitMessage, MsgButtons::OK, MsgIcon::Warning);
            return false;
        }
        // The count is raised first and becomes cur_gs, so after 7 missions the new one is number
        // 8. Its icon has to be created before the check below, which refuses an index without an
        // icon.
        s_.gs_count = static_cast<std::int16_t>(s_.gs_count + 1);
        s_.cur_gs = s_.gs_count;
        icons_.create(s_.cur_gs);
    }
    const int i = s_.cur_gs;
    if (i < 1 || !icons_.exists(i)) return false;
    icons_.centre_on(i, x, y);
    s_.gs_missions[static_cast<std::size_t>(i)] = m;
    changed();
    return true;
}

void GsMissions::delete_current() {
    if (s_.cur_gs <= 0) return;
    // Neither the record nor gs_count changes, so the numbers of the other missions stay valid.
    icons_.mark_deleted(s_.cur_gs);
    changed();
}

}  // namespace vimra
