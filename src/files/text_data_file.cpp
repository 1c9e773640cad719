#include "files/text_data_file.h"

#include "files/save_file.h"
#include "platform/core/codepage.h"
#include "platform/core/regular_file.h"

#include <limits>

namespace vimra {
namespace {

// Far beyond any file the program writes (2000 labels take some 200 KB); a larger file is not a
// data file, and reading it whole would only exhaust memory.
constexpr qint64 kMaxFileBytes = qint64{256} * 1024 * 1024;

constexpr char kQuote = '"';

// One raw field as the file holds it: quoted texts without their quotes.
struct RawField {
    QByteArrayView bytes;
    bool quoted = false;
};

class FieldScanner {
public:
    explicit FieldScanner(QByteArrayView bytes) : bytes_(bytes) {}

    // The next field, or nothing when the file ends before it begins or inside its quotes.
    std::optional<RawField> next() {
        while (pos_ < bytes_.size() && bytes_[pos_] == ' ') ++pos_;
        if (pos_ >= bytes_.size()) return std::nullopt;
        if (bytes_[pos_] == kQuote) return quoted();
        const qsizetype start = pos_;
        while (pos_ < bytes_.size() && !is_separator(bytes_[pos_])) ++pos_;
        qsizetype end = pos_;
        while (end > start && bytes_[end - 1] == ' ') --end;
        skip_separator();
        const QByteArrayView field = bytes_.sliced(start, end - start);
        // A quote inside an unquoted field can never be written back: a text read from it would
        // make every later save of its kind fail.
        if (field.contains(kQuote)) clean_ = false;
        return RawField{field, false};
    }

    // Whether what follows a closing quote was a proper field end.
    bool clean() const { return clean_; }

private:
    static bool is_separator(char c) { return c == ',' || c == '\r' || c == '\n'; }

    std::optional<RawField> quoted() {
        const qsizetype start = pos_ + 1;
        const qsizetype close = bytes_.indexOf(kQuote, start);
        if (close < 0) return std::nullopt;
        pos_ = close + 1;
        while (pos_ < bytes_.size() && bytes_[pos_] == ' ') ++pos_;
        // Anything but a field end after the closing quote means the text held a quote of its
        // own or the file is foreign: either way it cannot be read as it was written.
        if (pos_ < bytes_.size() && !is_separator(bytes_[pos_])) clean_ = false;
        skip_separator();
        return RawField{bytes_.sliced(start, close - start), true};
    }

