#pragma once

#include <QString>

namespace vimra::mkfolder {

// Writes the unit type pictures of both sides under the given pictures folder:
// bluefor/ and opfor/, each with its list file, one picture per listed name, the small
// variants under zoom/, and error.gif in both sizes.
bool write_unit_pictures(const QString& pictures_dir, QString* error);

}  // namespace vimra::mkfolder
