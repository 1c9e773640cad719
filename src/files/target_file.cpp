/*
 * Maps the generic fields of a text data file to artillery targets and back, with one layout and
 * one check behind both the byte parser and the path reader.
 */
#include "files/target_file.h"

namespace vimra {
namespace {

// make_target fetches fields by these positions and target_file_lines writes them in this order,
// so a change to one needs the others.
constexpr TextField kLayout[] = {TextField::Text, TextField::Text, TextField::Text, TextField::Int16,
                                 TextField::Int16};

bool on_grid(std::int16_t v) { return v >= 0 && v <= 9999; }

bool make_target(const TextDataItem& f, ArtyTarget& t) {
    t.id = f.text(0);
    t.description = f.text(1);
    t.status = f.text(2);
    t.east = f.i16(3);
    t.north = f.i16(4);
    // Only the grid reference is checked, 9999 passing and 10000 not; the status text is taken as
    // it stands.
    return on_grid(t.east) && on_grid(t.north);
}

}  // namespace

FireSupportFile<ArtyTarget> parse_target_file(QByteArrayView bytes) {
    return fire_support_items<ArtyTarget>(parse_text_data(bytes, kLayout), make_target);
}

FireSupportFile<ArtyTarget> read_target_file(const QString& path) {
    return fire_support_items<ArtyTarget>(read_text_data_file(path, kLayout), make_target);
}

std::vector<TextLineWriter> target_file_lines(std::span<const ArtyTarget> targets) {
    std::vector<TextLineWriter> lines(targets.size());
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const ArtyTarget& t = targets[i];
        lines[i].text(t.id).text(t.description).text(t.status).i16(t.east).i16(t.north);
    }
    return lines;
}

}  // namespace vimra
