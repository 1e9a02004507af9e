/*
 * Converts a "Description|pattern" list into Qt name filters, one for each pair that has at least
 * one nonblank mask.
 */
#include "ui/files/filefilter.h"

using namespace Qt::StringLiterals;

namespace quorbind {

QStringList toQtNameFilters(const QString &filter) {
    const QStringList parts = filter.split(u'|');
    QStringList nameFilters;
    // Pairs are read two at a time, and a trailing description without a pattern is dropped:
    // "A|*.a|B" gives only "A (*.a)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList masks = parts.at(i + 1).split(u';', Qt::SkipEmptyParts);
        for (QString &mask : masks)
            mask = mask.trimmed();
        masks.removeAll(QString());
        if (masks.isEmpty())
            continue;
        const QString joined = masks.join(u' ');
        const QString description = parts.at(i).trimmed();
        nameFilters.append((description.isEmpty() ? joined : description) + u" ("_s + joined +
                           u')');
    }
    return nameFilters;
}

} // namespace quorbind
