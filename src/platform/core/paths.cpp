/*
 * Builds native file paths from a program folder and a relative part, and finds the folder of the
 * running executable. Both functions work with '/' inside and switch to the platform's separators
 * as the last step.
 */
#include "platform/core/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace vimra {

namespace {

bool is_separator(QChar c) { return c == u'/' || c == u'\\'; }

}  // namespace

// The base loses its trailing separators and the tail has its runs folded, then one separator
// joins them: "/opt/app/" with "\map\\map050.jpg" gives "/opt/app/map/map050.jpg".
QString program_path(const QString& app_path, const QString& relative) {
    QString base = app_path;
    while (base.size() > 1 && is_separator(base.back())) base.chop(1);
    // A root base is a separator already, so it must not receive a second one.
    const bool base_is_root = base.size() == 1 && is_separator(base.front());

    // The relative part is always written with backslashes; turn it into '/' and fold runs of
    // separators so that joining never doubles one.
    QString tail;
    tail.reserve(relative.size() + 1);
    for (const QChar c : relative) {
        if (is_separator(c)) {
            if (!tail.endsWith(u'/')) tail.append(u'/');
        } else {
            tail.append(c);
        }
    }

    QString joined;
    // With an empty base, a leading separator in the tail still makes the path absolute; without
    // one it stays relative.
    if (base.isEmpty() || base_is_root) {
        joined = (base_is_root || tail.startsWith(u'/')) ? QStringLiteral("/") : QString();
        joined += tail.startsWith(u'/') ? tail.mid(1) : tail;
    } else if (tail.isEmpty()) {
        joined = base;
    } else {
        joined = base + (tail.startsWith(u'/') ? tail : QStringLiteral("/") + tail);
    }
    return QDir::toNativeSeparators(joined);
}

QString executable_folder() {
    QString folder;
    // applicationDirPath needs the application object. Before that exists, the folder comes from
    // the link /proc/self/exe, resolved to the real file.
    if (QCoreApplication::instance() != nullptr) {
        folder = QCoreApplication::applicationDirPath();
    } else {
        folder = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
        folder = QFileInfo(folder).absolutePath();
    }
    return QDir::toNativeSeparators(QDir::cleanPath(folder));
}

}  // namespace vimra
