/*
 * Builds single script lines by joining strings. quoted() wraps text in double quotes without
 * escaping anything, and the bind, alias and echo forms are built on it. MenuAliasLines() builds
 * its eight aliases once, on the first call, in a function-local static, and then returns the same
 * list by reference.
 */
#include "builder/lineforms.h"

using namespace Qt::StringLiterals;

namespace quorbind::lines {

QString quoted(const QString &text) {
    return u'"' + text + u'"';
}

QString keyArgument(const QString &key) {
    return key == u";"_s ? quoted(key) : key;
}

QString plainBind(const QString &key, const QString &actionPiece, int blanks) {
    // With blanks set to 0, "bind" runs straight into the key.
    return u"bind"_s + QString(blanks, u' ') + keyArgument(key) + actionPiece;
}

QString quotedBind(const QString &key, const QString &command) {
    return u"bind "_s + quoted(key) + u' ' + quoted(command);
}

QString alias(const QString &name, const QString &body) {
    return u"alias "_s + name + u' ' + quoted(body);
}

QString quotedNameAlias(const QString &name, const QString &body) {
    return u"alias "_s + quoted(name) + u' ' + quoted(body);
}

QString echo(const QString &text) {
    return u"echo "_s + quoted(text);
}

QString banner(const QString &title) {
    return u"//---"_s + title + u"---\\\\"_s;
}

} // namespace quorbind::lines

namespace quorbind {

const QStringList &MenuAliasLines() {
    static const QStringList menuAliases = [] {
        QStringList result;
        for (int item = 1; item <= 8; ++item)
            result << lines::alias(u"m"_s + QString::number(item),
                                   u"menuselect "_s + QString::number(item));
        return result;
    }();
    return menuAliases;
}

} // namespace quorbind
