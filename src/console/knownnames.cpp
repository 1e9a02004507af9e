#include "console/knownnames.h"

#include <QFile>

using namespace Qt::StringLiterals;

// A resource in a static library is linked only once something initialises it by name, and
// Q_INIT_RESOURCE has to stand outside any namespace.
static void initConsoleData() {
    Q_INIT_RESOURCE(console_data);
}

namespace quorbind {
namespace {

QSet<QString> readKnownNames() {
    initConsoleData();
    QSet<QString> names;
    QFile file(u":/console/knowncommands.txt"_s);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        // Only a broken build gets here; every call then reads as unknown, which shows.
        qWarning("The list of known console names is missing from the resources");
        return names;
    }
    while (!file.atEnd()) {
        const QString line = QString::fromLatin1(file.readLine()).trimmed();
        if (!line.isEmpty() && !line.startsWith(u'#'))
            names.insert(line.toLower());
    }
    return names;
}

} // namespace

const QSet<QString> &KnownConsoleNames() {
    static const QSet<QString> names = readKnownNames();
    return names;
}

bool isKnownConsoleName(QStringView name) {
    return KnownConsoleNames().contains(name.toString().toLower());
}

} // namespace quorbind
