#pragma once
// The text rules the three unit reports share: padding, numbers as the report prints them, the
// 14-character print zones, distances, and the lines themselves, each ended by CR LF.

#include "model/tagged_value.h"

#include <QString>
#include <cstdint>

namespace vimra {

inline constexpr int kPrintZone = 14;

// n blanks; none for n <= 0.
QString spaces(std::int64_t n);
// " 12", "-3": the leading blank stands where a minus sign would.
QString signed_text(std::int64_t n);
// " 100 ": a number printed as a number also carries a trailing blank.
QString number_text(std::int64_t n);
// Hundredths of a kilometre as "12.34", "0.05", with the user's decimal separator.
QString distance_text(std::int64_t hundredths);

// A report being written, line by line. Pieces go straight onto the end of the text: a list of
// a thousand units is tens of thousands of lines, and a temporary string per piece cost more
// than writing the file.
class ReportText {
public:
    // Appends to the line under way.
    ReportText& operator<<(QStringView text);
    ReportText& operator<<(QLatin1StringView text);
    // n blanks; none for n <= 0.
    ReportText& pad(std::int64_t n);
    // A number printed as a number: number_text(n).
    ReportText& number(std::int64_t n);
    // Pads the line under way to the start of the next print zone (columns 15, 29, 43, ...).
    ReportText& zone();
    // Ends the line under way.
    ReportText& end_line();
    // A whole line.
    ReportText& line(QStringView text = {});
    ReportText& line(QLatin1StringView text);
    // Text that may hold line breaks of its own, each written as CR LF, then the line end.
    ReportText& block(const QString& text);

    // Room for about this many characters, so that a long report grows its text once.
    void reserve(qsizetype characters) { text_.reserve(characters); }

    int column() const { return static_cast<int>(text_.size() - line_start_); }
    const QString& text() const { return text_; }

private:
    QString text_;
    qsizetype line_start_ = 0;
};

}  // namespace vimra
