#pragma once
// The default date/time file "\data\default.dat": 30-byte records of which only record 1 is
// used. It holds one tagged value: a 2-byte type code, then the value; the program writes a text
// (code 8, a 2-byte length, the characters in the single-byte code page, zeros to the end of the
// record). Besides the kinds of the record files a reader meets those a file written by other
// means may hold: code 7, a date stored as a number, and the null, 16-bit integer, double,
// currency, truth-value and byte kinds.

#include "model/tagged_value.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

namespace vimra {

// Where the file lives in the program folder.
inline const QString kDefaultDateFile = QStringLiteral("\\data\\default.dat");
inline constexpr int kDefaultRecordLength = 30;

// Record 1 as read. A record of no bytes is the empty value. Anything that cannot be a tagged
// value is nullopt: a type code not read here (an object, an array, ...), or a value that runs past the
// record or past the end of the file (a length field of 0xFFFF, a file of 3 bytes). A code-7 date is returned
// as its date/time text, the form the rest of the program holds.
std::optional<TaggedValue> decode_default_record(QByteArrayView record);

// Record 1 holding a text: 08 00, the 2-byte length, the characters, zeros up to 30 bytes.
// Other kinds are written as their text. nullopt when the text does not fit the record.
std::optional<QByteArray> encode_default_record(const TaggedValue& value);

// Whether the value holds a date and time: a text in the date/time form (a code-7 date has
// already been turned into one).
bool is_date_value(const TaggedValue& value);

enum class DefaultFileError { None, CannotOpen, Unreadable, CannotWrite };

struct DefaultFileRead {
    DefaultFileError error = DefaultFileError::None;
    TaggedValue value;  // empty unless error is None
};

// Reads record 1. A missing file is created empty first, as opening it for random access does,
// and then reads as the empty value; anything but a regular file is CannotOpen, unread. Only the
// first record's bytes are ever read.
DefaultFileRead read_default_file(const QString& path);

// Replaces record 1 with `value`, creating the file when missing; bytes after the first record
// stay as they are. The file is replaced atomically, so a failed write keeps the old file, and
// only a regular file is replaced (CannotOpen otherwise).
DefaultFileError write_default_file(const QString& path, const TaggedValue& value);

}  // namespace vimra
