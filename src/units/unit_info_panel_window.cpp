/*
 * Gives a dialog its title, frame and fixed size and centres it in the primary screen's available
 * area.
 */
#include "units/unit_info_panel_window.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>

namespace vimra {

void make_fixed_dialog(QDialog& dialog, const QString& title, QSize size) {
    dialog.setWindowTitle(title);
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    dialog.setFixedSize(size);
    // With no screen to measure, the dialog is simply not moved.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        dialog.move(area.center() - QPoint(size.width() / 2, size.height() / 2));
    }
}

}  // namespace vimra
