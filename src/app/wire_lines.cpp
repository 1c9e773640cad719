// Arrows and polylines in the main window: the two drawing tools on the toolbar, the Tools menu
// and the map's mouse handlers, the two list dialogs with the find marker's return to them, the
// polylines' zoom step, and the two data-file kinds.

#include "annotations/lines/arrow_tool.h"
#include "annotations/lines/frm_delete_lines.h"
#include "annotations/lines/line_records.h"
#include "annotations/lines/polyline_tool.h"
#include "app/frm_map.h"
#include "app/toolbar.h"
#include "app/wire_features.h"
#include "files/commands/arrow_commands.h"
#include "files/commands/polyline_commands.h"
#include "interaction/map_mouse.h"
#include "map/find_marker.h"
#include "map/map_view.h"
#include "map/overlay_painter.h"
#include "model/state.h"
#include "platform/ui/forms.h"
#include "platform/ui/menu_check.h"

#include <QAbstractButton>
#include <QAction>

namespace vimra {
namespace {

// Each call builds a separate frame, so the arrow tool and the polyline tool hold one each. Its
// pointers and callbacks refer to parts of the window instead of copying them, so a frame must not
// be used after the window is gone.
LineFrame frame_of(FrmMap& w) {
    LineFrame f;
    f.tools = tool_frame_hooks(w);
    f.linRange = &w.map_mouse().linRange();
    f.find_marker = &w.find_marker();
    f.owner = &w;
    f.set_status = [&w](int panel, const QString& text) { w.map_mouse().set_status(panel, text); };
    // The action is made checkable before it is checked, because a QAction that is not checkable
    // shows no check mark. This hook only sets the mark; it has no way to take it off.
    f.tick = [&w](const char* item) {
        QAction* a = w.action(item);
        a->setCheckable(true);
        a->setChecked(true);
    };
    return f;
}

// The tools and lists of the window, destroyed with it.
class Lines : public QObject {
public:
    // Members are initialised in the order of their declaration, so w_ is set after the two slots
    // although make_list reads it. The slots' factories capture only this and must not run before
    // the constructor has finished.
    explicit Lines(FrmMap& w)
        : QObject(&w),
          arrows(w.state(), frame_of(w)),
          polylines(w.state(), frame_of(w)),
          arrow_list([this] { return make_list(LineList::Arrows); }),
          polyline_list([this] { return make_list(LineList::Polylines); }),
          w_(w) {
        // wire_lines looks for this name to find out whether the window is already wired; changing
        // it in one place only would let a second call build a second set of tools.
        setObjectName(QStringLiteral("lines"));
    }

    // A list shows again after a blink it started, unless something closed it meanwhile.
    static void show_again(FormSlot<FrmDeleteLines>& slot) {
        // loaded() is used here, not get(), and a null result is passed over, so a list that was
        // unloaded during the blink is not brought back.
        if (FrmDeleteLines* list = slot.loaded()) show_modeless(*list);
    }
    void open(FormSlot<FrmDeleteLines>& slot) { show_modeless(slot.get()); }

    ArrowTool arrows;
    PolylineTool polylines;
    FormSlot<FrmDeleteLines> arrow_list;
    FormSlot<FrmDeleteLines> polyline_list;

private:
    FrmMap& w_;

