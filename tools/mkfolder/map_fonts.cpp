/*
 * Drawing and measuring both use label_font at the reference size and scale the result by the same
 * factor, so a measured width fits the drawn outline.
 */
#include "map_fonts.h"

#include <QFontMetricsF>
#include <QTransform>

namespace vimra::mkfolder {

QFont label_font(LabelKind kind) {
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setStyleHint(QFont::Serif);
    f.setPixelSize(kReferencePixels);
    // Hinting would fit the glyphs to the reference size's pixel grid, and that distortion would
    // be scaled along with them.
    f.setHintingPreference(QFont::PreferNoHinting);
    switch (kind) {
    case LabelKind::town:
        f.setBold(true);
        f.setLetterSpacing(QFont::PercentageSpacing, 104);
        break;
    case LabelKind::water:
    case LabelKind::river:
    case LabelKind::height:
        f.setItalic(true);
        f.setLetterSpacing(QFont::PercentageSpacing, 112);
        break;
    // Villages, hamlets and spot heights keep the upright face.
    default: break;
    }
    return f;
}

QPainterPath text_outline(const QString& text, LabelKind kind, double pixel_size) {
    QPainterPath path;
    path.addText(0, 0, label_font(kind), text);
    const double s = pixel_size / kReferencePixels;
    return QTransform::fromScale(s, s).map(path);
}

double text_width(const QString& text, LabelKind kind, double pixel_size) {
    return QFontMetricsF(label_font(kind)).horizontalAdvance(text) * pixel_size / kReferencePixels;
}

}  // namespace vimra::mkfolder
