#pragma once

#include <QStringList>

class QTextStream;

namespace quorbind::cli {

// "simulate FILE [--game VERSION] [--press KEY]... [--release KEY]... [--format text|json]":
// runs the script file (Windows-1251, or UTF-8 when its bytes are; exec finding the files
// beside it) for that version of the game, then the key steps in the order given, and prints them
// and the final state to `out`. Returns the exit status: 0 done, 1 a step froze, 2 the arguments
// are wrong, a key has no such name or the file cannot be read (said on `err`). `args` are the
// arguments after "simulate".
int runSimulateCommand(const QStringList &args, QTextStream &out, QTextStream &err);

} // namespace quorbind::cli
