#pragma once
// Number and text conventions every subsystem shares: rounding half to even, the numeric value
// of a typed text, numbers shown with a leading blank, fixed formats, and the 16/32-bit stores
// that report overflow as run-time error 6.

#include <QString>
#include <cstdint>

namespace vimra {

// Nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
double round_half_even(double v);

// Largest whole number not above v.
double vb_floor(double v);

// Store a value into a 16-bit / 32-bit integer: rounded half to even, RunTimeError(err::kOverflow)
// when the result does not fit (or v is not a number).
std::int16_t to_int16(double v);
std::int32_t to_int32(double v);

// Integer division drops the remainder towards zero; the result must fit 16 bits (32 bits for
// int_div32). A zero divisor is RunTimeError(err::kDivisionByZero), a result that does not fit
// RunTimeError(err::kOverflow).
std::int16_t int_div16(std::int32_t a, std::int32_t b);
std::int32_t int_div32(std::int32_t a, std::int32_t b);

// Numeric value of a typed text: blanks are skipped, reading stops at the first character that
// cannot continue a decimal number (sign, digits, one point, exponent); 0 without a leading number.
// "&H" / "&O" prefixes are not read (the program never relies on them).
// Blanks are spaces, tabs and line feeds, skipped anywhere (" 1 2 3" reads 123). The exponent
// letter is E, e, D or d; an exponent without digits is ignored ("1e" reads 1). A value beyond the
// double range reads as +/- infinity rather than failing here: storing it with to_int16/to_int32
// reports the overflow.
double numeric_value(const QString& text);

// A number as text with one leading blank when it is not negative ("5" -> " 5", -5 -> "-5").
QString with_leading_blank(std::int64_t v);
QString with_leading_blank(int v);  // keeps with_leading_blank(5) unambiguous
QString with_leading_blank(double v);

// A number as text the way the program shows a plain number (no leading blank): "2.5", "-3", "0.1".
// Up to 15 significant digits, no trailing zeros; below 1E-4 in size or from 1E+15 on the
// exponent form "1.5E-07", "1E+15". Negative zero shows as "0".
QString plain_number(double v);

// The same for a single-precision value: up to 7 significant digits, so that 0.1f shows "0.1".
QString plain_single(float v);

// "####0.00": at least one integer digit, two decimals, rounded half to even, minus sign when
// negative ("2.50", "0.05", "-1.25", "12345.00").
// Rounding decides on the exact binary value, so only exact ties go to even (0.125 -> "0.12",
// 0.375 -> "0.38"); 2.675 is stored slightly below and gives "2.67". A negative value that
// rounds to zero shows "0.00", never "-0.00".
QString format_0_00(double v);

}  // namespace vimra
