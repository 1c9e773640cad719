/*
 * Builds fonts of whole-pixel height from point sizes and registers substitutes for two font
 * faces.
 */
#include "platform/canvas/point_font.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace vimra {

QFont make_font(const FontSpec& spec) {
    QFont font(spec.name);
    // 8.25 points give 8.25 * 96 / 72 = 11 pixels; the minimum of 1 is there because Qt rejects
    // sizes of zero or less.
    font.setPixelSize(std::max(1, static_cast<int>(std::nearbyint(spec.size * 96.0 / 72.0))));
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    font.setStrikeOut(spec.strikethrough);
    return font;
}

void install_design_font_faces() {
    const QStringList metric_twins = {QStringLiteral("Liberation Sans")};
    for (const QString& face : {QStringLiteral("Arial"), QStringLiteral("MS Sans Serif")})
        QFont::insertSubstitutions(face, metric_twins);
}

}  // namespace vimra
