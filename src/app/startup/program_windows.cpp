/*
 * Takes the program's visible windows off the screen in two passes. The first goes through a fixed
 * list of object names and hides the top-level widgets that bear them; the second hides whatever
 * is still visible.
 */
#include "app/startup/program_windows.h"

#include <QApplication>
#include <QWidget>

namespace vimra {

const QStringList& program_window_order() {
    static const QStringList order = {
        QStringLiteral("frmError"),
        QStringLiteral("frmAddunits"),
        QStringLiteral("frmMap"),
        QStringLiteral("frmAbout"),
        QStringLiteral("frmDateTime"),
        QStringLiteral("frmEnterCoord"),
        QStringLiteral("frmOrders"),
        QStringLiteral("frmSaveMap"),
        QStringLiteral("frmStartup"),
        QStringLiteral("frmUndelete"),
        QStringLiteral("frmUserlabel"),
        QStringLiteral("frmDrawArrow"),
        QStringLiteral("frmAddObj"),
        QStringLiteral("frmDeleteArrows"),
        QStringLiteral("frmForceEdit"),
        QStringLiteral("frmPref"),
        QStringLiteral("frmFreedraw"),
        QStringLiteral("frmUnitPlayerInfo"),
        QStringLiteral("frmDrawPolyline"),
        QStringLiteral("frmFreetext"),
        QStringLiteral("frmOrdersDateTime"),
        QStringLiteral("frmGS"),
        QStringLiteral("frmNumTarget"),
        QStringLiteral("frmOP"),
    };
    return order;
}

void close_program_windows() {
    // The widgets come in no useful order, so the outer loop runs over the names. Windows that
    // share a name are all hidden at that name's turn.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QString& name : program_window_order())
        for (QWidget* w : windows)
            if (w->objectName() == name) w->hide();
    // The widgets are asked for again, so a window shown while the named ones were being hidden is
    // caught too.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) w->hide();
}

}  // namespace vimra
