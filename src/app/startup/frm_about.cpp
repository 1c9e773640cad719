/*
 * Builds the about box in its constructor as a frameless black dialog of fixed size, with the
 * artwork at the back, centred text lines over it and the OK button at the bottom. Everything is
 * placed by pixel coordinates, so a change of size or artwork means checking the line positions
 * too.
 */
#include "app/startup/frm_about.h"

#include "platform/core/regular_file.h"
#include "platform/core/support_address.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QGuiApplication>
#include <QScreen>

namespace vimra {

namespace {

constexpr int kWidth = 425;
constexpr int kHeight = 526;

// Leaves a margin of 20 on each side: 425 - 40 gives a label 385 wide. The parent owns the label.
void add_line(QWidget* parent, const char* name, const QString& text, const char* colour, int top) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: %1; background: black;").arg(QLatin1String(colour)));
    label->setGeometry(20, top, kWidth - 40, 22);
}

}  // namespace

FrmAbout::FrmAbout(const QString& artwork_path, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmAbout"));
    setFixedSize(kWidth, kHeight);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);

    // Created before the text labels and the button, since later siblings are stacked above
    // earlier ones; created after them, it would cover them.
    auto* artwork = new QLabel(this);
    artwork->setObjectName(QStringLiteral("imgArtwork"));
    artwork->setGeometry(0, 0, kWidth, kHeight);
    artwork->setPixmap(QPixmap::fromImage(read_regular_picture(artwork_path)));

    // The texts begin below the artwork's lettering, which reaches down to 347.
    add_line(this, "lblVersion", QStringLiteral("Vimra2 - version 2.0"), "red", 352);
    add_line(this, "lblAuthor", QStringLiteral("Written by the Vimra authors, 2003 - 2005"), "blue", 378);
    add_line(this, "lblAddress", support_address(), "blue", 398);
    add_line(this, "lblMapCredit", QStringLiteral("Map graphics drawn for Vimra"), "red", 422);
    add_line(this, "lblSymbolCredit", QStringLiteral("Tactical symbols: the Vimra symbol set"), "red", 442);
    add_line(this, "lblAdapted",
             QStringLiteral("Adapted for the players of this campaign, with the permission of the authors"),
             "blue", 462);

    auto* cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // Centred at x = (425 - 80) / 2 = 172; y = 526 - 34 = 492, which leaves 8 pixels below the
    // button.
    cmdOK->setGeometry((kWidth - 80) / 2, kHeight - 34, 80, 26);
    connect(cmdOK, &QPushButton::clicked, this, &FrmAbout::cmdOK_Click);

    // Subtracting the dialog's own centre gives its top left corner: a work area of 1920 x 1040 at
    // the origin has its centre at (959, 519), less (212, 262) is (747, 257). Without a screen the
    // position is left to Qt.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

// Hiding also ends a running exec() of the dialog.
void FrmAbout::cmdOK_Click() { hide(); }

}  // namespace vimra
