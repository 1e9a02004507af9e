#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace quorbind {

// Gives the bytes of a script file that "exec NAME" runs, by the NAME it is given, or nothing
// when there is no such file to read.
using ExecFileReader = std::function<std::optional<QByteArray>(const QString &name)>;

// The files beside the script at `scriptPath`, as the game looks in its own folder: names are
// taken relative to that folder, without regard to case. Each is read by readRegularFile()
// with the limit of a script that Open takes: a folder, a pipe, a device, a link to one or a
// file over the limit is no file to run, whichever way its name was found.
ExecFileReader execFilesBeside(const QString &scriptPath);

// The same files, for what only runs them through the game's command buffer: of a file longer
// than `bytes`, its first bytes + 1 are read and given, which tells that it does not fit (a
// NUL byte, which ends the file for the game, may stand within them), and no more.
ExecFileReader execFileStartsBeside(const QString &scriptPath, qint64 bytes);

} // namespace quorbind
