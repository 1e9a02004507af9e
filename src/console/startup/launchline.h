#pragma once

#include <QString>
#include <QStringList>

namespace quorbind {

// The commands the engine takes from a launch line ("hl.exe -game cstrike +exec my.cfg +map
// de_dust2 -console"), as `stuffcmds` runs them: each argument that starts with "+" is a
// command, without its "+", followed by the arguments after it up to the next one that starts
// with "+" or "-" (rehlds/engine/cmd.cpp, Cmd_StuffCmds_f). So a value that starts with "-" is
// lost: "+sensitivity -1" gives "sensitivity". Arguments are split as the system splits a
// command line, with quotes holding blanks.
QStringList launchCommands(const QString &line);

} // namespace quorbind
