#pragma once
// Every file the program reads is a regular file, after its symlinks are followed. Anything else
// a name can lead to is refused before a byte is read: a FIFO would block the open until a writer
// comes (start-up would hang), a device never ends a read (memory grows until the process dies),
// a directory, a socket or a symlink loop holds no file at all.
//
// The check runs twice: on the name before the open, which is made so that it cannot block, and
// again on the open descriptor, so that nothing swapped in between is read either.

#include <QByteArray>
#include <QString>
#include <cstdint>

class QFile;
class QImage;

namespace vimra {

enum class RegularFile : std::uint8_t {
    Ok,
    Missing,     // nothing of that name (a symlink that leads nowhere included)
    NotRegular,  // a FIFO, a device, a socket, a directory, a symlink loop, a symlink to any of them
    CannotOpen,  // a regular file that cannot be opened, or a path that cannot be looked at
    CannotRead,
    TooLarge,  // more bytes than the reader takes
};

// What `path` names, looked at without opening it: Ok for a regular file.
RegularFile regular_file_at(const QString& path);

// Opens `file` (not open; its name plays no part) read-only on what `path` names, when that is a
// regular file. On any other outcome `file` stays closed.
RegularFile open_regular_file(QFile& file, const QString& path);

struct RegularFileBytes {
    RegularFile status = RegularFile::Ok;
    QByteArray bytes;  // empty unless Ok
};

// The whole of a regular file of at most `max_bytes`. Memory is taken for what the file holds,
// not for the bound.
RegularFileBytes read_regular_file(const QString& path, qint64 max_bytes);

// The picture a regular file holds, its format told by its content; a null image for anything
// else, and for a file that holds no picture.
QImage read_regular_picture(const QString& path);

}  // namespace vimra
