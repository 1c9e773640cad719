#pragma once
// The mission file .gsp on the text data file: one line per mission of ten fields, line direction
// (0, 1 or 999), battery, line length, pattern ("0" to "4"), rate, shells, barrage start and end,
// then the easting and northing as the four-digit texts the record holds, leading zeros kept.
// Every field is written as the record holds it, whatever the pattern.

#include "files/fire_support_file.h"
#include "model/records.h"

namespace vimra {

FireSupportFile<GsMission> parse_gs_file(QByteArrayView bytes);
FireSupportFile<GsMission> read_gs_file(const QString& path);
std::vector<TextLineWriter> gs_file_lines(std::span<const GsMission> missions);

}  // namespace vimra
