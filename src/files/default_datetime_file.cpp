#include "files/default_datetime_file.h"

#include "files/item_reader.h"
#include "files/item_writer.h"
#include "files/save_file.h"
#include "orders/datetime_text.h"
#include "platform/core/regular_file.h"

#include <QFile>
#include <bit>
#include <cstdint>

namespace vimra {

namespace {

constexpr std::uint16_t kDateCode = 7;
// The other kinds a tagged value of this file may carry besides those of the record files.
constexpr std::uint16_t kNullCode = 1;
constexpr std::uint16_t kIntegerCode = 2;
constexpr std::uint16_t kDoubleCode = 5;
constexpr std::uint16_t kCurrencyCode = 6;
constexpr std::uint16_t kBooleanCode = 11;
constexpr std::uint16_t kByteCode = 17;

std::uint16_t u16_at(QByteArrayView b, int at) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) |
                                      (static_cast<std::uint8_t>(b[at + 1]) << 8));
}

std::uint64_t u64_at(QByteArrayView b, int at) {
    std::uint64_t raw = 0;
    for (int i = 0; i < 8; ++i) raw |= std::uint64_t{static_cast<std::uint8_t>(b[at + i])} << (8 * i);
    return raw;
}

std::optional<TaggedValue> decode_date(QByteArrayView record) {
    if (record.size() < 10) return std::nullopt;
    const auto dt = datetime_from_serial(std::bit_cast<double>(u64_at(record, 2)));
    if (!dt) return std::nullopt;
    return TaggedValue::of_text(format_datetime_text(*dt));
}

// A value of a kind the program never writes but a record may hold: none of them is a date, so
// each is shown as it reads and then replaced. The kinds held in the same way elsewhere: a
// 16-bit integer or a byte as an integer, a currency as its number, a truth value as its word.
std::optional<TaggedValue> decode_other_kind(std::uint16_t code, QByteArrayView record) {
    const qsizetype value_bytes = record.size() - 2;
    switch (code) {
    case kNullCode: return TaggedValue::empty();
    case kByteCode:
        if (value_bytes < 1) return std::nullopt;
        return TaggedValue::of_int(static_cast<std::uint8_t>(record[2]));
    case kIntegerCode:
        if (value_bytes < 2) return std::nullopt;
        return TaggedValue::of_int(static_cast<std::int16_t>(u16_at(record, 2)));
    case kBooleanCode:
        if (value_bytes < 2) return std::nullopt;
        return TaggedValue::of_text(u16_at(record, 2) != 0 ? QStringLiteral("True")
                                                           : QStringLiteral("False"));
    case kDoubleCode:
        if (value_bytes < 8) return std::nullopt;
        return TaggedValue::of_double(std::bit_cast<double>(u64_at(record, 2)));
    case kCurrencyCode:
        if (value_bytes < 8) return std::nullopt;
        return TaggedValue::of_double(static_cast<double>(std::bit_cast<std::int64_t>(u64_at(record, 2))) /
                                      10000.0);
    }
    return std::nullopt;
}

}  // namespace

std::optional<TaggedValue> decode_default_record(QByteArrayView record) {
    if (record.size() > kDefaultRecordLength) record = record.first(kDefaultRecordLength);
    if (record.isEmpty()) return TaggedValue::empty();
    if (record.size() >= 2 && u16_at(record, 0) == kDateCode) return decode_date(record);
    if (record.size() >= 2) {
        if (auto other = decode_other_kind(u16_at(record, 0), record)) return other;
    }
    // The slot ends with the bytes the file really holds, so a truncated value is refused
    // instead of being filled up with zeros.
    ItemReader reader(record.toByteArray(), static_cast<int>(record.size()));
    TaggedValue value = reader.read_tagged();
    if (!reader.ok()) return std::nullopt;
    return value;
}

std::optional<QByteArray> encode_default_record(const TaggedValue& value) {
    ItemWriter writer;
    writer.write_tagged(TaggedValue::of_text(value_text(value)));
    if (!writer.ok() || writer.size() > kDefaultRecordLength) return std::nullopt;
    QByteArray record = writer.bytes();
    record.append(kDefaultRecordLength - record.size(), '\0');
    return record;
}

bool is_date_value(const TaggedValue& value) {
    return value.kind == TaggedValue::Kind::Text && is_datetime_text(value.text);
}

DefaultFileRead read_default_file(const QString& path) {
    QFile file;
    const RegularFile opened = open_regular_file(file, path);
    if (opened == RegularFile::Missing) {
        // Created as opening it for random access does, so that a folder that cannot hold it is
        // told as such; NewOnly makes nothing of a name taken meanwhile.
        QFile created(path);
        if (!created.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return {DefaultFileError::CannotOpen, {}};
        return {};
    }
    if (opened != RegularFile::Ok) return {DefaultFileError::CannotOpen, {}};
    const QByteArray record = file.read(kDefaultRecordLength);
    if (file.error() != QFileDevice::NoError) return {DefaultFileError::Unreadable, {}};
    const auto value = decode_default_record(record);
    if (!value) return {DefaultFileError::Unreadable, {}};
    return {DefaultFileError::None, *value};
}

DefaultFileError write_default_file(const QString& path, const TaggedValue& value) {
    const auto record = encode_default_record(value);
    if (!record) return DefaultFileError::CannotWrite;

    SaveFile out(path);
    if (out.open() != SaveOutcome::Saved) return DefaultFileError::CannotOpen;
    QFile old;
    if (out.replaces() && open_regular_file(old, out.target()) != RegularFile::Ok)
        return DefaultFileError::CannotOpen;
    out.write(*record);
    if (old.isOpen() && old.size() > kDefaultRecordLength) {
        // Streamed, so that a file of any length is carried over without being held in memory.
        if (!old.seek(kDefaultRecordLength)) return DefaultFileError::CannotWrite;
        while (!old.atEnd()) {
            const QByteArray chunk = old.read(1 << 16);
            if (chunk.isEmpty() || !out.write(chunk)) return DefaultFileError::CannotWrite;
        }
    }
    return out.commit() == SaveOutcome::Saved ? DefaultFileError::None : DefaultFileError::CannotWrite;
}

}  // namespace vimra
