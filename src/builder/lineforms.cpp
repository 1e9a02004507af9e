#include "builder/lineforms.h"

namespace quorbind::lines {

QString quoted(const QString &text) {
    return u'"' + text + u'"';
}

QString keyArgument(const QString &key) {
    return key == u";"_qs ? quoted(key) : key;
}

QString plainBind(const QString &key, const QString &actionPiece, int blanks) {
    return u"bind"_qs + QString(blanks, u' ') + keyArgument(key) + actionPiece;
}

QString quotedBind(const QString &key, const QString &command) {
    return u"bind "_qs + quoted(key) + u' ' + quoted(command);
}

QString alias(const QString &name, const QString &body) {
    return u"alias "_qs + name + u' ' + quoted(body);
}

QString quotedNameAlias(const QString &name, const QString &body) {
    return u"alias "_qs + quoted(name) + u' ' + quoted(body);
}

QString echo(const QString &text) {
    return u"echo "_qs + quoted(text);
}

QString banner(const QString &title) {
    return u"//---"_qs + title + u"---\\\\"_qs;
}

} // namespace quorbind::lines

namespace quorbind {

const QStringList &MenuAliasLines() {
    static const QStringList menuAliases = [] {
        QStringList result;
        for (int item = 1; item <= 8; ++item)
            result << lines::alias(u"m"_qs + QString::number(item),
                                   u"menuselect "_qs + QString::number(item));
        return result;
    }();
    return menuAliases;
}

} // namespace quorbind
