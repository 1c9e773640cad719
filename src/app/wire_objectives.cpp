/*
 * Connects objectives and drawn map areas to the main window. One child object of the window owns
 * both tools; clicks on menu items and buttons start them, and the MapTools hooks then bring them
 * the map points. Loading, saving and clearing are registered per data kind, and each tool has a
 * step of its own when the zoom changes.
 */
#include "annotations/objectives/map_areas.h"
#include "annotations/objectives/objectives.h"
#include "app/data_kinds.h"
#include "app/frm_map.h"
#include "app/toolbar.h"
#include "app/wire_features.h"
#include "files/commands/map_area_commands.h"
#include "files/commands/objective_commands.h"
#include "interaction/map_mouse.h"
#include "map/map_view.h"
#include "platform/canvas/map_picture.h"
#include "platform/ui/menu_check.h"

#include <QAbstractButton>
#include <QAction>
#include <memory>

namespace vimra {
namespace {

// The two tools, owned by the main window (objectName "objectives").
class ObjectiveTools : public QObject, public ObjectiveMapPlacer {
public:
    // Gives both tools the same state and map mouse. The object name set here is what
    // wire_objectives looks for.
    explicit ObjectiveTools(FrmMap& w)
        : QObject(&w),
          objectives(w.state(), w.map_mouse(), &w),
          map_areas(w.state(), w.map_mouse(), w.find_marker(), tool_frame_hooks(w), &w) {
        setObjectName(QStringLiteral("objectives"));
    }
    // The way back from the file loader: load_objectives gets this object as its placer and hands
    // over an index, and the layer places that objective.
    void place_loaded_objective(int index) override { objectives.layer().place_loaded(index); }

    Objectives objectives;
    MapAreas map_areas;
};

// Runs the same command from a menu item and a button. The connection stores its own copy of run,
// so a temporary passed by the caller may end with the call.
void on_item_and_button(FrmMap& w, const char* item, const char* button, const std::function<void()>& run) {
    on_command(w.action(item), run);
    QObject::connect(w.button(button), &QAbstractButton::clicked, &w, run);
}

void wire_files(FrmMap& w, ObjectiveTools& tools) {
    State& s = w.state();
    DataKindCommands objectives;
    // The loader's result is not used here, because the objectives reach the map through the
    // placer. The areas below have no placer and refresh the picture themselves.
    objectives.load = [&w, &tools, &s] { load_objectives(s, tools, w.comdialogMain()); };
    objectives.save = [&w, &s] {
        const ObjectiveSaveResult r = save_objectives(s, w.comdialogMain());
        // Having nothing to save counts as success, so the command returns false just for the
        // remaining results. The areas' save follows the same rule.
        return r == ObjectiveSaveResult::Saved || r == ObjectiveSaveResult::NothingToSave;
    };
    objectives.clear = [&tools] { tools.objectives.layer().clear(); };
    wire_data_kind(w, DataKind::Objectives, "mnuLoadObj", "mnuSaveObj", std::move(objectives));

    DataKindCommands areas;
    areas.load = [&w, &s] {
        // The picture is repainted only after Loaded; with another result it stays as it is.
        if (load_map_areas(s, w.comdialogMain()) == MapAreaLoadResult::Loaded) w.view().picMap()->refresh();
    };
    areas.save = [&w, &s] {
        const MapAreaSaveResult r = save_map_areas(s, w.comdialogMain());
        return r == MapAreaSaveResult::Saved || r == MapAreaSaveResult::NothingToSave;
    };
    areas.clear = [&tools] { tools.map_areas.clear(); };
    wire_data_kind(w, DataKind::MapAreas, "mnuLoadMapAreas", "mnuSaveMapArea", std::move(areas));
}

}  // namespace

void wire_objectives(FrmMap& w) {
    if (w.findChild<QObject*>(QStringLiteral("objectives"), Qt::FindDirectChildrenOnly)) return;
    auto* tools = new ObjectiveTools(w);
    Objectives& objectives = tools->objectives;
    MapAreas& areas = tools->map_areas;

    // Triggers the action instead of setting its tick, so that the command behind it runs too. The
    // test comes first because triggering a ticked item would switch the view off again.
    objectives.show_objectives_first = [&w] {
        QAction* view = w.action("mnuViewObjective");
        if (!view->isChecked()) view->trigger();
    };
    areas.tick_shown = [&w] {
        QAction* item = w.action("mnuShowDrawings");
        item->setCheckable(true);
        item->setChecked(true);
    };
    on_item_and_button(w, "mnuObject", "cmdObject", [&objectives] { objectives.cmdObject_Click(); });
    on_item_and_button(w, "mnuDrawMapArea", "cmdFreedraw", [&areas] { areas.cmdFreedraw_Click(); });

    MapTools& t = w.map_mouse().tools();
    t.place_objective = [&objectives](double x, double y) { objectives.place_objective(x, y); };
    t.move_objective = [&objectives](int index) { objectives.move_objective(index); };
    t.add_map_area_node = [&areas](double x, double y) { areas.add_map_area_node(x, y); };
    t.end_map_area = [&areas] { areas.end_map_area(); };

    // The objectives' step takes no level, so the argument is dropped; the areas' step needs it.
    w.view().add_rescaler([&objectives](int) { objectives.layer().zoom_objectives(); });
    w.view().add_rescaler([&areas](int level) { areas.zoom_map_areas(level); });
    wire_files(w, *tools);
}

}  // namespace vimra
