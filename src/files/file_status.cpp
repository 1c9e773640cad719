/*
 * Turns a FileError into a run-time error number for reporting; several errors share a number, so
 * it cannot be turned back.
 */
#include "files/file_status.h"

#include "platform/core/run_time_error.h"

namespace vimra {

// Without a default label, a compiler can warn about an enumerator left out. A value outside the
// enumeration falls through to the last return and reads as an access error.
int FileStatus::error_number() const {
    switch (error) {
    case FileError::None: return 0;
    case FileError::NotFound: return err::kFileNotFound;
    case FileError::CannotOpen: return err::kPathFileAccessError;
    case FileError::CannotRead:
    case FileError::CannotWrite: return err::kDeviceIoError;
    case FileError::ItemTooLong:
    case FileError::BadSlotLength: return err::kBadRecordLength;
    case FileError::ItemUnwritable: return err::kTypeMismatch;
    case FileError::TooManyItems: return err::kOverflow;
    case FileError::PastEnd: return err::kInputPastEndOfFile;
    case FileError::FieldMismatch: return err::kTypeMismatch;
    case FileError::NumberOutOfRange: return err::kOverflow;
    case FileError::BadCount: return err::kBadRecordNumber;
    case FileError::InvalidValue: return err::kInvalidPropertyValue;
    }
    return err::kPathFileAccessError;
}

}  // namespace vimra
