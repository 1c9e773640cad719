/*
 * Lists deleted or hidden units with tick boxes and brings the ticked ones back onto the map. The
 * constructor calls fill once, which chooses units by undelete_mode and unhide_mode and puts the
 * slot number into each line's text; cmdUndelete_Click parses it back with line_index and hands it
 * to restore. Both buttons and the close box end in close_window, which clears the two modes, so
 * one must be set again before the next window is built.
 */
#include "units/frm_undelete.h"

#include "model/state.h"
#include "platform/canvas/control_array.h"
#include "platform/canvas/image_control.h"
#include "platform/canvas/label_control.h"
#include "platform/canvas/shape_control.h"
#include "platform/core/conventions.h"
#include "units/place_unit.h"
#include "units/unit_layer.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace vimra {

QString undelete_line(int index, const QString& name, const QString& type_text) {
    QString pad;
    // The pad adds to the blank that with_leading_blank puts before the number, so 7, 42 and 123
    // become "   7", "  42" and " 123".
    if (index >= 0 && index <= 9) pad = QStringLiteral("  ");
    else if (index >= 10 && index <= 99) pad = QStringLiteral(" ");
    return pad + with_leading_blank(index) + QStringLiteral(" : ") + name + QStringLiteral(" - ") + type_text;
}

// Cuts at the first " : ", so a later one in the name does no harm: "   7 : A : B - Tank" gives 7.
// Text that is no whole number gives -1, which restore turns away.
int FrmUndelete::line_index(const QString& line) {
    const int end = line.indexOf(QStringLiteral(" : "));
    bool ok = false;
    const int index = line.left(end).trimmed().toInt(&ok);
    return ok ? index : -1;
}

FrmUndelete::FrmUndelete(State& state, UnitLayer& layer, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      s_(state),
      layer_(layer) {
    setObjectName(QStringLiteral("frmUndelete"));
    setWindowTitle(QStringLiteral("Vimra"));
    setModal(false);

    lstDeleted_ = new QListWidget(this);
    lstDeleted_->setObjectName(QStringLiteral("lstDeleted"));
    cmdUndelete_ = new QPushButton(this);
    cmdUndelete_->setObjectName(QStringLiteral("cmdUndelete"));
    cmdUndelete_->setEnabled(false);
    cmdCancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdUndelete_);
    buttons->addWidget(cmdCancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lstDeleted_);
    layout->addLayout(buttons);
    setFixedSize(320, 300);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());

    fill();  // before the handlers: ticking boxes while filling is no click
    connect(lstDeleted_, &QListWidget::itemClicked, this, [this] { lstDeleted_Click(); });
    // itemChanged also reports ticks made from the keyboard, which itemClicked misses. A click on
    // a line enables the button too, even with nothing ticked.
    connect(lstDeleted_, &QListWidget::itemChanged, this, [this] { lstDeleted_Click(); });
    connect(cmdUndelete_, &QPushButton::clicked, this, [this] { cmdUndelete_Click(); });
    connect(cmdCancel_, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void FrmUndelete::fill() {
    for (int i = 0; i < s_.unit_count; ++i) {
        if (!layer_.imgUnit().exists(i)) continue;
        const bool deleted = layer_.is_deleted(i);
        const Unit& u = s_.units[static_cast<std::size_t>(i)];
        // undelete_mode wins if both modes are set. A unit both deleted and hidden is listed only
        // for undeleting, and with neither mode set the list stays empty.
        const bool listed = s_.undelete_mode ? deleted : (s_.unhide_mode && !deleted && u.hidden != 0);
        if (!listed) continue;
        auto* item = new QListWidgetItem(undelete_line(i, u.name, u.type_text), lstDeleted_);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

void FrmUndelete::lstDeleted_Click() { cmdUndelete_->setEnabled(true); }

void FrmUndelete::cmdUndelete_Click() {
    // Ends an unfinished placement first, so that cur_unit is back on the earlier unit before any
    // unit reappears.
    cancel_pending_placement(s_);
    for (int row = 0; row < lstDeleted_->count(); ++row) {
        const QListWidgetItem* item = lstDeleted_->item(row);
        if (item->checkState() == Qt::Checked) restore(line_index(item->text()));
    }
    close_window();
}

void FrmUndelete::restore(int slot) {
    // The map stayed usable while the list was open: act only on a slot that still holds a unit.
    if (slot < 0 || slot >= s_.unit_count || !layer_.imgUnit().exists(slot)) return;
    ImageControl& img = layer_.icon(slot);
    // The same steps serve both modes: the icon's tag is emptied and the hidden flag zeroed
    // whichever list the unit came from.
    img.set_tag(QString());
    img.set_visible(true);
    layer_.marker(slot).set_visible(true);
    // The name tag follows the general setting: while names are switched off it is left as it is.
    if (s_.unit_names_shown) layer_.tag(slot).set_visible(true);
    s_.units[static_cast<std::size_t>(slot)].hidden = 0;
    // Sent last, so a listener that looks at the slot finds the controls and the hidden flag
    // already updated.
    s_.changes.notify(ChangeKind::unit_shown, slot);
}

void FrmUndelete::cmdCancel_Click() { close_window(); }

void FrmUndelete::close_window() {
    // The modes are reset before unload runs, because the owner may destroy this window there; no
    // member may be touched after that call.
    s_.undelete_mode = false;
    s_.unhide_mode = false;
    if (unload) unload();
    else hide();
}

void FrmUndelete::closeEvent(QCloseEvent* event) {
    // The close box is Cancel.
    event->ignore();
    // With the event ignored Qt does not close the window itself, which leaves it to close_window
    // to unload or hide it.
    close_window();
}

}  // namespace vimra
