/*
 * Locates the game's folders on disk and resolves files in them as the engine's exec would.
 * findGameFolder accepts an installation folder or the mod folder itself. It builds the search
 * path from the mod folder, the chain of fallback_dir folders named by each liblist.gam, then
 * "valve". findGameFile checks the name with isExecutableName and walks each part of the name
 * under each search folder. Every lookup goes through entryNamed, which prefers an exact match
 * before a case-insensitive one.
 */
#include "console/startup/gamefolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace quorbind {
namespace {

Qt::CaseSensitivity sensitivity(FileNameCase names) {
    return names == FileNameCase::Match ? Qt::CaseSensitive : Qt::CaseInsensitive;
}

// The entry of `dir` named `name`, compared as `names` says; an exact match first.
std::optional<QString> entryNamed(const QDir &dir, const QString &name, FileNameCase names,
                                  QDir::Filters filter) {
    // Hidden and system entries are included so that they are not missed. With names sorted,
    // several entries differing only in case resolve to the first in that order.
    const QStringList entries = dir.entryList(filter | QDir::Hidden | QDir::System, QDir::Name);
    // An exact match wins even when case is ignored.
    if (entries.contains(name))
        return name;
    for (const QString &entry : entries)
        if (entry.compare(name, sensitivity(names)) == 0)
            return entry;
    return std::nullopt;
}

// The folder that liblist.gam's `fallback_dir "name"` names, as the engine reads it
// (rehlds/engine/filesystem.cpp, CheckLiblistForFallbackDir).
std::optional<QString> fallbackFolder(const QDir &mod) {
    const std::optional<QString> liblist =
        entryNamed(mod, u"liblist.gam"_s, FileNameCase::Ignore, QDir::Files);
    if (!liblist)
        return std::nullopt;
    QFile file(mod.filePath(*liblist));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Reads at most 64 KiB as Latin-1. Trimming each line also strips a trailing carriage return.
    const QStringList lines = QString::fromLatin1(file.read(64 * 1024)).split(u'\n');
    for (const QString &line : lines) {
        const QString trimmed = line.trimmed();
        if (!trimmed.startsWith(u"fallback_dir", Qt::CaseInsensitive))
            continue;
        // For `fallback_dir "cstrike"` the quotes are at 13 and 21, so mid(14, 7) gives "cstrike".
        // Empty quotes or a missing quote skip to the next line.
        const qsizetype open = trimmed.indexOf(u'"');
        const qsizetype close = trimmed.indexOf(u'"', open + 1);
        if (open >= 0 && close > open + 1)
            return trimmed.mid(open + 1, close - open - 1);
    }
    return std::nullopt;
}

// Whether a folder looks like a mod folder: it holds a file the game reads at start.
bool holdsGameFiles(const QDir &dir) {
    // Any one of these names, in any case, is enough.
    for (const QString &name :
         {u"config.cfg"_s, u"liblist.gam"_s, u"valve.rc"_s, u"autoexec.cfg"_s, u"userconfig.cfg"_s})
        if (entryNamed(dir, name, FileNameCase::Ignore, QDir::Files))
            return true;
    return false;
}

bool isModName(const QString &name) {
    return name.compare(u"cstrike", Qt::CaseInsensitive) == 0 ||
           name.compare(u"czero", Qt::CaseInsensitive) == 0;
}

} // namespace

QString GameFolder::modPath() const {
    return QDir(root).filePath(mod);
}

Result<GameFolder, GameFolderProblem> findGameFolder(const QString &dir, GameVersion version,
                                                     FileNameCase names) {
    const QFileInfo info(dir);
    // Anything that is not an existing directory, including a missing path, fails here.
    if (!info.isDir())
        return Failure(GameFolderProblem{GameFolderProblem::Kind::NotAFolder, dir});
    const QDir given(info.absoluteFilePath());
    GameFolder folder;
    folder.names = names;
    // The installation folder: its mod folder, Condition Zero's first for that game.
    QStringList wanted{u"cstrike"_s};
    if (version == GameVersion::ConditionZero)
        wanted.prepend(u"czero"_s);
    // The first name in `wanted` that exists wins, so "czero" is preferred for that version.
    for (const QString &name : wanted) {
        if (const auto mod = entryNamed(given, name, FileNameCase::Ignore, QDir::Dirs)) {
            folder.root = given.absolutePath();
            folder.mod = *mod;
            break;
        }
    }
    // When no mod folder is inside, the given folder counts as the mod folder if its name or
    // contents say so. Its parent then becomes the root.
    if (folder.mod.isEmpty()) {
        if (!isModName(given.dirName()) && !holdsGameFiles(given))
            return Failure(GameFolderProblem{GameFolderProblem::Kind::NoModFolder, dir});
        folder.mod = given.dirName();
        QDir parent = given;
        parent.cdUp();
        folder.root = parent.absolutePath();
    }
    // The search path (rehlds/engine/filesystem.cpp, FileSystem_SetGameDirectory): the mod
    // folder, its fallback folders, then the default game, "valve".
    const QDir root(folder.root);
    folder.folders << folder.mod;
    QDir mod(folder.modPath());
    // At most 8 hops. The walk stops at a missing liblist, no fallback_dir, a folder that is not
    // found, or one already on the path (compared without case), so a cycle ends.
    for (int depth = 0; depth < 8; ++depth) {
        const std::optional<QString> fallback = fallbackFolder(mod);
        if (!fallback)
            break;
        const std::optional<QString> found = entryNamed(root, *fallback, names, QDir::Dirs);
        if (!found || folder.folders.contains(*found, Qt::CaseInsensitive))
            break;
        folder.folders << *found;
        // The next hop reads the fallback folder's own liblist.gam.
        mod = QDir(root.filePath(*found));
    }
    // "valve" goes last, unless a fallback already put it on the path.
    if (const auto valve = entryNamed(root, u"valve"_s, names, QDir::Dirs))
        if (!folder.folders.contains(*valve, Qt::CaseInsensitive))
            folder.folders << *valve;
    return folder;
}

