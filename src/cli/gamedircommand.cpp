/*
 * Reads the options that "check" and "explain" share when given a game folder, finds the folder,
 * runs the game's start-up chain over it and prints the result. Both commands go through
 * readOptions and then runChain, and either one stops with the usage-or-file status and a sentence
 * on `err` when something fails. check builds one list, in print order, of the start-up's findings
 * and of each run file's own findings, filters it by severity and prints it as gcc-style lines or
 * as one JSON array. explain prints the files run, then the final keys and settings, each with
 * where it was set and what it overrode.
 */
#include "cli/gamedircommand.h"

#include "cli/commandline.h"
#include "cli/gameoption.h"
#include "cli/options.h"
#include "console/checking/scriptcheck.h"
#include "console/reading/tokenizer.h"
#include "console/startup/gamefolder.h"
#include "console/startup/startupchain.h"
#include "console/startup/startupfindings.h"
#include "wording/findingwording.h"
#include "wording/startupwording.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QTextStream>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace quorbind::cli {
namespace {

// What the command line asked for: `version` stays empty without --game, and `shown` is the
// --severity limit, Note when not given.
struct Options {
    QString dir;
    QString launch;
    std::optional<GameVersion> version;
    FileNameCase names = FileNameCase::Ignore;
    bool json = false;
    Severity shown = Severity::Note;
};

// Reads the options of `command` ("check" or "explain"); says what is wrong on `err`.
std::optional<Options> readOptions(const QStringList &arguments, const char *command,
                                   QTextStream &err) {
    // The two commands differ only in the non-JSON --format word they accept and in --severity,
    // which only check reads.
    const bool check = QByteArrayView(command) == "check";
    Options options;
    for (qsizetype at = 0; at < arguments.size(); ++at) {
        // --game is tried first on every argument; readGameOption moves `at` past its value
        // itself.
        if (const OptionRead read = readGameOption(arguments, at, options.version, command, err);
            read != OptionRead::NotThis) {
            if (read == OptionRead::Bad)
                return std::nullopt;
            continue;
        }
        // optionValue reports a value missing at the end through this flag rather than failing, so
        // the flag is checked after the branch that took the option, and it starts false for each
        // argument.
        bool missing = false;
        if (arguments.at(at) == u"--match-case") {
            options.names = FileNameCase::Match;
        } else if (const auto dir = optionValue(arguments, at, u"--game-dir"_s, missing)) {
            options.dir = *dir;
        } else if (const auto launch = optionValue(arguments, at, u"--launch"_s, missing)) {
            options.launch = *launch;
        } else if (const auto format = optionValue(arguments, at, u"--format"_s, missing)) {
            const QString other = check ? u"gcc"_s : u"text"_s;
            if (*format != other && *format != u"json") {
                err << "quorbind: " << command << ": --format takes " << other << " or json.\n";
                return std::nullopt;
            }
            options.json = *format == u"json";
        } else if (const auto level = check ? optionValue(arguments, at, u"--severity"_s, missing)
                                            : std::optional<QString>()) {
            const std::optional<Severity> severity = severityFromWord(*level);
            if (!severity) {
                err << "quorbind: check: --severity takes error, warning or note.\n";
                return std::nullopt;
            }
            options.shown = *severity;
        } else {
            // Also reached by --severity under explain, because that branch tests an empty
            // optional, and by any other word.
            err << "quorbind: " << command << ": \"" << arguments.at(at)
                << "\" does not go with --game-dir; see quorbind --help.\n";
            return std::nullopt;
        }
        if (missing) {
            err << "quorbind: " << command << ": " << arguments.at(at) << " takes a value.\n";
            return std::nullopt;
        }
    }
    // --game-dir is required, and "--game-dir=" with nothing after it also leaves the folder empty
    // and stops here.
    if (options.dir.isEmpty()) {
        err << "quorbind: " << command << ": --game-dir takes a folder.\n";
        return std::nullopt;
    }
    return options;
}

std::optional<StartupChain> runChain(const Options &options, const char *command,
                                     QTextStream &err) {
    // Without --game, the version is guessed from what the folder holds, falling back to
    // DefaultGameVersion; that one version then decides both where files are found and how the
    // start-up runs.
    const GameVersion version =
        options.version.value_or(likelyGameVersion(options.dir, DefaultGameVersion));
    const auto folder = findGameFolder(options.dir, version, options.names);
    if (!folder) {
        err << "quorbind: " << command << ": " << gameFolderProblemText(folder.reason()) << '\n';
        return std::nullopt;
    }
    return runStartupChain(*folder, StartupOptions{version, options.launch});
}

QJsonValue placeJson(const ScriptPlace &place) {
    return QJsonObject{{u"file"_s, place.file}, {u"line"_s, place.line}};
}

QJsonValue valueJson(const std::optional<QString> &value) {
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

// A finding of one file's check or of the start-up, as printed.
struct Printed {
    // A line of 0 means no line: the text output then prints the place alone.
    QString file;
    int line = 0;
    Severity severity = Severity::Note;
    QString id;
    QString message;
};

} // namespace

// Matches both "--game-dir DIR" and "--game-dir=DIR", wherever the argument stands.
bool namesGameFolder(const QStringList &arguments) {
    return std::any_of(arguments.cbegin(), arguments.cend(), [](const QString &argument) {
        return argument == u"--game-dir" || argument.startsWith(u"--game-dir=");
    });
}

int runGameFolderCheck(const QStringList &arguments, QTextStream &out, QTextStream &err) {
    const std::optional<Options> options = readOptions(arguments, "check", err);
    if (!options)
        return UsageOrFileError;
    const std::optional<StartupChain> chain = runChain(*options, "check", err);
    if (!chain)
        return UsageOrFileError;

    // exec in a checked file finds its files where the game does.
    const GameFolder folder = chain->folder;
    // Files that are not found, are found with another case, are refused, or cannot be opened all
    // read as absent. `folder` is captured by value for the reader.
    const ExecFileReader reader = [folder](const QString &name) -> std::optional<QByteArray> {
        const GameFileMatch match = findGameFile(folder, name);
        QFile file(match.absolute);
        if (match.lookup != ExecLookup::Found || !file.open(QIODevice::ReadOnly))
            return std::nullopt;
        return file.readAll();
    };
    // Start-up findings not yet printed; addAcross moves them out as their place comes up, so each
    // prints exactly once.
    QList<StartupFinding> acrossFiles = startupFindings(*chain);
    QList<Printed> printed;
    // Moves every remaining start-up finding placed in `file` into `printed`, keeping their order;
    // a null `file` moves all that remain.
    const auto addAcross = [&](const QString &file) {
        for (auto it = acrossFiles.begin(); it != acrossFiles.end();) {
            if (!file.isNull() && it->place.file != file) {
                ++it;
                continue;
            }
            // A command that no file holds is named in words, without a line.
            const bool inFile = it->place.file != GameStartSource &&
                                it->place.file != LaunchLineSource &&
                                it->place.file != MapStartSource;
            printed.append({inFile ? it->place.file : startupPlaceText(it->place),
                            inFile ? it->place.line : 0, it->severity, startupFindingName(it->kind),
                            startupFindingSentence(*it)});
            it = acrossFiles.erase(it);
        }
    };
    // The game's own start is printed first, before any file.
    addAcross(GameStartSource.toString());
    QStringList checked;
    // Files are checked in the order the start-up ran them. A file exec'd twice is checked once,
    // and its start-up findings all follow that first check. Files not found and the launch line,
    // which has no file, are passed over.
    for (const ChainFile &file : chain->files) {
        if (file.lookup != ExecLookup::Found || file.path == LaunchLineSource ||
            checked.contains(file.path))
            continue;
        checked << file.path;
        // The bytes come from what the start-up chain read, not from a second read of the disk.
        const ConsoleText text = ConsoleText::fromFileBytes(chain->contents.value(file.path));
        for (const Finding &finding : checkConsoleText(text, reader)) {
            // The start-up says which exec finds nothing, in the game's folders.
            if (finding.check == CheckId::ExecMissing)
                continue;
            printed.append({file.path, finding.line, finding.severity, checkIdName(finding.check),
                            findingSentence(finding)});
        }
        addAcross(file.path);
    }
    // What is left here: findings of the launch line, the map start, and any place that no checked
    // file matched.
    addAcross({});

    bool problems = false;
    QJsonArray array;
    for (const Printed &finding : std::as_const(printed)) {
        // Problems are counted before the --severity filter, so a warning that is hidden still
        // makes the status 1; notes never count.
        problems = problems || finding.severity != Severity::Note;
        // Findings whose severity's enum value is above `shown` are left out of the output.
        if (int(finding.severity) > int(options->shown))
            continue;
        // JSON entries are collected and printed as one array after the loop.
        if (options->json) {
            array.append(QJsonObject{{u"file"_s, finding.file},
                                     {u"line"_s, finding.line},
                                     {u"severity"_s, severityOption(finding.severity)},
                                     {u"id"_s, finding.id},
                                     {u"message"_s, finding.message}});
            continue;
        }
        // Prints "file:line: severity: message [id]"; the ":line" part is dropped when the line is
        // 0.
        out << finding.file;
        if (finding.line > 0)
            out << ':' << finding.line;
        out << ": " << severityOption(finding.severity) << ": " << finding.message << " ["
            << finding.id << "]\n";
    }
    if (options->json)
        out << QJsonDocument(array).toJson(QJsonDocument::Indented);
    return problems ? FoundProblems : Clean;
}

int runGameFolderExplain(const QStringList &arguments, QTextStream &out, QTextStream &err) {
    const std::optional<Options> options = readOptions(arguments, "explain", err);
    if (!options)
        return UsageOrFileError;
    const std::optional<StartupChain> chain = runChain(*options, "explain", err);
    if (!chain)
        return UsageOrFileError;

    // BadName is printed as "refused"; a value outside the enum gives an empty string.
    const auto lookupName = [](ExecLookup lookup) {
        switch (lookup) {
        case ExecLookup::Found:
            return u"found"_s;
        case ExecLookup::Missing:
            return u"missing"_s;
        case ExecLookup::CaseDiffers:
            return u"case-differs"_s;
        case ExecLookup::BadName:
            return u"refused"_s;
        }
        return QString();
    };
    // Any kind that is not a key or a variable is called info.
    const auto kindName = [](SettingKind kind) {
        return kind == SettingKind::Key        ? u"key"_s
               : kind == SettingKind::Variable ? u"variable"_s
                                               : u"info"_s;
    };

    if (options->json) {
        QJsonArray files;
        // Every chain file is listed, whether found or not, repeats included.
        for (const ChainFile &file : chain->files)
            files.append(QJsonObject{{u"name"_s, file.name},
                                     {u"path"_s, file.path},
                                     {u"from"_s, placeJson(file.from)},
                                     {u"lookup"_s, lookupName(file.lookup)},
                                     {u"tooBig"_s, file.tooBig}});
        const auto settingsJson = [&](const QList<FinalSetting> &list) {
            QJsonArray array;
            for (const FinalSetting &setting : list) {
                QJsonArray overridden;
                for (const SettingValue &earlier : setting.overridden)
                    overridden.append(QJsonObject{{u"value"_s, valueJson(earlier.value)},
                                                  {u"place"_s, placeJson(earlier.place)}});
                array.append(QJsonObject{{u"kind"_s, kindName(setting.kind)},
                                         {u"name"_s, setting.name},
                                         {u"value"_s, valueJson(setting.last.value)},
                                         {u"place"_s, placeJson(setting.last.place)},
                                         {u"overridden"_s, overridden}});
            }
            return array;
        };
        const QJsonObject document{
            {u"root"_s, chain->folder.root},
            {u"searchPath"_s, QJsonArray::fromStringList(chain->folder.folders)},
            {u"version"_s, gameVersionInfo(chain->version).key.toString()},
            {u"files"_s, files},
            {u"keys"_s, settingsJson(chain->keys)},
            {u"settings"_s, settingsJson(chain->settings)}};
        // explain judges nothing, so once the chain has run it returns 0.
        out << QJsonDocument(document).toJson(QJsonDocument::Indented);
        return Clean;
    }

    out << "Game folder: " << chain->folder.root
        << " (searched: " << chain->folder.folders.join(u", "_s) << "), version "
        << gameVersionInfo(chain->version).shown.toString() << "\n\nFiles run, in order:\n";
    for (const ChainFile &file : chain->files) {
        // A file that was not found has no path, so the name the exec used is shown instead.
        out << "  " << (file.path.isEmpty() ? file.name : file.path);
        // A lookup problem is shown in place of size, so "too big" appears only for files that
        // were found.
        if (file.lookup != ExecLookup::Found)
            out << " (" << lookupName(file.lookup) << ")";
        else if (file.tooBig)
            out << " (too big)";
        out << ", from " << startupPlaceText(file.from) << '\n';
    }
    const auto printSettings = [&](const char *title, const QList<FinalSetting> &list) {
        out << '\n' << title << ":\n";
        for (const FinalSetting &setting : list) {
            // Info settings print with "setinfo" in front, an empty value prints "(unbound)", and
            // "over" lists the places of the earlier values this one replaced.
            out << "  " << (setting.kind == SettingKind::Info ? u"setinfo "_s : QString())
                << setting.name << ' '
                << (setting.last.value ? u'"' + *setting.last.value + u'"' : u"(unbound)"_s) << "  "
                << startupPlaceText(setting.last.place);
            QStringList earlier;
            for (const SettingValue &value : setting.overridden)
                earlier << startupPlaceText(value.place);
            if (!earlier.isEmpty())
                out << "  over " << earlier.join(u", "_s);
            out << '\n';
        }
    };
    printSettings("Keys", chain->keys);
    printSettings("Settings", chain->settings);
    return Clean;
}

} // namespace quorbind::cli
