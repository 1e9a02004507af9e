#include "ui/widgets/icons.h"
#include "ui/widgets/pictures.h"

#include <QApplication>
#include <QHash>

using namespace Qt::StringLiterals;

namespace quorbind {

QIcon programIcon() {
    // A small picture: window icons are shown small, and decoding the large one slows the start.
    static const QIcon icon(picture(pictures::ProgramIcon));
    return icon;
}

namespace {

// The style's icon of a kind decodes its picture at every size it has (16, 32 and 128 pixels
// for the common glyphs), which is most of what the buttons cost at start. The buttons draw
// their glyphs at the style's small size, so on a screen of normal density the style's picture
// of that size is the whole icon; a dense screen takes the style's icon, which holds the larger
// pictures it needs.
QIcon makeStandardIcon(QStyle::StandardPixmap kind) {
    const QStyle *style = QApplication::style();
    if (qApp->devicePixelRatio() <= 1.0) {
        const QPixmap picture = style->standardPixmap(kind);
        if (!picture.isNull())
            return QIcon(picture);
    }
    return style->standardIcon(kind);
}

} // namespace

QIcon standardIcon(QStyle::StandardPixmap kind) {
    static QHash<int, QIcon> icons;
    auto found = icons.find(kind);
    if (found == icons.end())
        found = icons.insert(kind, makeStandardIcon(kind));
    return *found;
}

} // namespace quorbind
