/*
 * Converts between doubles, integers and text under one set of rules. The narrowing stores round
 * first and check the range afterwards, and the integer divisions share one quotient helper and
 * differ in the range they accept. Typed text is reduced to a plain decimal string before it is
 * converted. In the other direction plain_number and plain_single give general_number their digit
 * limit, and with_leading_blank for doubles builds on plain_number. No state is kept between
 * calls; a failed store or division leaves as RunTimeError.
 */
#include "platform/core/conventions.h"

#include "platform/core/run_time_error.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <system_error>

namespace vimra {

double round_half_even(double v) {
    // nearbyint follows the current rounding mode, which the program never changes from
    // round-to-nearest-even.
    return std::nearbyint(v);
}

// Rounds towards minus infinity, so -2.5 gives -3, whereas the integer divisions below cut towards
// zero.
double vb_floor(double v) { return std::floor(v); }

// The range is tested on the rounded value: 32767.4 becomes 32767 and fits, 32767.5 becomes 32768
// and overflows, and -32768.5 becomes -32768 and fits.
std::int16_t to_int16(double v) {
    const double r = round_half_even(v);
    if (!(r >= -32768.0 && r <= 32767.0)) throw RunTimeError(err::kOverflow);  // NaN fails too
    return static_cast<std::int16_t>(r);
}

std::int32_t to_int32(double v) {
    const double r = round_half_even(v);
    // Both limits are exact as doubles. The test must come before the cast, because casting a
    // double outside the target range is undefined behaviour.
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) throw RunTimeError(err::kOverflow);
    return static_cast<std::int32_t>(r);
}

namespace {

std::int64_t checked_quotient(std::int32_t a, std::int32_t b) {
    if (b == 0) throw RunTimeError(err::kDivisionByZero);
    // 64 bits, so that INT32_MIN / -1 is an overflow to report and not undefined behaviour.
    return static_cast<std::int64_t>(a) / b;
}

}  // namespace

// The operands are 32 bits wide, so the quotient can miss the 16-bit range: 70000 / 2 = 35000 is
// an overflow, while -7 / 2 gives -3.
std::int16_t int_div16(std::int32_t a, std::int32_t b) {
    const std::int64_t q = checked_quotient(a, b);
    if (q < -32768 || q > 32767) throw RunTimeError(err::kOverflow);
    return static_cast<std::int16_t>(q);
}

std::int32_t int_div32(std::int32_t a, std::int32_t b) {
    const std::int64_t q = checked_quotient(a, b);
    // The one quotient that fails here is INT32_MIN / -1 = 2147483648.
    if (q < INT32_MIN || q > INT32_MAX) throw RunTimeError(err::kOverflow);
    return static_cast<std::int32_t>(q);
}

namespace {

bool is_blank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n'; }
bool is_digit(char16_t c) { return c >= u'0' && c <= u'9'; }

}  // namespace

// A single pass fills mantissa and exponent and keeps the sign apart. For "-1.5d3x" it gathers
// "1.5" and "3", stops at the x, converts "1.5e3" and negates the result to -1500.
double numeric_value(const QString& text) {
    // Gather the accepted characters into a plain "-123.45e+6" form, then convert it exactly.
    std::string mantissa;
    std::string exponent;
    bool negative = false;
    bool seen_sign = false, seen_digit = false, seen_point = false;
    bool in_exponent = false, exponent_sign_allowed = false;

    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        if (is_blank(c)) continue;
        // Once the exponent letter is read there is no way back to the mantissa: one sign is taken
        // directly after the letter, then digits only, so "1e5.2" stops at the point and reads
        // 100000.
        if (in_exponent) {
            if (exponent_sign_allowed && (c == u'+' || c == u'-')) {
                exponent += static_cast<char>(c);
                exponent_sign_allowed = false;
            } else if (is_digit(c)) {
                exponent += static_cast<char>(c);
                exponent_sign_allowed = false;
            } else {
                break;
            }
            continue;
        }
        // A sign counts only before the first digit or point, so "1-2" stops at the minus and
        // reads 1.
        if (!seen_sign && !seen_digit && !seen_point && (c == u'+' || c == u'-')) {
            seen_sign = true;
            negative = c == u'-';
        } else if (is_digit(c)) {
            mantissa += static_cast<char>(c);
            seen_digit = true;
        } else if (c == u'.' && !seen_point) {
            mantissa += '.';
            // The letter needs a digit before it, otherwise "e5" would be taken for an exponent
            // without a mantissa. D is accepted too but not copied; the text built below uses 'e'.
            seen_point = true;
        } else if (seen_digit && (c == u'e' || c == u'E' || c == u'd' || c == u'D')) {
            in_exponent = true;
            exponent_sign_allowed = true;
        } else {
            break;
        }
    }
    // A lone sign or point also ends here, so the conversion below has at least one digit to work
    // on.
    if (!seen_digit) return 0.0;

    std::string number = mantissa;
    // Looking at the last character rejects both an empty exponent and one that is only a sign, so
    // "1e+" reads 1.
    const bool exponent_has_digits = !exponent.empty() && is_digit(static_cast<char16_t>(exponent.back()));
    if (exponent_has_digits) number += 'e' + exponent;

    double value = 0.0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    (void)end;
    if (ec == std::errc::result_out_of_range) {
        // Too large gives infinity; too small to represent reads as zero.
        const bool tiny = exponent_has_digits && exponent.front() == '-';
        value = tiny ? 0.0 : HUGE_VAL;
    }
    if (value == 0.0) return 0.0;  // no "-0"
    return negative ? -value : value;
}

