/*
 * Pins down the number rules the program relies on: rounding, storing in 16 and 32 bits, whole
 * division, reading numbers from text and writing them as text. Most tests run a table of inputs
 * through one function. Failures are raised as RunTimeError, which error_of() turns into a plain
 * number so that it can be compared in one line.
 */
#include "platform/core/conventions.h"
#include "platform/core/run_time_error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vimra {
namespace {

// Runs the call and returns the number of the error it raised, or 0 if it raised none. Other
// exception types pass through and fail the test.
int error_of(auto&& f) {
    try {
        f();
    } catch (const RunTimeError& e) {
        return e.number();
    }
    return 0;
}

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
    // Halves are exact in binary, so they are true ties: 2.5 goes to 2 and 3.5 to 4. The last
    // entry is odd and above 2^52, where adding 0.5 and cutting off would already give the next
    // number.
    const struct {
        double in, out;
    } cases[] = {
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {3.5, 4},
        {-0.5, -0.0},
        {-1.5, -2},
        {-2.5, -2},
        {2.4999, 2},
        {2.5000001, 3},
        {-2.6, -3},
        {1e9, 1e9},
        {1e9 + 0.5, 1e9},
        {4503599627370497.0, 4503599627370497.0},  // beyond 2^52 every double is whole
    };
    for (const auto& c : cases) EXPECT_EQ(round_half_even(c.in), c.out) << c.in;
    // The comparison above treats -0.0 and 0.0 as equal, so the sign needs its own check.
    EXPECT_TRUE(std::signbit(round_half_even(-0.5)));
    // Goes down, not towards zero: cutting off the fraction would give 0.
    EXPECT_EQ(vb_floor(-0.5), -1.0);
    EXPECT_EQ(vb_floor(2.9), 2.0);
}

TEST(IntegerStores, SixteenBitBoundsRoundFirst) {
    // The range is checked after rounding. 32767.4 lies above the limit but rounds to 32767 and
    // fits, whereas 32767.5 is a tie that goes to the even 32768 and does not.
    EXPECT_EQ(to_int16(32767.4), 32767);
    EXPECT_EQ(to_int16(-32768.5), -32768);  // the tie goes to the even -32768
    EXPECT_EQ(to_int16(-2.5), -2);
    EXPECT_EQ(error_of([] { to_int16(32767.5); }), err::kOverflow);  // rounds to 32768
    EXPECT_EQ(error_of([] { to_int16(-32768.6); }), err::kOverflow);
    // NaN compares false with both limits, so a plain "too small or too large" test would let it
    // through.
    EXPECT_EQ(error_of([] { to_int16(std::nan("")); }), err::kOverflow);
    EXPECT_EQ(error_of([] { to_int16(std::numeric_limits<double>::infinity()); }), err::kOverflow);
}

TEST(IntegerStores, ThirtyTwoBitBoundsRoundFirst) {
    EXPECT_EQ(to_int32(2147483647.4), 2147483647);
    EXPECT_EQ(to_int32(-2147483648.5), INT32_MIN);
    // A tie again: 40000 is even, so it is not rounded up to 40001.
    EXPECT_EQ(to_int32(40000.5), 40000);
    EXPECT_EQ(error_of([] { to_int32(2147483647.5); }), err::kOverflow);
    EXPECT_EQ(error_of([] { to_int32(-2147483648.6); }), err::kOverflow);
    EXPECT_EQ(error_of([] { to_int32(-std::numeric_limits<double>::infinity()); }), err::kOverflow);
}

TEST(IntegerDivision, TruncatesTowardsZeroAndReportsFailures) {
    EXPECT_EQ(int_div16(7, 2), 3);
    EXPECT_EQ(int_div16(-7, 2), -3);
    EXPECT_EQ(int_div16(7, -2), -3);
    // The operands may be wider than 16 bits; only the result has to fit. 65534 / 2 is 32767,
    // while 65536 / 2 is 32768 and overflows.
    EXPECT_EQ(int_div16(65534, 2), 32767);
    EXPECT_EQ(error_of([] { int_div16(-32768, -1); }), err::kOverflow);
    EXPECT_EQ(error_of([] { int_div16(65536, 2); }), err::kOverflow);
    EXPECT_EQ(error_of([] { int_div16(1, 0); }), err::kDivisionByZero);
    EXPECT_EQ(int_div32(INT32_MIN, 1), INT32_MIN);
    // The true result is 2147483648, one too many for 32 bits. In C++ this division is undefined,
    // so it has to be caught before it is carried out.
    EXPECT_EQ(error_of([] { int_div32(INT32_MIN, -1); }), err::kOverflow);
    EXPECT_EQ(error_of([] { int_div32(5, 0); }), err::kDivisionByZero);
}

