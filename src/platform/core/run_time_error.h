#pragma once
// A run-time error of the program: a number from the error table (6 "Overflow", 9 "Subscript out
// of range", ...). Procedures with an error handler catch it and report place, number and
// description in the error window or a message.

#include <QString>
#include <exception>

namespace vimra {

// The description of a run-time error number, from the one table of the program.
QString error_description(int number);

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
inline constexpr int kBadFileNameOrNumber = 52;
inline constexpr int kFileNotFound = 53;
inline constexpr int kBadFileMode = 54;
inline constexpr int kInputPastEndOfFile = 62;
inline constexpr int kBadRecordLength = 59;
inline constexpr int kPathFileAccessError = 75;
inline constexpr int kPathNotFound = 76;
inline constexpr int kInvalidPicture = 481;
inline constexpr int kCancel = 32755;  // a cancelled common dialog
}  // namespace err

}  // namespace vimra
