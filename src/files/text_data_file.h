#pragma once
// The comma-separated text data file shared by the label, target, observation-point and mission
// files: line 1 the item count, then one item per line, its fields separated by single commas,
// every line ended by CR LF, all of it in the single-byte code page.
//
// Fields: a text is written in double quotes with nothing escaped (so a text may hold commas and
// line breaks, but never a double quote); 16- and 32-bit integers as bare decimal digits with a
// leading minus sign when negative; Booleans as #TRUE# or #FALSE#.
//
// A load reads the whole file and converts every field of every item to the type its layout
// names before anything is handed out, so a damaged file is refused as a whole: a caller never
// sees half a file. A save builds the whole new contents first and then replaces the file in one
// step, so a failure leaves the old file as it was.

#include "files/file_status.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <optional>
#include <span>
#include <variant>
#include <vector>

namespace vimra {

enum class TextField : std::uint8_t { Text, Int16, Int32, Boolean };

// The fields of one item, converted to the types of the layout it was read with. Asking for a
// field as another type than its layout's (a programming fault) gives an empty or zero value.
class TextDataItem {
public:
    using Value = std::variant<QString, std::int32_t, bool>;

    explicit TextDataItem(std::vector<Value> values) : values_(std::move(values)) {}

    QString text(int field) const;
    std::int16_t i16(int field) const;
    std::int32_t i32(int field) const;
    bool boolean(int field) const;
    int size() const { return static_cast<int>(values_.size()); }

private:
    std::vector<Value> values_;
};

struct TextDataContents {
    // On a failure `item` is the item (counting from 1) being read, 0 for the count line.
    FileStatus status;
    // What line 1 says, whenever it could be read as a number (also when the count is negative or
    // a later item fails), so that a loader can apply its capacity rule before the load error.
    std::optional<std::int32_t> count;
    std::vector<TextDataItem> items;  // empty when the status is a failure

    bool ok() const { return status.ok(); }
    int error_number() const { return status.error_number(); }
};

// The items of a whole file image. The reader goes field by field, not line by line: spaces before
// a field are skipped; a field that begins with a double quote runs to the next double quote, line
// breaks included; any other field ends at the next comma or line end (CR LF, or a lone CR or LF).
// Damage: a count below zero, a file that ends before the last field of the last item (a count
// that says more items than there are, a quote that is never closed), a field that is not of its
// type, a number beyond its type's range, anything but a field end after a closing quote, and a
// double quote inside an unquoted field (no writer could store such a text again). Anything after
// the last item is not read.
TextDataContents parse_text_data(QByteArrayView bytes, std::span<const TextField> layout);

// The same from a file; a file that does not exist gives NotFound, anything but a regular file
// (after symlinks) CannotOpen, without a byte read.
TextDataContents read_text_data_file(const QString& path, std::span<const TextField> layout);

// Whether `text` can be stored in a text field and read back as it is.
bool text_data_writable(const QString& text);

// Builds one item line: texts in quotes, numbers and Booleans bare, in the order written. A text
// that cannot be stored makes the line unwritable (sticky; `ok()` tells, `failure_field()` says
// which field, counting from 1). Texts are written exactly: line breaks should be CR LF already.
class TextLineWriter {
public:
    TextLineWriter& text(const QString& value);
    TextLineWriter& i16(std::int16_t value);
    TextLineWriter& i32(std::int32_t value);
    TextLineWriter& boolean(bool value);

    bool ok() const { return failure_field_ == 0; }
    int failure_field() const { return failure_field_; }
    int fields() const { return fields_; }
    // The fields joined by commas, without the line end.
    const QByteArray& bytes() const { return bytes_; }

private:
    void start_field();

    QByteArray bytes_;
    int fields_ = 0;
    int failure_field_ = 0;
};

// The whole file image: the count line, then each item's line, each ended by CR LF.
QByteArray encode_text_data(std::span<const TextLineWriter> items);

// Writes items.size() as the count and the items. Nothing is written when an item is unwritable
// (ItemUnwritable naming that item) or the file cannot be replaced (an existing read-only file
// or anything but a regular file stays as it is: CannotOpen).
FileStatus write_text_data_file(const QString& path, std::span<const TextLineWriter> items);

}  // namespace vimra
