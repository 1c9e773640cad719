/*
 * Turns run-time error numbers into text. One constant table pairs numbers with descriptions, and
 * error_description searches it by halves. error_window_text wraps that description in the
 * sentence for the error window, and RunTimeError::description() uses the same lookup, so a number
 * reads the same in both places.
 */
#include "platform/core/run_time_error.h"

#include <algorithm>
#include <iterator>

namespace vimra {

namespace {

// One row of the table. The description points to a string literal, so nothing has to be freed.
struct ErrorText {
    int number;
    const char* description;
};

// Sorted by number.
constexpr ErrorText kErrorTable[] = {
    {err::kReturnWithoutGosub, "Return without GoSub"},
    {err::kIllegalFunctionCall, "Invalid procedure call or argument"},
    {err::kOverflow, "Overflow"},
    {err::kOutOfMemory, "Out of memory"},
    {err::kSubscriptOutOfRange, "Subscript out of range"},
    {err::kDivisionByZero, "Division by zero"},
    {err::kTypeMismatch, "Type mismatch"},
    {err::kInternalError, "Internal error"},
    {err::kBadFileNameOrNumber, "Bad file name or number"},
    {err::kFileNotFound, "File not found"},
    {err::kBadFileMode, "Bad file mode"},
    {err::kFileAlreadyOpen, "File already open"},
    {err::kDeviceIoError, "Device I/O error"},
    {err::kFileAlreadyExists, "File already exists"},
    {err::kBadRecordLength, "Bad record length"},
    {err::kDiskFull, "Disk full"},
    {err::kInputPastEndOfFile, "Input past end of file"},
    {err::kBadRecordNumber, "Bad record number"},
    {err::kPermissionDenied, "Permission denied"},
    {err::kPathFileAccessError, "Path/File access error"},
    {err::kPathNotFound, "Path not found"},
    {err::kObjectVariableNotSet, "Object variable not set"},
    {err::kElementDoesNotExist, "Control array element does not exist"},
    {err::kElementAlreadyLoaded, "Object already loaded"},
    {err::kDesignTimeElement, "Can't unload controls created at design time"},
    {err::kInvalidPropertyValue, "Invalid property value"},
    {err::kInvalidPicture, "Invalid picture"},
    {err::kCancel, "Cancel was selected."},
    {err::kImageListIndexOutOfBounds, "Index out of bounds"},
    {err::kImageListSizeReadOnly, "Image list cannot be resized while it holds images"},
};

}  // namespace

// An unlisted number is not a failure: it gets the general text at the end. A new row must go in
// at its numeric place, or the binary search can miss it and others.
QString error_description(int number) {
    const auto* last = std::end(kErrorTable);
    // Finds the first row whose number is not below the one wanted; for 8 that is the row for 9.
    const auto* it = std::lower_bound(std::begin(kErrorTable), last, number,
                                      [](const ErrorText& e, int n) { return e.number < n; });
    // Past the highest number the search returns the end, which must not be read, so that test
    // comes first. The equality test then rejects a neighbour, such as 9 found for 8.
    if (it != last && it->number == number) return QString::fromLatin1(it->description);
    return QStringLiteral("Application-defined or object-defined error");
}

QString error_window_text(const QString& place, int number) {
    return QStringLiteral("Error occured in: '") + place + QStringLiteral("'. Error number is: ") +
           QString::number(number) + QStringLiteral(" (") + error_description(number) + QStringLiteral(")");
}

}  // namespace vimra
