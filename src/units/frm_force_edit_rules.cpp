/*
 * Decides whether the quantity and strength typed for a force element may be stored.
 * element_texts_refusal has is_number_text check the spelling first, so numeric_value is given
 * only text that is a number as a whole, and then tests the rounded value's range. An empty result
 * means accepted; otherwise it is the message to show.
 */
#include "units/frm_force_edit_rules.h"

#include "platform/core/conventions.h"

#include <cmath>
#include <limits>

namespace vimra {

namespace {

bool is_digit(QChar c) { return c >= u'0' && c <= u'9'; }

qsizetype skip_digits(const QString& t, qsizetype i) {
    while (i < t.size() && is_digit(t[i])) ++i;
    return i;
}

// Rounded half to even, as storing it does.
bool fits_16_bits(double v) {
    // 32767.4 rounds to 32767 and fits, while 32767.5 rounds to 32768 and does not.
    const double r = round_half_even(v);
    return std::isfinite(r) && r >= std::numeric_limits<std::int16_t>::min() &&
           r <= std::numeric_limits<std::int16_t>::max();
}

}  // namespace

bool is_number_text(const QString& text) {
    const QString t = text.trimmed();
    qsizetype i = 0;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) ++i;
    const qsizetype int_from = i;
    i = skip_digits(t, i);
    qsizetype digits = i - int_from;
    if (i < t.size() && t[i] == u'.') {
        const qsizetype frac_from = ++i;
        i = skip_digits(t, i);
        digits += i - frac_from;
    }
    // Digits on either side of the point are enough: "5." and ".5" pass, "." and "-" do not.
    if (digits == 0) return false;
    if (i < t.size() && QStringLiteral("eEdD").contains(t[i])) {
        ++i;
        if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) ++i;
        const qsizetype exp_from = i;
        i = skip_digits(t, i);
        if (i == exp_from) return false;
    }
    // Anything left over, as in "12x", makes the text no number.
    return i == t.size();
}

QString element_texts_refusal(const QString& qty_text, const QString& strength_text) {
    if (!is_number_text(qty_text) || !fits_16_bits(numeric_value(qty_text))) return kQuantityRefusal;
    if (!is_number_text(strength_text)) return kStrengthRefusal;
    // Checked as it will be stored, rounded half to even: "0.6" is 1.
    const double strength = round_half_even(numeric_value(strength_text));
    if (strength < 1 || strength > 100) return kStrengthRefusal;
    return QString();
}

}  // namespace vimra
