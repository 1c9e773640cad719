/*
 * Checks the table that turns run-time error numbers into texts and the message built from them.
 * Numbers the table does not know share one general text, which serves here as the sign of a
 * missing entry. The texts are compared character by character, so any change of wording shows up
 * here.
 */
#include "platform/core/run_time_error.h"

#include <gtest/gtest.h>

namespace vimra {
namespace {

const QString kUnknown = QStringLiteral("Application-defined or object-defined error");

TEST(ErrorTable, DescribesTheNumbersTheProgramRaises) {
    EXPECT_EQ(error_description(err::kOverflow), QStringLiteral("Overflow"));
    EXPECT_EQ(error_description(9), QStringLiteral("Subscript out of range"));
    EXPECT_EQ(error_description(53), QStringLiteral("File not found"));
    EXPECT_EQ(error_description(75), QStringLiteral("Path/File access error"));
    EXPECT_EQ(error_description(err::kCancel), QStringLiteral("Cancel was selected."));
    EXPECT_EQ(RunTimeError(err::kDivisionByZero).description(), QStringLiteral("Division by zero"));
}

TEST(ErrorTable, EveryNamedNumberHasItsOwnText) {
    // Kept by hand: a constant added to err has to be added here too, or its missing text goes
    // unnoticed.
    const int named[] = {
        err::kReturnWithoutGosub,
        err::kIllegalFunctionCall,
        err::kOverflow,
        err::kOutOfMemory,
        err::kSubscriptOutOfRange,
        err::kDivisionByZero,
        err::kTypeMismatch,
        err::kBadFileNameOrNumber,
        err::kFileNotFound,
        err::kBadFileMode,
        err::kFileAlreadyOpen,
        err::kDeviceIoError,
        err::kFileAlreadyExists,
        err::kBadRecordLength,
        err::kDiskFull,
        err::kInputPastEndOfFile,
        err::kBadRecordNumber,
        err::kPermissionDenied,
        err::kPathFileAccessError,
        err::kPathNotFound,
        err::kObjectVariableNotSet,
        err::kElementDoesNotExist,
        err::kElementAlreadyLoaded,
        err::kInvalidPropertyValue,
        err::kInvalidPicture,
        err::kCancel,
    };
    // Printing the number tells which entry fell back to the general text.
    for (int n : named) EXPECT_NE(error_description(n), kUnknown) << n;
}

TEST(ErrorTable, ErrorWindowTextNamesPlaceNumberAndDescription) {
    // The number and its description both come from the one argument: kOverflow is 6, and 6 is
    // described as "Overflow".
    EXPECT_EQ(error_window_text(QStringLiteral("place_label"), err::kOverflow),
              QStringLiteral("Error occured in: 'place_label'. Error number is: 6 (Overflow)"));
    EXPECT_EQ(error_window_text(QStringLiteral("map/draw_waypoints"), 9),
              QStringLiteral(
                  "Error occured in: 'map/draw_waypoints'. Error number is: 9 (Subscript out of range)"));
}

TEST(ErrorTable, UnknownNumbersGetTheGeneralText) {
    // Zero, a negative number and gaps between known numbers must fall back, not fail.
    for (int n : {0, 1, 4, 12, 32754, 32756, -6}) EXPECT_EQ(error_description(n), kUnknown) << n;
}

}  // namespace
}  // namespace vimra
