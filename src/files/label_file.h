#pragma once
// The label file (.lbl): a text data file of one line of thirteen fields per user label, and the
// arithmetic between the labels' place at the current zoom and the base scale the file holds.
//
// Reading checks more than the container's types: a colour must be a plain 24-bit value or a
// system-colour reference, a border or back style 0 or 1, a caption no longer than a label takes.
// Any such damage refuses the whole file. A font name or size is not damage: a font missing on
// this computer is a matter for the loader, which falls back to another font.

#include "files/file_status.h"

#include <QPointF>
#include <QString>
#include <cstdint>
#include <span>
#include <vector>

namespace vimra {

// The longest caption a label takes, in bytes as the label file holds it (every line break is CR
// LF there, two bytes). The dialog refuses a longer one as it is typed, the reader refuses it and
// the writer never meets it, so a label the dialog accepted always saves.
inline constexpr int kMaxLabelCaption = 1024;

// A caption as the file holds it: every line break CR LF, whether it came as LF or as CR LF.
QString label_caption_in_file(const QString& caption);
// Whether a caption (line breaks as LF or CR LF) takes no more than kMaxLabelCaption bytes there.
bool label_caption_fits(const QString& caption);

struct LabelFileItem {
    QString caption;  // line breaks as CR LF
    std::int16_t top = 0;
    std::int16_t left = 0;
    std::int32_t fore_color = 0;
    std::int32_t back_color = 0;
    bool font_bold = false;
    bool font_italic = false;
    QString font_name;
    bool font_strikethru = false;
    std::int16_t font_size = 0;
    bool font_underline = false;
    std::int16_t border_style = 1;
    std::int16_t back_style = 1;
    friend bool operator==(const LabelFileItem&, const LabelFileItem&) = default;
};

// A plain colour (0 .. &HFFFFFF) or a reference to one of the system colours.
bool valid_label_colour(std::int32_t colour);

struct LabelFileContents {
    FileStatus status;  // InvalidValue names the item whose values a label cannot take
    std::vector<LabelFileItem> items;

    bool ok() const { return status.ok(); }
};

LabelFileContents parse_label_file(QByteArrayView bytes);
LabelFileContents read_label_file(const QString& path);
// Nothing is written when a caption holds a double quote or is too long (ItemUnwritable, ItemTooLong).
FileStatus write_label_file(const QString& path, std::span<const LabelFileItem> items);

// --- between the current zoom and the base scale (zoom level 2) ---
// With "Resize label fontsize when zooming" a label scales with the map; without it, it keeps its
// size in points and its centre stays on the same map point.

struct LabelPlace {
    double top = 0;
    double left = 0;
    double font_size = 0;
};

// What the saver writes for a label at `zoom_level` with top-left (top, left), size w x h and a
// font of `font_size` points, not yet rounded.
LabelPlace label_to_base_scale(const LabelPlace& at_zoom, double w, double h, int zoom_level,
                               bool pref_zoom_labels);
// The font size a loaded label takes at `zoom_level`; set it before its caption is measured.
double label_font_at_zoom(double base_size, int zoom_level, bool pref_zoom_labels);
// The top-left corner (x = left, y = top) of a loaded label of size w x h at `zoom_level`.
QPointF label_corner_at_zoom(double base_top, double base_left, double w, double h, int zoom_level,
                             bool pref_zoom_labels);

}  // namespace vimra
