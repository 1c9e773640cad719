#pragma once
// A run-time error of the program: a number from the error table (6 "Overflow", 9 "Subscript out
// of range", ...). Procedures with an error handler catch it and report place, number and
// description in the error window or a message.

#include <QString>
#include <exception>

namespace vimra {

// The description of a run-time error number, from the one table of the program.
QString error_description(int number);

// The error window's report of a failure in `place`:
// "Error occured in: 'place_label'. Error number is: 6 (Overflow)".
QString error_window_text(const QString& place, int number);

class RunTimeError : public std::exception {
public:
    explicit RunTimeError(int number) : number_(number) {}
    int number() const { return number_; }
    QString description() const { return error_description(number_); }
    const char* what() const noexcept override { return "vimra run-time error"; }

private:
    int number_;
};

namespace err {
inline constexpr int kReturnWithoutGosub = 3;
inline constexpr int kIllegalFunctionCall = 5;
inline constexpr int kOverflow = 6;
inline constexpr int kOutOfMemory = 7;
inline constexpr int kSubscriptOutOfRange = 9;
inline constexpr int kDivisionByZero = 11;
inline constexpr int kTypeMismatch = 13;
inline constexpr int kInternalError = 51;  // a failure with no number of its own
inline constexpr int kBadFileNameOrNumber = 52;
inline constexpr int kFileNotFound = 53;
inline constexpr int kBadFileMode = 54;
inline constexpr int kFileAlreadyOpen = 55;
inline constexpr int kDeviceIoError = 57;
inline constexpr int kFileAlreadyExists = 58;
inline constexpr int kBadRecordLength = 59;
inline constexpr int kDiskFull = 61;
inline constexpr int kInputPastEndOfFile = 62;
inline constexpr int kBadRecordNumber = 63;
inline constexpr int kPermissionDenied = 70;
inline constexpr int kPathFileAccessError = 75;
inline constexpr int kPathNotFound = 76;
inline constexpr int kObjectVariableNotSet = 91;
inline constexpr int kElementDoesNotExist = 340;   // a control array element not loaded
inline constexpr int kElementAlreadyLoaded = 360;  // loading a control array element twice
inline constexpr int kDesignTimeElement = 362;     // unloading an element that exists from design
inline constexpr int kInvalidPropertyValue = 380;
inline constexpr int kInvalidPicture = 481;
inline constexpr int kCancel = 32755;  // a cancelled common dialog
inline constexpr int kImageListIndexOutOfBounds = 35600;
inline constexpr int kImageListSizeReadOnly = 35611;  // resizing an image list that holds images
}  // namespace err

}  // namespace vimra
