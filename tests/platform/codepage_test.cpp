/*
 * Checks the conversion between windows-1252 bytes and QString in both directions. Every byte has
 * to survive reading and writing, including the five values the code page leaves undefined, while
 * characters without a byte turn into question marks.
 */
#include "platform/core/codepage.h"

#include <gtest/gtest.h>

namespace vimra {
namespace {

TEST(Codepage, EveryByteSurvivesAReadAndAWrite) {
    QByteArray all;
    // Counted in an int, because a char could not reach 256 and the loop would not end.
    for (int b = 0; b < 256; ++b) all.append(static_cast<char>(b));
    const QString text = from_ansi(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(to_ansi(text), all);
}

TEST(Codepage, HighBytesAreTheWesternCharacters) {
    EXPECT_EQ(to_ansi(QStringLiteral("é€")), QByteArray("\xE9\x80"));
    EXPECT_EQ(from_ansi(QByteArray("\xE9\x80")), QStringLiteral("é€"));
    EXPECT_EQ(from_ansi(QByteArray("\x9F\x8A\x99")), QString::fromUtf16(u"\u0178\u0160\u2122"));
    // The undefined bytes stand for the control characters of the same value.
    EXPECT_EQ(from_ansi(QByteArray("\x81")), QString(QChar(0x81)));
    // Undefined bytes pass in this direction too, which the round trip of all 256 values depends
    // on.
    EXPECT_EQ(to_ansi(QString(QChar(0x9D))), QByteArray("\x9D"));
}

TEST(Codepage, EveryDefinedCharacterFrom0x80To0x9FBothWays) {
    // windows-1252 at 0x80..0x9F; 0 marks the five bytes it leaves undefined.
    const char16_t table[32] = {
        0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,       // 88..8F
        0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,  // 98..9F
    };
    for (int i = 0; i < 32; ++i) {
        // The undefined bytes have no entry to compare with. For the rest the index gives the
        // byte: entry 2 is 0x82 and pairs with U+201A.
        if (!table[i]) continue;
        const QByteArray byte(1, static_cast<char>(0x80 + i));
        const QString ch(QChar(table[i]));
        EXPECT_EQ(from_ansi(byte), ch) << std::hex << 0x80 + i;
        EXPECT_EQ(to_ansi(ch), byte) << std::hex << 0x80 + i;
    }
}

TEST(Codepage, UnrepresentableCharactersBecomeOneQuestionMarkEach) {
    EXPECT_EQ(to_ansi(QString::fromUtf16(u"a\u03A9b")), QByteArray("a?b"));
    // Unlike U+009D, this control character has no byte of its own value left, so it cannot be
    // written.
    EXPECT_EQ(to_ansi(QString(QChar(0x80))), QByteArray("?"));  // 0x80 is the euro sign here
    // The character takes two UTF-16 units, yet it must give one question mark and not two.
    EXPECT_EQ(to_ansi(QString::fromUtf8("x\xF0\x9F\x98\x80y")), QByteArray("x?y"));  // a pair
    QString lone;
    lone.append(QChar(0xD800));
    lone.append(u'z');
    // Half a pair is replaced by itself; the z after it must not be swallowed as its second half.
    EXPECT_EQ(to_ansi(lone), QByteArray("?z"));
    EXPECT_EQ(to_ansi(QString()), QByteArray());
}

}  // namespace
}  // namespace vimra
