#pragma once
// The colour and font dialog object of a window.

#include "platform/ui/ui_services.h"

#include <cstdint>

namespace vimra {

// The shared colour and font dialog object of a window: the colour last chosen in either stays
// and is offered by the next colour dialog and as the font colour of the next font dialog.
class ColourFontDialog {
public:
    std::int32_t colour = 0;    // before: offered; after: chosen (red in the low byte)
    FontChoice font;            // before: offered (its colour is replaced by `colour`); after: chosen
    bool cancel_error = false;  // a cancel throws RunTimeError(err::kCancel)
    // The faces the font dialog offers.
    FontFaces faces = FontFaces::All;

    // True when the user chose; false on cancel (or the error above), and then nothing changes.
    bool show_colour();
    bool show_font();  // on OK also sets `colour` to the font's colour
};

}  // namespace vimra
