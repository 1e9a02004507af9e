#pragma once

#include "console/running/simulator.h"
#include "console/startup/gamefolder.h"
#include "model/gameversion.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace quorbind {

// ScriptPlace::file of the commands that no file holds; every other place names a file
// relative to the game's root folder ("cstrike/autoexec.cfg", "valve/valve.rc").
inline constexpr QStringView GameStartSource = u"<game start>";   // what the engine runs itself
inline constexpr QStringView LaunchLineSource = u"<launch line>"; // line = the command's number
inline constexpr QStringView MapStartSource = u"<map start>";     // what a map's start runs

struct StartupOptions {
    GameVersion version = DefaultGameVersion;
    QString launchLine; // the game's launch options, "+" commands among them
};

enum class SettingKind : quint8 { Key, Variable, Info };

// One value a key or setting was given, and the command that gave it.
struct SettingValue {
    std::optional<QString> value; // nothing: the key was unbound
    ScriptPlace place;
};

// A key or setting as the start-up leaves it.
struct FinalSetting {
    SettingKind kind = SettingKind::Key;
    QString name; // the key as the engine names it, the variable in lower case, the info key
    SettingValue last;
    QList<SettingValue> overridden; // every earlier value, the first first
};

// One `exec` the start-up ran, in the order run.
struct ChainFile {
    QString name;     // as exec named it
    QString path;     // the file run, relative to the root; a source of GameStartSource's kind
                      // for what no file holds; empty when none was found
    ScriptPlace from; // the exec command
    ExecLookup lookup = ExecLookup::Found;
    bool tooBig = false; // found, but it does not fit the command buffer
};

struct StartupChain {
    GameFolder folder;
    GameVersion version = DefaultGameVersion;
    QList<ChainFile> files;
    QList<FinalSetting> keys;     // in the engine's order of key numbers
    QList<FinalSetting> settings; // variables, then info keys, each by name
    bool mapStarted = false;      // a command of the start-up started a map
    bool launchCommands = false;  // the launch line has "+" commands
    SimulationStep::End end = SimulationStep::End::Finished;
    QHash<QString, QByteArray> contents; // the files read, by path

    const ChainFile *file(QStringView path) const; // the first run of that file, or nullptr
    bool ran(QStringView path) const { return file(path) != nullptr; }
};

// Runs what the game runs when it starts, as the engine does (docs/startup.md): the engine
// puts `exec valve.rc` first, then runs `exec config.cfg` and `+mlook`; valve.rc runs
// autoexec.cfg and, at `stuffcmds`, the launch line's "+" commands; the config.cfg the game
// writes ends with `exec userconfig.cfg`. When a command starts a map, the listen server's
// config (listenserver.cfg) runs after. Files are found along the folder's search path.
StartupChain runStartupChain(const GameFolder &folder, const StartupOptions &options);

} // namespace quorbind
