/*
 * Turns tagged waypoint values into plain colours and numbers, and numbers into display text.
 * Kinds that carry no usable value fall back to 0 instead of failing.
 */
#include "orders/dialog/orders_rules.h"

#include "platform/core/conventions.h"

#include <charconv>
#include <cmath>

namespace vimra {

std::int32_t colour_value(const TaggedValue& v) {
    if (v.kind == TaggedValue::Kind::Int32) return v.i;
    // NaN, infinities and values beyond the 32-bit range fail this test and end as 0, since
    // casting them would be undefined. Halves go to the even neighbour: 2.5 gives 2.
    if (v.kind == TaggedValue::Kind::Single && std::isfinite(v.f) && std::fabs(v.f) < 2147483647.0f)
        return static_cast<std::int32_t>(round_half_even(v.f));
    return 0;
}

double speed_number(const TaggedValue& v) {
    switch (v.kind) {
    case TaggedValue::Kind::Text: return numeric_value(v.text);
    case TaggedValue::Kind::Single: return v.f;
    case TaggedValue::Kind::Int32: return v.i;
    case TaggedValue::Kind::Double: return v.d;
    case TaggedValue::Kind::Empty: return 0;
    }
    return 0;
}

QString speed_text_0_0(double v) {
    if (!std::isfinite(v)) return QString::number(v);
    char buf[400];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 1);
    if (ec != std::errc()) return QStringLiteral("0.0");
    QString out = QString::fromLatin1(buf, end - buf);
    // A small negative such as -0.04 rounds to "-0.0"; the sign is dropped.
    if (out == QLatin1String("-0.0")) out = QStringLiteral("0.0");
    return out;
}

}  // namespace vimra
