#pragma once

#include <QString>
#include <QStringList>

// The console-script line forms that every generator writes. Arguments are separated by one
// blank; nothing taken from the settings is quoted or escaped beyond what the form prescribes.
namespace quorbind::lines {

// "\"" + text + "\""
QString quoted(const QString &text);
// "bind " + key + actionPiece; the piece brings its own leading blank.
QString plainBind(const QString &key, const QString &actionPiece);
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
