#include "platform/core/codepage.h"

#include <gtest/gtest.h>

namespace vimra {
namespace {

TEST(Codepage, EveryByteSurvivesAReadAndAWrite) {
    QByteArray all;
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
    EXPECT_EQ(to_ansi(QString(QChar(0x9D))), QByteArray("\x9D"));
}

TEST(Codepage, UnrepresentableCharactersBecomeOneQuestionMarkEach) {
    EXPECT_EQ(to_ansi(QString::fromUtf16(u"a\u03A9b")), QByteArray("a?b"));
    EXPECT_EQ(to_ansi(QString(QChar(0x80))), QByteArray("?"));  // 0x80 is the euro sign here
    EXPECT_EQ(to_ansi(QString::fromUtf8("x\xF0\x9F\x98\x80y")), QByteArray("x?y"));  // a pair
    QString lone;
    lone.append(QChar(0xD800));
    lone.append(u'z');
    EXPECT_EQ(to_ansi(lone), QByteArray("?z"));
    EXPECT_EQ(to_ansi(QString()), QByteArray());
}

}  // namespace
}  // namespace vimra
