#pragma once
// Whether a label shows a text as typed. A label that took "<b>1 Coy</b>" for markup would draw
// a bold "1 Coy", far narrower than the literal text with its tags.

#include <QFontMetrics>
#include <QLabel>
#include <QString>

namespace vimra::testing_units {

inline bool shows_as_plain_text(const QLabel& label, const QString& text) {
    const int literal = QFontMetrics(label.font()).horizontalAdvance(text);
    return label.text() == text && label.sizeHint().width() >= literal;
}

}  // namespace vimra::testing_units
