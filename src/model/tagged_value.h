#pragma once
// A value that keeps its own kind, as the unit record's dates, speeds and path colour do.
// The kind codes are the ones record files store before the value.

#include <QString>
#include <cstdint>

namespace vimra {

struct TaggedValue {
    enum class Kind : std::uint16_t {
        Empty = 0,   // never set
        Int32 = 3,   // 32-bit signed integer
        Single = 4,  // single-precision number
        Double = 5,  // only held in memory by the waypoint dialog; never written to a file
        Text = 8,
    };

    Kind kind = Kind::Empty;
    std::int32_t i = 0;
    float f = 0.0f;
    double d = 0.0;
    QString text;

    static TaggedValue empty() { return {}; }
    static TaggedValue of_int(std::int32_t v) {
        TaggedValue t;
        t.kind = Kind::Int32;
        t.i = v;
        return t;
    }
    static TaggedValue of_single(float v) {
        TaggedValue t;
        t.kind = Kind::Single;
        t.f = v;
        return t;
    }
    static TaggedValue of_double(double v) {
        TaggedValue t;
        t.kind = Kind::Double;
        t.d = v;
        return t;
    }
    static TaggedValue of_text(const QString& v) {
        TaggedValue t;
        t.kind = Kind::Text;
        t.text = v;
        return t;
    }

    bool is_empty() const { return kind == Kind::Empty; }
    // An empty value compares equal to the empty text.
    bool is_blank() const { return kind == Kind::Empty || (kind == Kind::Text && text.isEmpty()); }

    friend bool operator==(const TaggedValue& a, const TaggedValue& b) {
        if (a.kind != b.kind) return false;
        switch (a.kind) {
        case Kind::Empty: return true;
        case Kind::Int32: return a.i == b.i;
        case Kind::Single: return a.f == b.f;
        case Kind::Double: return a.d == b.d;
        case Kind::Text: return a.text == b.text;
        }
        return false;
    }
};

// The value as a message or a report shows it: nothing for the empty value, numbers in their
// plain form.
QString value_text(const TaggedValue& value);

}  // namespace vimra
