#include "annotations/labels/frm_userlabel.h"

#include "files/label_file.h"
#include "model/state.h"
#include "platform/canvas/system_colour.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextCursor>
#include <algorithm>

namespace vimra {

namespace {

// The buttons have a parent and fixed pixel positions, as no layout is used here. With autoDefault
// off, Enter does not press one of them by accident.
QPushButton* make_button(QWidget* parent, const char* name, const char* caption, QRect geometry) {
    auto* b = new QPushButton(QString::fromLatin1(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(geometry);
    b->setAutoDefault(false);
    return b;
}

QCheckBox* make_check(QWidget* parent, const char* name, const char* caption, QRect geometry) {
    auto* c = new QCheckBox(QString::fromLatin1(caption), parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setGeometry(geometry);
    return c;
}

QString without_quotes(const QString& text) {
    QString out = text;
    out.remove(QLatin1Char('"'));
    return out;
}

}  // namespace

FrmUserlabel::FrmUserlabel(State& state, QWidget* parent) : QDialog(parent), s_(state) {
    setObjectName(QStringLiteral("frmUserlabel"));
    setWindowTitle(QStringLiteral("Vimra"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    // Labels take outline faces only: a bitmap face comes in a few sizes and could not follow
    // the zoom or the preview's doubled size.
    CommonDialog1.faces = FontFaces::Scalable;
    build();
    look_.font.name = s_.label_font;
    look_.font.size = 14;
    show_preview();
}

void FrmUserlabel::build() {
    setFixedSize(505, 345);
    auto* label1 = new QLabel(QStringLiteral("Enter label-text here"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setGeometry(10, 8, 240, 18);
    txtLabeltext = new QPlainTextEdit(this);
    txtLabeltext->setObjectName(QStringLiteral("txtLabeltext"));
    txtLabeltext->setGeometry(10, 28, 240, 120);
    txtLabeltext->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtLabeltext->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtLabeltext->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    picLabelPreview_ = new QWidget(this);
    picLabelPreview_->setObjectName(QStringLiteral("picLabelPreview"));
    picLabelPreview_->setGeometry(10, 158, 485, 140);
    picLabelPreview_->setAutoFillBackground(true);
    auto* label2 = new QLabel(QStringLiteral("Preview"), picLabelPreview_);
    label2->setObjectName(QStringLiteral("Label2"));
    QFont bold = label2->font();
    bold.setBold(true);
    label2->setFont(bold);
    label2->move(4, 4);
    // A child of the preview box, so the positions set in show_preview are relative to that box.
    lblPreview_ = new QLabel(picLabelPreview_);
    lblPreview_->setObjectName(QStringLiteral("lblPreview"));
    lblPreview_->setTextFormat(Qt::PlainText);  // an ampersand is a character, not an access key
    lblPreview_->setAutoFillBackground(true);

    chkBorder = make_check(this, "chkBorder", "Border", QRect(265, 28, 110, 20));
    chkBorder->setChecked(true);
    chkTransp = make_check(this, "chkTransp", "Transparent", QRect(385, 28, 110, 20));
    cmdBackcolor = make_button(this, "cmdBackcolor", "Select background color", QRect(265, 56, 230, 26));
    cmdFont = make_button(this, "cmdFont", "Select Font", QRect(265, 88, 230, 26));
    cmdFontcolor = make_button(this, "cmdFontcolor", "Select other font color", QRect(265, 120, 230, 26));
    cmdOk = make_button(this, "cmdOk", "&OK", QRect(10, 308, 110, 28));
    cmdCancel = make_button(this, "cmdCancel", "&Cancel", QRect(130, 308, 110, 28));
    cmdDelete = make_button(this, "cmdDelete", "&Delete", QRect(385, 308, 110, 28));
    // Nothing in this class enables the button again; that is left to the code that opens the
    // dialog for an existing label.
    cmdDelete->setEnabled(false);

    connect(txtLabeltext, &QPlainTextEdit::textChanged, this, [this] { txtLabeltext_Change(); });
    // clicked is emitted for the user's clicks but not for setChecked, so ticking a box from code
    // leaves look_ unchanged.
    connect(chkBorder, &QCheckBox::clicked, this, [this] { chkBorder_Click(); });
    connect(chkTransp, &QCheckBox::clicked, this, [this] { chkTransp_Click(); });
    connect(cmdBackcolor, &QPushButton::clicked, this, [this] { cmdBackcolor_Click(); });
    connect(cmdFont, &QPushButton::clicked, this, [this] { cmdFont_Click(); });
    connect(cmdFontcolor, &QPushButton::clicked, this, [this] { cmdFontcolor_Click(); });
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { cmdDelete_Click(); });
}

// The text box takes the focus each time: a hidden dialog keeps the button last clicked focused,
// and a Space typed at it would place another label at once.
void FrmUserlabel::show_dialog() {
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    txtLabeltext->setFocus(Qt::OtherFocusReason);
    exec();
}

void FrmUserlabel::set_preview(const LabelLook& look) {
    look_ = look;
    // setPlainText emits textChanged at once. Without the flag the handler would run during the
    // fill and could show a message box for a caption it refuses.
    filling_ = true;
    txtLabeltext->setPlainText(look.caption);
    filling_ = false;
    show_preview();
}

// The preview shows the look as the map will, centred in its box.
void FrmUserlabel::show_preview() {
    QLabel& p = *lblPreview_;
    p.setText(look_.caption);
    p.setFont(make_font(look_.font));
    QPalette palette = p.palette();
    palette.setColor(QPalette::WindowText, resolve_colour(look_.fore_colour));
    palette.setColor(QPalette::Window, resolve_colour(look_.back_colour));
    p.setPalette(palette);
    // The Window colour is painted only while this is on; with back_style 0 the preview box shows
    // through.
    p.setAutoFillBackground(look_.back_style == 1);
    p.setFrameStyle(look_.border_style == 1 ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    // The size depends on text, font and frame, so this follows all three, and centring follows
    // it. A label 85 wide in the 485 wide box is placed at x = 200.
    p.adjustSize();
    p.move((picLabelPreview_->width() - p.width()) / 2, (picLabelPreview_->height() - p.height()) / 2);
}

// What the label file cannot hold never gets into the text box: a double quote is taken out, and
// an edit that would make the text too long is undone whole, so a label the dialog accepts always
// saves.
void FrmUserlabel::txtLabeltext_Change() {
    if (filling_) return;
    const QString typed = txtLabeltext->toPlainText();
    QString kept = without_quotes(typed);
    const bool too_long = !label_caption_fits(kept);
    if (too_long) kept = look_.caption;
    if (kept != typed) {
        ui().message_box(too_long ? caption_length_refusal() : caption_quote_refusal(), MsgButtons::OK,
                         MsgIcon::Exclamation);
        replace_text(kept, txtLabeltext->textCursor().position() - (typed.size() - kept.size()));
    }
    look_.caption = kept;
    show_preview();
}

// Puts `text` in the text box without running its change handling, the cursor at `cursor`.
void FrmUserlabel::replace_text(const QString& text, qsizetype cursor) {
    filling_ = true;
    txtLabeltext->setPlainText(text);
    filling_ = false;
    QTextCursor c = txtLabeltext->textCursor();
    c.setPosition(static_cast<int>(std::clamp<qsizetype>(cursor, 0, text.size())));
    txtLabeltext->setTextCursor(c);
}

void FrmUserlabel::chkBorder_Click() {
    look_.border_style = chkBorder->isChecked() ? 1 : 0;
    show_preview();
}

void FrmUserlabel::chkTransp_Click() {
    // back_colour is kept while the label is transparent, so clearing the check box brings the
    // earlier background back.
    look_.back_style = chkTransp->isChecked() ? 0 : 1;
    cmdBackcolor->setEnabled(!chkTransp->isChecked());
    show_preview();
}

void FrmUserlabel::cmdBackcolor_Click() {
    // Cancelling the chooser returns before look_ is touched.
    if (!CommonDialog1.show_colour()) return;
    look_.back_colour = CommonDialog1.colour;
    show_preview();
}

void FrmUserlabel::cmdFontcolor_Click() {
    if (!CommonDialog1.show_colour()) return;
    look_.fore_colour = CommonDialog1.colour;
    show_preview();
}

// The font dialog's colour box offers the label's own text colour, not whatever the shared dialog
// object last chose (a background colour would otherwise come back as the text colour).
void FrmUserlabel::cmdFont_Click() {
    // A system-colour reference is resolved to a plain colour here, for the font dialog to offer.
    // The same value serves below to tell whether the user picked another one.
    const std::int32_t offered = from_qcolor(resolve_colour(look_.fore_colour));
    CommonDialog1.colour = offered;
    const FontSpec& f = look_.font;
    CommonDialog1.font = FontChoice{f.name, f.size, f.bold, f.italic, f.underline, f.strikethrough, offered};
    if (!CommonDialog1.show_font()) return;
    const FontChoice& c = CommonDialog1.font;
    // The font is replaced as a whole. The colour in FontChoice is not part of FontSpec and is
    // handled separately.
    look_.font = FontSpec{c.name, c.size, c.bold, c.italic, c.underline, c.strikethrough};
    // An unchanged colour keeps a system-colour reference as it was.
    if (CommonDialog1.colour != offered) look_.fore_colour = CommonDialog1.colour;
    show_preview();
}

void FrmUserlabel::cmdOk_Click() {
    // Checked again because a caption from set_preview has not passed through txtLabeltext_Change.
    // On refusal the dialog stays open with its entries.
    const QString refusal = caption_refusal(look_.caption);
    if (!refusal.isEmpty()) {
        ui().message_box(refusal, MsgButtons::OK, MsgIcon::Exclamation);
        return;
    }
    s_.userlabel_canceled = false;
    // Hiding a modal QDialog ends its exec() loop, so show_dialog returns while the object, its
    // text and its style remain for the next opening.
    hide();
}

void FrmUserlabel::cmdCancel_Click() {
    s_.userlabel_canceled = true;
    hide();
}

void FrmUserlabel::cmdDelete_Click() {
    // The member starts as a function that does nothing, so this call works before an opener
    // assigns one. An empty std::function would throw here.
    delete_label();
    hide();
}

// The close box and Escape are a Cancel: they must neither place a label nor change the one
// being edited.
void FrmUserlabel::reject() {
    // Set before the base call, which emits rejected(), so a slot connected to that signal already
    // sees the flag.
    s_.userlabel_canceled = true;
    QDialog::reject();
}

}  // namespace vimra
