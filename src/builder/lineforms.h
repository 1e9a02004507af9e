#pragma once

#include <QString>
#include <QStringList>

// The console-script line forms that every generator writes. Arguments are separated by one
// blank; nothing taken from the settings is quoted or escaped beyond what the form prescribes.
namespace quorbind::lines {

// "\"" + text + "\""
QString quoted(const QString &text);
// The key as a bind line's first argument: unchanged, except that the ";" key stands in
// quotes, since a bare ";" would end the command right there and bind nothing.
QString keyArgument(const QString &key);
// "bind " + key + actionPiece; the piece brings its own leading blank. The jump-and-duck line
// has always been written with two blanks after "bind".
QString plainBind(const QString &key, const QString &actionPiece, int blanks = 1);
// "bind \"" + key + "\" \"" + command + "\""
QString quotedBind(const QString &key, const QString &command);
// "alias " + name + " \"" + body + "\""
QString alias(const QString &name, const QString &body);
// "alias \"" + name + "\" \"" + body + "\"" (the compound buy aliases quote the name too)
QString quotedNameAlias(const QString &name, const QString &body);
// "echo \"" + text + "\""
QString echo(const QString &text);
// "//---" + title + "---\\"
QString banner(const QString &title);

} // namespace quorbind::lines

namespace quorbind {

// "alias m1 \"menuselect 1\"" .. "alias m8 \"menuselect 8\"": the menu-selection aliases that
// every buy sequence calls.
const QStringList &MenuAliasLines();

} // namespace quorbind
