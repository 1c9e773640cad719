/*
 * Copies appearance between a label on the map and the plain LabelLook the dialog works on, and
 * words the refusals for a caption that the label file cannot take. Neither copy touches the
 * label's position.
 */
#include "annotations/labels/label_look.h"

#include "files/label_file.h"
#include "files/text_data_file.h"
#include "platform/canvas/label_control.h"

namespace vimra {

LabelLook look_of(const LabelControl& label, double size_factor) {
    LabelLook look;
    look.caption = label.caption();
    look.font = label.font();
    look.font.size *= size_factor;
    look.fore_colour = label.fore_colour();
    look.back_colour = label.back_colour();
    look.back_style = label.back_style();
    look.border_style = label.border_style();
    return look;
}

void apply_look(LabelControl& label, const LabelLook& look, double size_factor) {
    label.set_caption(look.caption);
    // The size is scaled in a copy, so the look keeps its own: 14 points at factor 2 reach the
    // label as 28.
    FontSpec font = look.font;
    font.size *= size_factor;
    label.set_font(font);
    label.set_fore_colour(look.fore_colour);
    label.set_back_colour(look.back_colour);
    label.set_back_style(look.back_style);
    label.set_border_style(look.border_style);
}

QString caption_quote_refusal() {
    return QStringLiteral("A label text cannot contain a double quote (\"): the label file could not "
                          "read it back. Please use single quotes instead.");
}

QString caption_length_refusal() {
    return QStringLiteral("This text is too long for a label: a label holds at most ") +
           QString::number(kMaxLabelCaption) +
           QStringLiteral(" characters, and each line break counts as two of them.");
}

// Length is tested first, so a caption that is both too long and unwritable gets the length
// message.
QString caption_refusal(const QString& caption) {
    if (!label_caption_fits(caption)) return caption_length_refusal();
    if (!text_data_writable(caption)) return caption_quote_refusal();
    return {};
}

}  // namespace vimra
