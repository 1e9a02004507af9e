/*
 * Implements the "check" and "explain" subcommands and the table that ties every subcommand name
 * to its usage line, description and handler; the simulate and convert handlers come from
 * elsewhere. Both handlers here first hand the whole argument list to a game-folder run when the
 * arguments name one. Otherwise they read their options, load each script's bytes and write
 * results to `out`, sending complaints to `err`. A bad option or an unreadable file yields
 * UsageOrFileError; check otherwise returns FoundProblems or Clean.
 */
#include "cli/commandline.h"

#include "cli/convertcommand.h"
#include "cli/gamedircommand.h"
#include "cli/gameoption.h"
#include "cli/options.h"
#include "cli/simulatecommand.h"
#include "console/checking/scriptcheck.h"
#include "console/reading/execfiles.h"
#include "console/reading/linebyline.h"
#include "console/reading/tokenizer.h"
#include "model/gameversion.h"
#include "wording/findingwording.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace quorbind::cli {
namespace {

// One script's path, as given on the command line, paired with the findings checkConsoleText
// returned for it, so that printing can wait until every file has been read.
struct FileFindings {
    QString file;
    QList<Finding> findings;
};

// Options and files may come in any order. The game option is tried first, then --format, then
// --severity, and the first bad option ends the run before any file is read. By default every
// severity is shown, since Note is the least severe.
int check(const QStringList &arguments, QTextStream &out, QTextStream &err) {
    if (namesGameFolder(arguments))
        return runGameFolderCheck(arguments, out, err);
    bool json = false;
    Severity shown = Severity::Note;
    std::optional<GameVersion> game;
    QStringList files;
    bool optionsEnded = false;
    for (qsizetype at = 0; at < arguments.size(); ++at) {
        const QString &argument = arguments.at(at);
        // A lone "-" and every argument after "--" are taken as file names, never as options.
        if (optionsEnded || !argument.startsWith(u'-') || argument == u"-") {
            files << argument;
            continue;
        }
        if (argument == u"--") {
            optionsEnded = true;
            continue;
        }
        // optionValue sets `missing` when the option has no value after it; that is rejected the
        // same way as a wrong value.
        bool missing = false;
        if (const OptionRead read = readGameOption(arguments, at, game, "check", err);
            read != OptionRead::NotThis) {
            if (read == OptionRead::Bad)
                return UsageOrFileError;
        } else if (const auto format = optionValue(arguments, at, u"--format"_s, missing)) {
            if (missing || (*format != u"gcc" && *format != u"json")) {
                complain(err, u"check"_s, u"--format takes gcc or json."_s);
                return UsageOrFileError;
            }
            json = *format == u"json";
        } else if (const auto level = optionValue(arguments, at, u"--severity"_s, missing)) {
            const std::optional<Severity> severity =
                missing ? std::nullopt : severityFromWord(*level);
            if (!severity) {
                complain(err, u"check"_s, u"--severity takes error, warning or note."_s);
                return UsageOrFileError;
            }
            shown = *severity;
        } else {
            complain(err, u"check"_s,
                     u"unknown option \""_s + argument + u"\"; see quorbind --help."_s);
            return UsageOrFileError;
        }
    }
    if (files.isEmpty()) {
        complain(err, u"check"_s, u"no file given; see quorbind --help."_s);
        return UsageOrFileError;
    }

    // An unreadable file does not stop the others from being checked and printed, but it makes the
    // exit code UsageOrFileError, which outranks any findings.
    bool unreadable = false;
    bool problems = false;
    std::vector<FileFindings> results;
    for (const QString &path : std::as_const(files)) {
        const std::optional<QByteArray> bytes = readScriptFile(path, u"check"_s, err);
        if (!bytes) {
            unreadable = true;
            continue;
        }
        CheckOptions options;
        options.version = game;
        // The check sees only the file's base name, while every printed line uses the path as
        // given.
        options.fileName = QFileInfo(path).fileName();
        results.push_back(FileFindings{path, checkConsoleText(ConsoleText::fromFileBytes(*bytes),
                                                              execFilesBeside(path), options)});
    }

    // Severity counts from Error (0) up, so "shown" is the least severe one printed. The exit
    // code follows what is printed: a warning left out by --severity error does not count.
    QJsonArray array;
    for (const FileFindings &result : results) {
        for (const Finding &finding : result.findings) {
            // For example, with --severity warning a note is skipped here, because notes count
            // above warnings.
            if (int(finding.severity) > int(shown))
                continue;
            // Notes are printed but never turn the exit code into FoundProblems.
            problems = problems || finding.severity != Severity::Note;
            if (json)
                array.append(QJsonObject{{u"file"_s, result.file},
                                         {u"line"_s, finding.line},
                                         {u"severity"_s, severityOption(finding.severity)},
                                         {u"id"_s, checkIdName(finding.check)},
                                         {u"message"_s, findingSentence(finding)}});
            else
                out << result.file << ':' << finding.line << ": "
                    << severityOption(finding.severity) << ": " << findingSentence(finding) << " ["
                    << checkIdName(finding.check) << "]\n";
        }
    }
    // The JSON array is written once, after all files, so a run with nothing to show still prints
    // an empty array; text mode prints nothing then.
    if (json)
        out << QJsonDocument(array).toJson(QJsonDocument::Indented);
    if (unreadable)
        return UsageOrFileError;
    return problems ? FoundProblems : Clean;
}

// Prints one line of JSON for each command of `text`, in the order the game reads them.
void explainCommands(QStringView text, int firstLine, ConsoleEncoding encoding, QTextStream &out) {
    // The splitter yields each command with its line, counted from `firstLine`, so chunks read
    // line by line report their own line numbers.
    CommandSplitter splitter(text, firstLine, encoding);
    CommandSpan span;
    std::vector<ConsoleToken> tokens;
    while (splitter.next(span)) {
        tokens.clear();
        readArguments(span.text, tokens, encoding);
        // A command with no words, such as an empty one between separators, prints nothing.
        if (tokens.empty())
            continue;
        QJsonArray args;
        for (const ConsoleToken &token : tokens)
            args.append(token.text.toString());
        // The line first, as people read it; a JSON object would sort its keys.
        out << "{\"line\": " << span.line
            << ", \"args\": " << QJsonDocument(args).toJson(QJsonDocument::Compact) << "}\n";
    }
}

// Every argument that is not a game option is taken as a file, and exactly one is required.
int explain(const QStringList &arguments, QTextStream &out, QTextStream &err) {
    if (namesGameFolder(arguments))
        return runGameFolderExplain(arguments, out, err);
    QStringList files;
    // The version changes nothing yet in how the game reads the commands.
    std::optional<GameVersion> game;
    for (qsizetype at = 0; at < arguments.size(); ++at) {
        const OptionRead read = readGameOption(arguments, at, game, "explain", err);
        if (read == OptionRead::Bad)
            return UsageOrFileError;
        if (read == OptionRead::NotThis)
            files << arguments.at(at);
    }
    // For example, "explain a.cfg b.cfg" gives two files and is refused. A single file name
    // starting with "-" (other than "-") is an unknown option and gets the same message.
    if (files.size() != 1 || (files.first().startsWith(u'-') && files.first() != u"-")) {
        complain(err, u"explain"_s, u"give exactly one file; see quorbind --help."_s);
        return UsageOrFileError;
    }
    const std::optional<QByteArray> bytes = readScriptFile(files.first(), u"explain"_s, err);
    if (!bytes)
        return UsageOrFileError;
    const ConsoleText text = ConsoleText::fromFileBytes(*bytes);
    // A file too big for the command buffer is read line by line, as exec reads it then.
    if (fileLoading(text.bytes) == FileLoading::LineByLine) {
        // Each line is explained on its own, carrying the line number it had in the file.
        for (const ReadLine &line : readLineByLine(text.text, text.encoding))
            explainCommands(line.text, line.line, text.encoding, out);
    } else {
        explainCommands(text.text, 1, text.encoding, out);
    }
    return Clean;
}

} // namespace

