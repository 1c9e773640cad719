/*
 * Converts user labels between lines of a text data file and checked items, and moves their places
 * between a zoom level and the base scale. Both read paths end in checked(), which turns each line
 * into an item, validates it and gives up the whole list at the first bad one. Writing tests the
 * caption lengths, builds all the lines in memory and then hands them over in one call. The zoom
 * functions share map_factor and touch no file, so a caller applies them before writing or after
 * reading.
 */
#include "files/label_file.h"

#include "files/text_data_file.h"
#include "platform/core/codepage.h"

#include <array>

namespace vimra {
namespace {

using F = TextField;

// An entry's index here is the index item_of reads and the place where line_of writes, so the
// three change together. Entry 9, for example, is the Int16 that becomes font_size.
constexpr std::array<TextField, 13> kLayout = {F::Text,    F::Int16,   F::Int16, F::Int32,   F::Int32,
                                               F::Boolean, F::Boolean, F::Text,  F::Boolean, F::Int16,
                                               F::Boolean, F::Int16,   F::Int16};

constexpr std::uint32_t kSystemColourFlag = 0x80000000u;
constexpr std::uint32_t kLastSystemColour = 24;

bool valid_style(std::int16_t style) { return style == 0 || style == 1; }

bool valid_item(const LabelFileItem& l) {
    return label_caption_fits(l.caption) && valid_label_colour(l.fore_color) &&
           valid_label_colour(l.back_color) && valid_style(l.border_style) && valid_style(l.back_style);
}

LabelFileItem item_of(const TextDataItem& f) {
    LabelFileItem l;
    l.caption = f.text(0);
    l.top = f.i16(1);
    l.left = f.i16(2);
    l.fore_color = f.i32(3);
    l.back_color = f.i32(4);
    l.font_bold = f.boolean(5);
    l.font_italic = f.boolean(6);
    l.font_name = f.text(7);
    l.font_strikethru = f.boolean(8);
    l.font_size = f.i16(9);
    l.font_underline = f.boolean(10);
    l.border_style = f.i16(11);
    l.back_style = f.i16(12);
    return l;
}

TextLineWriter line_of(const LabelFileItem& l) {
    TextLineWriter w;
    w.text(l.caption).i16(l.top).i16(l.left).i32(l.fore_color).i32(l.back_color);
    w.boolean(l.font_bold).boolean(l.font_italic).text(l.font_name).boolean(l.font_strikethru);
    w.i16(l.font_size).boolean(l.font_underline).i16(l.border_style).i16(l.back_style);
    return w;
}

LabelFileContents checked(TextDataContents&& file) {
    LabelFileContents out{file.status, {}};
    if (!file.ok()) return out;
    out.items.reserve(file.items.size());
    for (std::size_t i = 0; i < file.items.size(); ++i) {
        LabelFileItem item = item_of(file.items[i]);
        // Items are numbered from 1, so damage in the third line reports 3. The fresh result
        // leaves behind the items gathered so far.
        if (!valid_item(item)) return {FileStatus{FileError::InvalidValue, static_cast<int>(i) + 1}, {}};
        out.items.push_back(std::move(item));
    }
    return out;
}

// Zoom level 1 shows the map at half the base scale, level 3 at twice it.
double map_factor(int zoom_level) { return zoom_level == 1 ? 0.5 : zoom_level == 3 ? 2.0 : 1.0; }

}  // namespace

// The first replacement brings every CR LF down to LF, so the second cannot turn an existing CR LF
// into CR CR LF. A CR with no LF after it stays as it is.
QString label_caption_in_file(const QString& caption) {
    QString out = caption;
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return out;
}

// Counted on the very bytes the writer puts down, so that the code page's one '?' for a character
// it lacks (even one of two UTF-16 halves) counts as the one byte it is.
bool label_caption_fits(const QString& caption) {
    // Line breaks are widened before the count: 1023 plain letters and one LF make 1025 bytes, one
    // too many.
    return to_ansi(label_caption_in_file(caption)).size() <= kMaxLabelCaption;
}

// The test runs on the unsigned pattern because a system colour, with its top bit set, is negative
// as a signed number. 0x80000018 (index 24) passes; 0x80000019 and 0x01000000 do not.
bool valid_label_colour(std::int32_t colour) {
    const auto c = static_cast<std::uint32_t>(colour);
    if ((c & kSystemColourFlag) == 0) return c <= 0xFFFFFFu;
    return (c & ~kSystemColourFlag) <= kLastSystemColour;
}

LabelFileContents parse_label_file(QByteArrayView bytes) { return checked(parse_text_data(bytes, kLayout)); }

LabelFileContents read_label_file(const QString& path) { return checked(read_text_data_file(path, kLayout)); }

FileStatus write_label_file(const QString& path, std::span<const LabelFileItem> items) {
    std::vector<TextLineWriter> lines;
    lines.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Returning from inside the loop keeps the path untouched, since the write starts after
        // every caption has passed.
        if (!label_caption_fits(items[i].caption)) return {FileError::ItemTooLong, static_cast<int>(i) + 1};
        lines.push_back(line_of(items[i]));
    }
    return write_text_data_file(path, lines);
}

// Undoes label_corner_at_zoom for the same size, level and preference. At level 3 with a fixed
// font, a base top of 100 and a height of 20 show at (100 + 10) * 2 - 10 = 210, and this gives
// (210 + 10) * 0.5 - 10 = 100.
LabelPlace label_to_base_scale(const LabelPlace& z, double w, double h, int zoom_level,
                               bool pref_zoom_labels) {
    const double f = 1.0 / map_factor(zoom_level);
    if (f == 1.0) return z;
    if (pref_zoom_labels) return {z.top * f, z.left * f, z.font_size * f};
    // The centre (top + h/2) scales with the map; the label keeps its size.
    return {(z.top + h / 2) * f - h / 2, (z.left + w / 2) * f - w / 2, z.font_size};
}

double label_font_at_zoom(double base_size, int zoom_level, bool pref_zoom_labels) {
    return pref_zoom_labels ? base_size * map_factor(zoom_level) : base_size;
}

QPointF label_corner_at_zoom(double base_top, double base_left, double w, double h, int zoom_level,
                             bool pref_zoom_labels) {
    const double f = map_factor(zoom_level);
    // The point takes x first, so left comes before top here, the reverse of the parameter order.
    if (f == 1.0) return {base_left, base_top};
    if (pref_zoom_labels) return {base_left * f, base_top * f};
    return {(base_left + w / 2) * f - w / 2, (base_top + h / 2) * f - h / 2};
}

}  // namespace vimra
