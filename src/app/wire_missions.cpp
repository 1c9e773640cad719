#include "annotations/missions/gs_missions.h"
#include "app/frm_map.h"
#include "app/wire_features.h"
#include "interaction/map_mouse.h"
#include "interaction/range_tool_frame.h"
#include "map/map_view.h"
#include "platform/ui/menu_check.h"

#include <QAbstractButton>
#include <QObject>

namespace vimra {
namespace {

// Owns the missions for the window's lifetime, as a child of the window.
class MissionsHolder : public QObject {
public:
    MissionsHolder(FrmMap& w, GsToolFrame frame)
        : QObject(&w), missions(w.state(), w.view(), w.map_mouse().coord_requests(), std::move(frame)) {
        setObjectName(QStringLiteral("missions"));
    }
    GsMissions missions;
};

// New mode's Exit hands the toolbar back as any tool's end does: to the tools still running.
GsToolFrame tool_frame_of(FrmMap& w) {
    ToolFrameHooks hooks;
    hooks.enable = [&w](const char* name) { w.button(name)->setEnabled(true); };
    hooks.disable_all = [&w] { w.disable_all(); };
    hooks.enable_all = [&w] { w.enable_all(); };
    GsToolFrame frame;
    frame.disable_all = [&w] { w.disable_all(); };
    frame.release = [&w, hooks] { hooks.release(w.state()); };
    return frame;
}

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

}  // namespace

void wire_missions(FrmMap& w) {
    auto* holder = new MissionsHolder(w, tool_frame_of(w));
    GsMissions& gs = holder->missions;
    on_command(w.action("mnuGS"), [&gs] { gs.mnuGS_Click(); });
    w.view().add_rescaler([&gs](int level) { gs.zoom(level); });
    wire_hand_over(w, gs);
}

}  // namespace vimra
