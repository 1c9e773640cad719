/*
 * Lets the user pick a parent unit. fill writes one line per slot that is not deleted; OK parses
 * the slot number out of the chosen line and copies that unit's name into the caller's string.
 * Skipped units make row and slot numbers differ, so the line text is the only link between them,
 * and unit_line and cmdOK_Click must agree on its format. The dialog holds references to the state
 * and the string, so both must outlive it.
 */
#include "units/frm_list_units.h"

#include "model/state.h"
#include "platform/ui/ui_services.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace vimra {

FrmListUnits::FrmListUnits(State& state, QString& parentunit, std::function<bool(int)> is_deleted,
                           QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint),
      s_(state),
      parentunit_(parentunit),
      is_deleted_(std::move(is_deleted)) {
    setObjectName(QStringLiteral("frmListUnits"));

    auto* heading = new QLabel(QStringLiteral("Select unit(s)"));
    QFont f = heading->font();
    f.setPointSizeF(13.5);
    f.setBold(true);
    heading->setFont(f);

    lstUnits_ = new QListWidget;
    lstUnits_->setObjectName(QStringLiteral("lstUnits"));
    connect(lstUnits_, &QListWidget::itemClicked, this, [this] { lstUnits_Click(); });

    cmdOK_ = new QPushButton(QStringLiteral("OK"));
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    cmdOK_->setEnabled(false);
    cmdCancel_ = new QPushButton(QStringLiteral("Cancel"));
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
    connect(cmdOK_, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel_, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK_);
    buttons->addWidget(cmdCancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(lstUnits_);
    layout->addLayout(buttons);
    resize(420, 360);

    fill();
}

// Padding with zeros matters to cmdOK_Click, which reads up to the first blank: with blanks as
// padding, slot 7 would give an empty number.
QString FrmListUnits::unit_line(int slot, const QString& name, const QString& type_text) {
    return QStringLiteral("%1").arg(slot, 3, 10, QChar(u'0')) + u' ' + name + QStringLiteral(" - ") +
           type_text;
}

void FrmListUnits::fill() {
    // The clamp keeps a negative or oversized unit_count from taking the loop outside 0 ..
    // kUnitSlots - 1.
    const int count = std::clamp<int>(s_.unit_count, 0, kUnitSlots);
    for (int i = 0; i < count; ++i) {
        // An empty std::function must not be called, as it would throw, so it is tested first.
        if (is_deleted_ && is_deleted_(i)) continue;
        const Unit& u = s_.units[static_cast<std::size_t>(i)];
        lstUnits_->addItem(unit_line(i, u.name, u.type_text));
    }
}

void FrmListUnits::lstUnits_Click() { cmdOK_->setEnabled(true); }

void FrmListUnits::cmdOK_Click() {
    const QListWidgetItem* line = lstUnits_->currentItem();
    if (line == nullptr) return;
    bool ok = false;
    // "007 Alpha Company - Tank" gives "007" and so 7; blanks in the name do no harm because only
    // the first section is read.
    const int n = line->text().section(u' ', 0, 0).toInt(&ok);
    if (!ok || n < 0 || n > kMaxUnits) return;
    // Applies only while editing, when cur_unit is the unit being changed. The return leaves the
    // dialog open and the parent as it was.
    if (s_.editing_unit && n == s_.cur_unit) {
        ui().message_box(QStringLiteral("You cannot set a unit as parent to itself."), MsgButtons::OK,
                         MsgIcon::Exclamation);
        return;
    }
    parentunit_ = s_.units[static_cast<std::size_t>(n)].name;
    hide();
}

void FrmListUnits::cmdCancel_Click() { hide(); }

}  // namespace vimra
