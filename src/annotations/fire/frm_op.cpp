/*
 * Builds the observation-point dialog and carries its entries into obs_points and onto the map as
 * an icon with a range circle. Update checks the coordinates, then the range, then the limit, and
 * takes a slot after all three have passed. New and edited points then share one path through
 * cur_op, which is also the slot that Delete hides.
 */
#include "annotations/fire/frm_op.h"

#include "annotations/fire/fire_icons.h"
#include "annotations/fire/op_range.h"
#include "model/state.h"
#include "platform/ui/ui_services.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vimra {

FrmOP::FrmOP(State& state, bool& setop, ToolFrameHooks frame, FireIcons& icons, QWidget* parent)
    : FireDialog(state, setop, std::move(frame), parent), icons_(icons) {
    setObjectName(QStringLiteral("frmOP"));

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
    // The box starts at "0" but is empty after clear_entries, so parse_op_range can be given
    // either text.
    txtRange_ = new QLineEdit(QStringLiteral("0"));
    txtRange_->setObjectName(QStringLiteral("txtRange"));
    txtRange_->setAlignment(Qt::AlignCenter);

    auto* id_row = new QHBoxLayout;
    id_row->addWidget(caption_label("Label2", QStringLiteral("ID:")));
    id_row->addWidget(txtTRPno_);
    id_row->addStretch();
    auto* range_row = new QHBoxLayout;
    range_row->addWidget(caption_label("Label4", QStringLiteral("Spotting range:")));
    range_row->addWidget(txtRange_);
    range_row->addWidget(caption_label("Label5", QStringLiteral("meters.")));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title_label(QStringLiteral("Observation point")));
    layout->addLayout(id_row);
    layout->addLayout(coordinate_rows());
    layout->addWidget(caption_label("Label3", QStringLiteral("Description:")));
    layout->addWidget(txtDescr_);
    layout->addLayout(range_row);
    layout->addLayout(button_row());
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdUpdate(), &QPushButton::clicked, this, [this] { cmdUpdate_Click(); });
    connect(cmdClear(), &QPushButton::clicked, this, [this] { cmdClear_Click(); });
    connect(cmdDel(), &QPushButton::clicked, this, [this] { cmdDel_Click(); });
}

// The icon and circle are left alone until Update; the index is used unchecked, so it must belong
// to a filled record.
void FrmOP::fill_for_edit(int index) {
    const ObservationPoint& op = state().obs_points[static_cast<std::size_t>(index)];
    set_edit_mode();
    show_description(txtDescr_, op.description);
    txtTRPno_->setText(op.id);
    txtLatdata()->setText(four_digit_reference(op.north));
    txtLongdata()->setText(four_digit_reference(op.east));
    txtRange_->setText(QString::number(op.range));
    // Update in edit mode takes no new slot and writes to this one.
    state().cur_op = static_cast<std::int16_t>(index);
}

void FrmOP::cmdUpdate_Click() {
    const std::optional<GridEntry> entry = check_coordinates();
    if (!entry) return;
    const OpRange range = parse_op_range(txtRange_->text());
    // The refusal comes before op_count is raised; otherwise a mistyped range would leave a
    // counted slot with no icon or record behind it.
    if (!range.accepted()) {
        ui().message_box(range.refusal, MsgButtons::OK, MsgIcon::Exclamation);
        return;
    }
    State& s = state();
    const bool editing = edit_mode();
    if (!editing) {
        if (s.op_count >= kMaxObsPoints) {
            ui().message_box(kOpLimitMessage, MsgButtons::OK, MsgIcon::Warning);
            return;
        }
        // The raised count is the new index, since element 0 is the template: with 4 points the
        // next takes slot 5.
        s.op_count = static_cast<std::int16_t>(s.op_count + 1);
        s.cur_op = s.op_count;
    }
    // The diameter is in pixels for the present pixperkm; zoom_obs_points rescales it from then
    // on. For an edited point this call also moves the existing icon and circle.
    icons_.show_op_at(s.cur_op, s.coord_x, s.coord_y, op_circle_diameter(range.metres, s.pixperkm));
    ObservationPoint& op = s.obs_points[static_cast<std::size_t>(s.cur_op)];
    op.id = txtTRPno_->text();
    op.description = description_of(txtDescr_);
    op.east = static_cast<std::int16_t>(entry->east.toInt());
    op.north = static_cast<std::int16_t>(entry->north.toInt());
    // The record keeps range.stored, while the circle above was drawn from range.metres; place_op
    // later starts from the stored value.
    op.range = range.stored;
    if (editing) {
        close_dialog();
        return;
    }
    // The dialog stays open for the next point, with the ID, description and range as typed.
    reset_coordinates();
}

void FrmOP::clear_entries() {
    txtTRPno_->clear();
    txtDescr_->clear();
    reset_coordinates();
    txtRange_->clear();
}

void FrmOP::cmdClear_Click() { clear_entries(); }

void FrmOP::cmdDel_Click() {
    if (!confirm_delete(QStringLiteral("Delete this observation point?"))) return;
    clear_entries();
    State& s = state();
    // cur_op is 0 when no point is current, for instance after clear_ops, and slot 0 is the
    // template. In new mode cur_op can be the point just placed, and the dialog stays open after
    // the deletion.
    if (s.cur_op > 0) icons_.delete_op(s.cur_op);
    if (edit_mode()) close_dialog();
}

}  // namespace vimra
