#include "platform/core/codepage.h"

#include <array>

namespace vimra {

namespace {

// Bytes 0x80..0x9F. The five bytes the code page leaves undefined map to the control characters
// of the same value, so every byte survives a read and a write unchanged.
constexpr std::array<char16_t, 32> kHighTable = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

char byte_for(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (std::size_t i = 0; i < kHighTable.size(); ++i)
        if (kHighTable[i] == c) return static_cast<char>(0x80 + i);
    return '?';
}

}  // namespace

QByteArray to_ansi(const QString& text) {
    // Most texts are plain Latin-1 below the 0x80..0x9F block: one byte per character.
    qsizetype plain = 0;
    const char16_t* u = reinterpret_cast<const char16_t*>(text.constData());
    while (plain < text.size() && (u[plain] < 0x80 || (u[plain] >= 0xA0 && u[plain] <= 0xFF))) ++plain;
    QByteArray out(plain, Qt::Uninitialized);
    for (qsizetype i = 0; i < plain; ++i) out[i] = static_cast<char>(u[i]);
    if (plain == text.size()) return out;
    out.reserve(text.size());
    for (qsizetype i = plain; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isSurrogate()) {
            // A character beyond the basic plane (a pair) or a stray half: one '?' either way.
            if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) ++i;
            out.append('?');
            continue;
        }
        out.append(byte_for(c.unicode()));
    }
    return out;
}

QString from_ansi(QByteArrayView bytes) {
    if (bytes.isEmpty()) return {};
    QString out(bytes.size(), Qt::Uninitialized);
    char16_t* d = reinterpret_cast<char16_t*>(out.data());
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        *d++ = b >= 0x80 && b < 0xA0 ? kHighTable[b - 0x80] : char16_t{b};
    }
    return out;
}

}  // namespace vimra