    // Makes the dialog for one slot and fills its two hooks. Both refer back to this object, so a
    // dialog must not outlive it.
    std::unique_ptr<FrmDeleteLines> make_list(LineList kind) {
        auto list = std::make_unique<FrmDeleteLines>(w_.state(), kind, w_.find_marker(), &w_);
        FormSlot<FrmDeleteLines>& slot = kind == LineList::Arrows ? arrow_list : polyline_list;
        // The captured reference names the member slot, not a local object, so it stays valid
        // after make_list returns.
        list->unload = [&slot] { slot.unload(); };
        // The polyline tool hears of the removal first, then the listeners to the records, and the
        // redraw comes last, when both are up to date. The arrow tool has no such step.
        list->changed = [this, kind] {
            if (kind == LineList::Polylines) polylines.line_removed();
            w_.state().changes.notify(kind == LineList::Arrows ? ChangeKind::arrows : ChangeKind::polylines);
            w_.view().refresh();
        };
        return list;
    }
};

void wire_tools(FrmMap& w, Lines& l) {
    MapTools& t = w.map_mouse().tools();
    t.add_arrow_point = [&l](double x, double y) { l.arrows.add_arrow_point(x, y); };
    t.draw_arrowhead = [&l] { l.arrows.draw_arrowhead(); };
    t.arrow_tool_ended = [&l] { l.arrows.arrow_tool_ended(); };
    t.add_polyline_node = [&l](double x, double y) { l.polylines.add_polyline_node(x, y); };
    t.end_polyline = [&l] { l.polylines.end_polyline(); };
    // The pen is asked for at each call, so a colour or width changed while drawing shows in the
    // next preview. The width is narrowed to 16 bits for LinePen.
    w.overlays().polyline_preview = [&l] {
        return LinePen{l.polylines.preview_colour(), static_cast<std::int16_t>(l.polylines.preview_width())};
    };
}

void wire_commands(FrmMap& w, Lines& l) {
    // The connection has the Lines object as its context, so Qt drops it when that object is
    // destroyed and the lambda cannot run on a dead reference.
    QObject::connect(w.button("cmdArrows"), &QAbstractButton::clicked, &l,
                     [&l] { l.arrows.cmdArrows_Click(); });
    on_command(w.action("mnuArrows"), [&l] { l.arrows.mnuArrows_Click(); });
    QObject::connect(w.button("cmdPolyline"), &QAbstractButton::clicked, &l,
                     [&l] { l.polylines.cmdPolyline_Click(); });
    // The menu item and the toolbar button share one procedure here, while the arrows have one for
    // each.
    on_command(w.action("mnuDrawPolylines"), [&l] { l.polylines.cmdPolyline_Click(); });
    on_command(w.action("mnuDelteArrows"), [&l] { l.open(l.arrow_list); });
    on_command(w.action("mnuDeletePolylines"), [&l] { l.open(l.polyline_list); });
    w.find_marker().show_arrow_list = [&l] { Lines::show_again(l.arrow_list); };
    w.find_marker().show_polyline_list = [&l] { Lines::show_again(l.polyline_list); };
}

// Gives each of the two kinds its load, save and clear commands, in that order. A load redraws the
// map only when it reports Loaded; after NothingLoaded or Refused the view is left as it is.
void wire_files(FrmMap& w, Lines& l) {
    State& s = w.state();
    wire_data_kind(w, DataKind::Arrows, "mnuLoadArrows", "mnuSaveArrows",
                   {[&w, &s] {
                        if (load_arrows(s, w.comdialogMain()) == LineLoadResult::Loaded) w.view().refresh();
                    },
                    [&w, &s] { return save_arrows(s, w.comdialogMain()); },
                    [&l, &s] {
                        // The list goes first, so that no open dialog still shows records about to
                        // vanish. The half-drawn arrow is abandoned before clear_arrows, which
                        // also ends a half-drawn arrow in the records, so the flag has to be read
                        // before it.
                        l.arrow_list.unload();
                        if (!s.arrow_wait_first) l.arrows.abandon_arrow();
                        clear_arrows(s);
                    }});
    wire_data_kind(w, DataKind::Polylines, "mnuLoadPolylines", "mnuSavePolylines",
                   {[&w, &s] {
                        if (load_polylines(s, w.comdialogMain()) == LineLoadResult::Loaded)
                            w.view().refresh();
                    },
                    [&w, &s] { return save_polylines(s, w.comdialogMain()); },
                    [&l, &s] {
                        l.polyline_list.unload();
                        clear_polylines(s);
                        // Called after the records are cleared, just as the list's changed hook
                        // calls it after a removal.
                        l.polylines.line_removed();
                    }});
}

}  // namespace

void wire_lines(FrmMap& w) {
    // A second call ends here, so signals are not connected twice and the rescaler is not
    // registered twice.
    if (w.findChild<QObject*>(QStringLiteral("lines"), Qt::FindDirectChildrenOnly)) return;
    // The window owns the object through the parent given to QObject, so nothing here deletes it.
    auto* l = new Lines(w);
    wire_tools(w, *l);
    wire_commands(w, *l);
    wire_files(w, *l);
    State& s = w.state();
    // Only polylines need a step at a zoom change, as arrow records stay at base scale. The notice
    // follows the rescaling, so listeners read the new coordinates.
    w.view().add_rescaler([&s](int level) {
        zoom_polylines(s, level);
        s.changes.notify(ChangeKind::polylines);
    });
}

}  // namespace vimra
