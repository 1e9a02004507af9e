#pragma once

#include "console/startup/gamefolder.h"
#include "console/startup/startupfindings.h"

#include <QString>

namespace quorbind {

// What the start-up of a game folder is said with, in the installed translation's language
// (English without one).

// A finding across the files of the start-up as a person reads it.
QString startupFindingSentence(const StartupFinding &finding);

// Where a command of the start-up stands: "cstrike/config.cfg:40", "cstrike/autoexec.cfg" for
// a whole file, "the launch line (command 2)", "the game's start".
QString startupPlaceText(const ScriptPlace &place);

// Why a folder is no game folder.
QString gameFolderProblemText(const GameFolderProblem &problem);

} // namespace quorbind
