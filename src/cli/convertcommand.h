#pragma once

#include <QStringList>

class QTextStream;

namespace quorbind::cli {

// "convert --to VERSION [--from VERSION] [-o OUT] [--format text|json] FILE": rewrites the
// script file's buy binds and buy aliases for the game version VERSION (conversion.h) and
// proves that every key buys the same for both teams. Without --from, the file's version is
// the one it plainly is (1.6 when it buys by name or binds a command of 1.6), else 1.3.
//
// The new script goes to OUT through the program's safe save, or, without -o, to `out`; the
// proof goes to `out` when the script goes to OUT, else to `err`. OUT may not be FILE itself:
// the input is never overwritten. Nothing is written when a key would buy something else.
// Returns 0 when every key buys the same, 1 when a key buys something else (nothing written)
// or an item the new version does not sell was left as it was (written), 2 for wrong
// arguments, a file that cannot be read or written, or a UTF-16 file.
int runConvertCommand(const QStringList &args, QTextStream &out, QTextStream &err);

} // namespace quorbind::cli
