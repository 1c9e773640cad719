/*
 * Shows a unit's player and game-master details in four text boxes. The boxes start empty; the
 * opener calls fill, which copies the values, so the window keeps no link to the unit. Nothing is
 * read back from them.
 */
#include "units/frm_unit_player_info.h"

#include "model/unit.h"
#include "units/unit_info_panel_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vimra {

namespace {

// Adds one captioned row; parent owns both widgets. The label starts 3 pixels lower to centre its
// 16 pixels on the box's 21. Callers step y by 26, which leaves 5 pixels between boxes.
QLineEdit* box(QWidget* parent, const char* name, const QString& caption, int y, const QString& tip) {
    auto* label = new QLabel(caption, parent);
    label->setGeometry(10, y + 3, 90, 16);
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(100, y, 210, 21);
    // Also cuts text set by fill: of 60 characters the first 50 show, while the unit's own value
    // stays whole.
    edit->setMaxLength(50);
    edit->setToolTip(tip);
    return edit;
}

}  // namespace

// Because closing deletes the dialog, it must be created with new.
FrmUnitPlayerInfo::FrmUnitPlayerInfo(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmUnitPlayerInfo"));
    make_fixed_dialog(*this, QStringLiteral("Unit's player info"), QSize(320, 150));
    setModal(false);
    // OK unloads the window: whoever keeps a guarded pointer to it sees it gone.
    setAttribute(Qt::WA_DeleteOnClose);

    txtPlayerName_ = box(this, "txtPlayerName", QStringLiteral("Player name:"), 10,
                         QStringLiteral("Name of the player controling this unit"));
    txtPlayerEmail_ = box(this, "txtPlayerEmail", QStringLiteral("Player email:"), 36,
                          QStringLiteral("Email of the player controling this unit"));
    txtGMName_ = box(this, "txtGMName", QStringLiteral("GM name:"), 62,
                     QStringLiteral("Name of the GM controling this unit"));
    txtGMEmail_ = box(this, "txtGMEmail", QStringLiteral("GM email:"), 88,
                      QStringLiteral("Email of the GM controling this unit"));

    cmdOK_ = new QPushButton(QStringLiteral("OK"), this);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    cmdOK_->setGeometry(120, 118, 80, 24);
    connect(cmdOK_, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
}

void FrmUnitPlayerInfo::fill(const Unit& u) {
    txtPlayerName_->setText(u.player_name);
    txtPlayerEmail_->setText(u.player_email);
    txtGMName_->setText(u.gm_name);
    txtGMEmail_->setText(u.gm_email);
}

// close() sets off WA_DeleteOnClose, which hide() would not. The deletion waits for the event
// loop, so this handler can finish.
void FrmUnitPlayerInfo::cmdOK_Click() { close(); }

}  // namespace vimra
