#include "platform/canvas/point_font.h"

#include <algorithm>
#include <cmath>

namespace vimra {

QFont make_font(const FontSpec& spec) {
    QFont font(spec.name);
    font.setPixelSize(std::max(1, static_cast<int>(std::nearbyint(spec.size * 96.0 / 72.0))));
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    font.setStrikeOut(spec.strikethrough);
    return font;
}

}  // namespace vimra
