#include "cli/commandline.h"

#include "script/scriptfile.h"
#include "version.h"
#include "wording/filewording.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include <cstdio>
#include <new>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

using namespace Qt::StringLiterals;

namespace quorbind::cli {
namespace {

void printHelp(QTextStream &out) {
    out << "Usage: quorbind [COMMAND [ARGUMENTS...]]\n"
           "With no command, opens the window; \"quorbind FILE\" opens it with that script.\n\n"
           "Commands:\n";
    for (const Subcommand &command : subcommands())
        out << "  quorbind " << command.name << ' ' << command.usage << "\n      "
            << command.summary << '\n';
    out << "  quorbind --help\n      Shows this text.\n"
           "  quorbind --version\n      Shows the program's version.\n\n"
           "Exit status: 0 when nothing at or above warning was printed, 1 when something was,\n"
           "2 for a usage problem or a file that cannot be read.\n";
}

// Whether the word after the program's name is a script for the window to open ("quorbind
// config.cfg") rather than a command mistyped ("quorbind chek x.cfg", "quorbind help"): a
// name that is there, or one written as a file's name is.
bool namesAFile(const QString &word) {
    if (word == u"help")
        return false;
    return QFileInfo::exists(word) || word.contains(u'.') || word.contains(u'/') ||
           word.contains(u'\\');
}

bool isOption(const QString &argument, const char *longName, const char *shortName) {
    return argument == QLatin1StringView(longName) || argument == QLatin1StringView(shortName);
}

} // namespace

bool wantsCommandLine(int argc, char **argv) {
    if (argc < 2)
        return false;
    const QString first = QString::fromLocal8Bit(argv[1]);
    if (isOption(first, "--help", "-h") || isOption(first, "--version", "-v"))
        return true;
    // Other options are Qt's own, for the window ("-style fusion").
    if (first.startsWith(u'-'))
        return false;
    return !namesAFile(first);
}

int run(const QStringList &arguments, QTextStream &out, QTextStream &err) {
    if (arguments.isEmpty() || isOption(arguments.first(), "--help", "-h")) {
        printHelp(out);
        return arguments.isEmpty() ? UsageOrFileError : Clean;
    }
    if (isOption(arguments.first(), "--version", "-v")) {
        out << "quorbind " << version::number << " (build " << version::build << ", for game "
            << version::game << ")\n";
        return Clean;
    }
    for (const Subcommand &command : subcommands()) {
        if (arguments.first() == QLatin1StringView(command.name))
            return runWithinMemory(arguments.first(), err,
                                   [&] { return command.run(arguments.mid(1), out, err); });
    }
    complain(err, arguments.first(), u"unknown command"_s);
    printHelp(err);
    return UsageOrFileError;
}

void complain(QTextStream &err, const QString &command, const QString &what) {
    err << "quorbind: " << command << ": " << what << '\n';
}

std::optional<QByteArray> readScriptFile(const QString &path, const QString &command,
                                         QTextStream &err) {
    Result<QByteArray, FileProblem> bytes = scriptfile::loadBytes(path);
    if (bytes.ok())
        return std::move(bytes).value();
    complain(err, command,
             QDir::toNativeSeparators(path) + u": "_s + fileProblemReason(bytes.reason()));
    return std::nullopt;
}

int runWithinMemory(const QString &command, QTextStream &err, const std::function<int()> &body) {
    try {
        return body();
    } catch (const std::bad_alloc &) {
        complain(err, command, u"the program ran out of memory and stopped"_s);
        err.flush();
        return UsageOrFileError;
    }
}

#ifdef Q_OS_WIN
// The program is built for the window, so Windows gives it no console: write to the console
// of the command prompt that started it, unless the output already goes to a file or a pipe.
void attachParentConsole() {
    const auto unset = [](DWORD which) {
        const HANDLE handle = GetStdHandle(which);
        return handle == nullptr || handle == INVALID_HANDLE_VALUE;
    };
    if (!(unset(STD_OUTPUT_HANDLE) || unset(STD_ERROR_HANDLE)) ||
        !AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    FILE *stream = nullptr;
    if (unset(STD_OUTPUT_HANDLE) || _fileno(stdout) < 0)
        freopen_s(&stream, "CONOUT$", "w", stdout);
    if (unset(STD_ERROR_HANDLE) || _fileno(stderr) < 0)
        freopen_s(&stream, "CONOUT$", "w", stderr);
}
#endif

#ifdef Q_OS_WIN
// The text is UTF-8; a console shows bytes in its own code page (866 or 437 as a rule), which
// turns Cyrillic into other letters. For the length of the run the console reads UTF-8.
class Utf8Console {
  public:
    Utf8Console() : m_previous(GetConsoleOutputCP()) {
        if (m_previous != 0 && m_previous != CP_UTF8)
            SetConsoleOutputCP(CP_UTF8);
    }
    ~Utf8Console() {
        if (m_previous != 0 && m_previous != CP_UTF8)
            SetConsoleOutputCP(m_previous);
    }
    Utf8Console(const Utf8Console &) = delete;
    Utf8Console &operator=(const Utf8Console &) = delete;

  private:
    UINT m_previous;
};
#endif

int run(int argc, char **argv) {
#ifdef Q_OS_WIN
    attachParentConsole();
    const Utf8Console utf8;
#endif
    // Qt Core only: no display, no windowing system.
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const int status = run(QCoreApplication::arguments().mid(1), out, err);
    out.flush();
    err.flush();
    return status;
}

} // namespace quorbind::cli