QString with_leading_blank(std::int64_t v) {
    const QString digits = QString::number(v);
    return v < 0 ? digits : QStringLiteral(" ") + digits;
}

QString with_leading_blank(int v) { return with_leading_blank(static_cast<std::int64_t>(v)); }

QString with_leading_blank(double v) {
    // The sign is taken from the finished text and not from v: negative zero is shown as "0" and
    // so still gets its blank.
    const QString shown = plain_number(v);
    return shown.startsWith(u'-') ? shown : QStringLiteral(" ") + shown;
}

namespace {

// Shortest form with at most `digits` significant digits, exponent written as E+nn / E-nn.
QString general_number(double v, int digits) {
    if (v == 0.0) return QStringLiteral("0");
    if (std::isnan(v)) return QStringLiteral("NaN");
    if (std::isinf(v)) return v < 0 ? QStringLiteral("-Inf") : QStringLiteral("Inf");

    char buf[64];
    // One digit stands before the point, hence digits - 1 after it. The exponent is read back from
    // this text, after rounding, so 999999999999999.9 at 15 digits becomes 1.00000000000000e+15
    // and takes the exponent form "1E+15".
    std::snprintf(buf, sizeof buf, "%.*e", digits - 1, v);  // d.ddde[+-]xx, correctly rounded
    std::string s(buf);
    const auto e_pos = s.find('e');
    std::string mant = s.substr(0, e_pos);
    const int exp10 = std::stoi(s.substr(e_pos + 1));
    const bool negative = mant.front() == '-';
    if (negative) mant.erase(0, 1);
    std::string sig;  // significant digits without the point
    for (char c : mant)
        if (c != '.') sig += c;
    while (sig.size() > 1 && sig.back() == '0') sig.pop_back();

    std::string out;
    // The exponent decides the form. With 15 digits, 1.5e-7 has the digits "15" and exponent -7
    // and gives "1.5E-07".
    if (exp10 < -4 || exp10 >= digits) {
        out = sig.substr(0, 1);
        if (sig.size() > 1) out += '.' + sig.substr(1);
        char e[16];
        std::snprintf(e, sizeof e, "E%c%02d", exp10 < 0 ? '-' : '+', std::abs(exp10));
        out += e;
    } else if (exp10 < 0) {
        // For 0.05 the digits are "5" and the exponent -2, so one zero goes between the point and
        // the digit.
        out = "0." + std::string(static_cast<size_t>(-exp10 - 1), '0') + sig;
    } else {
        // An exponent of n means n + 1 integer digits. 1200 has "12" and exponent 3, so two zeros
        // are put back; 123.45 has "12345" and exponent 2, so the point goes after the third
        // digit.
        const size_t int_len = static_cast<size_t>(exp10) + 1;
        if (sig.size() <= int_len) {
            out = sig + std::string(int_len - sig.size(), '0');
        } else {
            out = sig.substr(0, int_len) + '.' + sig.substr(int_len);
        }
    }
    if (negative) out.insert(out.begin(), '-');
    return QString::fromLatin1(out.data(), static_cast<qsizetype>(out.size()));
}

}  // namespace

QString plain_number(double v) { return general_number(v, 15); }

QString plain_single(float v) { return general_number(static_cast<double>(v), 7); }

QString format_0_00(double v) {
    if (std::isnan(v)) return QStringLiteral("NaN");
    if (std::isinf(v)) return v < 0 ? QStringLiteral("-Inf") : QStringLiteral("Inf");
    // to_chars with a precision rounds the exact binary value, ties to even.
    char buf[400];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2);
    if (ec != std::errc()) return QStringLiteral("0.00");
    QString out = QString::fromLatin1(buf, end - buf);
    // -0.001 is written as "-0.00"; only that exact text loses its sign, so "-0.01" keeps it.
    if (out.startsWith(u'-') && out.mid(1) == QLatin1String("0.00")) out.remove(0, 1);
    return out;
}

}  // namespace vimra
