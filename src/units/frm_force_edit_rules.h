#pragma once
// The checks the force-element editor makes before it stores an element.

#include <QString>

namespace vimra {

// True when the whole text, less surrounding blanks, is one decimal number: an optional sign,
// digits with at most one point (at least one digit), and an optional exponent (E or D, an
// optional sign, digits).
bool is_number_text(const QString& text);

// The message that refuses the two texts, or "" when they may be stored. The quantity must be a
// number that fits an element's 16 bits (0 and negative numbers are accepted); the strength a
// number that rounds half to even to 1 .. 100.
QString element_texts_refusal(const QString& qty_text, const QString& strength_text);

inline const QString kQuantityRefusal = QStringLiteral("Please enter a number in the quantity field!");
inline const QString kStrengthRefusal = QStringLiteral(
    "Please enter a number between 1 and 100 in the strength field!");

}  // namespace vimra
