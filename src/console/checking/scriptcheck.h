#pragma once

#include "console/checking/finding.h"
#include "console/checking/gameguess.h"
#include "console/reading/execfiles.h"
#include "console/reading/tokenizer.h"

#include <QByteArray>
#include <QList>
#include <QString>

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
                                ConsoleEncoding encoding = ConsoleEncoding::Windows1251);

// What a check knows besides the script.
struct CheckOptions {
    // The version of Counter-Strike the script is for; none: guessed from the script
    // (guessScriptGame()), and the guess and its reason told in a note.
    std::optional<GameVersion> version;
    // The file's name ("server.cfg", "config.cfg"), which tells what the game does with it;
    // empty when it has none.
    QString fileName;
};

// With a reader, every "exec NAME" of the script is followed into that file and on into the
// files it runs, each file once: the aliases they define count as defined once the first
// exec has run. An exec of a file that is not there is a note; a call without arguments after
// it, which an alias of that file could answer, is a note too.
// execFilesBeside() gives the reader of the files beside a script.
QList<Finding> checkConsoleText(const ConsoleText &text, const ExecFileReader &readExec = {},
                                const CheckOptions &options = {});

// The game and version checkConsoleText() checks `text` for when none is given.
GameGuess guessGameOf(const ConsoleText &text);

} // namespace quorbind
