#include "app/frm_map.h"
#include "app/wire_features.h"
#include "files/export/map_export.h"
#include "map/map_view.h"
#include "map/overlay_painter.h"
#include "orders/dialog/frm_orders.h"
#include "orders/dialog/orders_command.h"
#include "orders/reports/report_commands.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/option_group.h"
#include "platform/ui/menu_check.h"
#include "units/unit_layer.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPlainTextEdit>

namespace vimra {
namespace {

// Keeps the export commands, with their options dialog, as long as the window lives.
class MapExportHolder : public QObject {
public:
    MapExportHolder(FrmMap& w, MapExportHost host) : QObject(&w), commands(std::move(host)) {}
    MapExport commands;
};

// The orders dialog's own file dialog for the unit report: it keeps the name chosen last for the
// next report, also after the dialog is unloaded.
class ReportDialogHolder : public QObject {
public:
    explicit ReportDialogHolder(QObject* parent) : QObject(parent) {}
    FileDialog comdlg;
};

// What the orders dialog shows at this moment, choices not yet saved included.
UnitReportInput report_input(const FrmOrders& d, const State& s) {
    UnitReportInput in;
    in.unit = &d.unit();
    if (d.optSpeed().selected() >= 0) in.speed = d.vars().speed;
    if (d.optCombat().selected() >= 0) in.combat = d.vars().combat;
    in.start_coord = d.lblStartCoord()->text();
    in.start_date = d.lblCurdate()->text();
    in.end_coord = d.txtEndCoord()->text();
    in.end_date = d.lblEndDate()->text();
    in.free_text = d.txtFreetext()->toPlainText();
    for (int i = 0; i < d.lstWaypoints()->count(); ++i) in.waypoints << d.lstWaypoints()->item(i)->text();
    in.pixperkm = s.pixperkm;
    return in;
}

void refuse_end_coord(FrmOrders& d) {
    QLineEdit* box = d.txtEndCoord();
    box->setFocus();
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, Qt::red);
    box->setPalette(palette);
}

void wire_unit_report(FrmMap& w) {
    auto* orders = w.findChild<OrdersCommand*>(QStringLiteral("orders"));
    if (orders == nullptr) return;
    auto* holder = new ReportDialogHolder(&w);
    orders->services().report = [&w, holder](FrmOrders& d) {
        write_unit_report(report_input(d, w.state()), holder->comdlg, w.state().app_path,
                          [&d] { refuse_end_coord(d); });
    };
}

void wire_unit_lists(FrmMap& w) {
    auto list = [&w](UnitListKind kind) {
        return [&w, kind] { write_unit_list(w.state(), w.unit_layer().imgUnit(), w.comdialogMain(), kind); };
    };
    on_command(w.action("mnuOverview"), list(UnitListKind::Detailed));
    on_command(w.action("mnuSingleUnit"), list(UnitListKind::Single));
}

MapExportHost export_host(FrmMap& w) {
    MapExportHost h;
    h.state = &w.state();
    h.view = &w.view();
    h.comdialogMain = &w.comdialogMain();
    h.window = &w;
    h.zoom_in = [&w] { w.mnuZoomIn_Click(); };
    h.zoom_out = [&w] { w.mnuZoomOut_Click(); };
    h.show_map = [&w](bool shown) {
        w.action("mnuShowMap")->setChecked(shown);
        w.view().set_map_image_shown(shown);
    };
    h.records_replaced = [&w] { w.overlays().invalidate(); };
    return h;
}

void wire_map_export(FrmMap& w) {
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
    wire_unit_report(w);
    wire_unit_lists(w);
    wire_map_export(w);
}

}  // namespace vimra
