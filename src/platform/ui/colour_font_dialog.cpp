#include "platform/ui/colour_font_dialog.h"

#include "platform/core/run_time_error.h"

namespace vimra {

bool ColourFontDialog::show_colour() {
    const std::optional<std::int32_t> chosen = ui().choose_colour(colour);
    if (!chosen) {
        if (cancel_error) throw RunTimeError(err::kCancel);
        return false;
    }
    colour = *chosen;
    return true;
}

bool ColourFontDialog::show_font() {
    FontChoice offered = font;
    offered.colour = colour;
    const std::optional<FontChoice> chosen = ui().choose_font(offered, faces);
    if (!chosen) {
        if (cancel_error) throw RunTimeError(err::kCancel);
        return false;
    }
    font = *chosen;
    colour = chosen->colour;
    return true;
}

}  // namespace vimra
