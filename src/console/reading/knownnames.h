#pragma once

#include "console/reading/scriptgame.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringView>

#include <array>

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

// One name of the data file knowncommands.txt beside this source.
struct KnownName {
    NameKind kind = NameKind::Unknown; // in Counter-Strike; Unknown: only other games have it
    // The versions of Counter-Strike that have it, by GameVersionInfo::rank (1.4 is 14);
    // 0 leaves that end open.
    quint8 firstRank = 0;
    quint8 lastRank = 0;
    // The other GoldSrc games' sources that have it (OtherGameSource bits), and what it is in
    // each.
    quint8 otherSources = 0;
    std::array<NameKind, OtherGameSourceCount> otherKinds{};

    // What it is in the games of `sources`: the kind the client acts on first.
    NameKind kindIn(quint8 sources) const;

    bool hasVersions() const { return firstRank != 0 || lastRank != 0; }
    bool inVersion(GameVersion version) const {
        const int rank = gameVersionInfo(version).rank;
        return (firstRank == 0 || rank >= firstRank) && (lastRank == 0 || rank <= lastRank);
    }
};

// How a name fits the version of Counter-Strike a script is for.
enum class VersionFit : quint8 {
    Fits,        // this version has it, as every version does
    OnlyLater,   // only later versions have it
    OnlyEarlier, // only earlier versions have it
};

// What the game of a script makes of a name.
struct NameMeaning {
    NameKind kind = NameKind::Unknown; // Unknown too when only another version has it
    VersionFit fit = VersionFit::Fits;
    // When this game does not have it: the other games' sources that do (OtherGameSource
    // bits), so that the name can be told as theirs.
    quint8 otherSources = 0;
    const KnownName *entry = nullptr; // the data file's entry, or nullptr

    bool isClientName() const {
        return kind == NameKind::ClientCommand || kind == NameKind::ClientVariable;
    }
};

// What `game` makes of the name with the entry `entry` (nullptr: a name nothing lists).
NameMeaning resolveName(const KnownName *entry, const ScriptGame &game);

// The version a rank of the data file names: "1.3", "1.4", "1.5", "1.6" or "CZ".
QString versionOfRank(int rank);

// Every name of the data file, in lower case.
const QHash<QString, KnownName> &KnownNameTable();

// The entry of a name already in lower case, or nullptr: the lookup the checker makes for
// every command, without building a string.
const KnownName *findKnownName(QStringView lowerName);

// What `game` makes of `name`; the console ignores case.
NameMeaning lookUpConsoleName(QStringView name, const ScriptGame &game = {});

// Whether some version of Counter-Strike's client knows `name` as a command or variable.
bool isKnownConsoleName(QStringView name);

} // namespace quorbind
