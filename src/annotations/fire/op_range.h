#pragma once
// The spotting range of an observation point as typed into txtRange: the number the text starts
// with (0 when it starts with none), in metres, and the range circle it gives at a map scale.

#include <QString>
#include <cstdint>

namespace vimra {

struct OpRange {
    // The message when the range cannot be stored; empty when it can.
    QString refusal;
    // The range as read ("1500.5" is 1500.5): the circle is drawn for this value.
    double metres = 0;
    // The range as the record keeps it: rounded, halves to even ("1500.5" is 1500, "1501.5" 1502).
    std::int16_t stored = 0;

    bool accepted() const { return refusal.isEmpty(); }
};

// A negative range or one past the record's 16-bit field is refused; text that does not start
// with a number is the range 0.
OpRange parse_op_range(const QString& text);

// The circle's diameter in map pixels: twice the range at pixperkm pixels to the kilometre.
double op_circle_diameter(double metres, int pixperkm);

}  // namespace vimra
