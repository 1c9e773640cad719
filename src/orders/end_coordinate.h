#pragma once
// The test of a typed end coordinate "EE.ee - NN.nn", shared by the orders dialog's Save and its
// unit report, so that a text one of them accepts the other never refuses.

#include <QString>

namespace vimra {

// Reads as a number: blanks around it, an optional sign, digits with at most one decimal point,
// at least one digit. Nothing else (no exponent, no thousands separator, no blank inside).
bool reads_as_number(const QString& text);

// Characters 1-2 or 4-5 must read as a number (the easting), and so must the last four or
// characters 9-10 (the northing). "12.34 - 56.78" and four digits without points pass;
// "XXXX - YYYY" and an empty text do not.
bool end_coord_accepted(const QString& text);

}  // namespace vimra
