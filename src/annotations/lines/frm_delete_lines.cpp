/*
 * Runs one list dialog for either arrows or polylines; the kind fixed at construction picks the
 * texts, the window flags and the record functions. fill() numbers the records held in State, and
 * the row chosen in the list is passed to the find and delete functions as the entry. A successful
 * deletion rebuilds or empties the list before changed() is called. Leaving goes through
 * close_window(), except for Find, which only hides the dialog.
 */
#include "annotations/lines/frm_delete_lines.h"

#include "annotations/lines/line_records.h"
#include "map/find_marker.h"
#include "model/state.h"
#include "platform/ui/ui_services.h"

#include <QCloseEvent>
#include <QFont>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

namespace vimra {
namespace {

// The wording and object names in which the two dialogs differ. The entry prefix ends in a space
// because fill() appends the number straight to it.
struct ListTexts {
    const char* window;
    const char* title;
    const char* list;
    const char* entry;
    const char* find;
    const char* del;
    const char* question;
};

const ListTexts& texts(LineList kind) {
    static const ListTexts arrows{"frmDeleteArrows",
                                  "Delete arrows",
                                  "lstArrows",
                                  "Arrow no. ",
                                  "Find selected arrow",
                                  "Delete selected arrow",
                                  "Please confirm delete all arrows!"};
    static const ListTexts polylines{"frmDeletePolylines",
                                     "Delete polylines",
                                     "lstPolylines",
                                     "Polyline no. ",
                                     "Find selected polyline",
                                     "Delete selected polyline",
                                     "Please confirm delete all polylines?"};
    return kind == LineList::Arrows ? arrows : polylines;
}

// Called while the QDialog base is being built, before kind_ is set, so it works from its argument
// alone.
Qt::WindowFlags window_flags(LineList kind) {
    if (kind == LineList::Arrows)
        return Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
               Qt::WindowCloseButtonHint;
    // No caption and no control box; a tool window stays out of the taskbar.
    return Qt::Tool | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint;
}

QPushButton* button(QWidget* parent, const char* name, const char* text) {
    auto* b = new QPushButton(QString::fromLatin1(text), parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

}  // namespace

FrmDeleteLines::FrmDeleteLines(State& state, LineList kind, FindMarker& marker, QWidget* parent)
    : QDialog(parent, window_flags(kind)), s_(state), kind_(kind), marker_(marker) {
    const ListTexts& t = texts(kind);
    setObjectName(QString::fromLatin1(t.window));
    setWindowTitle(QStringLiteral("Vimra"));
    setModal(false);

    auto* title = new QLabel(QString::fromLatin1(t.title), this);
    title->setObjectName(QStringLiteral("Label1"));
    QFont bold = title->font();
    bold.setPointSizeF(13.5);
    bold.setBold(true);
    title->setFont(bold);
    list_ = new QListWidget(this);
    list_->setObjectName(QString::fromLatin1(t.list));
    cmdFind_ = button(this, "cmdFind", t.find);
    cmdDelete_ = button(this, "cmdDelete", t.del);
    cmdDelAll_ = button(this, "cmdDelAll", "Delete all");
    cmdCancel_ = button(this, "cmdCancel", "Exit");
    cmdFind_->setEnabled(false);
    cmdDelete_->setEnabled(false);

    auto* grid = new QGridLayout(this);
    grid->addWidget(title, 0, 0, 1, 2);
    grid->addWidget(list_, 1, 0, 4, 1);
    grid->addWidget(cmdFind_, 1, 1);
    grid->addWidget(cmdDelete_, 2, 1);
    grid->addWidget(cmdDelAll_, 3, 1);
    grid->addWidget(cmdCancel_, 4, 1);
    setFixedSize(420, 260);
    // The fixed size must be set before this, since rect() does the centring: on a 1920 by 1080
    // screen at the origin, 420 by 260 puts the top left corner at (750, 410).
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());

    fill();
    connect(list_, &QListWidget::itemClicked, this, [this] { list_Click(); });
    // An entry chosen with the arrow keys is chosen as a click chooses it.
    connect(list_, &QListWidget::itemSelectionChanged, this, [this] {
        // A selection change can also leave nothing selected, and that must not enable the
        // buttons. A click may arrive through both signals, which does no harm because
        // list_Click() only enables buttons.
        if (!list_->selectedItems().isEmpty()) list_Click();
    });
    connect(cmdFind_, &QPushButton::clicked, this, [this] { cmdFind_Click(); });
    connect(cmdDelete_, &QPushButton::clicked, this, [this] { cmdDelete_Click(); });
    connect(cmdDelAll_, &QPushButton::clicked, this, [this] { cmdDelAll_Click(); });
    connect(cmdCancel_, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

int FrmDeleteLines::entries() const {
    return kind_ == LineList::Arrows ? arrows_listed(s_) : polylines_listed(s_);
}

void FrmDeleteLines::fill() {
    list_->clear();
    const QString prefix = QString::fromLatin1(texts(kind_).entry);
    for (int n = 1; n <= entries(); ++n) list_->addItem(prefix + QString::number(n));
}

void FrmDeleteLines::list_Click() {
    cmdFind_->setEnabled(true);
    cmdDelete_->setEnabled(true);
}

// Rows count from 0 and captions from 1, so "Arrow no. 3" is passed as entry 2. When nothing was
// deleted, the list and buttons stay as they are and changed() is not called.
void FrmDeleteLines::cmdDelete_Click() {
    const int entry = list_->currentRow();
    const bool deleted = kind_ == LineList::Arrows ? delete_arrow(s_, entry) : delete_polyline(s_, entry);
    if (!deleted) return;
    fill();
    cmdFind_->setEnabled(false);
    cmdDelete_->setEnabled(false);
    if (changed) changed();
}

void FrmDeleteLines::cmdDelAll_Click() {
    // With pref_no_warnings set the question is skipped and the deletion goes ahead; otherwise any
    // answer but Yes leaves the records alone.
    if (!s_.pref_no_warnings && ui().message_box(QString::fromLatin1(texts(kind_).question),
                                                 MsgButtons::YesNo, MsgIcon::Question) != MsgAnswer::Yes)
        return;
    if (kind_ == LineList::Arrows) {
        delete_all_arrows(s_);
    } else {
        delete_all_polylines(s_);
    }
    list_->clear();
    // changed() has to run before close_window(), because unload may destroy the dialog; no member
    // may be used after that call.
    if (changed) changed();
    close_window();
}

void FrmDeleteLines::cmdFind_Click() {
    const int entry = list_->currentRow();
    const std::optional<QPoint> at = kind_ == LineList::Arrows ? arrow_find_point(s_, entry)
                                                               : polyline_find_point(s_, entry);
    if (!at) return;
    if (kind_ == LineList::Arrows) {
        s_.arrow_find_active = true;
    } else {
        s_.polyline_find_active = true;
    }
    // close_window() could unload the dialog here and lose the list with its selection.
    hide();
    marker_.show_at(at->x(), at->y());
}

void FrmDeleteLines::cmdCancel_Click() { close_window(); }

void FrmDeleteLines::close_window() {
    if (unload) unload();
    else hide();
}

// Ignoring the event stops Qt from closing the window itself, so the close box ends in the same
// unload or hide as Exit.
void FrmDeleteLines::closeEvent(QCloseEvent* event) {
    event->ignore();
    close_window();
}

}  // namespace vimra
