/*
 * Connects the unit list reports and the map export to their menu items and buttons. The export
 * works through a host structure of pointers and callbacks into the window, and a child object of
 * the window keeps it alive for the connected commands.
 */
#include "app/frm_map.h"
#include "app/wire_features.h"
#include "files/export/map_export.h"
#include "map/map_view.h"
#include "map/overlay_painter.h"
#include "orders/reports/report_commands.h"
#include "platform/ui/menu_check.h"
#include "units/unit_layer.h"

#include <QAbstractButton>
#include <QAction>

namespace vimra {
namespace {

// Keeps the export commands, with their options dialog, as long as the window lives.
class MapExportHolder : public QObject {
public:
    MapExportHolder(FrmMap& w, MapExportHost host) : QObject(&w), commands(std::move(host)) {}
    MapExport commands;
};

void wire_unit_lists(FrmMap& w) {
    // Returns a command for one kind of list. The kind is captured by value because the parameter
    // is gone when the command runs.
    auto list = [&w](UnitListKind kind) {
        return [&w, kind] { write_unit_list(w.state(), w.unit_layer().imgUnit(), w.comdialogMain(), kind); };
    };
    on_command(w.action("mnuOverview"), list(UnitListKind::Detailed));
    on_command(w.action("mnuSingleUnit"), list(UnitListKind::Single));
}

// The host owns nothing: its pointers and callbacks refer to the window and its parts, so it may
// not outlive them.
MapExportHost export_host(FrmMap& w) {
    MapExportHost h;
    h.state = &w.state();
    h.view = &w.view();
    h.comdialogMain = &w.comdialogMain();
    h.window = &w;
    h.zoom_in = [&w] { w.mnuZoomIn_Click(); };
    h.zoom_out = [&w] { w.mnuZoomOut_Click(); };
    h.show_map = [&w](bool shown) {
        // Setting the tick does not trigger the action, so the view is told separately and the two
        // stay in step.
        w.action("mnuShowMap")->setChecked(shown);
        w.view().set_map_image_shown(shown);
    };
    h.records_replaced = [&w] { w.overlays().invalidate(); };
    return h;
}

void wire_map_export(FrmMap& w) {
    // The window owns the holder through the QObject parent, which keeps the reference e valid
    // after this function returns.
    MapExport& e = (new MapExportHolder(w, export_host(w)))->commands;
    on_command(w.action("mnuSaveMap"), [&e] { e.mnuSaveMap_Click(); });
    on_command(w.action("mnuSaveSnapshot"), [&e] { e.mnuSaveSnapshot_Click(); });
    QObject::connect(w.button("cmdSavemap"), &QAbstractButton::clicked, w.action("mnuSaveMap"),
                     [&e] { e.mnuSaveMap_Click(); });
    QObject::connect(w.button("cmdSnapshot"), &QAbstractButton::clicked, w.action("mnuSaveSnapshot"),
                     [&e] { e.mnuSaveSnapshot_Click(); });
}

}  // namespace

void wire_reports_export(FrmMap& w) {
    wire_unit_lists(w);
    wire_map_export(w);
}

}  // namespace vimra
