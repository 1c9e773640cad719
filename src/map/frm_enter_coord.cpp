/*
 * Runs the modal dialog that takes the east and north parts of a grid reference and hands the
 * outcome to its caller through State. ask_grid_reference clears the cancel flag, shows a new
 * dialog and reads its result. OK sends both texts through check_grid_entry, then either shows the
 * refusal and stays open, or stores the position and accepts. Leaving without a confirmed place
 * goes through reject(), which sets the flag.
 */
#include "map/frm_enter_coord.h"

#include "map/frm_enter_coord_check.h"
#include "map/map_view.h"
#include "model/state.h"
#include "platform/ui/forms.h"
#include "platform/ui/ui_services.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace vimra {
namespace {

const QString kStartText = QStringLiteral("0000");

// The limit of four characters matters beyond looks: check_grid_entry tests a minimum length but
// no maximum and relies on the box for the rest.
QLineEdit* reference_box(const char* name) {
    auto* box = new QLineEdit(kStartText);
    box->setObjectName(QString::fromLatin1(name));
    box->setMaxLength(4);
    box->setAlignment(Qt::AlignCenter);
    return box;
}

}  // namespace

FrmEnterCoord::FrmEnterCoord(State& state, const MapView& view, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      s_(state),
      view_(view) {
    setObjectName(QStringLiteral("frmEnterCoord"));
    setWindowTitle(kProgramTitle);

    auto* prompt = new QLabel(QStringLiteral("Enter the coordinates."));
    auto* note = new QLabel(QStringLiteral("Use digits only, without point or comma."));

    txtLongdata_ = reference_box("txtLongdata");
    txtLatdata_ = reference_box("txtLatdata");
    auto* lblLong = new QLabel(QStringLiteral("East:"));
    lblLong->setObjectName(QStringLiteral("lblLong"));
    auto* lblLat = new QLabel(QStringLiteral("North:"));
    lblLat->setObjectName(QStringLiteral("lblLat"));
    auto* boxes = new QGridLayout;
    boxes->addWidget(lblLong, 0, 0);
    boxes->addWidget(txtLongdata_, 0, 1);
    boxes->addWidget(lblLat, 1, 0);
    boxes->addWidget(txtLatdata_, 1, 1);
    // The filter lets eventFilter select a box's whole text on focus, so typing replaces the
    // "0000" instead of being blocked by the full box.
    for (QLineEdit* box : {txtLongdata_, txtLatdata_}) box->installEventFilter(this);

    cmdOK_ = new QPushButton(QStringLiteral("&OK"));
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    cmdOK_->setDefault(true);
    cmdCancel_ = new QPushButton(QStringLiteral("&Cancel"));
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
    connect(cmdOK_, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel_, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdOK_);
    buttons->addWidget(cmdCancel_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(note);
    layout->addLayout(boxes);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Typing at once replaces the east box's text.
    txtLongdata_->setFocus();
    txtLongdata_->selectAll();
}

void FrmEnterCoord::cmdOK_Click() {
    const GridEntryResult r = check_grid_entry(s_, txtLongdata_->text(), txtLatdata_->text(),
                                               view_.map_width(), view_.map_height());
    if (!r.refusal.isEmpty()) {
        // A refused place leaves coord_x and coord_y as they were: the state only ever holds
        // references that lie on the map.
        ui().message_box(r.refusal, MsgButtons::OK, MsgIcon::None);
        // Entries refused for length or characters stay in the boxes to be corrected; only a place
        // off the map resets them.
        if (r.reset_boxes) {
            txtLongdata_->setText(kStartText);
            txtLatdata_->setText(kStartText);
        }
        return;
    }
    // Stored before accept(), so the position is in place when the modal call returns to the
    // caller.
    s_.coord_x = r.position.x;
    s_.coord_y = r.position.y;
    accept();
}

// Goes through the overridden reject(), so the button sets the same flag as Esc and the close box.
void FrmEnterCoord::cmdCancel_Click() { reject(); }

void FrmEnterCoord::reject() {
    s_.entercoord_canceled = true;
    QDialog::reject();
}

void FrmEnterCoord::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // In an available area of 1920 x 1040 the centre is (959, 519); a dialog of 200 x 150 has its
    // own at (99, 74), so it moves to (860, 445).
    if (const QScreen* sc = screen()) move(sc->availableGeometry().center() - rect().center());
}

// Only watches and never swallows the event: the base class's answer is returned. The box is the
// timer's context, so a box destroyed first cancels the pending selection.
bool FrmEnterCoord::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        // After the focus change is done: a mouse press that gave the focus would otherwise
        // place the cursor and drop the selection again.
        if (auto* box = qobject_cast<QLineEdit*>(watched)) QTimer::singleShot(0, box, &QLineEdit::selectAll);
    }
    return QDialog::eventFilter(watched, event);
}

bool ask_grid_reference(State& state, const MapView& view, QWidget* parent) {
    // The dialog only ever sets this flag, so one left from an earlier cancel must be cleared
    // here.
    state.entercoord_canceled = false;
    FrmEnterCoord dialog(state, view, parent);
    show_modal(dialog);
    return dialog.result() == QDialog::Accepted;
}

}  // namespace vimra
