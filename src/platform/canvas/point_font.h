#pragma once
// Fonts given in points are laid out at 96 dots per inch with a whole-pixel height, so that text
// on screen and in exported pictures has the same size whatever the screen's resolution.

#include <QFont>
#include <QString>

namespace vimra {

struct FontSpec {
    QString name = QStringLiteral("MS Sans Serif");
    double size = 8.25;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

QFont make_font(const FontSpec& spec);

// Lets the design's faces resolve to faces with the same widths where the system has them
// (Liberation Sans for Arial and for MS Sans Serif), so that captions sized for them fit.
void install_design_font_faces();

}  // namespace vimra
