/*
 * Joins the map's text labels to the main window. One QObject child of the window holds the label
 * tool, its file commands and two mouse handlers, and wire_labels points the button, menu items,
 * map tools and zoom step at them. Those hooks hold references into that object, so they are valid
 * while it lives.
 */
#include "annotations/labels/user_labels.h"
#include "app/frm_map.h"
#include "app/startup/frm_error.h"
#include "app/toolbar.h"
#include "app/wire_features.h"
#include "files/commands/label_commands.h"
#include "interaction/label_mouse.h"
#include "interaction/map_mouse.h"
#include "map/map_view.h"
#include "platform/ui/menu_check.h"
#include "units/unit_layer.h"

#include <QAbstractButton>
#include <QAction>

namespace vimra {

namespace {

// What the labels keep for the life of the window.
class LabelsWiring : public QObject {
public:
    // Members are built in the order they are declared: files and user_mouse both take
    // labels.lblUser(), so labels has to stay declared ahead of them.
    explicit LabelsWiring(FrmMap& w)
        : QObject(&w),
          labels(w.state(), w.view(), tool_frame_hooks(w), &w),
          files(w.state(), labels.lblUser(), w.comdialogMain()),
          user_mouse(w.map_mouse(), labels.lblUser(), MapLabelKind::User),
          tag_mouse(w.map_mouse(), w.unit_layer().lblUnitName(), MapLabelKind::NameTag) {
        setObjectName(QStringLiteral("labels"));
    }

    UserLabels labels;
    LabelFileCommands files;
    MapLabelMouse user_mouse;
    MapLabelMouse tag_mouse;

private:
};

}  // namespace

void wire_labels(FrmMap& w) {
    // The object name given in the constructor marks an earlier call, and a repeat returns before
    // connecting a click twice.
    if (w.findChild<LabelsWiring*>(QStringLiteral("labels"), Qt::FindDirectChildrenOnly)) return;
    auto* wiring = new LabelsWiring(w);
    UserLabels& labels = wiring->labels;
    State& s = w.state();
    labels.report_error = [&w, &s](const QString& place, const RunTimeError& e) {
        show_error(s, place, e, &w);
    };
    labels.shade_button = [&w](bool pressed) { set_shaded(w.button("cmdLabel"), pressed); };

    // Passing wiring as the context ends the connection when wiring is destroyed, so the captured
    // reference is not used afterwards.
    QObject::connect(w.button("cmdLabel"), &QAbstractButton::clicked, wiring,
                     [&labels] { labels.cmdLabel_Click(); });
    on_command(w.action("mnuAddLabel"), [&labels] { labels.cmdLabel_Click(); });
    w.map_mouse().tools().place_label = [&labels](double x, double y) { labels.place_label(x, y); };
    wiring->user_mouse.open_editor = [&labels](int index) { labels.edit_label(index); };
    // The first of the annotations' rescalers.
    w.view().add_rescaler([&labels](int) { labels.zoom_labels(); });

    LabelFileCommands& files = wiring->files;
    wire_data_kind(w, DataKind::Labels, "mnuLoadLabels", "mnuSaveLabels",
                   {[&files] { files.mnuLoadLabels_Click(); },
                    [&files] { return files.mnuSaveLabels_Click(); }, [&files] { files.remove_all(); }});
}

}  // namespace vimra
