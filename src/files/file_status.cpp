/*
 * Turns the outcomes of opening and of saving a file into one FileError, and that into the
 * run-time error number shown to users. Each step merges cases, so detail is lost on the way: a
 * ReadOnly save becomes CannotOpen, then kPathFileAccessError.
 */
#include "files/file_status.h"

#include "files/save_file.h"
#include "platform/core/regular_file.h"
#include "platform/core/run_time_error.h"

namespace vimra {

FileError read_error_of(RegularFile outcome) {
    switch (outcome) {
    case RegularFile::Ok: return FileError::None;
    case RegularFile::Missing: return FileError::NotFound;
    case RegularFile::NotRegular:
    case RegularFile::CannotOpen: return FileError::CannotOpen;
    case RegularFile::CannotRead:
    case RegularFile::TooLarge: return FileError::CannotRead;
    }
    // Reached only by a value outside the enumerators; with no default label, compilers can warn
    // when a new one is left unhandled.
    return FileError::CannotOpen;
}

// CannotOpen covers the outcomes where writing never began, CannotWrite a save that failed later.
FileError save_error_of(SaveOutcome outcome) {
    switch (outcome) {
    case SaveOutcome::Saved: return FileError::None;
    case SaveOutcome::NotRegular:
    case SaveOutcome::ReadOnly:
    case SaveOutcome::NoAccess:
    case SaveOutcome::CannotCreate: return FileError::CannotOpen;
    case SaveOutcome::CannotWrite: return FileError::CannotWrite;
    }
    return FileError::CannotWrite;
}

// The number alone does not identify the error: CannotRead and CannotWrite share one, as do
// TooManyItems and NumberOutOfRange. The item index is not part of it either.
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
