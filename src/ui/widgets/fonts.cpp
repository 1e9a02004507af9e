#include "ui/widgets/fonts.h"

#include <QFontDatabase>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace quorbind {
namespace {

// The first installed face of a wish list, looked up once: naming missing faces in every
// font makes the font system search its fallbacks again for each one, slowing the start.
// The list of installed faces is read once; asking for each missing face by name would make
// the font system resolve it as an alias, which costs more than the whole list.
QString firstInstalled(const QStringList &wishes) {
    static const QStringList installed = QFontDatabase::families();
    for (const QString &family : wishes) {
        if (installed.contains(family, Qt::CaseInsensitive))
            return family;
    }
    return wishes.last();
}

QFont face(const QString &family, int pointSize) {
    QFont font(family);
    font.setPointSize(pointSize);
    return font;
}

} // namespace

QFont windowFont(int pointSize) {
    static const QString family = firstInstalled({u"MS Sans Serif"_s, u"Microsoft Sans Serif"_s,
                                                  u"Tahoma"_s, u"Liberation Sans"_s, u"Arial"_s,
                                                  u"DejaVu Sans Condensed"_s, u"DejaVu Sans"_s});
    return face(family, pointSize);
}

QFont scriptFont(int pointSize, bool bold, bool italic) {
    static const QString family =
        firstInstalled({u"Comic Sans MS"_s, u"Comic Neue"_s, u"Chalkboard SE"_s, u"DejaVu Sans"_s});
    QFont font = face(family, pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

} // namespace quorbind
