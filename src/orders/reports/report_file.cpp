#include "orders/reports/report_file.h"

#include "files/save_file.h"
#include "platform/core/codepage.h"
#include "platform/core/run_time_error.h"

#include <QFile>
#include <algorithm>

namespace vimra {
namespace {

// Where the code page and Latin-1 agree (all but 0x80 to 0x9F), Latin-1's conversion gives the
// same bytes many times faster; a report is mostly plain letters and blanks.
QByteArray ansi_bytes(const QString& text) {
    const bool latin1_exact = std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        const char16_t u = c.unicode();
        return u < 0x80 || (u >= 0xA0 && u <= 0xFF);
    });
    return latin1_exact ? text.toLatin1() : to_ansi(text);
}

// The longest name a folder entry takes, counted in the bytes the file system holds it in.
constexpr qsizetype kMaxFileNameBytes = 255;

// The longest start of `name` that takes no more than `room` bytes, without splitting a character.
QString cut_to_bytes(QString name, qsizetype room) {
    if (name.size() > room) name.truncate(room);  // no character takes less than a byte
    while (QFile::encodeName(name).size() > room)
        name.chop(name.size() >= 2 && name.back().isLowSurrogate() ? 2 : 1);
    return name;
}

bool unsafe_in_file_name(QChar c) {
    return c.unicode() < 0x20 || c.unicode() == 0x7F || QStringLiteral("/\\:*?\"<>|").contains(c);
}

}  // namespace

int write_report_file(const QString& path, const QString& text) {
    if (path.isEmpty()) return err::kBadFileNameOrNumber;
    return save_error_number(save_whole_file(path, ansi_bytes(text)));
}

QString report_file_name(const QString& unit_name) {
    QString name = unit_name;
    for (QChar& c : name) {
        if (unsafe_in_file_name(c)) c = u'_';
    }
    while (name.contains(QStringLiteral(".."))) name.replace(QStringLiteral(".."), QStringLiteral("_"));
    const QString extension = QStringLiteral(".txt");
    name = cut_to_bytes(name, kMaxFileNameBytes - extension.size());
    if (name.endsWith(u'.')) name[name.size() - 1] = u'_';  // ".txt" would make it ".."
    if (name.trimmed().isEmpty()) name = QStringLiteral("unit");
    return name + extension;
}

}  // namespace vimra