    void skip_separator() {
        if (pos_ >= bytes_.size()) return;
        if (bytes_[pos_] == ',' || bytes_[pos_] == '\n') {
            ++pos_;
        } else if (bytes_[pos_] == '\r') {
            ++pos_;
            if (pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
        }
    }

    QByteArrayView bytes_;
    qsizetype pos_ = 0;
    bool clean_ = true;
};

// Decimal digits with an optional sign, nothing else; `error` tells which way it failed.
std::optional<std::int64_t> decimal(QByteArrayView digits, FileError& error) {
    error = FileError::FieldMismatch;
    qsizetype i = 0;
    bool negative = false;
    if (!digits.isEmpty() && (digits[0] == '-' || digits[0] == '+')) {
        negative = digits[0] == '-';
        i = 1;
    }
    if (i == digits.size()) return std::nullopt;
    std::int64_t value = 0;
    for (; i < digits.size(); ++i) {
        const char c = digits[i];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > std::int64_t{1} << 40) {
            // Keep scanning so that a word after many digits is still a mismatch.
            for (; i < digits.size(); ++i)
                if (digits[i] < '0' || digits[i] > '9') return std::nullopt;
            error = FileError::NumberOutOfRange;
            return std::nullopt;
        }
    }
    return negative ? -value : value;
}

std::optional<TextDataItem::Value> convert(const RawField& raw, TextField type, FileError& error) {
    switch (type) {
    case TextField::Text: return TextDataItem::Value{from_ansi(raw.bytes)};
    case TextField::Boolean:
        error = FileError::FieldMismatch;
        if (raw.quoted) return std::nullopt;
        if (raw.bytes.compare(QByteArrayView("#TRUE#"), Qt::CaseInsensitive) == 0)
            return TextDataItem::Value{true};
        if (raw.bytes.compare(QByteArrayView("#FALSE#"), Qt::CaseInsensitive) == 0)
            return TextDataItem::Value{false};
        return std::nullopt;
    case TextField::Int16:
    case TextField::Int32: {
        error = FileError::FieldMismatch;
        if (raw.quoted) return std::nullopt;
        const auto value = decimal(raw.bytes, error);
        if (!value) return std::nullopt;
        const bool wide = type == TextField::Int32;
        const std::int64_t low = wide ? std::numeric_limits<std::int32_t>::min() : -32768;
        const std::int64_t high = wide ? std::numeric_limits<std::int32_t>::max() : 32767;
        if (*value < low || *value > high) {
            error = FileError::NumberOutOfRange;
            return std::nullopt;
        }
        return TextDataItem::Value{static_cast<std::int32_t>(*value)};
    }
    }
    return std::nullopt;
}

TextDataContents failed(FileError error, int item, std::optional<std::int32_t> count = std::nullopt) {
    return {FileStatus{error, item}, count, {}};
}

}  // namespace

QString TextDataItem::text(int field) const {
    const auto* v = std::get_if<QString>(&values_.at(static_cast<std::size_t>(field)));
    return v ? *v : QString();
}

std::int16_t TextDataItem::i16(int field) const { return static_cast<std::int16_t>(i32(field)); }

std::int32_t TextDataItem::i32(int field) const {
    const auto* v = std::get_if<std::int32_t>(&values_.at(static_cast<std::size_t>(field)));
    return v ? *v : 0;
}

bool TextDataItem::boolean(int field) const {
    const auto* v = std::get_if<bool>(&values_.at(static_cast<std::size_t>(field)));
    return v && *v;
}

TextDataContents parse_text_data(QByteArrayView bytes, std::span<const TextField> layout) {
    FieldScanner scan(bytes);
    FileError error = FileError::None;

    const auto count_field = scan.next();
    if (!count_field) return failed(FileError::PastEnd, 0);
    const auto count_value = convert(*count_field, TextField::Int32, error);
    if (!count_value) return failed(error, 0);
    const std::int32_t count = std::get<std::int32_t>(*count_value);
    if (count < 0) return failed(FileError::BadCount, 0, count);
    // Every field takes at least one byte of the file, which bounds the items; an item of no fields
    // would not, and is no layout of the program.
    if (layout.empty() && count > 0) return failed(FileError::FieldMismatch, 1, count);

    TextDataContents out{FileStatus{}, count, {}};
    for (std::int32_t k = 1; k <= count; ++k) {
        std::vector<TextDataItem::Value> values;
        values.reserve(layout.size());
        for (const TextField type : layout) {
            const auto raw = scan.next();
            if (!raw) return failed(FileError::PastEnd, k, count);
            if (!scan.clean()) return failed(FileError::FieldMismatch, k, count);
            auto value = convert(*raw, type, error);
            if (!value) return failed(error, k, count);
            values.push_back(std::move(*value));
        }
        out.items.emplace_back(std::move(values));
    }
    return out;
}

TextDataContents read_text_data_file(const QString& path, std::span<const TextField> layout) {
    const RegularFileBytes file = read_regular_file(path, kMaxFileBytes);
    if (file.status != RegularFile::Ok) return failed(read_error_of(file.status), 0);
    return parse_text_data(file.bytes, layout);
}

bool text_data_writable(const QString& text) { return !text.contains(QLatin1Char(kQuote)); }

void TextLineWriter::start_field() {
    if (fields_ > 0) bytes_.append(',');
    ++fields_;
}

TextLineWriter& TextLineWriter::text(const QString& value) {
    start_field();
    if (!text_data_writable(value) && failure_field_ == 0) failure_field_ = fields_;
    bytes_.append(kQuote).append(to_ansi(value)).append(kQuote);
    return *this;
}

TextLineWriter& TextLineWriter::i16(std::int16_t value) { return i32(value); }

TextLineWriter& TextLineWriter::i32(std::int32_t value) {
    start_field();
    bytes_.append(QByteArray::number(value));
    return *this;
}

TextLineWriter& TextLineWriter::boolean(bool value) {
    start_field();
    bytes_.append(value ? "#TRUE#" : "#FALSE#");
    return *this;
}

QByteArray encode_text_data(std::span<const TextLineWriter> items) {
    qsizetype size = 16;
    for (const auto& item : items) size += item.bytes().size() + 2;
    QByteArray out;
    out.reserve(size);
    out.append(QByteArray::number(static_cast<qulonglong>(items.size()))).append("\r\n");
    for (const auto& item : items) out.append(item.bytes()).append("\r\n");
    return out;
}

FileStatus write_text_data_file(const QString& path, std::span<const TextLineWriter> items) {
    if (items.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        return {FileError::TooManyItems, 0};
    for (std::size_t i = 0; i < items.size(); ++i)
        if (!items[i].ok()) return {FileError::ItemUnwritable, static_cast<int>(i) + 1};

    return {save_error_of(save_whole_file(path, encode_text_data(items))), 0};
}

}  // namespace vimra
