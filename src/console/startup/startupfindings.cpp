#include "console/startup/startupfindings.h"

#include "console/reading/knownnames.h"
#include "console/reading/tokenizer.h"

#include <QDir>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace quorbind {
namespace {

// The files the game runs by name, and the file that runs each.
struct StartFile {
    QStringView name;
    QStringView runner;
};
constexpr std::array<StartFile, 2> StartFiles = {{
    {u"autoexec.cfg", u"valve.rc"},     // valve.rc: exec autoexec.cfg
    {u"userconfig.cfg", u"config.cfg"}, // the last line the engine writes into config.cfg
}};

// The names that make a file its player meant to be a start file but the game never runs:
// what editors add to a name.
constexpr std::array<QStringView, 5> MisnamedEndings = {u".txt", u".cfg.txt", u".cfg.cfg", u".rtf",
                                                        u".cfg.rtf"};

// A missing file whose name holds one of these is skipped without a word
// (rehlds/engine/cmd.cpp, Cmd_Exec_f; compared with strstr, so in this case only).
constexpr std::array<QStringView, 5> SilentlyMissing = {
    u"autoexec.cfg", u"userconfig.cfg", u"hw/opengl.cfg", u"joystick.cfg", u"game.cfg"};

// The two lines the engine of the Steam era writes at the head of config.cfg
// (rehlds/engine/host.cpp, Host_WriteConfiguration).
constexpr std::array<QStringView, 2> ConfigHeader = {
    u"// This file is overwritten whenever you change your user settings in the game.",
    u"// Add custom configurations to the file \"userconfig.cfg\"."};

bool isFilePlace(const ScriptPlace &place) {
    return place.file != GameStartSource && place.file != MapStartSource;
}

// The config.cfg the engine ran at start, or nullptr.
const ChainFile *startConfig(const StartupChain &chain) {
    for (const ChainFile &file : chain.files)
        if (file.from.file == GameStartSource &&
            file.name.compare(u"config.cfg", Qt::CaseInsensitive) == 0)
            return &file;
    return nullptr;
}

// Whether the engine writes a command of this shape into config.cfg (Host_WriteConfiguration):
// unbindall, the bindings, the archived variables, setinfo, +mlook and +jlook, and the exec of
// userconfig.cfg. Unbinding a key is kept too: the key stays unbound.
bool isWrittenBack(const QList<ConsoleToken> &tokens) {
    const QString word = tokens.first().text.toString().toLower();
    if (tokens.size() == 1)
        return word == u"unbindall" || word == u"+mlook" || word == u"+jlook";
    if (word == u"bind")
        return tokens.size() == 3;
    if (word == u"unbind")
        return tokens.size() == 2;
    if (word == u"setinfo")
        return tokens.size() == 3;
    if (word == u"exec")
        return tokens.size() == 2 &&
               tokens.at(1).text.compare(u"userconfig.cfg", Qt::CaseInsensitive) == 0;
    // A variable and its value. The game writes the archived variables of its client library
    // too, which not every list of names has; only a command's line is the player's own.
    const KnownName *known = findKnownName(word);
    return tokens.size() == 2 && (!known || known->kind != NameKind::ClientCommand);
}

// Whether two values are the same to the game: the same text, or the same number ("0" and
// "0.000000", as the game writes a variable it read as "0").
bool sameValue(const QString &a, const QString &b) {
    if (a == b)
        return true;
    bool aNumber = false;
    bool bNumber = false;
    const double x = a.toDouble(&aNumber);
    const double y = b.toDouble(&bNumber);
    return aNumber && bNumber && x == y;
}

// The lines of config.cfg the game loses when it writes the file again.
void addLostLines(const StartupChain &chain, QList<StartupFinding> &findings) {
    const ChainFile *config = startConfig(chain);
    if (!config || config->lookup != ExecLookup::Found)
        return;
    const ConsoleText text = ConsoleText::fromFileBytes(chain.contents.value(config->path));
    QList<int> lines;
    for (const ConsoleCommand &command : splitConsoleText(text.text, 1, text.encoding)) {
        const QStringView trimmed = command.text.trimmed();
        bool lost = false;
        if (command.tokens.isEmpty())
            lost = !trimmed.isEmpty() && std::find(ConfigHeader.begin(), ConfigHeader.end(),
                                                   trimmed) == ConfigHeader.end();
        else
            lost = command.commentAt >= 0 || !isWrittenBack(command.tokens);
        if (lost && (lines.isEmpty() || lines.last() != command.line))
            lines.append(command.line);
    }
    if (lines.isEmpty())
        return;
    StartupFinding finding;
    finding.kind = StartupFindingKind::LostOnExit;
    finding.place = {config->path, lines.first()};
    finding.name = config->name;
    finding.count = int(lines.size());
    findings.append(finding);
}

void addUndone(const StartupChain &chain, QList<StartupFinding> &findings) {
    const ChainFile *config = startConfig(chain);
    const QString configPath = config ? config->path : QString();
    for (const QList<FinalSetting> *list : {&chain.keys, &chain.settings}) {
        for (const FinalSetting &setting : *list) {
            for (const SettingValue &earlier : setting.overridden) {
                // The game's own config.cfg is meant to be overridden by the files after it.
                if (!earlier.value || !isFilePlace(earlier.place) ||
                    earlier.place.file == setting.last.place.file ||
                    earlier.place.file == configPath ||
                    (setting.last.value && sameValue(*earlier.value, *setting.last.value)))
                    continue;
                StartupFinding finding;
                finding.kind =
                    setting.last.value ? StartupFindingKind::Replaced : StartupFindingKind::Cleared;
                finding.place = earlier.place;
                finding.setting = setting.kind;
                finding.name = setting.name;
                finding.value = *earlier.value;
                finding.later = setting.last.place;
                finding.laterValue = setting.last.value.value_or(QString());
                findings.append(finding);
            }
        }
    }
}

void addExecs(const StartupChain &chain, QList<StartupFinding> &findings) {
    const GameFileMatch valveRc = findGameFile(chain.folder, u"valve.rc"_s);
    for (const ChainFile &file : chain.files) {
        if (file.path == LaunchLineSource)
            continue;
        StartupFinding finding;
        finding.place = file.from;
        finding.name = file.name;
        // What the game's own start-up file asks for and does not find is the game's matter.
        if (file.from.file == valveRc.path && valveRc.lookup == ExecLookup::Found)
            finding.severity = Severity::Note;
        switch (file.lookup) {
        case ExecLookup::Found:
            if (!file.tooBig)
                continue;
            finding.kind = StartupFindingKind::ExecTooBig;
            break;
        case ExecLookup::Missing:
            if (std::any_of(SilentlyMissing.begin(), SilentlyMissing.end(),
                            [&](QStringView silent) { return file.name.contains(silent); }))
                continue;
            finding.kind = StartupFindingKind::ExecMissing;
            break;
        case ExecLookup::CaseDiffers:
            finding.kind = StartupFindingKind::ExecCaseDiffers;
            finding.value = file.path;
            finding.severity = Severity::Warning;
            break;
        case ExecLookup::BadName:
            finding.kind = StartupFindingKind::ExecBadName;
            break;
        }
        findings.append(finding);
    }
}

// Files of the mod folder that the game runs by name, but not this time.
void addNotRun(const StartupChain &chain, QList<StartupFinding> &findings) {
    for (const StartFile &start : StartFiles) {
        const GameFileMatch match = findGameFile(chain.folder, start.name.toString());
        StartupFinding finding;
        finding.name = start.name.toString();
        finding.runner = start.runner.toString();
        finding.place = {match.path, 0};
        if (match.lookup == ExecLookup::CaseDiffers) {
            finding.kind = StartupFindingKind::WrongCase;
        } else if (match.lookup != ExecLookup::Found || chain.ran(match.path)) {
            continue;
        } else if (!chain.ran(findGameFile(chain.folder, finding.runner).path)) {
            finding.kind = StartupFindingKind::RunnerMissing;
        } else if (start.name == u"userconfig.cfg" && isAtLeast(chain.version, GameVersion::Cs16)) {
            finding.kind = StartupFindingKind::NotRunUntilSaved;
        } else {
            finding.kind = StartupFindingKind::NotRun;
        }
        findings.append(finding);
    }
    const QDir mod(chain.folder.modPath());
    for (const QString &entry : mod.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        const QString path = chain.folder.mod + u'/' + entry;
        if (chain.ran(path))
            continue;
        for (const StartFile &start : StartFiles) {
            const QStringView stem = start.name.chopped(4); // without ".cfg"
            const bool misnamed = std::any_of(
                MisnamedEndings.begin(), MisnamedEndings.end(), [&](QStringView ending) {
                    return entry.size() == stem.size() + ending.size() &&
                           entry.startsWith(stem, Qt::CaseInsensitive) &&
                           entry.endsWith(ending, Qt::CaseInsensitive);
                });
            if (!misnamed)
                continue;
            StartupFinding finding;
            finding.kind = StartupFindingKind::Misnamed;
            finding.place = {path, 0};
            finding.name = start.name.toString();
            findings.append(finding);
        }
    }
}

} // namespace

