#pragma once

#include "console/finding.h"
#include "console/tokenizer.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace quorbind {

// Reads a console script the way the game will run it and lists what the game will do
// differently from what the lines say, ordered by line. Checking never changes the text.
//
// Errors: the game will not do what the line says. Warnings: it probably will not. Notes:
// worth knowing, the line works. A script made by this program's generators from sensible
// settings has no errors or warnings.
//
// The game reads the file's bytes; checkScriptBytes() takes them as they are on disk.
// checkScript() takes text as this program saves it (Windows-1251, CR LF).
QList<Finding> checkScript(const QString &text);
QList<Finding> checkScriptBytes(QByteArrayView bytes,
                                ScriptEncoding encoding = ScriptEncoding::Windows1251);

// Gives the bytes of a script file that "exec NAME" runs, by the NAME it is given, or nothing
// when there is no such file.
using ExecFileReader = std::function<std::optional<QByteArray>(const QString &name)>;

// With a reader, every "exec NAME" of the script is followed into that file and on into the
// files it runs, each file once: the aliases they define count as defined. An exec of a file
// that is not there is a note, and so is a call of a name such a file might define.
QList<Finding> checkConsoleText(const ConsoleText &text, const ExecFileReader &readExec = {});

// The files beside the script at `scriptPath`, as the game looks in its own folder: names are
// taken relative to that folder, without regard to case.
ExecFileReader execFilesBeside(const QString &scriptPath);

} // namespace quorbind
