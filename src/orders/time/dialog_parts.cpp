/*
 * Builds the heading label and the push buttons the dialogs share; the parent passed in owns each
 * widget through Qt, so callers never delete them.
 */
#include "orders/time/dialog_parts.h"

#include <QLabel>
#include <QPushButton>

namespace vimra {

QLabel* title_label(QWidget* parent, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("Label1"));
    QFont font = label->font();
    font.setFamily(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(12);
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QPushButton* command_button(QWidget* parent, const char* name, const QString& caption,
                            const QString& tooltip) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(tooltip);
    // A push button in a QDialog is auto-default unless told otherwise, and Enter could then click
    // it.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

}  // namespace vimra
