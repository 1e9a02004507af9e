#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace quorbind {

// Gives the bytes of a script file that "exec NAME" runs, by the NAME it is given, or nothing
// when there is no such file.
using ExecFileReader = std::function<std::optional<QByteArray>(const QString &name)>;

// The files beside the script at `scriptPath`, as the game looks in its own folder: names are
// taken relative to that folder, without regard to case.
ExecFileReader execFilesBeside(const QString &scriptPath);

} // namespace quorbind
