#pragma once

#include "console/finding.h"
#include "console/tokenizer.h"

#include <QList>
#include <QString>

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
QList<Finding> checkConsoleText(const ConsoleText &text);

} // namespace quorbind
