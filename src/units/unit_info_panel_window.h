#pragma once
// The look of the panel's small windows: fixed size, a title bar without close box, not in the
// task bar, centred on the screen.

#include <QSize>
#include <QString>

class QDialog;

namespace vimra {

void make_fixed_dialog(QDialog& dialog, const QString& title, QSize size);

}  // namespace vimra