TEST(NumericValue, ReadsTheLeadingNumber) {
    // Blanks, tabs and line feeds are skipped even between digits, so " 1 2 3" is 123, but a
    // carriage return ends the number. D works like E as an exponent mark, and an exponent without
    // digits is ignored: "1e+" is 1. Reading stops at the first character that does not fit, such
    // as a comma or a second point.
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"", 0},       {"abc", 0},     {"12abc", 12},  {" 1 2 3", 123}, {"\t4\n5", 45}, {"-.5", -0.5},
        {"+7", 7},     {"- 5", -5},    {"--5", 0},     {"12-3", 12},    {"1.2.3", 1.2}, {".", 0},
        {"5.", 5},     {"1,5", 1},     {"e5", 0},      {"1e", 1},       {"1e+", 1},     {"1.5e2", 150},
        {"2D3", 2000}, {"1E-2", 0.01}, {"3 e 2", 300}, {"1e2e3", 100},  {"1e-400", 0},  {"&H10", 0},
        {"\r5", 0},    {"0042", 42},   {"-0", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(numeric_value(QString::fromLatin1(c.text)), c.value) << c.text;
    // "-0" must give a positive zero, which the equality in the table cannot show.
    EXPECT_FALSE(std::signbit(numeric_value(QStringLiteral("-0"))));
    // A number too large to hold becomes infinity without an error. The error comes only when it
    // is stored in an integer, as the next check shows.
    EXPECT_EQ(numeric_value(QStringLiteral("1e400")), std::numeric_limits<double>::infinity());
    EXPECT_EQ(error_of([] { to_int16(numeric_value(QStringLiteral("-1e400"))); }), err::kOverflow);
    // Qt's own digit test also accepts digits of other scripts, so it would not do here.
    EXPECT_EQ(numeric_value(QStringLiteral("٣")), 0);  // only the digits 0-9 count
}

TEST(NumberTexts, LeadingBlankForNonNegativeValues) {
    // The blank stands where the minus sign would be, and zero gets it too.
    EXPECT_EQ(with_leading_blank(5), QStringLiteral(" 5"));
    EXPECT_EQ(with_leading_blank(0), QStringLiteral(" 0"));
    EXPECT_EQ(with_leading_blank(-5), QStringLiteral("-5"));
    EXPECT_EQ(with_leading_blank(std::int16_t{20}), QStringLiteral(" 20"));
    EXPECT_EQ(with_leading_blank(std::int64_t{-2147483649LL}), QStringLiteral("-2147483649"));
    EXPECT_EQ(with_leading_blank(2.5), QStringLiteral(" 2.5"));
    EXPECT_EQ(with_leading_blank(-0.25), QStringLiteral("-0.25"));
}

TEST(NumberTexts, PlainNumberIsTheShortestNaturalForm) {
    // At most 15 significant digits are kept, which turns 0.1 + 0.2 into 0.3. From 1E+15 upwards,
    // and at 0.00001, the exponent form takes over.
    const struct {
        double v;
        const char* text;
    } cases[] = {
        {2.5, "2.5"},
        {3, "3"},
        {-0.25, "-0.25"},
        {0.1 + 0.2, "0.3"},
        {-0.0, "0"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {-1.25e20, "-1.25E+20"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {1.5e-7, "1.5E-07"},
        {100, "100"},
    };
    for (const auto& c : cases) EXPECT_EQ(plain_number(c.v), QString::fromLatin1(c.text)) << c.text;
    // Singles get 7 significant digits, because widened to double this value would show digits
    // beyond the 0.1. The same limit turns 16777216 into the exponent form.
    EXPECT_EQ(plain_single(0.1f), QStringLiteral("0.1"));
    EXPECT_EQ(plain_single(215.5f), QStringLiteral("215.5"));
    EXPECT_EQ(plain_single(16777216.0f), QStringLiteral("1.677722E+07"));
}

TEST(NumberTexts, FixedTwoDecimalsDecideOnTheExactBinaryValue) {
    // 0.125 and 0.375 are exact ties and go to the even digit, 0.12 and 0.38. 2.675 is stored
    // slightly below its decimal value and gives 2.67, and 0.005 slightly above and gives 0.01.
    // Results that round to zero carry no minus sign.
    const struct {
        double v;
        const char* text;
    } cases[] = {
        {2.5, "2.50"},       {0.05, "0.05"},   {-1.25, "-1.25"},
        {12345, "12345.00"}, {0.125, "0.12"},  {0.375, "0.38"},
        {-1.125, "-1.12"},   {2.675, "2.67"},  {0.005, "0.01"},
        {-0.005, "-0.01"},   {-0.001, "0.00"}, {-0.004, "0.00"},
        {-0.0, "0.00"},      {0, "0.00"},      {1234567.891, "1234567.89"},
    };
    for (const auto& c : cases) EXPECT_EQ(format_0_00(c.v), QString::fromLatin1(c.text)) << c.text;
}

}  // namespace
}  // namespace vimra
