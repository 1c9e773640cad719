#include "units/force_lists.h"

#include "platform/core/codepage.h"
#include "platform/core/paths.h"
#include "platform/core/regular_file.h"
#include "units/list_items.h"

#include <QFile>

namespace vimra {

QString force_list_path(const QString& app_path, const QString& side, const QString& category) {
    return program_path(app_path, QStringLiteral("\\data\\forces\\") + side + u'\\' + category +
                                      QStringLiteral(".txt"));
}

QStringList read_force_list(const QString& path) {
    QFile file;
    if (open_regular_file(file, path) != RegularFile::Ok) return {};
    // A list is a few kilobytes; the cap keeps a stray huge file from filling the memory.
    ListItems items(from_ansi(file.read(kMaxForceListBytes)));
    QStringList names;
    while (std::optional<QString> item = items.next()) names << *item;
    return names;
}

}  // namespace vimra
