/*
 * Composes unit icons as a picture over a coloured background, in normal and small size. List
 * icons overlay two entries of a long-lived image list, a type picture and an echelon marker,
 * while symbol icons and recoloured pictures pass through one scratch list that is emptied for
 * each call. The composing methods set the background colour every time, because the lists are
 * shared between calls with different colours.
 */
#include "units/unit_graphics.h"

#include "model/colors.h"
#include "platform/canvas/system_colour.h"
#include "platform/core/paths.h"
#include "platform/core/run_time_error.h"
#include "units/echelon_markers.h"
#include "units/picture_file.h"
#include "units/symbol_path.h"

namespace vimra {

namespace {

QSize icon_size(bool small_size) { return small_size ? kSmallIconSize : kNormalIconSize; }

// List indexes start at 1, so 0 or a number above the count means no picture.
bool holds(const ImageList& list, int index) { return index >= 1 && index <= list.count(); }

QImage colour_alone(QSize size, std::int32_t color) {
    QImage out(size, QImage::Format_RGB32);
    out.fill(resolve_colour(color));
    return out;
}

// The reprint list with one picture in it, overlaid on itself: the picture on the colour.
QImage single_on_colour(ImageList& list, const QImage& picture, std::int32_t color) {
    if (picture.isNull()) return colour_alone(list.image_size(), color);
    // The list must be empty on entry, as both callers see to with clear(); otherwise index 1
    // would be an older picture.
    list.add(picture);
    return list.overlay(1, 1);
}

}  // namespace

UnitGraphics::UnitGraphics(QString app_path)
    : app_path_(std::move(app_path)),
      normal_(kNormalIconSize),
      small_(kSmallIconSize),
      reprint_(kNormalIconSize) {
    // Added first, to empty lists, so marker e sits at index e: echelon 3 picks entry 3, and
    // pictures added later start at 13.
    for (int e = 1; e <= 12; ++e) {
        normal_.add(echelon_marker(e, false), echelon_marker_tag(e, false));
        small_.add(echelon_marker(e, true), echelon_marker_tag(e, true));
    }
    normal_.set_background_colour(rgb(255, 255, 255));
    small_.set_background_colour(rgb(255, 255, 255));
    reprint_.set_background_colour(kSysWindowBackground);
}

QImage UnitGraphics::compose_list_icon(int type_picture, int echelon, std::int32_t color, bool small_size) {
    ImageList& l = list(small_size);
    l.set_background_colour(color);
    const bool has_type = holds(l, type_picture);
    const bool has_marker = holds(l, echelon);
    if (has_type && has_marker) return l.overlay(type_picture, echelon);
    if (has_type) return l.overlay(type_picture, type_picture);
    if (has_marker) return l.overlay(echelon, echelon);
    return colour_alone(l.image_size(), color);
}

QImage UnitGraphics::symbol_layer(const QString& symbol_size, const QString& symbol_file, bool small_size,
                                  SymbolIcon& result) const {
    const std::optional<QString> path = symbol_picture_path(app_path_, symbol_size, symbol_file, small_size);
    const QString error_picture = program_path(
        app_path_, small_size ? QStringLiteral("\\data\\pictures\\bluefor\\zoom\\error.gif")
                              : QStringLiteral("\\data\\pictures\\bluefor\\error.gif"));

    // Only the small size looks for the file first, and it reports an absent file or a badly
    // formed name as symbol_missing rather than as an error. At normal size the error of
    // load_picture, or kBadFileNameOrNumber for a badly formed name, is reported instead.
    if (small_size && !(path && picture_file_exists(*path))) result.symbol_missing = true;
    if (path && !result.symbol_missing) {
        const LoadedPicture symbol = load_picture(*path);
        if (symbol.ok()) return symbol.image;
        result.error = symbol.error;
        // A small picture that is there but unreadable is as good as missing.
        if (small_size) result.symbol_missing = true;
    } else if (!path && !small_size) {
        result.error = err::kBadFileNameOrNumber;
    }

    const LoadedPicture substitute = load_picture(error_picture);
    // The first failure wins: the substitute's error is kept only when the symbol itself recorded
    // none.
    if (!substitute.ok() && result.error == 0) result.error = substitute.error;
    return substitute.image;
}

SymbolIcon UnitGraphics::compose_symbol_icon(const QString& symbol_size, const QString& symbol_file,
                                             std::int32_t color, bool small_size) {
    SymbolIcon result;
    reprint_.clear();
    reprint_.set_background_colour(color);
    reprint_.set_image_size(icon_size(small_size));
    result.picture = single_on_colour(reprint_, symbol_layer(symbol_size, symbol_file, small_size, result),
                                      color);
    return result;
}

QImage UnitGraphics::recolor_picture(const QImage& picture, std::int32_t color) {
    reprint_.clear();
    reprint_.set_background_colour(color);
    // A null picture sets no size, so the plain colour comes back in the size the list already
    // has.
    if (!picture.isNull()) reprint_.set_image_size(picture.size());
    return single_on_colour(reprint_, picture, color);
}

}  // namespace vimra
