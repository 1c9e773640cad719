// The unit file commands' view of the units on the map: the savers read the icons, the loader
// builds the controls of each unit it appends.

#include "map/map_view.h"
#include "model/state.h"
#include "platform/canvas/control_array.h"
#include "platform/canvas/image_control.h"
#include "platform/canvas/label_control.h"
#include "platform/canvas/shape_control.h"
#include "platform/core/paths.h"
#include "units/picture_file.h"
#include "units/place_unit.h"
#include "units/unit_graphics.h"
#include "units/unit_layer.h"

namespace vimra {

// The deletion mark is the icon's tag, not a field of the unit record. A slot without an icon
// counts as not deleted.
bool UnitLayer::is_deleted(int slot) const {
    return icons_->exists(slot) && icon(slot).tag() == QStringLiteral("del");
}

// A slot without an icon gives (0, 0), which is also a possible real position.
QPointF UnitLayer::icon_top_left(int slot) const {
    if (!icons_->exists(slot)) return {};
    return {icon(slot).left(), icon(slot).top()};
}

// Without an icon this is Qt's default QSizeF, -1 by -1, not a zero size.
QSizeF UnitLayer::icon_size(int slot) const {
    if (!icons_->exists(slot)) return {};
    return icon(slot).geometry().size();
}

// The unit record must already stand in the slot, since picture, name and visibility are read from
// it. Both failure paths, false and an exception, first take the slot's controls away again.
bool UnitLayer::place_loaded_unit(int slot, QPointF icon_top_left) {
    try {
        // Controls a failed placement left behind in this slot are taken over.
        if (slot > 0) load_elements(slot, true);
        ImageControl& img = icon(slot);
        // An icon taken over may still carry "del", and is_deleted would then report the new unit
        // as deleted.
        img.set_tag(QString());
        const Unit& u = s_.units[slot];
        const bool small = small_icons_on(s_);
        QImage picture;
        if (u.symbol_file.isEmpty()) {
            picture = graphics().compose_list_icon(u.type_picture, u.echelon, u.color, small);
        } else {
            const SymbolIcon composed = graphics().compose_symbol_icon(u.symbol_size, u.symbol_file, u.color,
                                                                       small);
            const QString error_picture = program_path(
                s_.app_path, small ? QStringLiteral("\\data\\pictures\\bluefor\\zoom\\error.gif")
                                   : QStringLiteral("\\data\\pictures\\bluefor\\error.gif"));
            // A symbol that fails to compose is still placed, with the picture returned, as long
            // as the error picture exists.
            if (composed.error != 0 && !picture_file_exists(error_picture)) {
                remove_loaded_unit(slot);
                return false;
            }
            picture = composed.picture;
        }
        img.set_picture(picture);
        keep_zoom_icons(u);
        img.move(icon_top_left.x(), icon_top_left.y());
        colour_marker(slot);
        place_marker(slot);
        LabelControl& t = tag(slot);
        t.set_caption(u.name);
        place_name_tag(slot);
        // The name tag needs both a unit that is not hidden and unit names switched on.
        const bool shown = u.hidden == 0;
        img.set_visible(shown);
        marker(slot).set_visible(shown);
        t.set_visible(shown && s_.unit_names_shown);
        return true;
    } catch (...) {
        remove_loaded_unit(slot);
        throw;
    }
}

// Slot 0 is only hidden, matching place_loaded_unit, which loads elements for higher slots only.
void UnitLayer::remove_loaded_unit(int slot) noexcept {
    ControlArrayBase* arrays[] = {icons_, &view_.shpUnit(), tags_};
    for (ControlArrayBase* array : arrays) {
        if (!array->exists(slot)) continue;
        if (slot == 0) {
            array->element(slot).set_visible(false);
        } else {
            try {
                array->unload(slot);
            } catch (...) {
                array->element(slot).set_visible(false);  // a design-time element stays
            }
        }
    }
}

}  // namespace vimra

namespace vimra {

// The qualifier selects the free function; the bare name would find this member instead.
void UnitLayer::cancel_pending_placement() { vimra::cancel_pending_placement(s_); }

}  // namespace vimra
