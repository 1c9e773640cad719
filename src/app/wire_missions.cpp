#include "annotations/fire/fire_icon_mouse.h"
#include "annotations/fire/fire_icons.h"
#include "annotations/missions/gs_missions.h"
#include "app/data_kinds.h"
#include "app/frm_map.h"
#include "app/wire_features.h"
#include "files/commands/fire_support_commands.h"
#include "interaction/map_mouse.h"
#include "interaction/range_tool_frame.h"
#include "map/map_view.h"
#include "model/state.h"
#include "platform/canvas/control_array.h"
#include "platform/canvas/drawing_surface.h"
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

bool tagged_deleted(const ControlArray<ImageControl>& icons, int slot) {
    return icons.exists(slot) && icons(slot).tag() == QLatin1String("del");
}

template <class T>
void unload_element(ControlArray<T>& a, int slot) noexcept {
    if (slot > 0 && a.exists(slot)) a.unload(slot);
}

// The targets' icons as their file commands see them: both status pictures are read once, before
// any icon is made, so that a missing one refuses the file with nothing placed.
class TargetIconMap : public FireIconMap {
public:
    TargetIconMap(const State& s, FireIcons& icons) : s_(s), icons_(icons) {}
    bool is_deleted(int slot) const override { return tagged_deleted(icons_.imgTrp(), slot); }
    // Put into the form the icons paint once, so that all 500 icons share one copy of each.
    void prepare_load() override {
        pictures_ = read_target_pictures(s_.app_path);
        if (!pictures_) throw RunTimeError(err::kFileNotFound);
        pictures_->safe = prepare_picture(pictures_->safe);
        pictures_->unsafe = prepare_picture(pictures_->unsafe);
    }
    // One pixel below and right of centred, as target files have always been placed.
    void place_loaded(int slot) override { icons_.place_target(slot, *pictures_, 1); }
    void remove_loaded(int slot) noexcept override { unload_element(icons_.imgTrp(), slot); }

private:
    const State& s_;
    FireIcons& icons_;
    std::optional<TargetPictures> pictures_;
};

class OpIconMap : public FireIconMap {
public:
    explicit OpIconMap(FireIcons& icons) : icons_(icons) {}
    bool is_deleted(int slot) const override { return tagged_deleted(icons_.imgOP(), slot); }
    void place_loaded(int slot) override { icons_.place_op(slot); }
    void remove_loaded(int slot) noexcept override {
        unload_element(icons_.imgOP(), slot);
        unload_element(icons_.shpOP(), slot);
    }

private:
    FireIcons& icons_;
};

class GsIconMap : public FireIconMap {
public:
    explicit GsIconMap(GsMissions& gs) : gs_(gs) {}
    bool is_deleted(int slot) const override { return gs_.icons().deleted(slot); }
    void place_loaded(int slot) override { gs_.place_loaded(slot); }
    void remove_loaded(int slot) noexcept override { gs_.remove_loaded(slot); }

private:
    GsMissions& gs_;
};

// The missions, their icons' mouse and the icons of the three kinds as their files see them,
// for the window's lifetime.
class MissionsHolder : public QObject {
public:
    explicit MissionsHolder(FrmMap& w)
        : QObject(&w),
          missions(w.state(), w.view(), w.map_mouse().coord_requests(), tool_frame_hooks(w)),
          mouse(w.map_mouse(), missions.icons().imgGS(), [this](int i) { missions.open_for_edit(i); }),
          targets(w.state(), fire_icons(w)),
          points(fire_icons(w)),
          mission_icons(missions) {
        setObjectName(QStringLiteral("missions"));
    }
    GsMissions missions;
    FireIconMouse mouse;
    TargetIconMap targets;
    OpIconMap points;
    GsIconMap mission_icons;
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

bool safe_on_disk(FireSaveResult r) {
    return r == FireSaveResult::Saved || r == FireSaveResult::NothingToSave;
}

using Loader = FireLoadResult (*)(State&, FireIconMap&, FileDialog&);
using Saver = FireSaveResult (*)(const State&, const FireIconMap&, FileDialog&);

// One kind's row: its loader and saver over its icons, its clear, and what a good load tells.
void wire_file(FrmMap& w, DataKind kind, const char* load_item, const char* save_item, FireIconMap& icons,
               Loader load, Saver save, std::function<void()> clear, std::function<void()> loaded = {}) {
    DataKindCommands c;
    c.load = [&w, &icons, load, loaded] {
        if (load(w.state(), icons, w.comdialogMain()) == FireLoadResult::Loaded && loaded) loaded();
    };
    c.save = [&w, &icons, save] { return safe_on_disk(save(w.state(), icons, w.comdialogMain())); };
    c.clear = std::move(clear);
    wire_data_kind(w, kind, load_item, save_item, std::move(c));
}

void wire_files(FrmMap& w, MissionsHolder& h) {
    FireIcons& fire = fire_icons(w);
    GsMissions& gs = h.missions;
    wire_file(w, DataKind::Targets, "mnuLoadArtyTarget", "mnuSaveArtyTarget", h.targets, load_targets,
              save_targets, [&fire] { fire.clear_targets(); });
    wire_file(w, DataKind::ObsPoints, "mnuLoadOP", "mnuSaveOP", h.points, load_obs_points, save_obs_points,
              [&fire] { fire.clear_ops(); });
    // The patterns of loaded missions are painted from their records: the painter must hear of them.
    wire_file(
        w, DataKind::Missions, "mnuLoadGS", "mnuSaveGS", h.mission_icons, load_gs_missions, save_gs_missions,
        [&gs] { gs.clear(); }, [&gs] { gs.changed(); });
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
    wire_files(w, *holder);
}

}  // namespace vimra
