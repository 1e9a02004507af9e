#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringView>

namespace quorbind {

// What the game does with a name used as a command word.
enum class NameKind : quint8 {
    Unknown,        // the client does not know it and passes it to the server
    ClientCommand,  // a command of the engine or of the client library
    ClientVariable, // a console variable of the client
    GameCommand,    // passed to the server, whose game code handles it
    ServerSetting,  // a server's variable or command: nothing on someone else's server
    LaterEngine,    // a name of the later engine generation's games; this engine has none
};

struct KnownName {
    NameKind kind = NameKind::Unknown;
    // The first version of the game that has the name, e.g. "1.6"; empty for every version.
    QString sinceVersion;
};

// Every name of the data file knowncommands.txt beside this source, in lower case.
const QHash<QString, KnownName> &KnownNameTable();

// What the game makes of `name`; the console ignores case.
KnownName lookUpConsoleName(QStringView name);

// The entry of a name already in lower case, or nullptr: the lookup the checker makes for
// every command, without building a string.
const KnownName *findKnownName(QStringView lowerName);

// The names the client itself runs (commands and variables of every version), in lower case.
const QSet<QString> &KnownConsoleNames();

// Whether the client itself knows `name` as a command or variable.
bool isKnownConsoleName(QStringView name);

} // namespace quorbind
