#pragma once
// The artillery-target file .trg on the text data file: one line per target, its id, description
// and status as texts, then the easting and northing of its four-digit grid reference as numbers
// (0530 is written 530). A target's grid reference lies within 0 .. 9999 on each axis.

#include "files/fire_support_file.h"
#include "model/records.h"

namespace vimra {

FireSupportFile<ArtyTarget> parse_target_file(QByteArrayView bytes);
FireSupportFile<ArtyTarget> read_target_file(const QString& path);
std::vector<TextLineWriter> target_file_lines(std::span<const ArtyTarget> targets);

}  // namespace vimra
