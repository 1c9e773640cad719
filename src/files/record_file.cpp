#include "files/record_file.h"

#include "files/record_slots.h"
#include "files/save_file.h"
#include "platform/core/regular_file.h"

#include <QFile>
#include <algorithm>
#include <cstring>
#include <limits>

namespace vimra {
namespace {

bool valid_slot_length(int slot_length) {
    return slot_length >= kMinSlotLength && slot_length <= kMaxSlotLength;
}

// Callers still get an image, one that counts 0 items; RecordImage clamps a refused slot length to
// its bounds.
RecordFileContents failed(int slot_length, FileError error) {
    return {FileStatus{error, 0}, RecordImage(slot_length)};
}

// Reads up to `wanted` bytes, fewer when the file ends first. Never asks for more than a regular
// file can still hold, so a damaged count cannot make a large allocation.
bool read_up_to(QFile& file, qint64 wanted, QByteArray& out) {
    // A sequential device has no meaningful size, so the limit applies to other files only. The
    // lower bound of 0 covers a position already past the end.
    if (!file.isSequential()) wanted = std::min(wanted, std::max<qint64>(file.size() - file.pos(), 0));
    // Straight into the buffer: QIODevice::read(qint64) is several times slower for megabytes.
    const qsizetype start = out.size();
    out.resize(start + wanted);
    qint64 got = 0;
    while (got < wanted) {
        // One read may return less than asked, so the loop goes on until everything wanted has
        // arrived, the file ends (0) or an error occurs (negative). An error puts the buffer back
        // to its former length.
        const qint64 r = file.read(out.data() + start + got, wanted - got);
        if (r < 0) {
            out.resize(start);
            return false;
        }
        if (r == 0) break;
        got += r;
    }
    out.resize(start + got);
    return true;
}

FileStatus check_items(int slot_length, std::span<const ItemWriter> items) {
    // The count is stored in 16 signed bits, so 32767 items are the most a file can name.
    if (items.size() > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max()))
        return {FileError::TooManyItems, 0};
    for (std::size_t i = 0; i < items.size(); ++i) {
        const int item = static_cast<int>(i) + 1;
        switch (items[i].failure()) {
        case WriteFailure::None: break;
        case WriteFailure::TextTooLong: return {FileError::ItemTooLong, item};
        case WriteFailure::UnwritableKind: return {FileError::ItemUnwritable, item};
        }
        if (items[i].size() > slot_length) return {FileError::ItemTooLong, item};
    }
    return {};
}

// The copy is unchecked: it relies on check_items having limited each item to one slot and on
// lay_over having sized the image.
void put_at(QByteArray& image, qsizetype at, const QByteArray& bytes) {
    std::memcpy(image.data() + at, bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// The count's slot and the items' slots.
qint64 used_bytes(int slot_length, std::span<const ItemWriter> items) {
    return static_cast<qint64>(items.size() + 1) * slot_length;
}

// The old bytes of the slots in use with the new count and items laid over them.
QByteArray lay_over(QByteArray image, int slot_length, std::span<const ItemWriter> items) {
    const auto used = static_cast<qsizetype>(used_bytes(slot_length, items));
    if (image.size() < used) image.resize(used, '\0');

    ItemWriter count;
    count.write_i16(static_cast<std::int16_t>(items.size()));
    put_at(image, 0, count.bytes());

    for (std::size_t i = 0; i < items.size(); ++i) {
        const qsizetype start = static_cast<qsizetype>(i + 1) * slot_length;
        std::memset(image.data() + start, 0, static_cast<std::size_t>(slot_length));
        put_at(image, start, items[i].bytes());
    }
    return image;
}

// Streamed, so that an old file of any length is carried over without being held in memory.
bool copy_rest(QFile& old, SaveFile& out) {
    QByteArray chunk(qsizetype{1} << 16, Qt::Uninitialized);
    for (;;) {
        const qint64 n = old.read(chunk.data(), chunk.size());
        if (n < 0) return false;
        // A write that failed fails the commit; reading on would be for nothing.
        if (n == 0 || !out.write(QByteArrayView(chunk.constData(), static_cast<qsizetype>(n)))) return true;
    }
}

}  // namespace

RecordFileContents read_record_file(const QString& path, int slot_length) {
    if (!valid_slot_length(slot_length)) return failed(slot_length, FileError::BadSlotLength);

    QFile file;
    if (const RegularFile opened = open_regular_file(file, path); opened != RegularFile::Ok)
        return failed(slot_length, read_error_of(opened));

    QByteArray bytes;
    if (!read_up_to(file, slot_length, bytes)) return failed(slot_length, FileError::CannotRead);
    const qint64 items = std::max<std::int16_t>(RecordImage(slot_length, bytes).count(), 0);
    if (bytes.size() == slot_length && !read_up_to(file, items * slot_length, bytes))
        return failed(slot_length, FileError::CannotRead);
    return {FileStatus{}, RecordImage(slot_length, std::move(bytes))};
}

FileStatus write_record_file(const QString& path, int slot_length, std::span<const ItemWriter> items) {
    if (!valid_slot_length(slot_length)) return {FileError::BadSlotLength, 0};
    if (const FileStatus packed = check_items(slot_length, items); !packed.ok()) return packed;

    SaveFile out(path);
    if (const SaveOutcome opened = out.open(); opened != SaveOutcome::Saved)
        return {save_error_of(opened), 0};
    // The old file's bytes under the new items, and the rest of it after them as it is.
    QByteArray head;
    QFile old;
    if (out.replaces()) {
        if (open_regular_file(old, out.target()) != RegularFile::Ok) return {FileError::CannotOpen, 0};
        if (!read_up_to(old, used_bytes(slot_length, items), head)) return {FileError::CannotRead, 0};
    }
    out.write(lay_over(std::move(head), slot_length, items));
    if (old.isOpen() && !copy_rest(old, out)) return {FileError::CannotRead, 0};
    return {save_error_of(out.commit()), 0};
}

}  // namespace vimra
