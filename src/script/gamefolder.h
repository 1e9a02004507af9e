#pragma once

#include <QString>
#include <QStringList>

namespace quorbind {

// Where the game's scripts go: the "cstrike" folder in the folder Half-Life is installed in,
// beside "valve", where the game keeps its own config.cfg. The file dialogs start there.

// What the system tells about where the game may be.
struct GameFolderPlaces {
    // Steam's own folder as Steam writes it into the registry (HKCU\Software\Valve\Steam,
    // value SteamPath, in the form "c:/program files (x86)/steam"); empty when there is none.
    QString steamPath;
    // Folders Half-Life may be installed in without Steam, or with Steam where the registry
    // does not say, most likely first.
    QStringList halfLifeFolders;
};

// Every folder the game's scripts may be in, most likely first, without repeats: Steam's
// library folder for Half-Life (steamapps/common/Half-Life) under SteamPath, then each of
// halfLifeFolders; each with "/cstrike" added and cleaned.
QStringList gameScriptFolderCandidates(const GameFolderPlaces &places);

// The first of those candidates that is a folder, in the system's separators; empty when
// none is.
QString findGameScriptFolder(const GameFolderPlaces &places);

// The folders a Windows system usually has Half-Life in: Steam's default folder in each of
// the "Program Files" folders (where Steam's installer puts Steam), then the folder the game's
// own installer proposed on the system drive (Sierra\Half-Life).
QStringList usualHalfLifeFolders(const QString &systemDrive, const QStringList &programFiles);

// The registry key Steam records its folder in.
inline constexpr char16_t SteamRegistryKey[] = u"HKEY_CURRENT_USER\\Software\\Valve\\Steam";

// What this system tells: on Windows, SteamPath under the given key and the usual folders
// from the environment (SystemDrive, ProgramFiles, ProgramFiles(x86)); elsewhere nothing.
GameFolderPlaces
gameFolderPlacesOnThisSystem(const QString &steamKey = QString::fromUtf16(SteamRegistryKey));

// findGameScriptFolder(gameFolderPlacesOnThisSystem()): the folder the file dialogs start in
// when they remember none.
QString gameScriptFolder();

} // namespace quorbind
