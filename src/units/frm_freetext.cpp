/*
 * Edits the note of one unit in a dialog: the constructor copies it into a text box, OK writes the
 * box back to the same slot, and Cancel or Esc leaves the slot alone. The slot is taken from
 * cur_unit once, at construction. The array is indexed only after a 0 .. kMaxUnits test, so with a
 * slot outside that range the box opens empty and OK stores nothing.
 */
#include "units/frm_freetext.h"

#include "model/state.h"
#include "platform/ui/ui_services.h"
#include "units/unit_info_panel_window.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace vimra {

namespace {

QPushButton* button(QWidget* parent, const char* name, const QString& caption, int x) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(x, 262, 80, 24);
    b->setAutoDefault(false);  // Enter belongs to the text box: it starts a new line
    return b;
}

// The box's text with the line ends of the program's multi-line text boxes, CR LF, which the
// notes keep in files and reports.
QString box_text(const QPlainTextEdit& box) {
    // toPlainText gives every line end as a lone LF, so no CR gets doubled: "a\nb" becomes
    // "a\r\nb".
    return box.toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

}  // namespace

FrmFreetext::FrmFreetext(State& state, QWidget* parent) : QDialog(parent), s_(state), unit_(state.cur_unit) {
    setObjectName(QStringLiteral("frmFreetext"));
    make_fixed_dialog(*this, QStringLiteral("Unit info"), QSize(420, 296));

    txtFreetext_ = new QPlainTextEdit(this);
    txtFreetext_->setObjectName(QStringLiteral("txtFreetext"));
    txtFreetext_->setGeometry(10, 10, 400, 190);
    txtFreetext_->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtFreetext_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtFreetext_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto* hint = new QLabel(
        QStringLiteral("Please note that in order to keep the text report easy to read, it is recomended "
                       "that you keep the lines within the width of the text-box. Press ENTER to start a new "
                       "line instead of continuing to write beyond the right edge."),
        this);
    hint->setObjectName(QStringLiteral("lblHint"));
    hint->setWordWrap(true);
    hint->setGeometry(10, 204, 400, 54);

    cmdClear_ = button(this, "cmdClear", QStringLiteral("Clear"), 10);
    cmdOK_ = button(this, "cmdOK", QStringLiteral("OK"), 240);
    cmdCancel_ = button(this, "cmdCancel", QStringLiteral("Cancel"), 330);
    connect(cmdClear_, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
    connect(cmdOK_, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel_, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

    // setPlainText takes CR LF as one line end, so a stored "a\r\nb" shows as two lines and
    // box_text returns the same string.
    if (unit_ >= 0 && unit_ <= kMaxUnits) txtFreetext_->setPlainText(s_.units[unit_].free_text);
}

// Empties only the box. The stored note stays until OK, so Cancel can still bring the user back to
// it.
void FrmFreetext::cmdClear_Click() { txtFreetext_->clear(); }

void FrmFreetext::cmdOK_Click() {
    // A note is not part of what the exit asks to save: units_saved stays as it is.
    if (unit_ >= 0 && unit_ <= kMaxUnits) s_.units[unit_].free_text = box_text(*txtFreetext_);
    QDialog::accept();
}

void FrmFreetext::cmdCancel_Click() {
    // The range test comes first and short-circuits the array access. The comparison uses the
    // stored CR LF form; with the box's bare LF every note of several lines would look edited.
    const bool unchanged = unit_ < 0 || unit_ > kMaxUnits ||
                           box_text(*txtFreetext_) == s_.units[unit_].free_text;
    if (!unchanged && !s_.pref_no_warnings &&
        ui().message_box(QStringLiteral("Discard all changes and exit?"), MsgButtons::YesNo,
                         MsgIcon::Question) != MsgAnswer::Yes)
        return;
    // The qualified call is needed: a plain reject() would run the override, which calls this
    // method again without end.
    QDialog::reject();
}

void FrmFreetext::reject() { cmdCancel_Click(); }

}  // namespace vimra
