/*
 * Turns a tagged value into display text by its kind; an empty value, or a kind outside the five
 * listed, gives an empty string.
 */
#include "model/tagged_value.h"

#include "platform/core/conventions.h"

namespace vimra {

QString value_text(const TaggedValue& value) {
    switch (value.kind) {
    case TaggedValue::Kind::Empty: return {};
    case TaggedValue::Kind::Int32: return QString::number(value.i);
    case TaggedValue::Kind::Single: return plain_single(value.f);
    case TaggedValue::Kind::Double: return plain_number(value.d);
    case TaggedValue::Kind::Text: return value.text;
    }
    return {};
}

}  // namespace vimra
