/*
 * Builds report text piece by piece in one growing string. The ReportText calls return the object
 * itself so that they can be chained, and end_line records where the next line starts, which
 * column-based padding depends on. Numbers are formatted by hand with a sign place before and a
 * blank after.
 */
#include "orders/reports/report_text.h"

#include "platform/core/conventions.h"

#include <QLocale>

namespace vimra {

QString spaces(std::int64_t n) { return n > 0 ? QString(static_cast<qsizetype>(n), u' ') : QString(); }

QString signed_text(std::int64_t n) { return with_leading_blank(n); }

// 5 gives " 5 " and -5 gives "-5 ".
QString number_text(std::int64_t n) { return ReportText().number(n).text(); }

QString distance_text(std::int64_t hundredths) {
    const bool negative = hundredths < 0;
    // Negating as unsigned also works for the most negative 64-bit value, whose positive
    // counterpart does not fit in the signed type. The sign is added separately, so -5 gives
    // "-0.05" where the locale's decimal point is a dot.
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(hundredths)
                                             : static_cast<std::uint64_t>(hundredths);
    const QString fraction = QStringLiteral("%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
    return (negative ? QStringLiteral("-") : QString()) + QString::number(magnitude / 100) +
           QLocale().decimalPoint() + fraction;
}

ReportText& ReportText::operator<<(QStringView text) {
    text_ += text;
    return *this;
}

ReportText& ReportText::operator<<(QLatin1StringView text) {
    text_ += text;
    return *this;
}

ReportText& ReportText::pad(std::int64_t n) {
    if (n > 0) text_.resize(text_.size() + static_cast<qsizetype>(n), u' ');
    return *this;
}

ReportText& ReportText::number(std::int64_t n) {
    // Filled from the end backwards. The longest result takes 21 characters: a sign, 19 digits and
    // the closing blank.
    char digits[24];
    int at = sizeof digits;
    std::uint64_t magnitude = n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    digits[--at] = ' ';
    // Tests after the first digit, so that 0 still produces one.
    do {
        digits[--at] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    digits[--at] = n < 0 ? '-' : ' ';
    return *this << QLatin1StringView(digits + at, static_cast<qsizetype>(sizeof digits) - at);
}

ReportText& ReportText::zone() {
    const qsizetype length = column();
    // Moves to the next multiple of kPrintZone. A column already on a multiple gets a whole
    // further zone, so there is always at least one blank.
    return pad((length / kPrintZone + 1) * kPrintZone - length);
}

ReportText& ReportText::end_line() {
    text_ += QLatin1StringView("\r\n");
    line_start_ = text_.size();
    return *this;
}

ReportText& ReportText::line(QStringView text) { return (*this << text).end_line(); }

ReportText& ReportText::line(QLatin1StringView text) { return (*this << text).end_line(); }

ReportText& ReportText::block(const QString& text) {
    // A text box may hand over bare line feeds; the file keeps CR LF throughout.
    QString lines = text;
    // CR LF pairs are reduced first; otherwise the next step would turn each into two line feeds
    // and the file would show an extra empty line.
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(u'\r', u'\n');
    lines.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return line(lines);
}

}  // namespace vimra
