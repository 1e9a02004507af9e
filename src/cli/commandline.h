#pragma once

#include <QByteArray>
#include <QStringList>

#include <functional>
#include <optional>

class QTextStream;

namespace quorbind::cli {

// The program run from a command line, without any window: "quorbind check FILE...",
// "quorbind explain FILE", "--help", "--version". Runs on Qt Core alone, so it works where
// there is no display.

// Whether the arguments (argv[1] on) ask for the command line rather than the window: a
// command, --help or --version, and any other word that names no file ("quorbind help",
// "quorbind chek x.cfg"), which gets the usage and status 2. The window takes no arguments,
// Qt's options ("-style fusion") or a script to open.
bool wantsCommandLine(int argc, char **argv);

// Runs the command line and returns the exit status: 0 when nothing at or above warning was
// found, 1 when something was, 2 for a usage problem or a file that cannot be read.
int run(int argc, char **argv);

// The same with the arguments after the program name and the streams to write to.
int run(const QStringList &arguments, QTextStream &out, QTextStream &err);

// Exit statuses.
enum ExitStatus : int { Clean = 0, FoundProblems = 1, UsageOrFileError = 2 };

// One subcommand, "quorbind NAME ARGUMENTS...". To add one, write a function of this shape
// and add a row to the table in subcommands.cpp; --help lists it from there.
struct Subcommand {
    const char *name;
    const char *usage;   // what follows the name, e.g. "[--format gcc|json] FILE..."
    const char *summary; // one line for --help
    int (*run)(const QStringList &arguments, QTextStream &out, QTextStream &err);
};

// Every subcommand, in the order --help lists them.
const QList<Subcommand> &subcommands();

// Says on `err` why `command` cannot go on, in the one shape of the command line's errors:
// "quorbind: COMMAND: what".
void complain(QTextStream &err, const QString &command, const QString &what);

// The bytes of a script file named on the command line, read as the window's Open reads a file
// (scriptfile::loadBytes(): regular files only, the same limits); a refusal is said on `err` in
// Open's words, "quorbind: COMMAND: FILE: why", and gives nothing.
std::optional<QByteArray> readScriptFile(const QString &path, const QString &command,
                                         QTextStream &err);

// Runs `body`, the work of `command`. Should memory run out all the same, says so on `err` and
// gives UsageOrFileError, rather than letting the exception end the program.
int runWithinMemory(const QString &command, QTextStream &err, const std::function<int()> &body);

} // namespace quorbind::cli
