/*
 * Turns mission lines of ten fields into GsMission records and back. Parsing and reading both end
 * in fire_support_items, which calls make_mission for an item at a time and drops the whole list
 * at the first refusal; gs_file_lines goes the other way and touches no file. kLayout,
 * make_mission and gs_file_lines share one field order, so a field moved in one must move in all
 * three.
 */
#include "files/gs_file.h"

#include <algorithm>

namespace vimra {
namespace {

constexpr TextField kLayout[] = {TextField::Int16, TextField::Text,  TextField::Int16, TextField::Text,
                                 TextField::Int16, TextField::Int16, TextField::Text,  TextField::Text,
                                 TextField::Text,  TextField::Text};

// "0042" passes; "42", an empty text and digits of other scripts do not, since only '0' to '9' are
// accepted.
bool four_digits(const QString& v) {
    return v.size() == 4 && std::all_of(v.begin(), v.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The size test comes first so that v[0] is not taken from an empty text.
bool known_pattern(const QString& v) { return v.size() == 1 && v[0] >= u'0' && v[0] <= u'4'; }

bool known_direction(std::int16_t v) { return v == 0 || v == 1 || v == kNoLineDirection; }

bool make_mission(const TextDataItem& f, GsMission& m) {
    m.line_direction = f.i16(0);
    m.battery = f.text(1);
    m.line_length = f.i16(2);
    m.pattern = f.text(3);
    m.rate = f.i16(4);
    m.shells = f.i16(5);
    m.barrage_start = f.text(6);
    m.barrage_end = f.text(7);
    m.east = f.text(8);
    m.north = f.text(9);
    return known_direction(m.line_direction) && known_pattern(m.pattern) && four_digits(m.east) &&
           four_digits(m.north);
}

}  // namespace

FireSupportFile<GsMission> parse_gs_file(QByteArrayView bytes) {
    return fire_support_items<GsMission>(parse_text_data(bytes, kLayout), make_mission);
}

FireSupportFile<GsMission> read_gs_file(const QString& path) {
    return fire_support_items<GsMission>(read_text_data_file(path, kLayout), make_mission);
}

std::vector<TextLineWriter> gs_file_lines(std::span<const GsMission> missions) {
    std::vector<TextLineWriter> lines(missions.size());
    for (std::size_t i = 0; i < missions.size(); ++i) {
        const GsMission& m = missions[i];
        lines[i]
            .i16(m.line_direction)
            .text(m.battery)
            .i16(m.line_length)
            .text(m.pattern)
            .i16(m.rate)
            .i16(m.shells)
            .text(m.barrage_start)
            .text(m.barrage_end)
            .text(m.east)
            .text(m.north);
    }
    return lines;
}

}  // namespace vimra
