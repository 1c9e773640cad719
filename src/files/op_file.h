#pragma once
// The observation-point file .obp on the text data file: one line per point, its id and
// description as texts, then its spotting range in metres (0 or more) and the easting and
// northing of its grid reference (0 .. 9999 each) as numbers.

#include "files/fire_support_file.h"
#include "model/records.h"

namespace vimra {

FireSupportFile<ObservationPoint> parse_op_file(QByteArrayView bytes);
FireSupportFile<ObservationPoint> read_op_file(const QString& path);
std::vector<TextLineWriter> op_file_lines(std::span<const ObservationPoint> points);

}  // namespace vimra
