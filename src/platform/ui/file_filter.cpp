/*
 * Rewrites pipe-form dialog filters as Qt name filters, taking descriptions and patterns in pairs.
 */
#include "platform/ui/file_filter.h"

namespace vimra {

QStringList qt_name_filters(const QString& filter) {
    if (filter.isEmpty()) return {};
    if (!filter.contains(u'|')) return filter.split(QStringLiteral(";;"), Qt::SkipEmptyParts);

    const QStringList parts = filter.split(u'|');
    QStringList out;
    // "BMP|*.bmp;*.dib" gives "BMP (*.bmp *.dib)", as Qt separates patterns with blanks. An odd
    // last part has no pattern and becomes, for example, "All (*)".
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        QString patterns = i + 1 < parts.size() ? parts[i + 1].trimmed() : QString();
        if (patterns.isEmpty()) patterns = QStringLiteral("*");
        patterns.replace(u';', u' ');
        patterns = patterns.simplified();
        // Compared after the clean-up, so "Text (*.txt)|*.txt" does not get its brackets twice.
        const QString bracketed = QLatin1Char('(') + patterns + QLatin1Char(')');
        if (description.isEmpty()) out << bracketed;
        else if (description.endsWith(bracketed)) out << description;
        else out << description + QLatin1Char(' ') + bracketed;
    }
    return out;
}

}  // namespace vimra
