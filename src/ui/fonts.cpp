#include "ui/fonts.h"

#include <QStringList>

namespace quorbind {

QFont windowFont(int pointSize) {
    QFont font;
    font.setFamilies({u"MS Sans Serif"_qs, u"Microsoft Sans Serif"_qs, u"Tahoma"_qs,
                      u"Liberation Sans"_qs, u"Arial"_qs, u"DejaVu Sans Condensed"_qs,
                      u"DejaVu Sans"_qs});
    font.setPointSize(pointSize);
    return font;
}

QFont scriptFont(int pointSize, bool bold, bool italic) {
    QFont font;
    font.setFamilies(
        {u"Comic Sans MS"_qs, u"Comic Neue"_qs, u"Chalkboard SE"_qs, u"DejaVu Sans"_qs});
    font.setPointSize(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

} // namespace quorbind
