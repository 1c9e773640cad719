/*
 * Loads a record file in two reads, slot 1 for the count and then the bytes that count calls for,
 * and saves by building the complete new image in memory before a temporary file is opened.
 * Failures come back as a FileStatus whose item number is 0 unless one particular item is at
 * fault.
 */
#include "files/record_file.h"

#include "files/record_slots.h"
#include "files/save_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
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

// The old bytes with the new count and items laid over them.
QByteArray lay_over(QByteArray image, int slot_length, std::span<const ItemWriter> items) {
    // One slot more than the items, for the count: 3 items in 300-byte slots need 1200 bytes. A
    // longer old file is not shortened.
    const qsizetype used = static_cast<qsizetype>(items.size() + 1) * slot_length;
    if (image.size() < used) image.resize(used, '\0');

    ItemWriter count;
    count.write_i16(static_cast<std::int16_t>(items.size()));
    put_at(image, 0, count.bytes());

    for (std::size_t i = 0; i < items.size(); ++i) {
        const qsizetype start = static_cast<qsizetype>(i + 1) * slot_length;
        // Cleared first, since put_at copies only the packed bytes and the tail of a longer old
        // item would otherwise remain behind a shorter new one.
        std::memset(image.data() + start, 0, static_cast<std::size_t>(slot_length));
        put_at(image, start, items[i].bytes());
    }
    return image;
}

}  // namespace

RecordFileContents read_record_file(const QString& path, int slot_length, MissingFile missing) {
    if (!valid_slot_length(slot_length)) return failed(slot_length, FileError::BadSlotLength);

    QFile file(path);
    if (!file.exists()) {
        if (missing == MissingFile::Fail) return failed(slot_length, FileError::NotFound);
        // NewOnly: should the file appear meanwhile, it is read below rather than truncated.
        QFile created(path);
        // The result can be ignored: if creation failed and no file appeared, the open below
        // reports CannotOpen.
        created.open(QIODevice::WriteOnly | QIODevice::NewOnly);
    }
    if (!file.open(QIODevice::ReadOnly)) return failed(slot_length, FileError::CannotOpen);

    QByteArray bytes;
    if (!read_up_to(file, slot_length, bytes)) return failed(slot_length, FileError::CannotRead);
    // A negative count asks for no more bytes but stays in the image for the caller to refuse. The
    // 64-bit type keeps the product below from overflowing with large slots.
    const qint64 items = std::max<std::int16_t>(RecordImage(slot_length, bytes).count(), 0);
    // A short first slot means the file has already ended. Otherwise a count of 3 with 300-byte
    // slots asks for 900 bytes more.
    if (bytes.size() == slot_length && !read_up_to(file, items * slot_length, bytes))
        return failed(slot_length, FileError::CannotRead);
    return {FileStatus{}, RecordImage(slot_length, std::move(bytes))};
}

FileStatus write_record_file(const QString& path, int slot_length, std::span<const ItemWriter> items) {
    if (!valid_slot_length(slot_length)) return {FileError::BadSlotLength, 0};
    if (const FileStatus packed = check_items(slot_length, items); !packed.ok()) return packed;

    QByteArray old;
    const QFileInfo info(path);
    if (info.exists()) {
        // A read-only file stays read-only: replacing it by rename would get round that.
        if (info.isDir() || !info.isWritable()) return {FileError::CannotOpen, 0};
        QFile current(path);
        if (!current.open(QIODevice::ReadOnly)) return {FileError::CannotOpen, 0};
        old = current.readAll();
        // readAll has no failure result of its own, so the error state is asked; without this, a
        // partly read file would be saved back without its remaining slots.
        if (current.error() != QFileDevice::NoError) return {FileError::CannotRead, 0};
    }
    const QByteArray image = lay_over(std::move(old), slot_length, items);

    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) return {FileError::CannotOpen, 0};
    // A cancelled QSaveFile cannot be committed, so a short write comes out of commit_checked as
    // CannotWrite.
    if (out.write(image) != image.size()) out.cancelWriting();
    if (!commit_checked(out)) return {FileError::CannotWrite, 0};
    return {};
}

}  // namespace vimra
