#pragma once

#include "landscape.h"

#include <QFont>
#include <QPainterPath>
#include <QString>

namespace vimra::mkfolder {

// The lettering of the sheet: a serif face, bold for towns, italic for water and hills.
// Text is built as outlines at a large reference size and scaled, so sizes can be
// fractional and do not depend on any screen resolution.
constexpr int kReferencePixels = 100;

QFont label_font(LabelKind kind);

// Outline of a text with its baseline's left end at the origin, at the given pixel size.
QPainterPath text_outline(const QString& text, LabelKind kind, double pixel_size);

// Advance width of a text at the given pixel size.
double text_width(const QString& text, LabelKind kind, double pixel_size);

}  // namespace vimra::mkfolder
