/*
 * Builds the target dialog and carries its entries into arty_targets and onto the map. A new
 * target gets the next slot, while an edited one keeps the slot that fill_for_edit put in
 * cur_target; from there both take the same path, icon first and record after. Update makes its
 * refusals before it changes the count, an icon or a record. Delete works on the slot in
 * cur_target as well.
 */
#include "annotations/fire/frm_num_target.h"

#include "annotations/fire/fire_icons.h"
#include "model/state.h"
#include "platform/ui/option_group.h"
#include "platform/ui/ui_services.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace vimra {
namespace {

// The order matters: position k is the button's place in optStatus_, and fill_for_edit and
// chosen_status rely on the same numbers. These texts are also what a record stores.
const char* const kStatus[] = {"SAFE", "UNSAFE", "Cancelled"};

}  // namespace

FrmNumTarget::FrmNumTarget(State& state, bool& setnumtarg, ToolFrameHooks frame, FireIcons& icons,
                           QWidget* parent)
    : FireDialog(state, setnumtarg, std::move(frame), parent), icons_(icons) {
    setObjectName(QStringLiteral("frmNumTarget"));

    txtTRPno_ = new QLineEdit;
    txtTRPno_->setObjectName(QStringLiteral("txtTRPno"));
    txtTRPno_->setMaxLength(6);
    txtTRPno_->setAlignment(Qt::AlignCenter);
    refuse_double_quotes(txtTRPno_);
    txtDescr_ = new QPlainTextEdit;
    txtDescr_->setObjectName(QStringLiteral("txtDescr"));
    txtDescr_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtDescr_->setFixedHeight(70);
    refuse_double_quotes(txtDescr_);

    optStatus_ = new OptionGroup(this);
    auto* statuses = new QHBoxLayout;
    for (int k = 0; k < 3; ++k) {
        auto* b = new QPushButton(QString::fromLatin1(kStatus[k]));
        b->setObjectName(QStringLiteral("optStatus_%1").arg(k));
        b->setCheckable(true);
        // In a QDialog an auto-default button can be pressed by Enter, which would change the
        // status while another field is being typed in.
        b->setAutoDefault(false);
        optStatus_->add(b);
        statuses->addWidget(b);
    }

    auto* id_row = new QHBoxLayout;
    id_row->addWidget(caption_label("Label2", QStringLiteral("ID:")));
    id_row->addWidget(txtTRPno_);
    id_row->addStretch();

    // The widgets are made without a parent; adding them to the dialog's layout makes the dialog
    // their parent, and it deletes them with itself.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title_label(QStringLiteral("Numbered target")));
    layout->addLayout(id_row);
    layout->addLayout(coordinate_rows());
    layout->addWidget(caption_label("Label3", QStringLiteral("Description:")));
    layout->addWidget(txtDescr_);
    layout->addWidget(caption_label("Label4", QStringLiteral("Status:")));
    layout->addLayout(statuses);
    layout->addLayout(button_row());
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdUpdate(), &QPushButton::clicked, this, [this] { cmdUpdate_Click(); });
    connect(cmdClear(), &QPushButton::clicked, this, [this] { cmdClear_Click(); });
    connect(cmdDel(), &QPushButton::clicked, this, [this] { cmdDel_Click(); });
}

void FrmNumTarget::showEvent(QShowEvent* event) {
    FireDialog::showEvent(event);
    // This runs on each show, so a position the user dragged the dialog to is not kept.
    if (const QScreen* sc = screen()) move(sc->availableGeometry().center() - rect().center());
}

void FrmNumTarget::fill_for_edit(int index) {
    const ArtyTarget& t = state().arty_targets[static_cast<std::size_t>(index)];
    set_edit_mode();
    show_description(txtDescr_, t.description);
    txtTRPno_->setText(t.id);
    txtLatdata()->setText(four_digit_reference(t.north));
    txtLongdata()->setText(four_digit_reference(t.east));
    if (t.status == QStringLiteral("SAFE")) {
        optStatus_->select(0);
    } else if (t.status == QStringLiteral("UNSAFE")) {
        optStatus_->select(1);
    } else {
        // Any other text lands here, not just "Cancelled", and the next Update then stores
        // "Cancelled" in its place.
        optStatus_->select(2);
    }
    // Update and Delete act on cur_target; without this line they would hit whichever target was
    // current before.
    state().cur_target = static_cast<std::int16_t>(index);
}

QString FrmNumTarget::chosen_status() const {
    const int k = optStatus_->selected();
    // With no button chosen the index is neither 0 nor 1, so the target counts as cancelled.
    return k == 0 || k == 1 ? QString::fromLatin1(kStatus[k]) : QStringLiteral("Cancelled");
}

void FrmNumTarget::cmdUpdate_Click() {
    const std::optional<GridEntry> entry = check_coordinates();
    if (!entry) return;
    State& s = state();
    const QString status = chosen_status();
    const std::optional<TargetPictures> pictures = read_target_pictures(s.app_path);
    if (!pictures) {
        // Refused before a slot is taken, so the count still matches the icons.
        ui().message_box(QStringLiteral("The target pictures %1 and %2 could not be read.")
                             .arg(target_picture_name(true), target_picture_name(false)),
                         MsgButtons::OK, MsgIcon::Critical);
        return;
    }
    const bool editing = edit_mode();
    if (!editing) {
        if (s.target_count >= kMaxArtyTargets) {
            ui().message_box(kTargetLimitMessage, MsgButtons::OK, MsgIcon::Warning);
            return;
        }
        // Slots count from 1, so the raised count is itself the new index: after 12 targets the
        // next one takes slot 13.
        s.target_count = static_cast<std::int16_t>(s.target_count + 1);
        s.cur_target = s.target_count;
    }
    icons_.show_target_at(s.cur_target, pictures->for_status(status), s.coord_x, s.coord_y);
    ArtyTarget& t = s.arty_targets[static_cast<std::size_t>(s.cur_target)];
    t.id = txtTRPno_->text();
    t.description = description_of(txtDescr_);
    t.status = status;
    // An accepted entry holds four digits, so the value is at most 9999 and fits 16 bits; a typed
    // "53" arrives as "5300".
    t.east = static_cast<std::int16_t>(entry->east.toInt());
    t.north = static_cast<std::int16_t>(entry->north.toInt());
    if (editing) {
        close_dialog();
        return;
    }
    // The ID, description and status stay in place, ready to be adapted for the next target.
    reset_coordinates();
}

void FrmNumTarget::clear_entries() {
    txtTRPno_->clear();
    txtDescr_->clear();
    reset_coordinates();
    optStatus_->clear();
}

void FrmNumTarget::cmdClear_Click() { clear_entries(); }

void FrmNumTarget::cmdDel_Click() {
    if (!confirm_delete(QStringLiteral("Delete this target?"))) return;
    clear_entries();
    State& s = state();
    // Index 0 means no current target, and deleting it would tag the template.
    if (s.cur_target > 0) icons_.delete_target(s.cur_target);
    if (edit_mode()) close_dialog();
}

}  // namespace vimra
