/*
 * Holds the two coordinate boxes, the four buttons and the mode switch that the fire-support
 * dialogs build on. A map pick runs in two halves: cmdSelectCoord_Click raises the shared flag and
 * hides the dialog, and take_coordinate later lowers it and shows the dialog again with the boxes
 * filled. Exit, Esc and the close box all end in close_dialog, which lowers the same flag so that
 * no pick stays pending. The free functions at the end strip double quotes from text boxes as
 * their content changes.
 */
#include "annotations/fire/fire_dialog.h"

#include "model/state.h"
#include "platform/ui/forms.h"
#include "platform/ui/ui_services.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace vimra {

const QString kNoQuoteMessage = QStringLiteral(
    "A double quote (\") cannot be used here: the data files cannot store it.");

namespace {

const QChar kQuote = QLatin1Char('"');

QLineEdit* coordinate_box(const char* name) {
    auto* box = new QLineEdit(kNoCoordinate);
    box->setObjectName(QString::fromLatin1(name));
    box->setMaxLength(4);
    box->setAlignment(Qt::AlignCenter);
    return box;
}

QPushButton* push_button(const char* name, const QString& caption) {
    auto* b = new QPushButton(caption);
    b->setObjectName(QString::fromLatin1(name));
    // Buttons in a QDialog are auto-default otherwise, and Enter in a coordinate box would then
    // click one of them.
    b->setAutoDefault(false);
    return b;
}

}  // namespace

