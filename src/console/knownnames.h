#pragma once

#include <QSet>
#include <QString>
#include <QStringView>

namespace quorbind {

// The commands and console variables the game knows, in lower case: what this program's
// generators write plus the standard ones players commonly use. The list is the data file
// knowncommands.txt beside this source.
const QSet<QString> &KnownConsoleNames();

// Whether the game knows `name` as a command or variable; the console ignores case.
bool isKnownConsoleName(QStringView name);

} // namespace quorbind
