#include "files/save_file.h"

#include "platform/core/run_time_error.h"

#include <QCryptographicHash>
#include <QFile>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vimra {
namespace {

// As many symlinks as the system itself follows before it calls a path a loop.
constexpr int kMaxLinkHops = 40;

QByteArray folder_of(const QByteArray& native) {
    const qsizetype slash = native.lastIndexOf('/');
    return slash < 0 ? QByteArray() : native.left(slash + 1);
}

QByteArray name_of(const QByteArray& native) { return native.mid(native.lastIndexOf('/') + 1); }

std::optional<QByteArray> link_text(const QByteArray& native) {
    QByteArray to(PATH_MAX, Qt::Uninitialized);
    const ssize_t n = ::readlink(native.constData(), to.data(), static_cast<std::size_t>(to.size()));
    if (n < 0 || n >= to.size()) return std::nullopt;
    to.resize(static_cast<qsizetype>(n));
    return to;
}

// The path with the symlinks at its end followed to what they lead to, which may not exist yet
// (a new file made through a link); nullopt for a loop or an unreadable link. The folders on the
// way need no following: the rename goes through them as the open does.
std::optional<QByteArray> followed(QByteArray native) {
    for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
        struct stat st {};
        if (::lstat(native.constData(), &st) != 0 || !S_ISLNK(st.st_mode)) return native;
        const std::optional<QByteArray> to = link_text(native);
        if (!to) return std::nullopt;
        native = to->startsWith('/') ? *to : folder_of(native) + *to;
    }
    return std::nullopt;
}

// Fixed length, from the target's name alone: the next save of the same file finds it.
QByteArray temporary_beside(const QByteArray& native_target) {
    const QByteArray digest = QCryptographicHash::hash(name_of(native_target), QCryptographicHash::Sha256);
    return folder_of(native_target) + ".vimra-save-" + digest.left(8).toHex() + ".tmp";
}

SaveOutcome create_failure(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS: return SaveOutcome::NoAccess;
    default: return SaveOutcome::CannotCreate;
    }
}

// A temporary a killed save left: removed when it is a regular file that no save still writes
// (a running save holds its lock). False when the name is taken by anything else.
bool clear_leftover(const QByteArray& native) {
    struct stat st {};
    if (::lstat(native.constData(), &st) != 0) return errno == ENOENT;
    if (!S_ISREG(st.st_mode)) return false;
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    const bool idle = ::flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
    const bool removed = idle && ::unlink(native.constData()) == 0;
    ::close(fd);
    return removed;
}

// A save by root leaves the user's file the user's. Anyone else cannot give a file away and
// writes one of their own, as any save by rename does.
void keep_owner(int fd, const struct stat& old) {
    if (old.st_uid == ::geteuid() && old.st_gid == ::getegid()) return;
    [[maybe_unused]] const int refused = ::fchown(fd, old.st_uid, old.st_gid);
}

bool write_all(int fd, const char* data, qsizetype size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, static_cast<std::size_t>(size));
        if (n < 0 && errno == EINTR) continue;
        // A short write is followed by another: the one that cannot go on fails.
        if (n <= 0) return false;
        data += n;
        size -= n;
    }
    return true;
}

}  // namespace

SaveFile::SaveFile(QString path) : path_(std::move(path)) {}

SaveFile::~SaveFile() { discard(); }

void SaveFile::discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (created_) ::unlink(native_temporary_.constData());
    created_ = false;
}

SaveOutcome SaveFile::open() {
    if (path_.isEmpty()) return SaveOutcome::CannotCreate;
    const std::optional<QByteArray> target = followed(QFile::encodeName(path_));
    if (!target) return SaveOutcome::NotRegular;
    native_target_ = *target;
    target_ = QFile::decodeName(native_target_);

    struct stat old {};
    if (::stat(native_target_.constData(), &old) == 0) {
        if (!S_ISREG(old.st_mode)) return SaveOutcome::NotRegular;
        if (::access(native_target_.constData(), W_OK) != 0) return SaveOutcome::ReadOnly;
        replaces_ = true;
    } else if (errno != ENOENT) {
        return create_failure(errno);
    }

    native_temporary_ = temporary_beside(native_target_);
    if (!clear_leftover(native_temporary_)) return SaveOutcome::CannotCreate;
    const mode_t mode = replaces_ ? (old.st_mode & 07777) : 0666;
    fd_ = ::open(native_temporary_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd_ < 0) return create_failure(errno);
    created_ = true;
    // Held while the contents are written, so that a save of the same file by another instance
    // of the program does not take this one for a leftover.
    ::flock(fd_, LOCK_EX | LOCK_NB);
    if (replaces_) {
        // Kept exactly, past the umask.
        if (::fchmod(fd_, old.st_mode & 07777) != 0) failed_ = true;
        keep_owner(fd_, old);
    }
    return SaveOutcome::Saved;
}

bool SaveFile::write(QByteArrayView bytes) {
    if (fd_ < 0 || failed_) return false;
    if (!write_all(fd_, bytes.data(), bytes.size())) failed_ = true;
    return !failed_;
}

SaveOutcome SaveFile::commit() {
    // The data, and the size that finds it, reach the disk before the rename; the temporary's
    // times need not wait for it.
    if (fd_ < 0 || failed_ || ::fdatasync(fd_) != 0) {
        discard();
        return SaveOutcome::CannotWrite;
    }
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) {
        discard();
        return SaveOutcome::CannotWrite;
    }
    // Something other than a regular file put in the target's place meanwhile is not replaced.
    struct stat now {};
    if (::lstat(native_target_.constData(), &now) == 0 && !S_ISREG(now.st_mode)) {
        discard();
        return SaveOutcome::NotRegular;
    }
    if (::rename(native_temporary_.constData(), native_target_.constData()) != 0) {
        discard();
        return SaveOutcome::CannotWrite;
    }
    created_ = false;
    return SaveOutcome::Saved;
}

SaveOutcome save_whole_file(const QString& path, QByteArrayView bytes) {
    SaveFile out(path);
    if (const SaveOutcome opened = out.open(); opened != SaveOutcome::Saved) return opened;
    out.write(bytes);
    return out.commit();
}

int save_error_number(SaveOutcome outcome) {
    switch (outcome) {
    case SaveOutcome::Saved: return 0;
    case SaveOutcome::NoAccess: return err::kPermissionDenied;
    case SaveOutcome::CannotWrite: return err::kDeviceIoError;
    case SaveOutcome::NotRegular:
    case SaveOutcome::ReadOnly:
    case SaveOutcome::CannotCreate: return err::kPathFileAccessError;
    }
    return err::kPathFileAccessError;
}

}  // namespace vimra
