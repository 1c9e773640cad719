#pragma once
// The pictures every unit icon is made from, and the rules that make an icon.
//
// Three image lists, owned by the main window and handed to whoever composes icons:
//   normal()  29 x 31: 1..12 echelon markers, 13..103 Blue Force and 104..194 Red Force types;
//   small()   15 x 16: the same indexes in the small size;
//   reprint() one picture at a time, for tactical-symbol icons and for recolouring.
// Every composition leaves its list's background at the colour of the icon it made; the add/edit
// dialog relies on that when it composes its preview on normal() itself.

#include "platform/canvas/image_list.h"

#include <QImage>
#include <QString>
#include <cstdint>

namespace vimra {

inline constexpr int kUnitImageCount = 194;  // 12 markers + 2 x 91 type pictures

// A tactical-symbol icon and what went wrong while making it.
struct SymbolIcon {
    QImage picture;
    // The small symbol picture was not there (or its name was refused): the picture is the small
    // Blue Force error picture, for units of both sides. Placing keeps such an icon hidden.
    bool symbol_missing = false;
    // The run-time error number of the first picture that could not be loaded, 0 when none. At
    // normal size the picture is then the Blue Force error picture (or the colour alone when even
    // that cannot be read); placing reports the number, a zoom step carries on with the picture.
    int error = 0;
};

class UnitGraphics {
public:
    // The lists start with the twelve echelon markers; load_unit_graphics adds the type pictures.
    explicit UnitGraphics(QString app_path);

    const QString& app_path() const { return app_path_; }

    ImageList& normal() { return normal_; }
    ImageList& small() { return small_; }
    ImageList& reprint() { return reprint_; }
    const ImageList& normal() const { return normal_; }
    const ImageList& small() const { return small_; }
    ImageList& list(bool small_size) { return small_size ? small_ : normal_; }

    // Marker `echelon` over type picture `type_picture` on `color`, at the small or normal list
    // size. An index the list does not hold leaves that layer out.
    QImage compose_list_icon(int type_picture, int echelon, std::int32_t color, bool small_size);

    // The tactical symbol \data\pictures\tacger\<symbol_size><symbol_file> (its "\zoom" variant
    // when small) on `color`, fitted to 15 x 16 or 29 x 31.
    SymbolIcon compose_symbol_icon(const QString& symbol_size, const QString& symbol_file, std::int32_t color,
                                   bool small_size);

    // A finished picture on `color`: its white and fully transparent pixels show the colour. The
    // picture keeps its own size (the dialog's 29 x 31 preview stays 29 x 31 even after a small
    // symbol icon); a null picture gives the colour alone at the list's last size.
    QImage recolor_picture(const QImage& picture, std::int32_t color);

private:
    QImage symbol_layer(const QString& symbol_size, const QString& symbol_file, bool small_size,
                        SymbolIcon& result) const;

    QString app_path_;
    ImageList normal_;
    ImageList small_;
    ImageList reprint_;
};

}  // namespace vimra
