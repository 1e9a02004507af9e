#pragma once

#include <QSet>
#include <QString>
#include <QStringView>

namespace quorbind {

// Whether the game holds `name` as a console variable rather than a command: a variable's
// name followed by a value sets it, and no alias may take its name. Ignores case. Names come
// from the variables the engine and the game's libraries register.
bool isConsoleVariable(QStringView name);
// The same names, in lower case.
const QSet<QString> &ConsoleVariableNames();

} // namespace quorbind
