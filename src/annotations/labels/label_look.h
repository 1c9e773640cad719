#pragma once
// What a user label looks like, apart from where it is: the data the label dialog's preview
// hands over and takes from a label on the map.

#include "platform/canvas/point_font.h"
#include "platform/core/colour.h"

#include <QString>
#include <cstdint>

namespace vimra {

class LabelControl;

struct LabelLook {
    QString caption;  // line breaks as "\n"
    FontSpec font;
    std::int32_t fore_colour = syscolour::kWindowText;
    std::int32_t back_colour = syscolour::kWindowBackground;
    int back_style = 1;    // 1 opaque, 0 transparent
    int border_style = 1;  // 1 single, 0 none
    friend bool operator==(const LabelLook&, const LabelLook&) = default;
};

// The look of `label`, its font size multiplied by `size_factor`.
LabelLook look_of(const LabelControl& label, double size_factor = 1.0);
// Gives `label` the look, its font size multiplied by `size_factor`.
void apply_look(LabelControl& label, const LabelLook& look, double size_factor = 1.0);

// Why `caption` cannot be a label's text, or an empty text when it can.
QString caption_refusal(const QString& caption);
// The two reasons: a double quote, which the label file cannot hold, and a text longer than it takes.
QString caption_quote_refusal();
QString caption_length_refusal();

}  // namespace vimra
