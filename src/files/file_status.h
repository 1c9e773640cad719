#pragma once
// The outcome of reading or writing a data file, with the run-time error number that the
// commands put into their messages.

#include <cstdint>

namespace vimra {

enum class FileError : std::uint8_t {
    None,
    NotFound,    // the file does not exist and was not to be created
    CannotOpen,  // cannot be opened or created: no such folder, a folder, read-only, no access
    CannotRead,
    CannotWrite,     // writing the new contents or putting them in place of the old file failed
    ItemTooLong,     // an item does not fit its slot (a text over 65535 bytes never does)
    ItemUnwritable,  // an item holds a value the file format cannot store
    TooManyItems,    // more items than the 16-bit count can hold
    BadSlotLength,   // a slot length outside the container's bounds
    // Text data files:
    PastEnd,           // the file ends before the last field of the last item
    FieldMismatch,     // a field that is not of its type (a word where a number belongs)
    NumberOutOfRange,  // a number beyond the range of its 16- or 32-bit field
    BadCount,          // an item count below zero
    InvalidValue,      // a value the item's kind cannot take (a colour, a style)
};

enum class RegularFile : std::uint8_t;
enum class SaveOutcome : std::uint8_t;

// A file that could not be read (NotFound for a missing one; CannotOpen for one that is no regular
// file) or replaced (CannotOpen when it was not even begun, CannotWrite when the writing failed).
FileError read_error_of(RegularFile outcome);
FileError save_error_of(SaveOutcome outcome);

struct FileStatus {
    FileError error = FileError::None;
    int item = 0;  // the item (counting from 1) the failure concerns; 0 when none

    bool ok() const { return error == FileError::None; }
    int error_number() const;  // 0 when ok
};

}  // namespace vimra
