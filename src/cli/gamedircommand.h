#pragma once

#include <QStringList>

class QTextStream;

namespace quorbind::cli {

// "check --game-dir DIR" and "explain --game-dir DIR": the game's whole start-up from a game
// folder (the folder that holds cstrike, or cstrike itself), with the options
//   --launch LINE          the game's launch options; their "+" commands run where valve.rc
//                          says stuffcmds
//   --game V               1.3, 1.5, 1.6 or cz; without it, what the folder looks like
//   --match-case           file names keep their case, as on Linux in the oldest versions
// check also takes --format gcc|json and --severity error|warning|note, and checks every file
// the start-up runs, in order, with what the files do to one another; explain takes
// --format text|json and prints every key and setting at the end with the file and line that
// set it and those it overrode.

// Whether the arguments name a game folder.
bool namesGameFolder(const QStringList &arguments);

// Return the exit status as "check" and "explain" do: 0 clean, 1 problems found, 2 wrong
// arguments or no game folder (said on `err`).
int runGameFolderCheck(const QStringList &arguments, QTextStream &out, QTextStream &err);
int runGameFolderExplain(const QStringList &arguments, QTextStream &out, QTextStream &err);

} // namespace quorbind::cli
