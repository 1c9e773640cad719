/*
 * Connects each view toggle to a command that changes the map, flips the menu item's check mark
 * and, for some, shades a toolbar button. Most go through connect_command, which gives item and
 * button the same function; wire_painted and wire_kind build that function for the two common
 * patterns. The lambdas hold references into the window's state, so the state must outlive the
 * menu and toolbar.
 */
#include "app/wire_view.h"

#include "app/frm_map.h"
#include "app/toolbar.h"
#include "map/find_coordinate.h"
#include "map/map_view.h"
#include "map/orientation_arcs.h"
#include "map/view_toggles.h"
#include "model/state.h"
#include "platform/ui/menu_check.h"

#include <QAbstractButton>
#include <QAction>
#include <functional>

namespace vimra {
namespace {

// The item runs the command; a toolbar button, where there is one, runs the same command.
void connect_command(FrmMap& w, const char* item, const char* button, std::function<void()> command) {
    // The button takes a copy of the command before the next statement moves it into the menu
    // item; in the other order the button could get an emptied function. The menu item is the
    // context object, so the button's connection ends when the item is destroyed.
    if (button) QObject::connect(w.button(button), &QAbstractButton::clicked, w.action(item), command);
    on_command(w.action(item), std::move(command));
}

// A painted layer with a shown flag and, maybe, a toolbar button shaded while it is shown.
void wire_painted(FrmMap& w, const char* item, const char* button, bool& flag) {
    // The flag is captured by reference and changed in place, so it must be a lasting member of
    // the state. `item` and `button` are kept as bare pointers, which suits the string literals
    // passed here.
    connect_command(w, item, button, [&w, item, button, &flag] {
        const bool shown = toggle_painted(flag, w.view());
        toggle_check(w.action(item));
        if (button) set_shaded(w.button(button), shown);
    });
}

void wire_units(FrmMap& w) {
    State& s = w.state();
    // Here the check mark leads: it is flipped first and its new value tells show_units whether to
    // show. In wire_painted the flag leads and the mark follows.
    connect_command(w, "mnuViewUnit", nullptr,
                    [&w, &s] { show_units(s, w.view(), toggle_check(w.action("mnuViewUnit"))); });
    connect_command(w, "mnuShowUnitName", "cmdUnitName", [&w, &s] {
        // The flag picks the branch and is read again for the shading, so the button shows what
        // the call left in it, not what was asked for.
        if (s.unit_names_shown) hide_unit_names(s, w.view());
        else show_unit_names(s, w.view());
        toggle_check(w.action("mnuShowUnitName"));
        set_shaded(w.button("cmdUnitName"), s.unit_names_shown);
    });
    connect_command(w, "mnuUnitOrientation", "cmdOrientation", [&w, &s] {
        // Read before the toggle, since the shading is worked out from the old value: false before
        // gives a shaded button, true an unshaded one.
        const bool was_shown = s.orientation_shown;
        toggle_orientation(s, w.view());
        toggle_check(w.action("mnuUnitOrientation"));
        set_shaded(w.button("cmdOrientation"), !was_shown);
    });
    wire_painted(w, "mnuShowAOO", "cmdShowOP", s.aoo_shown);
    wire_painted(w, "mnuShowWaypoints", "cmdWaypoints", s.waypts_shown);
}

// A kind whose toggle needs only the state and the view.
void wire_kind(FrmMap& w, const char* item, void (*toggle)(State&, MapView&)) {
    // The toggle gets no shown value and returns none, so the check mark is simply flipped after
    // it.
    connect_command(w, item, nullptr, [&w, item, toggle] {
        toggle(w.state(), w.view());
        toggle_check(w.action(item));
    });
}

void wire_annotations(FrmMap& w) {
    State& s = w.state();
    wire_painted(w, "mnuShowArrows", nullptr, s.arrows_shown);
    connect_command(w, "mnuViewObjective", nullptr,
                    [&w, &s] { show_objectives(s, w.view(), toggle_check(w.action("mnuViewObjective"))); });
    wire_painted(w, "mnuShowDrawings", nullptr, s.map_areas_shown);
    wire_painted(w, "mnuShowPolylines", nullptr, s.polylines_shown);
    wire_kind(w, "mnuShowArtyTargets", toggle_targets);
    wire_kind(w, "mnuViewOP", toggle_obs_points);
    wire_kind(w, "mnuShowGS", toggle_gs_missions);
    wire_kind(w, "mnuShowLabels", toggle_labels);
}

}  // namespace

void wire_view(FrmMap& w, FindCoordinate& find) {
    wire_painted(w, "mnuViewGrid", "cmdGrid", w.state().grid_shown);
    wire_units(w);
    wire_annotations(w);
    connect_command(w, "mnuShowMap", nullptr,
                    [&w] { w.view().set_map_image_shown(toggle_check(w.action("mnuShowMap"))); });

    on_command(w.action("mnuFindCoord"), [&find] { find.mnuFindCoord_Click(); });
    // Menu item and button call different methods of `find`, so this pair cannot share one command
    // through connect_command.
    QObject::connect(w.button("cmdFindCoord"), &QAbstractButton::clicked, w.action("mnuFindCoord"),
                     [&find] { find.cmdFindCoord_Click(); });
}

}  // namespace vimra
