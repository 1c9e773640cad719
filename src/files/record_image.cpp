#include "files/record_image.h"

#include "files/record_slots.h"

#include <algorithm>

namespace vimra {

RecordImage::RecordImage(int slot_length, QByteArray bytes)
    : slot_length_(std::clamp(slot_length, kMinSlotLength, kMaxSlotLength)), bytes_(std::move(bytes)) {}

std::int16_t RecordImage::count() const {
    // The count is the first member of slot 1, with the same zero bytes past the end of the file.
    return ItemReader(bytes_.left(2), slot_length_).read_i16();
}

QByteArrayView RecordImage::item_bytes(int k) const {
    if (k < 1) return {};
    const qsizetype start = static_cast<qsizetype>(k) * slot_length_;
    if (start >= bytes_.size()) return {};
    return QByteArrayView(bytes_).sliced(start, std::min<qsizetype>(slot_length_, bytes_.size() - start));
}

}  // namespace vimra