GameVersion likelyGameVersion(const QString &dir, GameVersion fallback) {
    // Asking for the czero layout lets a "czero" mod folder be found whenever one exists, and the
    // mod name found decides.
    const auto folder = findGameFolder(dir, GameVersion::ConditionZero);
    if (!folder)
        return fallback;
    if (folder->mod.compare(u"czero", Qt::CaseInsensitive) == 0)
        return GameVersion::ConditionZero;
    const GameFileMatch config = findGameFile(*folder, u"config.cfg"_s);
    if (config.lookup != ExecLookup::Found)
        return fallback;
    QFile file(config.absolute);
    if (!file.open(QIODevice::ReadOnly))
        return fallback;
    // The first line the engine of the Steam era writes (rehlds/engine/host.cpp,
    // Host_WriteConfiguration).
    if (file.readLine(256).startsWith("// This file is overwritten whenever you change"))
        return GameVersion::Cs16;
    return fallback;
}

bool isExecutableName(QStringView name) {
    // rehlds/engine/cmd.cpp, Cmd_Exec_f.
    if (name.contains(u'\\') || name.contains(u':') || name.contains(u'~') ||
        name.contains(u"..") || name.startsWith(u'/'))
        return false;
    // The extension is compared without case, so "AUTOEXEC.CFG" is accepted.
    return name.endsWith(u".cfg", Qt::CaseInsensitive) ||
           name.endsWith(u".rc", Qt::CaseInsensitive);
}

GameFileMatch findGameFile(const GameFolder &folder, const QString &name) {
    GameFileMatch match;
    if (!isExecutableName(name)) {
        match.lookup = ExecLookup::BadName;
        return match;
    }
    // Empty parts are skipped, so "cfg//my.cfg" looks up the same file as "cfg/my.cfg".
    const QStringList parts = name.split(u'/', Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return match;
    const QDir root(folder.root);
    // Folders are tried in search-path order, and the first exact find returns.
    for (const QString &top : folder.folders) {
        // Each part of the name as the file system compares it; where names keep their case,
        // also without regard to case, to tell a name that differs only in case.
        const QList<FileNameCase> comparisons =
            folder.names == FileNameCase::Match
                ? QList<FileNameCase>{FileNameCase::Match, FileNameCase::Ignore}
                : QList<FileNameCase>{FileNameCase::Ignore};
        for (const FileNameCase names : comparisons) {
            QString relative = top;
            bool found = true;
            for (qsizetype i = 0; i < parts.size() && found; ++i) {
                const QDir here(root.filePath(relative));
                // Every part before the last must be a directory, and the last must be a file. For
                // "cfg/my.cfg" that means a directory "cfg" holding a file "my.cfg".
                const auto entry = entryNamed(here, parts.at(i), names,
                                              i + 1 == parts.size() ? QDir::Files : QDir::Dirs);
                found = entry.has_value();
                if (found)
                    relative += u'/' + *entry;
            }
            if (!found)
                continue;
            // Only a match under the folder's own rule is Found. Under Match, a match found only
            // by ignoring case becomes CaseDiffers.
            if (names == folder.names) {
                match.lookup = ExecLookup::Found;
                match.path = relative;
                match.absolute = root.filePath(relative);
                return match;
            }
            // The first case-differing file is kept, while later folders are still searched for an
            // exact match.
            if (match.lookup == ExecLookup::Missing) {
                match.lookup = ExecLookup::CaseDiffers;
                match.path = relative;
            }
        }
    }
    return match;
}

} // namespace quorbind
