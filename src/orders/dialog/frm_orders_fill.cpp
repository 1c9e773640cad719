// frmOrders: filling from the record, free text, end coordinate, path colour.

#include "model/state.h"
#include "orders/dialog/frm_orders.h"
#include "orders/dialog/path_edit.h"
#include "platform/ui/option_group.h"
#include "platform/ui/ui_services.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace vimra {

namespace {

QString shown_date(const TaggedValue& value, const TaggedValue& fallback) {
    return tagged_text(value.is_blank() ? fallback : value);
}

QColor rgb(std::int32_t colour) { return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF); }

// The box holds lines ending in a line feed; the record's lines end in CR LF.
QString box_form(const QString& text) {
    QString t = text;
    return t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace

void FrmOrders::fill_orders_form() {
    const Unit& u = unit();
    picUnit_->setPixmap(services_.unit_picture());
    QPalette palette = picUnit_->palette();
    palette.setColor(QPalette::Window, rgb(u.color));
    picUnit_->setPalette(palette);
    lblUnitID_->setText(u.name + QStringLiteral(" - ") + u.type_text);
    lblStartCoord_->setText(services_.unit_position());
    txtEndCoord_->setText(u.orders_endcoord.isEmpty() ? lblStartCoord_->text() : u.orders_endcoord);
    lblCurdate_->setText(shown_date(u.orders_start, s_.default_datetime));
    lblEndDate_->setText(shown_date(u.orders_end, s_.default_datetime));
    txtFreetext_->setPlainText(box_form(u.free_text));

    const int speed = option_for(kSpeedOptions, u.orders_speed);
    if (speed >= 0) speed_->select(speed);
    else speed_->clear();
    const int combat = option_for(kCombatOptions, u.orders_combatmode);
    if (combat >= 0) combat_->select(combat);
    else combat_->clear();

    list_waypt();
}

QString FrmOrders::free_text() const {
    return txtFreetext_->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

// The limit counts the text as the record keeps it, two characters for each line break.
void FrmOrders::txtFreetext_Change() {
    if (cutting_text_) return;
    const QString text = free_text();
    if (text.size() <= kFreeTextLimit) return;
    ui().message_box(QStringLiteral("Sorry! Limit reached."), MsgButtons::OK, MsgIcon::None);
    QString kept = text.left(kFreeTextLimit);
    if (kept.endsWith(u'\r')) kept.chop(1);
    cutting_text_ = true;
    txtFreetext_->setPlainText(box_form(kept));
    txtFreetext_->moveCursor(QTextCursor::End);
    cutting_text_ = false;
}

void FrmOrders::set_end_coord_colour(Qt::GlobalColor colour) {
    QPalette palette = txtEndCoord_->palette();
    palette.setColor(QPalette::Text, colour);
    txtEndCoord_->setPalette(palette);
}

void FrmOrders::txtEndCoord_Change() {
    set_end_coord_colour(Qt::black);
    vars_.haschanged = true;
}

void FrmOrders::set_colour_box(std::int32_t colour) {
    QPalette palette = picColor_->palette();
    palette.setColor(QPalette::Window, rgb(colour));
    picColor_->setPalette(palette);
}

// The colour goes into the record at once: the path on the map shows it.
void FrmOrders::cmdColor_Click() {
    if (!comdlg_.show_colour()) return;
    set_colour_box(comdlg_.colour);
    unit().orders_color = TaggedValue::of_int(comdlg_.colour);
    path_changed();
}

void FrmOrders::path_changed() const { s_.changes.notify(ChangeKind::unit_path, slot_); }

}  // namespace vimra
