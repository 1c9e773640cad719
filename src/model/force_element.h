#pragma once
// Force elements as list-box lines. Three forms are built; the dialog and loaded forms are read
// back by one rule.
//
//   dialog line  name - Qty: q - Str: s %[ - XP: e]      q, s as typed
//   loaded line  name - Qty: Q - Str: S %[ XP: e]        Q, S with a leading blank unless negative
//   panel line   name - Q:Q - S:S %[ XP: e]
//
// The experience of a line is told by its last two characters only, so the two suffix forms
// read alike.

#include "model/unit.h"

#include <QString>
#include <cstdint>

namespace vimra {

struct ElementLine {
    QString name;
    std::int16_t qty = 0;
    std::int16_t strength = 0;
    QString exp;  // one of the six grades, or "" for none
};

QString dialog_line(const QString& name, const QString& qty_text, const QString& strength_text,
                    const QString& exp);
QString loaded_line(const QString& name, std::int16_t qty, std::int16_t strength, const QString& exp);
QString panel_line(const QString& name, std::int16_t qty, std::int16_t strength, const QString& exp);

// Element i of a unit; i outside 0 to 30 is RunTimeError(err::kSubscriptOutOfRange).
QString loaded_line(const Unit& u, int i);
QString panel_line(const Unit& u, int i);

// The grade named by the line's last two characters: "ts" Conscripts, "en" Green, "ar" Regular,
// "an" Veteran, "ck" Crack, "te" Elite; anything else "".
QString experience_from_line(const QString& line);

// Reads a dialog or loaded line: the name is what precedes the first "Qty: " less the three
// characters before it (fewer when the line has fewer); the quantity is the numeric value of the
// text from the blank after "Qty:" to the next " - Str: "; the strength is the numeric value of
// what follows that " - Str: ". Both are rounded half to even to 16 bits.
// Throws RunTimeError(err::kOverflow) when a value does not fit 16 bits, and
// RunTimeError(err::kIllegalFunctionCall) for a line without "Qty: " or without " - Str: " after
// it (a panel line, an empty line): such a line has no element to read.
ElementLine read_element_line(const QString& line);

}  // namespace vimra
