#include "app/startup/jpeg_structure.h"

#include <cstdint>

namespace vimra {
namespace {

constexpr std::uint8_t kMarker = 0xFF;
constexpr std::uint8_t kStartOfImage = 0xD8;
constexpr std::uint8_t kEndOfImage = 0xD9;
constexpr std::uint8_t kStartOfScan = 0xDA;
constexpr std::uint8_t kTemporary = 0x01;

bool is_restart(std::uint8_t code) { return code >= 0xD0 && code <= 0xD7; }

class JpegWalk {
public:
    explicit JpegWalk(QByteArrayView data) : data_(data) {}

    bool complete() {
        if (data_.size() < 2 || at(0) != kMarker || at(1) != kStartOfImage) return false;
        pos_ = 2;
        for (;;) {
            const int code = next_marker();
            if (code < 0) return false;
            if (code == kEndOfImage) return true;
            if (code == kTemporary || is_restart(static_cast<std::uint8_t>(code))) continue;
            if (!skip_segment()) return false;
            if (code == kStartOfScan && !skip_scan()) return false;
        }
    }

private:
    std::uint8_t at(qsizetype i) const { return static_cast<std::uint8_t>(data_[i]); }

    // The code of the marker at the current position (fill bytes skipped), or -1.
    int next_marker() {
        if (pos_ >= data_.size() || at(pos_) != kMarker) return -1;
        while (pos_ < data_.size() && at(pos_) == kMarker) ++pos_;
        if (pos_ >= data_.size()) return -1;
        return at(pos_++);
    }

    // A segment's length counts its two length bytes and its body.
    bool skip_segment() {
        if (pos_ + 2 > data_.size()) return false;
        const qsizetype length = (qsizetype{at(pos_)} << 8) | at(pos_ + 1);
        if (length < 2 || pos_ + length > data_.size()) return false;
        pos_ += length;
        return true;
    }

    // Entropy-coded data run up to the next marker other than a stuffed zero or a restart.
    bool skip_scan() {
        while (pos_ + 1 < data_.size()) {
            if (at(pos_) != kMarker) {
                ++pos_;
                continue;
            }
            const std::uint8_t code = at(pos_ + 1);
            if (code == 0x00 || is_restart(code)) pos_ += 2;
            else if (code == kMarker) ++pos_;
            else return true;
        }
        return false;
    }

    QByteArrayView data_;
    qsizetype pos_ = 0;
};

}  // namespace

bool jpeg_is_complete(QByteArrayView data) { return JpegWalk(data).complete(); }

}  // namespace vimra
