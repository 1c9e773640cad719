/*
 * Paints a text box from a cached image and, with auto size, fits the box to its text. Setters end
 * in one of two paths: text_changed for what can alter the size, look_changed for the rest; both
 * mark the cached image as out of date and report the change. Nothing is drawn until paint, which
 * calls render only if the cached image no longer matches the size, the resolved colours or the
 * properties.
 */
#include "platform/canvas/label_control.h"

#include "platform/canvas/system_colour.h"
#include "platform/core/colour.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <bit>
#include <cmath>

namespace vimra {

namespace {

// Shaping a caption is most of what sizing a label costs, and a zoom step or a load sizes
// thousands of labels, mostly in captions and fonts met before: the same face, size, style and
// caption always measure the same (fonts are laid out at a fixed resolution).
QSizeF text_size(const QFont& font, const FontSpec& spec, const QString& caption) {
    // Shared by all labels and used without a lock, so labels must be sized on one thread.
    static QHash<QString, QSizeF> measured;
    QString key = spec.name;
    key += QChar(u'\x1f');
    // The size's bits, not its digits: formatting a double costs more than the lookup saves.
    const auto bits = std::bit_cast<quint64>(spec.size);
    // The 64 bits go in as four 16-bit characters, lowest first, so the size always takes the same
    // room in the key.
    for (int i = 0; i < 4; ++i) key += QChar(static_cast<char16_t>(bits >> (16 * i)));
    // One character holds all four flags: bold and underline give 1 + 4, the character 5. Without
    // them a bold caption would get the width of the plain one.
    key += QChar(u'0' + (spec.bold ? 1 : 0) + (spec.italic ? 2 : 0) + (spec.underline ? 4 : 0) +
                 (spec.strikethrough ? 8 : 0));
    key += caption;
    if (const auto it = measured.constFind(key); it != measured.cend()) return *it;
    // Bounds the memory: past 100000 entries the whole table is dropped and fills again from use.
    if (measured.size() > 100000) measured.clear();
    // An empty caption is measured as a space, so that it still has the height of a line.
    const QSizeF size = QFontMetricsF(font).size(0, caption.isEmpty() ? QStringLiteral(" ") : caption);
    measured.insert(key, size);
    return size;
}

}  // namespace

LabelControl::LabelControl()
    : BoxControl(kKind),
      font_(make_font(font_spec_)),
      fore_colour_(kSysButtonText),
      back_colour_(syscolour::kButtonFace) {}

void LabelControl::set_caption(const QString& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    text_changed();
}

void LabelControl::set_font(const FontSpec& font) {
    // An equal font returns early, which spares building and measuring it again.
    if (font == font_spec_) return;
    font_spec_ = font;
    font_ = make_font(font_spec_);
    text_changed();
}

void LabelControl::set_font_name(const QString& name) {
    // The single-property setters change a copy and pass it to set_font, which keeps font_ in step
    // with font_spec_.
    FontSpec f = font_spec_;
    f.name = name;
    set_font(f);
}

void LabelControl::set_font_size(double points) {
    FontSpec f = font_spec_;
    f.size = points;
    set_font(f);
}

void LabelControl::set_font_bold(bool bold) {
    FontSpec f = font_spec_;
    f.bold = bold;
    set_font(f);
}

void LabelControl::set_font_italic(bool italic) {
    FontSpec f = font_spec_;
    f.italic = italic;
    set_font(f);
}

void LabelControl::set_font_underline(bool underline) {
    FontSpec f = font_spec_;
    f.underline = underline;
    set_font(f);
}

void LabelControl::set_font_strikethrough(bool strikethrough) {
    FontSpec f = font_spec_;
    f.strikethrough = strikethrough;
    set_font(f);
}

void LabelControl::set_fore_colour(std::int32_t colour) {
    fore_colour_ = colour;
    look_changed();
}

void LabelControl::set_back_colour(std::int32_t colour) {
    back_colour_ = colour;
    look_changed();
}

void LabelControl::set_back_style(int style) {
    back_style_ = style;
    look_changed();
}

void LabelControl::set_border_style(int style) {
    border_style_ = style;
    text_changed();
}

void LabelControl::set_alignment(int alignment) {
    alignment_ = alignment;
    look_changed();
}

void LabelControl::set_auto_size(bool auto_size) {
    auto_size_ = auto_size;
    text_changed();
}

// The inset on each side: one pixel for the border line and one free pixel between it and the
// text.
int LabelControl::frame() const { return border_style_ == label_style::kNoBorder ? 0 : 2; }

void LabelControl::look_changed() {
    rendering_.valid = false;
    changed();
}

void LabelControl::text_changed() {
    rendering_.valid = false;
    if (auto_size_) {
        const QSizeF text = text_size(font_, font_spec_, caption_);
        // With a border, a text of 40.3 x 13 gives a label of 41 + 4 = 45 by 13 + 4 = 17. An empty
        // caption gets no text width but keeps the line height.
        const double w = caption_.isEmpty() ? 0.0 : std::ceil(text.width());
        move(left(), top(), w + 2 * frame(), std::ceil(text.height()) + 2 * frame());
    }
    changed();
}

void LabelControl::paint(QPainter& painter) const {
    const QRect r = pixel_rect();
    if (r.isEmpty()) return;
    const QColor fore = resolve_colour(fore_colour_);
    const QColor back = resolve_colour(back_colour_);
    const QColor frame = resolve_colour(kSysWindowFrame);
    const Rendering& c = rendering_;
    // The valid flag covers the properties; size and colours are compared because they can change
    // without a setter of this class, by a resize or a new palette.
    if (!c.valid || c.image.size() != r.size() || c.fore != fore || c.back != back || c.frame != frame) {
        render(r.size(), fore, back, frame);
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(r.topLeft(), rendering_.image);
}

void LabelControl::render(const QSize& size, const QColor& fore, const QColor& back,
                          const QColor& frame) const {
    const bool opaque = back_style_ == label_style::kOpaque;
    QImage image(size, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    image.fill(opaque ? back : QColor(Qt::transparent));
    QPainter p(&image);
    const QRect r = image.rect();
    if (border_style_ != label_style::kNoBorder) {
        p.setPen(frame);
        p.setBrush(Qt::NoBrush);
        // A one-pixel pen draws the right and bottom sides one pixel beyond the rectangle's size,
        // so it is made one smaller to stay inside the image.
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
    if (!caption_.isEmpty()) {
        int align = Qt::AlignLeft;
        if (alignment_ == label_style::kAlignRight) align = Qt::AlignRight;
        if (alignment_ == label_style::kAlignCentre) align = Qt::AlignHCenter;
        p.setFont(font_);
        p.setPen(fore);
        const int f = this->frame();
        p.drawText(r.adjusted(f, f, -f, -f), align | Qt::AlignTop, caption_);
    }
    // The painter must let go of the image before it is moved into the cache.
    p.end();
    rendering_ = Rendering{std::move(image), fore, back, frame, true};
}

}  // namespace vimra
