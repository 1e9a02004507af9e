#pragma once

#include "model/result.h"
#include "script/fileproblem.h"

#include <QByteArray>
#include <QString>

namespace quorbind {

// The one way the program reads a file from disk, wherever its name comes from: a script
// opened, a file named on the command line, a file a script runs with exec, a file compared
// with what was saved.
//
// Gives the whole content of the regular file at `path` when it holds at most `limit` bytes.
// Refuses, with the reason:
// - a folder (IsFolder), a pipe, a device or a socket (IsDevice), a link that leads nowhere or
//   round in a loop (IsBrokenLink). These are told from the path before anything is opened, and
//   again from the opened file itself, in case the name was given to something else meanwhile.
//   Nothing opened here can block: a pipe is never waited on, a device never read.
// - a file of more than `limit` bytes (TooBig, its size and the limit). At most limit + 1 bytes
//   are read, so a file that grows while it is read is refused too (atLeast).
// - what the system will not open or read (CannotOpen, with the system's words).
//
// Holds no state and touches nothing shared, so any thread may call it: the window reads on a
// worker thread and waits for the result there.
//
// With OverLimit::ReadStart, a file over the limit is not refused: its first limit + 1 bytes
// are given, for what needs to know no more than that (whether a file fits the game's command
// buffer, and if not, that it does not).
enum class OverLimit : quint8 { Refuse, ReadStart };
Result<QByteArray, FileProblem> readRegularFile(const QString &path, qint64 limit,
                                                OverLimit over = OverLimit::Refuse);

} // namespace quorbind