// The boxes and buttons have no parent until the layouts from coordinate_rows and button_row are
// installed. Only the map pick and Exit are connected here.
FireDialog::FireDialog(State& state, bool& select_flag, ToolFrameHooks frame, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      s_(state),
      select_flag_(select_flag),
      frame_(std::move(frame)) {
    setWindowTitle(kProgramTitle);
    txtLongdata_ = coordinate_box("txtLongdata");
    txtLatdata_ = coordinate_box("txtLatdata");
    cmdSelectCoord_ = push_button("cmdSelectCoord", QStringLiteral("select coord. from map"));
    cmdUpdate_ = push_button("cmdUpdate", QStringLiteral("OK"));
    cmdClear_ = push_button("cmdClear", QStringLiteral("Clear"));
    cmdDel_ = push_button("cmdDel", QStringLiteral("Delete"));
    cmdCancel_ = push_button("cmdCancel", QStringLiteral("Exit"));
    connect(cmdSelectCoord_, &QPushButton::clicked, this, [this] { cmdSelectCoord_Click(); });
    connect(cmdCancel_, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void FireDialog::set_new_mode() {
    cmdCancel_->setText(QStringLiteral("Exit"));
    cmdUpdate_->setText(QStringLiteral("OK"));
}

void FireDialog::set_edit_mode() {
    cmdCancel_->setText(QStringLiteral("Cancel"));
    cmdUpdate_->setText(QStringLiteral("Update"));
}

// The caption is the only record of the mode, so this text must match the one in set_edit_mode;
// otherwise Cancel would release the tool frame in edit mode too.
bool FireDialog::edit_mode() const { return cmdUpdate_->text() == QStringLiteral("Update"); }

void FireDialog::cmdSelectCoord_Click() {
    if (!s_.pref_no_warnings) {
        ui().message_box(QStringLiteral("Click on the map to set the coordinates."), MsgButtons::OK,
                         MsgIcon::None);
    }
    select_flag_ = true;
    // Hidden, not closed: close_dialog would lower the flag again and call on_close.
    hide();
}

void FireDialog::take_coordinate(const QString& east, const QString& north) {
    txtLongdata_->setText(east);
    txtLatdata_->setText(north);
    // Lowered before show_modal, which blocks: the user may pick again while it runs, and clearing
    // the flag afterwards would cancel that new pick.
    select_flag_ = false;
    show_modal(*this);
}

void FireDialog::cmdCancel_Click() {
    // Released before closing, because on_close may unload the dialog and frame_ with it.
    if (!edit_mode()) frame_.release(s_);
    close_dialog();
}

void FireDialog::reject() { cmdCancel_Click(); }

void FireDialog::close_dialog() {
    select_flag_ = false;
    // Nothing may touch a member after on_close, as the dialog can be gone by then.
    if (on_close) {
        on_close();
    } else {
        hide();
    }
}

std::optional<GridEntry> FireDialog::check_coordinates() {
    const GridEntry r = check_fire_grid_entry(s_, txtLongdata_->text(), txtLatdata_->text());
    if (!r.accepted()) {
        ui().message_box(r.refusal, MsgButtons::OK, MsgIcon::None);
        // Other refusals leave the typed text in place for correction. No refusal changes coord_x
        // or coord_y.
        if (r.reset_boxes) {
            txtLongdata_->setText(kNoCoordinate);
            txtLatdata_->setText(kNoCoordinate);
        }
        return std::nullopt;
    }
    s_.coord_x = r.position.x;
    s_.coord_y = r.position.y;
    return r;
}

void FireDialog::reset_coordinates() {
    txtLongdata_->setText(kNoCoordinate);
    txtLatdata_->setText(kNoCoordinate);
    select_flag_ = false;
}

bool FireDialog::confirm_delete(const QString& question) const {
    if (s_.pref_no_warnings) return true;
    return ui().message_box(question, MsgButtons::YesNo, MsgIcon::Question) == MsgAnswer::Yes;
}

void FireDialog::show_description(QPlainTextEdit* box, const QString& record_text) {
    QString text = record_text;
    // Pairs go first: replacing lone CRs first would turn "a\r\nb" into "a\n\nb", an extra blank
    // line.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));  // a lone CR from an edited file
    box->setPlainText(text);
}

QString FireDialog::description_of(const QPlainTextEdit* box) {
    return box->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

QLabel* FireDialog::title_label(const QString& text) {
    auto* label = new QLabel(text);
    label->setObjectName(QStringLiteral("Label1"));
    QFont f = label->font();
    f.setPointSizeF(13.5);
    label->setFont(f);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QLabel* FireDialog::caption_label(const char* name, const QString& text) {
    auto* label = new QLabel(text);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QLayout* FireDialog::coordinate_rows() {
    auto* grid = new QGridLayout;
    grid->addWidget(caption_label("lblLong", QStringLiteral("East:")), 0, 0);
    grid->addWidget(txtLongdata_, 0, 1);
    grid->addWidget(caption_label("lblLat", QStringLiteral("North:")), 1, 0);
    grid->addWidget(txtLatdata_, 1, 1);
    grid->addWidget(cmdSelectCoord_, 0, 2, 2, 1);
    return grid;
}

QLayout* FireDialog::button_row() {
    auto* row = new QHBoxLayout;
    for (QPushButton* b : {cmdUpdate_, cmdClear_, cmdDel_, cmdCancel_}) row->addWidget(b);
    return row;
}

// --- double quotes ----------------------------------------------------------------------------

void refuse_double_quotes(QLineEdit* box) {
    // textEdited is not emitted by setText, so the correction below does not run this handler
    // again, and text set by the program is not checked.
    QObject::connect(box, &QLineEdit::textEdited, box, [box](const QString& text) {
        if (!text.contains(kQuote)) return;
        // Counts only the quotes left of the cursor: pasting "ab" with its quotes into an empty
        // box puts the cursor at 4, and 4 - 2 = 2 keeps it after the b.
        const int cursor = box->cursorPosition() -
                           static_cast<int>(text.left(box->cursorPosition()).count(kQuote));
        QString clean = text;
        clean.remove(kQuote);
        box->setText(clean);
        box->setCursorPosition(cursor);
        ui().message_box(kNoQuoteMessage, MsgButtons::OK, MsgIcon::Exclamation);
    });
}

void refuse_double_quotes(QPlainTextEdit* box) {
    // textChanged also fires for setPlainText, so a description loaded by the program is checked
    // as well.
    QObject::connect(box, &QPlainTextEdit::textChanged, box, [box] {
        const QString text = box->toPlainText();
        if (!text.contains(kQuote)) return;
        QTextCursor c = box->textCursor();
        // Read before setPlainText, which moves the cursor back to the start.
        const int before = c.position();
        const int cursor = before - static_cast<int>(text.left(before).count(kQuote));
        QString clean = text;
        clean.remove(kQuote);
        box->setPlainText(clean);  // runs this handler again, on a text without quotes
        c = box->textCursor();
        c.setPosition(cursor);
        box->setTextCursor(c);
        ui().message_box(kNoQuoteMessage, MsgButtons::OK, MsgIcon::Exclamation);
    });
}

}  // namespace vimra