// The table is built on the first call and kept for the rest of the program; callers get a
// reference to it, with the subcommands in the order listed here.
const QList<Subcommand> &subcommands() {
    static const QList<Subcommand> table = {
        {"check",
         "[--game 1.3|1.5|1.6|cz] [--format gcc|json] [--severity error|warning|note] FILE...\n"
         "      or --game-dir DIR [--launch LINE] [--game 1.3|1.5|1.6|cz] [--match-case] "
         "[--format gcc|json] [--severity error|warning|note]",
         "Reads each script file as the game does and lists what the game will do differently "
         "from what the lines say. Without --game the version is guessed from the file, and a "
         "note says why. With --game-dir, every file the game runs at start, in order, and what "
         "the files undo of one another.",
         check},
        {"explain",
         "[--game 1.3|1.5|1.6|cz] FILE\n      or --game-dir DIR [--launch LINE] "
         "[--game 1.3|1.5|1.6|cz] [--match-case] [--format text|json]",
         "Prints, as JSON Lines, every command the game runs from the file, in order, with its "
         "arguments as the game reads them; with --game-dir, every key and setting the game's "
         "start leaves, with the file and line that set it and those it overrode.",
         explain},
        {"simulate",
         "FILE [--game 1.3|1.5|1.6|cz] [--press KEY]... [--release KEY]... [--format text|json] "
         "[--verbose]",
         "Runs the script and then each key press and release in order, as the game's console "
         "does, and prints the commands each key ran and what it bought for each team; with no "
         "key, or with --verbose or JSON, the script's own run and the state at the end too.",
         runSimulateCommand},
        {"convert",
         "--to 1.3|1.5|1.6|cz [--from 1.3|1.5|1.6|cz] [-o OUT] [--format text|json] FILE",
         "Rewrites the script's buy binds and buy aliases for another game version (1.3, 1.5, "
         "1.6, cz), leaving every other line as it is, and proves that every key buys the same "
         "for both teams. Writes the script to OUT, or to standard output and the proof to "
         "standard error; never over FILE.",
         runConvertCommand},
    };
    return table;
}

} // namespace quorbind::cli
