#include "platform/core/regular_file.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vimra {
namespace {

RegularFile failure_of(int error) {
    switch (error) {
    case ENOENT: return RegularFile::Missing;
    case ELOOP: return RegularFile::NotRegular;
    default: return RegularFile::CannotOpen;
    }
}

RegularFile kind_of(const struct stat& st) {
    return S_ISREG(st.st_mode) ? RegularFile::Ok : RegularFile::NotRegular;
}

// O_NONBLOCK: should a FIFO have taken the name since the check, the open returns at once
// instead of waiting for a writer; the descriptor's own check then refuses it.
int open_without_blocking(const QByteArray& native) {
    return ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

}  // namespace

RegularFile regular_file_at(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return failure_of(errno);
    return kind_of(st);
}

RegularFile open_regular_file(QFile& file, const QString& path) {
    if (const RegularFile named = regular_file_at(path); named != RegularFile::Ok) return named;
    const int fd = open_without_blocking(QFile::encodeName(path));
    if (fd < 0) return failure_of(errno);
    struct stat st {};
    RegularFile opened = ::fstat(fd, &st) == 0 ? kind_of(st) : RegularFile::CannotOpen;
    // Reads of a regular file never wait, but a file read in pieces must not see EAGAIN.
    const int flags = ::fcntl(fd, F_GETFL);
    if (opened == RegularFile::Ok && (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0))
        opened = RegularFile::CannotOpen;
    if (opened == RegularFile::Ok && !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        opened = RegularFile::CannotOpen;
    if (opened != RegularFile::Ok) ::close(fd);
    return opened;
}

RegularFileBytes read_regular_file(const QString& path, qint64 max_bytes) {
    QFile file;
    if (const RegularFile opened = open_regular_file(file, path); opened != RegularFile::Ok)
        return {opened, {}};
    if (file.size() > max_bytes) return {RegularFile::TooLarge, {}};
    // One byte more than the file holds tells a file that grew meanwhile from one that ended.
    QByteArray bytes(static_cast<qsizetype>(file.size()) + 1, Qt::Uninitialized);
    qsizetype got = 0;
    for (;;) {
        if (got == bytes.size()) {
            if (got > max_bytes) return {RegularFile::TooLarge, {}};
            bytes.resize(static_cast<qsizetype>(std::min<qint64>(2 * qint64{got}, max_bytes + 1)));
        }
        const qint64 r = file.read(bytes.data() + got, bytes.size() - got);
        if (r < 0) return {RegularFile::CannotRead, {}};
        if (r == 0) break;
        got += static_cast<qsizetype>(r);
    }
    if (got > max_bytes) return {RegularFile::TooLarge, {}};
    bytes.resize(got);
    return {RegularFile::Ok, std::move(bytes)};
}

QImage read_regular_picture(const QString& path) {
    QFile file;
    if (open_regular_file(file, path) != RegularFile::Ok) return {};
    return QImageReader(&file).read();
}

}  // namespace vimra
