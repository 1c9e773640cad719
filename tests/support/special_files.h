#pragma once
// Names that lead to something other than a regular file, made inside a test's own folder: a
// FIFO, a character device (the numbers of the null device; only root may make one), a symlink
// loop and a symlink to a device. And a guard for a step that must not wait on a FIFO.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <future>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>

namespace vimra::test {

enum class Special { Fifo, Device, LinkLoop, LinkToDevice };
inline constexpr Special kSpecials[] = {Special::Fifo, Special::Device, Special::LinkLoop,
                                        Special::LinkToDevice};

inline const char* special_name(Special kind) {
    switch (kind) {
    case Special::Fifo: return "a FIFO";
    case Special::Device: return "a character device";
    case Special::LinkLoop: return "a symlink loop";
    case Special::LinkToDevice: return "a symlink to a device";
    }
    return "?";
}

namespace detail {

inline QByteArray native(const QString& path) { return QFile::encodeName(path); }
inline QByteArray name_of(const QByteArray& p) { return p.mid(p.lastIndexOf('/') + 1); }
inline QByteArray loop_end(const QByteArray& p) { return p + ".loop"; }
inline QByteArray device_end(const QByteArray& p) { return p + ".dev"; }
inline const dev_t kNullDevice = makedev(1, 3);

inline bool is_device(const QByteArray& p) {
    struct stat st {};
    return ::lstat(p.constData(), &st) == 0 && S_ISCHR(st.st_mode) && st.st_rdev == kNullDevice;
}

inline bool links_to(const QByteArray& link, const QByteArray& to) {
    char text[4096];
    const ssize_t n = ::readlink(link.constData(), text, sizeof text);
    return n >= 0 && QByteArray(text, static_cast<qsizetype>(n)) == to;
}

}  // namespace detail

// Makes `path`, which must not exist, a `kind`; the other end of a link is made beside it. False
// when the system refuses a device node.
inline bool make_special(const QString& path, Special kind) {
    using namespace detail;
    const QByteArray p = native(path);
    switch (kind) {
    case Special::Fifo: return ::mkfifo(p.constData(), 0666) == 0;
    case Special::Device: return ::mknod(p.constData(), S_IFCHR | 0666, kNullDevice) == 0;
    case Special::LinkLoop:
        return ::symlink(name_of(loop_end(p)).constData(), p.constData()) == 0 &&
               ::symlink(name_of(p).constData(), loop_end(p).constData()) == 0;
    case Special::LinkToDevice:
        return ::mknod(device_end(p).constData(), S_IFCHR | 0666, kNullDevice) == 0 &&
               ::symlink(name_of(device_end(p)).constData(), p.constData()) == 0;
    }
    return false;
}

// Whether `path` is still what make_special made: not replaced, not turned into a file.
inline bool still_special(const QString& path, Special kind) {
    using namespace detail;
    const QByteArray p = native(path);
    struct stat st {};
    switch (kind) {
    case Special::Fifo: return ::lstat(p.constData(), &st) == 0 && S_ISFIFO(st.st_mode);
    case Special::Device: return is_device(p);
    case Special::LinkLoop: return links_to(p, name_of(loop_end(p))) && links_to(loop_end(p), name_of(p));
    case Special::LinkToDevice: return links_to(p, name_of(device_end(p))) && is_device(device_end(p));
    }
    return false;
}

// Makes `path` a `kind`, or skips the test when only root may (a device node).
#define VIMRA_MAKE_SPECIAL(path, kind)                                                                       \
    do {                                                                                                     \
        if (!::vimra::test::make_special((path), (kind))) {                                                  \
            if (errno == EPERM) GTEST_SKIP() << "the system makes no device node for this user";             \
            FAIL() << "cannot make " << ::vimra::test::special_name(kind) << " at " << (path).toStdString(); \
        }                                                                                                    \
    } while (false)

// Runs `step`, which must not wait on the FIFOs at `fifos`. Should it still run after `seconds`,
// the test fails and each FIFO's other end is opened and closed again until the step returns,
// which lets a reader see the end of the file and a writer's open go through.
inline void without_waiting(const QStringList& fifos, const std::function<void()>& step, int seconds = 5) {
    std::promise<void> done;
    std::future<void> finished = done.get_future();
    bool waited = false;
    auto guard = std::async(std::launch::async, [&] {
        if (finished.wait_for(std::chrono::seconds(seconds)) == std::future_status::ready) return;
        waited = true;
        while (finished.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
            for (const QString& fifo : fifos) {
                const int fd = ::open(detail::native(fifo).constData(), O_RDWR | O_NONBLOCK);
                if (fd < 0) continue;
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                char sink[4096];
                while (::read(fd, sink, sizeof sink) > 0) {
                }
                ::close(fd);
            }
        }
    });
    // A writer let go that way would otherwise end the process with SIGPIPE.
    const auto old_pipe = std::signal(SIGPIPE, SIG_IGN);
    try {
        step();
    } catch (...) {
        done.set_value();
        guard.get();
        std::signal(SIGPIPE, old_pipe);
        throw;
    }
    done.set_value();
    guard.get();
    std::signal(SIGPIPE, old_pipe);
    EXPECT_FALSE(waited) << "the step waited on " << fifos.join(u' ').toStdString();
}

inline void without_waiting(const QString& fifo, const std::function<void()>& step, int seconds = 5) {
    without_waiting(QStringList{fifo}, step, seconds);
}

}  // namespace vimra::test
