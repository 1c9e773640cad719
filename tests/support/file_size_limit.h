#pragma once
// A full disk without root: while one of these lives, no file of this process can grow past
// `bytes` (RLIMIT_FSIZE). SIGXFSZ is ignored, so a write past the limit fails with EFBIG instead
// of ending the process. Both are restored when it goes, so later tests write as usual.

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace vimra::test {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &before_), 0);
        old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = before_;
        limited.rlim_cur = bytes;
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, old_handler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit before_{};
    void (*old_handler_)(int) = nullptr;
};

}  // namespace vimra::test
