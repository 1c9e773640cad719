#include "platform/ui/font_chooser.h"

#include "platform/core/colour.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vimra {

FontChooser::FontChooser(const FontChoice& initial, FontFaces faces, QWidget* parent)
    : QDialog(parent),
      face_(new QFontComboBox(this)),
      size_(new QDoubleSpinBox(this)),
      bold_(new QCheckBox(tr("Bold"), this)),
      italic_(new QCheckBox(tr("Italic"), this)),
      underline_(new QCheckBox(tr("Underline"), this)),
      strikethrough_(new QCheckBox(tr("Strikethrough"), this)),
      colour_button_(new QPushButton(tr("Colour..."), this)),
      sample_(new QLabel(tr("AaBbYyZz"), this)),
      colour_(initial.colour) {
    setObjectName(QStringLiteral("fontChooser"));
    setWindowTitle(tr("Font"));
    face_->setObjectName(QStringLiteral("face"));
    face_->setFontFilters(faces == FontFaces::Scalable ? QFontComboBox::ScalableFonts
                                                       : QFontComboBox::AllFonts);
    size_->setObjectName(QStringLiteral("size"));
    size_->setRange(1.0, 1638.0);
    size_->setDecimals(2);
    if (!initial.name.isEmpty()) face_->setCurrentFont(QFont(initial.name));
    size_->setValue(initial.size > 0 ? initial.size : 8.25);
    bold_->setChecked(initial.bold);
    italic_->setChecked(initial.italic);
    underline_->setChecked(initial.underline);
    strikethrough_->setChecked(initial.strikethrough);
    sample_->setMinimumHeight(60);
    sample_->setAlignment(Qt::AlignCenter);

    auto* form = new QFormLayout;
    form->addRow(tr("Font:"), face_);
    form->addRow(tr("Size:"), size_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    for (QWidget* w : {static_cast<QWidget*>(bold_), static_cast<QWidget*>(italic_),
                       static_cast<QWidget*>(underline_), static_cast<QWidget*>(strikethrough_),
                       static_cast<QWidget*>(colour_button_), static_cast<QWidget*>(sample_)})
        layout->addWidget(w);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(colour_button_, &QPushButton::clicked, this, &FontChooser::pick_colour);
    connect(face_, &QFontComboBox::currentFontChanged, this, &FontChooser::update_sample);
    connect(size_, &QDoubleSpinBox::valueChanged, this, &FontChooser::update_sample);
    for (QCheckBox* box : {bold_, italic_, underline_, strikethrough_})
        connect(box, &QCheckBox::toggled, this, &FontChooser::update_sample);
    update_sample();
}

// Reads the widgets as they stand at the call, whether the dialog was accepted or not, so the
// caller must check the dialog's result first.
FontChoice FontChooser::choice() const {
    FontChoice c;
    c.name = face_->currentFont().family();
    c.size = size_->value();
    c.bold = bold_->isChecked();
    c.italic = italic_->isChecked();
    c.underline = underline_->isChecked();
    c.strikethrough = strikethrough_->isChecked();
    c.colour = colour_;
    return c;
}

void FontChooser::pick_colour() {
    // If colour_ is a system colour reference, the picker starts at black; the reference itself
    // stays in colour_ until a colour is picked.
    const QColor chosen = QColorDialog::getColor(to_qcolor(colour_), this, QString(),
                                                 QColorDialog::DontUseNativeDialog);
    // A cancelled picker returns an invalid colour; storing it would replace the current one.
    if (!chosen.isValid()) return;
    colour_ = from_qcolor(chosen);
    update_sample();
}

// Starts from the chosen face and overrides size and styles. The spin box minimum of 1.0 keeps the
// size positive, as setPointSizeF requires.
void FontChooser::update_sample() {
    QFont f = face_->currentFont();
    f.setPointSizeF(size_->value());
    f.setBold(bold_->isChecked());
    f.setItalic(italic_->isChecked());
    f.setUnderline(underline_->isChecked());
    f.setStrikeOut(strikethrough_->isChecked());
    sample_->setFont(f);
    // palette() gives read access only, so a copy is changed and set back.
    QPalette p = sample_->palette();
    p.setColor(QPalette::WindowText, to_qcolor(colour_));
    sample_->setPalette(p);
}

}  // namespace vimra