QString startupFindingName(StartupFindingKind kind) {
    switch (kind) {
    case StartupFindingKind::Replaced:
        return u"Replaced"_s;
    case StartupFindingKind::Cleared:
        return u"Cleared"_s;
    case StartupFindingKind::NotRun:
        return u"NotRun"_s;
    case StartupFindingKind::NotRunUntilSaved:
        return u"NotRunUntilSaved"_s;
    case StartupFindingKind::RunnerMissing:
        return u"RunnerMissing"_s;
    case StartupFindingKind::Misnamed:
        return u"Misnamed"_s;
    case StartupFindingKind::WrongCase:
        return u"WrongCase"_s;
    case StartupFindingKind::ExecMissing:
        return u"ExecMissing"_s;
    case StartupFindingKind::ExecCaseDiffers:
        return u"ExecCaseDiffers"_s;
    case StartupFindingKind::ExecBadName:
        return u"ExecBadName"_s;
    case StartupFindingKind::ExecTooBig:
        return u"ExecTooBig"_s;
    case StartupFindingKind::LostOnExit:
        return u"LostOnExit"_s;
    case StartupFindingKind::LaunchNotRun:
        return u"LaunchNotRun"_s;
    }
    return {};
}

QList<StartupFinding> startupFindings(const StartupChain &chain) {
    QList<StartupFinding> findings;
    addExecs(chain, findings);
    addUndone(chain, findings);
    addLostLines(chain, findings);
    // In the order the files ran, the game's own commands first; the files that did not run
    // after them, each in the order found.
    const auto order = [&](const ScriptPlace &place) -> qsizetype {
        if (place.file == GameStartSource)
            return -1;
        for (qsizetype i = 0; i < chain.files.size(); ++i)
            if (chain.files.at(i).path == place.file)
                return i;
        return chain.files.size();
    };
    std::stable_sort(findings.begin(), findings.end(),
                     [&](const StartupFinding &a, const StartupFinding &b) {
                         const qsizetype left = order(a.place);
                         const qsizetype right = order(b.place);
                         return left != right ? left < right : a.place.line < b.place.line;
                     });
    addNotRun(chain, findings);
    if (chain.launchCommands && !chain.ran(LaunchLineSource)) {
        // The launch line's commands run where a file says stuffcmds; valve.rc does.
        StartupFinding finding;
        finding.kind = StartupFindingKind::LaunchNotRun;
        finding.place = {LaunchLineSource.toString(), 1};
        finding.name = u"stuffcmds"_s;
        finding.runner = u"valve.rc"_s;
        findings.append(finding);
    }
    return findings;
}

} // namespace quorbind
