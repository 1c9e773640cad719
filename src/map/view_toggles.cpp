/*
 * Switches the visibility of the map's icons, tags, labels and shapes, and flips the flags that go
 * with them. Each toggle looks up the control arrays of its kind by name, walks the record slots
 * and acts on the controls that exist. Null stands for a missing array or element and passes
 * harmlessly through the small helpers, so the loops need no checks of their own. Kinds with a
 * painted part end with a refresh, after the flag has its new value.
 */
#include "map/view_toggles.h"

#include "map/map_view.h"
#include "map/overlay_inputs.h"
#include "model/state.h"
#include "model/vb_bool.h"
#include "platform/canvas/control_array.h"
#include "platform/canvas/map_picture.h"

namespace vimra {
namespace {

// A kind's controls, looked up once per toggle; null when the kind has none on the map.
ControlArrayBase* array_of(const MapView& view, const char* name) {
    return view.picMap()->find_array(QString::fromLatin1(name));
}

// Slots may have gaps: an index without a control gives null, just as a missing array does.
Control* element_of(const ControlArrayBase* array, int index) {
    if (!array || !array->exists(index)) return nullptr;
    return &array->element(index);
}

// Null counts as not deleted, so callers that go on to use the control must cope with null.
bool deleted(const Control* c) { return c && is_deleted_control(*c); }

void set_visible(Control* c, bool visible) {
    if (c) c->set_visible(visible);
}

void invert(Control* c) {
    if (c) c->set_visible(!c->visible());
}

}  // namespace

bool is_deleted_control(const Control& control) { return control.tag() == QStringLiteral("del"); }

// Hiding covers every unit, while showing skips units without an icon, deleted ones and those
// whose record is hidden.
void show_units(State& s, MapView& view, bool shown) {
    const ControlArrayBase* icons = array_of(view, "imgUnit");
    const ControlArrayBase* tags = array_of(view, "lblUnitName");
    for (int i = 0; i < units_in_use(s); ++i) {
        Control* icon = element_of(icons, i);
        Control* tag = element_of(tags, i);
        if (!shown) {
            set_visible(icon, false);
            if (s.unit_names_shown) set_visible(tag, false);
            continue;
        }
        if (!icon || deleted(icon) || is_true(s.units[static_cast<std::size_t>(i)].hidden)) continue;
        icon->set_visible(true);
        if (s.unit_names_shown) set_visible(tag, true);
    }
    // Sent once, after the loop and without a slot, so listeners find all icons in their final
    // state.
    s.changes.notify(ChangeKind::unit_shown);
}

void show_unit_names(State& s, MapView& view) {
    s.unit_names_shown = true;
    const ControlArrayBase* icons = array_of(view, "imgUnit");
    const ControlArrayBase* tags = array_of(view, "lblUnitName");
    for (int i = 0; i < units_in_use(s); ++i) {
        const Control* icon = element_of(icons, i);
        // The icon's own visibility decides, so a unit that is hidden or deleted does not get a
        // tag back.
        if (icon && icon->visible()) set_visible(element_of(tags, i), true);
    }
}

void hide_unit_names(State& s, MapView& view) {
    s.unit_names_shown = false;
    const ControlArrayBase* tags = array_of(view, "lblUnitName");
    for (int i = 0; i < units_in_use(s); ++i) set_visible(element_of(tags, i), false);
}

// Objectives count from 0, unlike the kinds below, whose controls start at 1 and run up to and
// including the count.
void show_objectives(const State& s, MapView& view, bool shown) {
    const ControlArrayBase* labels = array_of(view, "lblObject");
    const ControlArrayBase* shapes = array_of(view, "shpObject");
    for (int i = 0; i < s.objective_count; ++i) {
        set_visible(element_of(labels, i), shown);
        set_visible(element_of(shapes, i), shown);
    }
}

void toggle_targets(State& s, MapView& view) {
    s.targets_shown = !s.targets_shown;
    const ControlArrayBase* icons = array_of(view, "imgTrp");
    for (int i = 1; i <= s.target_count; ++i) {
        Control* icon = element_of(icons, i);
        // Each icon flips from its own state, so calling this twice restores every icon as it was.
        if (!deleted(icon)) invert(icon);
    }
    view.refresh();
}

void toggle_obs_points(State& s, MapView& view) {
    s.ops_shown = !s.ops_shown;
    const ControlArrayBase* icons = array_of(view, "imgOP");
    const ControlArrayBase* circles = array_of(view, "shpOP");
    for (int i = 1; i <= s.op_count; ++i) {
        // The deleted mark is on the icon; the circle goes with it.
        Control* icon = element_of(icons, i);
        // Skipping here leaves the circle alone too. A missing icon does not count as deleted, so
        // its circle is still inverted.
        if (deleted(icon)) continue;
        invert(icon);
        invert(element_of(circles, i));
    }
    view.refresh();
}

void toggle_gs_missions(State& s, MapView& view) {
    s.gs_shown = !s.gs_shown;
    const ControlArrayBase* icons = array_of(view, "imgGS");
    for (int i = 1; i <= s.gs_count; ++i) {
        Control* icon = element_of(icons, i);
        if (!deleted(icon)) invert(icon);
    }
    view.refresh();
}

void toggle_labels(State& s, MapView& view) {
    s.labels_shown = !s.labels_shown;
    const ControlArrayBase* labels = array_of(view, "lblUser");
    for (int i = 1; i <= s.label_count; ++i) {
        Control* label = element_of(labels, i);
        // Visibility is set from the flag, not inverted, so labels that were out of step fall into
        // line.
        if (!deleted(label)) set_visible(label, s.labels_shown);
    }
}

bool toggle_painted(bool& flag, MapView& view) {
    // The flag must change before the refresh, so that the repaint reads the new value.
    flag = !flag;
    view.refresh();
    return flag;
}

}  // namespace vimra
