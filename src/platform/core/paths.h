#pragma once
// Program-folder paths: the program names its files as "\data\vimra.prf" relative to its folder.

#include <QString>

namespace vimra {

// app_path followed by a path written with backslashes ("\map\map050.jpg"), as a native path.
QString program_path(const QString& app_path, const QString& relative);

// The folder of the running executable, without a trailing separator.
QString executable_folder();

}  // namespace vimra
