#pragma once
// Widgets the three date/time dialogs build alike: the title label and the OK/Cancel buttons,
// neither of which is bound to Enter or Esc.

#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace vimra {

// The dialog's heading, "MS Sans Serif" 12 pt bold.
QLabel* title_label(QWidget* parent, const QString& text);

QPushButton* command_button(QWidget* parent, const char* name, const QString& caption,
                            const QString& tooltip);

}  // namespace vimra
