/*
 * Turns stored speeds into text and numbers by switching on the kind of value held. An empty value
 * or empty text counts as no speed, and the number formats share format_0_0.
 */
#include "orders/time/speed_text.h"

#include "platform/core/conventions.h"

#include <charconv>
#include <cmath>

namespace vimra {

// Ties go to the even digit: 2.25 gives "2.2".
QString format_0_0(double v) {
    if (std::isnan(v)) return QStringLiteral("NaN");
    if (std::isinf(v)) return v < 0 ? QStringLiteral("-Inf") : QStringLiteral("Inf");
    // The largest finite double needs 309 digits, a sign, the point and one decimal, so 400
    // characters hold every value.
    char buf[400];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 1);
    if (ec != std::errc()) return QStringLiteral("0.0");
    QString out = QString::fromLatin1(buf, end - buf);
    // A small negative such as -0.04 rounds to "-0.0"; the sign is dropped so that zero has one
    // form.
    if (out == QLatin1String("-0.0")) out.remove(0, 1);
    return out;
}

QString standard_speed_text(float speed) { return format_0_00(static_cast<double>(speed)); }

std::optional<double> waypoint_speed_value(const TaggedValue& speed) {
    switch (speed.kind) {
    case TaggedValue::Kind::Empty: return std::nullopt;
    case TaggedValue::Kind::Int32: return speed.i;
    case TaggedValue::Kind::Single: return speed.f;
    case TaggedValue::Kind::Double: return speed.d;
    case TaggedValue::Kind::Text:
        if (speed.text.isEmpty()) return std::nullopt;
        return numeric_value(speed.text);
    }
    return std::nullopt;
}

QString speed_shown(const TaggedValue& speed) {
    switch (speed.kind) {
    case TaggedValue::Kind::Empty: return {};
    case TaggedValue::Kind::Text: return speed.text;
    case TaggedValue::Kind::Int32: return format_0_0(speed.i);
    case TaggedValue::Kind::Single: return format_0_0(speed.f);
    case TaggedValue::Kind::Double: return format_0_0(speed.d);
    }
    return {};
}

}  // namespace vimra
