#pragma once
// The main window with the export commands, the options dialog driven while it is up, and the
// picture files they write.

#include "app/frm_map.h"
#include "files/export/frm_save_map.h"
#include "map/map_view.h"
#include "model/state.h"
#include "platform/ui/scripted_ui_services.h"
#include "support/dialog_unit.h"
#include "support/main_window.h"

#include <QAction>
#include <QCheckBox>
#include <QImage>
#include <QImageReader>
#include <QPushButton>
#include <QScrollBar>

#include <functional>

namespace vimra::testing_export {

struct ExportWindow : testing_units::MainWindowTest {
    // Runs the export, with `act` on the options dialog once it is up (nothing: "Save map").
    void export_map(const std::function<void(FrmSaveMap&)>& act = {}) {
        with_modal<FrmSaveMap>([this] { w->action("mnuSaveMap")->trigger(); },
                               [&act](FrmSaveMap& d) {
                                   if (act) act(d);
                                   else d.cmdSave()->click();
                               });
    }
    std::vector<bool> boxes_shown() {
        std::vector<bool> shown;
        with_modal<FrmSaveMap>([this] { w->action("mnuSaveMap")->trigger(); },
                               [&shown](FrmSaveMap& d) {
                                   for (int i = 0; i < FrmSaveMap::kChoices; ++i)
                                       shown.push_back(d.check(i)->isChecked());
                                   d.cmdCancel()->click();
                               });
        return shown;
    }
    void place(const QString& name, QPoint at) {
        testing_units::dialog_writes(*s, name);
        s->place_exit = true;
        click_map(at);
    }
    static QImage read_bmp(const QString& path) {
        QImageReader reader(path, "bmp");
        return reader.read();
    }
    int scroll_h() const { return w->view().scrlHmap()->value(); }
    int scroll_v() const { return w->view().scrlVmap()->value(); }
};

}  // namespace vimra::testing_export
