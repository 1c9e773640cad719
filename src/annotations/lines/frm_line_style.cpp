/*
 * Lets the user choose a colour, a line width from 1 to 50 and a reshow option, and shows colour
 * and width on a sample. The dialog itself holds the values: the colour in colour_, the width in
 * the scroll bar, the option in the check box. The preview reads them back from the dialog at each
 * paint, so a handler only has to store the new value and call update(). Draw and cancelling are
 * passed on to the on_draw and on_cancel callbacks.
 */
#include "annotations/lines/frm_line_style.h"

#include "model/colors.h"
#include "platform/canvas/system_colour.h"
#include "platform/ui/ui_services.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFont>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

namespace vimra {
namespace {

// imgPrev with the sample lines over a plain field: an arrow pointing right, or three joined
// segments.
class SamplePreview : public QWidget {
public:
    // The owner is still under construction at this point, so only the reference is kept; its
    // colour and width are first read when the sample is painted.
    SamplePreview(const FrmLineStyle& owner, bool arrow, QWidget* parent)
        : QWidget(parent), owner_(owner), arrow_(arrow) {
        setObjectName(QStringLiteral("imgPrev"));
        setFixedSize(160, 90);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(230, 225, 200));
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(
            QPen(resolve_colour(owner_.line_colour()), owner_.line_width(), Qt::SolidLine, Qt::RoundCap));
        if (arrow_) {
            // The sample head reaches 15 pixels back and 10 to each side of the tip at any width,
            // whereas the strokes of arrowhead() grow with the width.
            p.drawLine(20, 45, 140, 45);
            p.drawLine(125, 35, 140, 45);
            p.drawLine(125, 55, 140, 45);
        } else {
            const QPointF points[] = {{15, 70}, {60, 25}, {100, 60}, {145, 20}};
            p.drawPolyline(points, 4);
        }
    }

private:
    const FrmLineStyle& owner_;
    bool arrow_;
};

}  // namespace

FrmLineStyle::FrmLineStyle(const LineStyleTexts& texts, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      colour_(kSysWindowText) {
    setObjectName(QString::fromLatin1(texts.name));
    setWindowTitle(QStringLiteral("Vimra"));
    setModal(false);

    auto* title = new QLabel(QString::fromLatin1(texts.title), this);
    title->setObjectName(QStringLiteral("Label1"));
    QFont bold = title->font();
    bold.setPointSizeF(13.5);
    bold.setBold(true);
    title->setFont(bold);
    cmdColor_ = new QPushButton(QStringLiteral("Select color"), this);
    cmdColor_->setObjectName(QStringLiteral("cmdColor"));
    auto* width_label = new QLabel(QStringLiteral("Select linewidth"), this);
    width_label->setObjectName(QStringLiteral("Label2"));
    scrlWidth_ = new QScrollBar(Qt::Horizontal, this);
    scrlWidth_->setObjectName(QStringLiteral("scrlWidth"));
    scrlWidth_->setRange(1, 50);
    scrlWidth_->setSingleStep(1);
    scrlWidth_->setPageStep(10);
    // valueChanged is not connected yet, so this does not fill lblWidth_. The literal "5" below
    // shows until the first change and has to match kDefaultWidth.
    scrlWidth_->setValue(kDefaultWidth);
    lblWidth_ = new QLabel(QStringLiteral("5"), this);
    lblWidth_->setObjectName(QStringLiteral("lblWidth"));
    imgPrev_ = new SamplePreview(*this, texts.arrow, this);
    auto* preview_label = new QLabel(QStringLiteral("Preview"), this);
    preview_label->setObjectName(QStringLiteral("Label3"));
    cmdDraw_ = new QPushButton(QStringLiteral("Draw"), this);
    cmdDraw_->setObjectName(QStringLiteral("cmdDraw"));
    cmdCancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
    chkReshow_ = new QCheckBox(QString::fromLatin1(texts.reshow), this);
    chkReshow_->setObjectName(QStringLiteral("chkReshow"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(title, 0, 0, 1, 3);
    grid->addWidget(cmdColor_, 1, 0);
    grid->addWidget(width_label, 2, 0);
    grid->addWidget(scrlWidth_, 3, 0, 1, 2);
    grid->addWidget(lblWidth_, 3, 2);
    grid->addWidget(preview_label, 4, 0);
    grid->addWidget(imgPrev_, 5, 0, 1, 3);
    grid->addWidget(chkReshow_, 6, 0, 1, 3);
    grid->addWidget(cmdDraw_, 7, 0);
    grid->addWidget(cmdCancel_, 7, 2);
    // Taken once the grid is filled, so that the hint covers every widget, and before the
    // centring, which needs the final rect().
    setFixedSize(sizeHint());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());

    connect(cmdColor_, &QPushButton::clicked, this, [this] { cmdColor_Click(); });
    // valueChanged comes on every change, dragging included.
    connect(scrlWidth_, &QScrollBar::valueChanged, this, [this] { scrlWidth_Change(); });
    connect(cmdDraw_, &QPushButton::clicked, this, [this] {
        // Without on_draw the button does nothing. The dialog does not hide itself here; that is
        // left to the callback.
        if (on_draw) on_draw();
    });
    connect(cmdCancel_, &QPushButton::clicked, this, [this] {
        if (on_cancel) on_cancel();
    });
}

int FrmLineStyle::line_width() const { return scrlWidth_->value(); }

bool FrmLineStyle::reshow() const { return chkReshow_->isChecked(); }

void FrmLineStyle::cmdColor_Click() {
    // An empty result means no colour was chosen, and the old one stays.
    const std::optional<std::int32_t> chosen = ui().choose_colour(colour_);
    if (!chosen) return;
    colour_ = *chosen;
    imgPrev_->update();
}

void FrmLineStyle::scrlWidth_Change() {
    lblWidth_->setText(QString::number(scrlWidth_->value()));
    imgPrev_->update();
}

// The event is ignored so that Qt does not close the window itself; reject() decides what happens
// to it.
void FrmLineStyle::closeEvent(QCloseEvent* event) {
    event->ignore();
    reject();
}

// Escape and the close box both arrive here. Once on_cancel is set, hiding the dialog is up to
// that callback, as QDialog::reject() is not called.
void FrmLineStyle::reject() {
    if (on_cancel) on_cancel();
    else hide();
}

}  // namespace vimra
