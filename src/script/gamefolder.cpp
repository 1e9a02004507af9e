/*
 * Builds an ordered list of possible cstrike folders from Steam's registry path and the usual
 * install folders, then picks the first that exists on disk. Reading the system (registry,
 * environment) is kept apart from building the list, so the list and the search work on any places
 * they are given.
 */
#include "script/gamefolder.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QtGlobal>

using namespace Qt::StringLiterals;

namespace quorbind {

QStringList gameScriptFolderCandidates(const GameFolderPlaces &places) {
    QStringList halfLife;
    // Steam keeps each game it installs in steamapps/common/<the game's folder name>.
    if (!places.steamPath.trimmed().isEmpty())
        halfLife << places.steamPath.trimmed() + u"/steamapps/common/Half-Life"_s;
    halfLife << places.halfLifeFolders;
    QStringList candidates;
    for (const QString &folder : std::as_const(halfLife)) {
        if (folder.trimmed().isEmpty())
            continue;
        // The registry and the environment spell folders with either separator.
        QString path = folder.trimmed();
        // Example: "C:\Games\Half-Life\" becomes "C:/Games/Half-Life/", then
        // "C:/Games/Half-Life/cstrike" once cleanPath drops the doubled slash.
        path.replace(u'\\', u'/');
        path = QDir::cleanPath(path + u"/cstrike"_s);
        // Compared without case, as Windows folder names are: Steam's lower-case "c:/program files
        // (x86)/steam" and the environment's "C:\Program Files (x86)" with "/Steam" lead to one
        // candidate, not two.
        if (!candidates.contains(path, Qt::CaseInsensitive))
            candidates << path;
    }
    return candidates;
}

QString findGameScriptFolder(const GameFolderPlaces &places) {
    for (const QString &candidate : gameScriptFolderCandidates(places)) {
        if (QFileInfo(candidate).isDir())
            return QDir::toNativeSeparators(candidate);
    }
    return {};
}

QStringList usualHalfLifeFolders(const QString &systemDrive, const QStringList &programFiles) {
    QStringList folders;
    for (const QString &folder : programFiles) {
        if (!folder.isEmpty())
            folders << folder + u"/Steam/steamapps/common/Half-Life"_s;
    }
    if (!systemDrive.isEmpty())
        folders << systemDrive + u"/Sierra/Half-Life"_s;
    return folders;
}

GameFolderPlaces gameFolderPlacesOnThisSystem(const QString &steamKey) {
    GameFolderPlaces places;
#ifdef Q_OS_WIN
    const QSettings steam(steamKey, QSettings::NativeFormat);
    places.steamPath = steam.value(u"SteamPath"_s).toString();
    // A missing SystemDrive falls back to "C:"; a missing ProgramFiles variable gives an empty
    // string, which usualHalfLifeFolders skips.
    places.halfLifeFolders = usualHalfLifeFolders(
        qEnvironmentVariable("SystemDrive", u"C:"_s),
        {qEnvironmentVariable("ProgramFiles(x86)"), qEnvironmentVariable("ProgramFiles")});
#else
    Q_UNUSED(steamKey);
#endif
    return places;
}

QString gameScriptFolder() {
    return findGameScriptFolder(gameFolderPlacesOnThisSystem());
}

} // namespace quorbind
