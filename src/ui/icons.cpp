#include "ui/icons.h"

#include <QApplication>
#include <QHash>

using namespace Qt::StringLiterals;

namespace quorbind {

QIcon programIcon() {
    // A small picture: window icons are shown small, and decoding the large one slows the start.
    static const QIcon icon(u":/images/quorbind-48.png"_s);
    return icon;
}

QIcon standardIcon(QStyle::StandardPixmap kind) {
    static QHash<int, QIcon> icons;
    auto found = icons.find(kind);
    if (found == icons.end())
        found = icons.insert(kind, QApplication::style()->standardIcon(kind));
    return *found;
}

} // namespace quorbind
