// frmOrders: Save, Cancel, Clear all, Clear all text, Reset and exit.

#include "model/state.h"
#include "orders/end_coordinate.h"
#include "orders/dialog/frm_orders.h"
#include "orders/dialog/path_edit.h"
#include "platform/ui/option_group.h"
#include "platform/ui/ui_services.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace vimra {

namespace {

// A question the warnings preference may answer Yes to.
bool confirmed(const State& s, const QString& question, MsgIcon icon) {
    // With the warnings switched off the left side is already true, so no box appears and the
    // answer counts as Yes.
    return s.pref_no_warnings || ui().message_box(question, MsgButtons::YesNo, icon) == MsgAnswer::Yes;
}

// Asked whatever the warnings preference says.
bool always_confirmed(const QString& question) {
    return ui().message_box(question, MsgButtons::YesNo, MsgIcon::None) == MsgAnswer::Yes;
}

}  // namespace

// The questions and the check of the end coordinate come before the first write to the record, so
// each early return leaves the record as it was and the dialog open.
void FrmOrders::cmdSave_Click() {
    if (speed_->selected() < 0) {
        if (!always_confirmed(QStringLiteral("Speed not selected. Set it to None?"))) return;
        // Just the stored text changes; no button goes down. If the end coordinate is then
        // refused, the next Save asks this question again.
        vars_.speed = QStringLiteral("None");
    }
    if (combat_->selected() < 0) {
        if (!always_confirmed(QStringLiteral("Combatmode not selected. Set it to None?"))) return;
        vars_.combat = QStringLiteral("None");
    }
    if (!end_coord_accepted(txtEndCoord_->text())) {
        ui().message_box(
            QStringLiteral("Incorrect format on End-Coordinates. Either enter a new one or add a waypoint."),
            MsgButtons::OK, MsgIcon::None);
        // The red lasts until the text is next edited, when txtEndCoord_Change sets it back to
        // black.
        refuse_end_coord();
        return;
    }
    Unit& u = unit();
    u.orders_combatmode = vars_.combat;
    u.orders_speed = vars_.speed;
    u.free_text = free_text();
    u.orders_end = TaggedValue::of_text(lblEndDate_->text());
    u.orders_start = TaggedValue::of_text(lblCurdate_->text());
    const QString end = txtEndCoord_->text();
    // An end equal to the start is stored as empty, and fill_orders_form shows an empty end as the
    // unit's current position. With "1200 - 3400" in both boxes nothing is stored, so the end
    // shown later follows the unit if it moves.
    u.orders_endcoord = end != lblStartCoord_->text() ? end : QString();
    s_.units_saved = false;
    Form_Unload();
    unload();
}

void FrmOrders::refuse_end_coord() {
    txtEndCoord_->setFocus();
    set_end_coord_colour(Qt::red);
}

void FrmOrders::cmdCancel_Click() {
    if (vars_.haschanged && !s_.pref_no_warnings &&
        ui().message_box(QStringLiteral("Discard all changes and exit to main?"), MsgButtons::YesNo,
                         MsgIcon::Question) != MsgAnswer::Yes)
        return;
    // The backup is the record of this dialog's unit, taken when it opened: it goes back there
    // and nowhere else.
    if (!(unit() == s_.unit_backup)) {
        // Puts back the whole record, including the path and its colour, which were written
        // without waiting for Save.
        unit() = s_.unit_backup;
        // Sent after the record is restored, so that listeners read the old values again, and
        // skipped when nothing differed.
        s_.changes.notify(ChangeKind::unit_record, slot_);
    }
    Form_Unload();
    unload();
}

void FrmOrders::cmdClear_Click() {
    if (!confirmed(s_, QStringLiteral("Clear all fields?"), MsgIcon::Question)) return;
    vars_.haschanged = true;
    // This asks its own question, and a No there keeps the waypoints while the fields below are
    // still cleared. It also empties the path in the record at once, whereas the rest waits for
    // Save.
    cmdDelall_Click();
    txtFreetext_->clear();
    lblCurdate_->setText(tagged_text(s_.default_datetime));
    lblEndDate_->setText(tagged_text(s_.default_datetime));
    // With no option selected in either group, Save will ask before it stores "None".
    speed_->clear();
    combat_->clear();
}

void FrmOrders::cmdClearFreetext_Click() {
    if (!s_.pref_no_warnings && !always_confirmed(QStringLiteral("Remove all text in the text-box?"))) return;
    txtFreetext_->clear();
}

void FrmOrders::cmdReset_Click() {
    if (!confirmed(s_, QStringLiteral("Remove all orders info on this unit and exit?"), MsgIcon::Question))
        return;
    Unit& u = unit();
    // A count of zero is what empties the path; the node arrays are left as they are. All of this
    // goes straight into the record, without a Save.
    u.wpt_count = 0;
    u.orders_endcoord.clear();
    u.free_text.clear();
    u.orders_speed.clear();
    u.orders_combatmode.clear();
    u.orders_end = TaggedValue::empty();
    u.orders_start = TaggedValue::empty();
    // Notified once all fields are cleared, so a listener does not see a half-emptied record.
    path_changed();
    s_.units_saved = false;
    Form_Unload();
    unload();
}

}  // namespace vimra
