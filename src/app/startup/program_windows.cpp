#include "app/startup/program_windows.h"

#include <QApplication>
#include <QWidget>

namespace vimra {

const QStringList& program_window_order() {
    static const QStringList order = {
        "frmError",       "frmAddunits",    "frmMap",         "frmAbout",          "frmDateTime",
        "frmEnterCoord",  "frmOrders",      "frmSaveMap",     "frmStartup",        "frmUndelete",
        "frmUserlabel",   "frmDrawArrow",   "frmAddObj",      "frmDeleteArrows",   "frmForceEdit",
        "frmPref",        "frmFreedraw",    "frmUnitPlayerInfo", "frmDrawPolyline", "frmFreetext",
        "frmOrdersDateTime", "frmGS",       "frmNumTarget",   "frmOP",
    };
    return order;
}

void close_program_windows() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QString& name : program_window_order())
        for (QWidget* w : windows)
            if (w->objectName() == name) w->hide();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) w->hide();
}

}  // namespace vimra
