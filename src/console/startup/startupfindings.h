#pragma once

#include "console/checking/finding.h"
#include "console/startup/startupchain.h"

#include <QList>
#include <QString>

namespace quorbind {

// What the whole start-up does differently from what one file says.
enum class StartupFindingKind : quint8 {
    Replaced,         // a key or setting that a later file sets again, to something else
    Cleared,          // a key that a later file unbinds (unbindall)
    NotRun,           // a file the game runs by name, but the file that would run it lacks the exec
    NotRunUntilSaved, // userconfig.cfg, while config.cfg lacks the line the game writes there
    RunnerMissing,    // a file the game runs by name, from a file that is missing
    Misnamed,         // a file named almost as one the game runs: "autoexec.cfg.txt"
    WrongCase,        // a file named as one the game runs but in another case, where case matters
    ExecMissing,      // exec of a file that is in none of the game's folders
    ExecCaseDiffers,  // exec of a file that is there only in another case, where case matters
    ExecBadName,      // exec of a name the engine refuses: not .cfg or .rc, or a \ : ~ ..
    ExecTooBig,       // exec of a file too big for the command buffer
    LostOnExit,       // lines of config.cfg that the game does not write back when it quits
    LaunchNotRun,     // the launch line has commands, but no file says stuffcmds
};
inline constexpr int StartupFindingKindCount = int(StartupFindingKind::LaunchNotRun) + 1;

struct StartupFinding {
    StartupFindingKind kind = StartupFindingKind::Replaced;
    Severity severity = Severity::Warning;
    ScriptPlace place; // where it is; line 0: the file as a whole
    SettingKind setting = SettingKind::Key;
    QString name;       // the key or setting; the file the game looks for; the name exec was given
    QString value;      // the value set here; ExecCaseDiffers: the file that is there
    ScriptPlace later;  // Replaced, Cleared: the command that replaces or clears it
    QString laterValue; // Replaced: what that command sets
    QString runner;     // NotRun, NotRunUntilSaved, RunnerMissing: the file that runs it
    int count = 0;      // LostOnExit: the lines lost
};

// The enumerator's name ("Replaced"), for the command line's output and test messages.
QString startupFindingName(StartupFindingKind kind);

// What the start-up does differently from what its files say: keys and settings a later file
// undoes, files the game never runs, execs that run nothing, and what config.cfg holds that the
// game loses when it writes the file again on quitting. In the order of the files run, then by
// line; the files nothing runs last.
QList<StartupFinding> startupFindings(const StartupChain &chain);

} // namespace quorbind
