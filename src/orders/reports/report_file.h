#pragma once
// Writing a report: the text in the single-byte code page, through a temporary file that takes
// the old file's place only once every byte has reached the disk.

#include <QString>

namespace vimra {

// 0 when the file is written; otherwise the run-time error number of the failure (the folder
// cannot be written, the disk is full), with any file of that name left as it was.
int write_report_file(const QString& path, const QString& text);

// A file name proposed from a unit's name: path separators, control characters and other
// characters no file name may hold become "_", and ".." cannot occur, so the name always
// names a file in the folder the dialog shows; a long name is cut so that, with ".txt", it
// takes no more than the 255 bytes a folder entry holds.
QString report_file_name(const QString& unit_name);

}  // namespace vimra
