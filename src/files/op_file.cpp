/*
 * Maps the generic fields of a text data file to observation points and back. Parsing from bytes
 * and reading from a path share one layout and one check, so they accept the same points.
 */
#include "files/op_file.h"

namespace vimra {
namespace {

// Positions here are the field numbers make_point asks for and the order op_file_lines writes, so
// the three change together.
constexpr TextField kLayout[] = {TextField::Text, TextField::Text, TextField::Int16, TextField::Int16,
                                 TextField::Int16};

bool on_grid(std::int16_t v) { return v >= 0 && v <= 9999; }

// False for a range of -1 or an easting of 10000, though by then p is already filled.
bool make_point(const TextDataItem& f, ObservationPoint& p) {
    p.id = f.text(0);
    p.description = f.text(1);
    p.range = f.i16(2);
    p.east = f.i16(3);
    p.north = f.i16(4);
    return p.range >= 0 && on_grid(p.east) && on_grid(p.north);
}

}  // namespace

FireSupportFile<ObservationPoint> parse_op_file(QByteArrayView bytes) {
    return fire_support_items<ObservationPoint>(parse_text_data(bytes, kLayout), make_point);
}

FireSupportFile<ObservationPoint> read_op_file(const QString& path) {
    return fire_support_items<ObservationPoint>(read_text_data_file(path, kLayout), make_point);
}

std::vector<TextLineWriter> op_file_lines(std::span<const ObservationPoint> points) {
    std::vector<TextLineWriter> lines(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const ObservationPoint& p = points[i];
        lines[i].text(p.id).text(p.description).i16(p.range).i16(p.east).i16(p.north);
    }
    return lines;
}

}  // namespace vimra
