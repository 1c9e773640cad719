/*
 * Shows a short text above an OK button in a frameless dialog that takes its size from its layout,
 * centres itself once that size is known, and destroys itself when closed.
 */
#include "app/startup/frm_about_map.h"

#include <QLabel>
#include <QPushButton>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

namespace vimra {

FrmAboutMap::FrmAboutMap(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmAboutMap"));
    // Closing deletes the object, so it must be created with new, and a pointer to it is dangling
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* text = new QLabel(
        QStringLiteral("The campaign map is drawn after the sheets of a 1:50,000 map series of "
                       "1922. Its grid, names and features follow that series; the colours "
                       "and the scanning are those of this edition."),
        this);
    text->setObjectName(QStringLiteral("lblSource"));
    text->setWordWrap(true);
    auto* cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    connect(cmdOK, &QPushButton::clicked, this, &FrmAboutMap::cmdOK_Click);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // A wrapped label has no definite height until its width is known; 300 settles both, and the
    // fixed-size layout follows.
    text->setFixedWidth(300);
    layout->addWidget(text);
    layout->addWidget(cmdOK, 0, Qt::AlignHCenter);

    // The size must be settled before the move below, which subtracts half of it from the screen's
    // centre.
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void FrmAboutMap::cmdOK_Click() { close(); }

}  // namespace vimra
