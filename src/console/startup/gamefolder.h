#pragma once

#include "console/reading/execfiles.h"
#include "model/gameversion.h"
#include "model/result.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace quorbind {

// How the file system compares the names `exec` asks for with the names on disk. The game of
// the Steam era looks names up without regard to case on every system (Valve's file system
// wraps the C library's file calls on Linux for that); so does Windows. Only the Linux builds
// of the oldest versions match case.
enum class FileNameCase : quint8 { Ignore, Match };

// The game's folders as the engine searches them for a file: the mod folder ("cstrike"), the
// folders its liblist.gam names as fallback, then "valve".
struct GameFolder {
    QString root;        // the folder that holds the mod folder and "valve"
    QString mod;         // the mod folder's name as on disk: "cstrike", "czero"
    QStringList folders; // the search path, names under `root`, the mod folder first
    FileNameCase names = FileNameCase::Ignore;

    QString modPath() const; // the mod folder's absolute path
};

struct GameFolderProblem {
    enum class Kind : quint8 {
        NotAFolder, // no folder of that name
        NoModFolder // neither "cstrike" (or "czero") nor a folder with the game's files in it
    };
    Kind kind = Kind::NotAFolder;
    QString path;
};

// The game folder `dir` names: a folder that holds the mod folder (the game's installation
// folder) or the mod folder itself. Condition Zero's mod folder is "czero", which falls back to
// "cstrike" through its liblist.gam; the others' is "cstrike".
Result<GameFolder, GameFolderProblem> findGameFolder(const QString &dir, GameVersion version,
                                                     FileNameCase names = FileNameCase::Ignore);

// The version a folder is most likely for, from what it holds: Condition Zero when its mod folder
// is "czero", 1.6 when its config.cfg starts as the game of the Steam era writes it, otherwise
// `fallback`.
GameVersion likelyGameVersion(const QString &dir, GameVersion fallback);

// Why `exec NAME` found no file.
enum class ExecLookup : quint8 {
    Found,
    Missing,
    CaseDiffers, // a file of that name in another case, where names keep their case
    BadName,     // the engine runs only .cfg and .rc files, without \, :, ~, ".." or a leading /
};

struct GameFileMatch {
    ExecLookup lookup = ExecLookup::Missing;
    QString path;     // Found: the file, relative to the root ("cstrike/autoexec.cfg");
                      // CaseDiffers: the file that differs in case
    QString absolute; // Found: its absolute path
};

// The file the engine's `exec NAME` opens: the name checked as exec checks it, then looked up in
// each folder of the search path in turn.
GameFileMatch findGameFile(const GameFolder &folder, const QString &name);

// Whether the engine's exec takes a file of that name at all.
bool isExecutableName(QStringView name);

} // namespace quorbind
