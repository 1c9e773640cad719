/*
 * Turns the symbol folder and file held in a unit record into a picture path, or into nothing when
 * either text is not in its accepted form. symbol_picture_path runs both checks before it joins
 * the pieces, so neither text reaches program_path unchecked.
 */
#include "units/symbol_path.h"

#include "platform/core/paths.h"

namespace vimra {

const QStringList& symbol_folders() {
    static const QStringList kFolders{QStringLiteral("Army Group"), QStringLiteral("Army"),
                                      QStringLiteral("Corps"),      QStringLiteral("Division"),
                                      QStringLiteral("Brigade"),    QStringLiteral("Regiment"),
                                      QStringLiteral("Battalion"),  QStringLiteral("Company"),
                                      QStringLiteral("Platoon"),    QStringLiteral("Squad")};
    return kFolders;
}

bool is_symbol_folder(const QString& symbol_size) {
    return symbol_folders().contains(symbol_size, Qt::CaseSensitive);
}

bool is_plain_picture_name(const QString& name) {
    if (name.contains(QStringLiteral(".."))) return false;
    for (const QChar c : name) {
        if (c == u'\\' || c == u'/' || c == u':' || c.unicode() < 0x20) return false;
    }
    return true;
}

bool is_symbol_file(const QString& symbol_file) {
    static const QString kSuffix = QStringLiteral(".gif");
    if (!symbol_file.startsWith(u'\\') || !symbol_file.endsWith(kSuffix)) return false;
    // Tests the whole text, since the name alone would miss a case: in "\..gif" the name between
    // backslash and suffix is just ".".
    if (symbol_file.contains(QStringLiteral(".."))) return false;
    // For "\tank.gif", 9 characters, this takes 4 from position 1, "tank"; "\.gif" gives the empty
    // name and is refused.
    const QString name = symbol_file.mid(1, symbol_file.size() - 1 - kSuffix.size());
    return !name.isEmpty() && is_plain_picture_name(name);
}

std::optional<QString> symbol_picture_path(const QString& app_path, const QString& symbol_size,
                                           const QString& symbol_file, bool small) {
    if (!is_symbol_folder(symbol_size) || !is_symbol_file(symbol_file)) return std::nullopt;
    QString relative = QStringLiteral("\\data\\pictures\\tacger\\") + symbol_size;
    if (small) relative += QStringLiteral("\\zoom");
    // symbol_file brings its own leading backslash, so none is added here.
    return program_path(app_path, relative + symbol_file);
}

}  // namespace vimra
