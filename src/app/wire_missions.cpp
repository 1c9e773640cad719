#include "annotations/fire/fire_icon_mouse.h"
#include "annotations/fire/fire_icons.h"
#include "annotations/missions/gs_missions.h"
#include "app/data_kinds.h"
#include "app/frm_map.h"
#include "app/wire_features.h"
#include "interaction/map_mouse.h"
#include "interaction/range_tool_frame.h"
#include "map/map_view.h"
#include "model/state.h"
#include "platform/canvas/control_array.h"
#include "platform/canvas/image_control.h"
#include "platform/canvas/shape_control.h"
#include "platform/core/run_time_error.h"
#include "platform/ui/menu_check.h"

#include <QAbstractButton>
#include <QObject>
#include <optional>
#include <stdexcept>

namespace vimra {
namespace {

ToolFrameHooks tool_frame_of(FrmMap& w) {
    ToolFrameHooks hooks;
    hooks.enable = [&w](const char* name) { w.button(name)->setEnabled(true); };
    hooks.disable_all = [&w] { w.disable_all(); };
    hooks.enable_all = [&w] { w.enable_all(); };
    return hooks;
}

// The missions, their icons' mouse and the icons of the three kinds as their files see them,
// for the window's lifetime.
class MissionsHolder : public QObject {
public:
    explicit MissionsHolder(FrmMap& w)
        : QObject(&w),
          missions(w.state(), w.view(), w.map_mouse().coord_requests(), tool_frame_of(w)),
          mouse(w.map_mouse(), missions.icons().imgGS(), [this](int i) { missions.open_for_edit(i); }) {
        setObjectName(QStringLiteral("missions"));
    }
    GsMissions missions;
    FireIconMouse mouse;
};

void wire_hand_over(FrmMap& w, GsMissions& gs) {
    MapTools& t = w.map_mouse().tools();
    // The targets' and observation points' dialogs take theirs from what was wired before.
    t.hand_over = [others = t.hand_over, &gs](CoordDialog dialog, const QString& east, const QString& north) {
        if (dialog == CoordDialog::GeneralSupport) {
            gs.hand_over(east, north);
        } else {
            others(dialog, east, north);
        }
    };
}

MissionsHolder* find_missions(FrmMap& w) {
    return w.findChild<MissionsHolder*>(QStringLiteral("missions"), Qt::FindDirectChildrenOnly);
}

}  // namespace

GsMissions& gs_missions(FrmMap& w) {
    MissionsHolder* h = find_missions(w);
    if (!h) throw std::logic_error("the missions are not wired in");
    return h->missions;
}

void wire_missions(FrmMap& w) {
    if (find_missions(w)) return;
    auto* holder = new MissionsHolder(w);
    GsMissions& gs = holder->missions;
    on_command(w.action("mnuGS"), [&gs] { gs.mnuGS_Click(); });
    // After the targets' and observation points' rescalers, which wire_fire registered.
    w.view().add_rescaler([&gs](int level) { gs.zoom(level); });
    wire_hand_over(w, gs);
}

}  // namespace vimra
