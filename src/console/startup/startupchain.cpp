#include "console/startup/startupchain.h"

#include "console/reading/keytable.h"
#include "console/reading/tokenizer.h"
#include "console/startup/launchline.h"

#include <QFile>
#include <QMap>

#include <algorithm>
#include <array>
#include <limits>
#include <memory>

using namespace Qt::StringLiterals;

namespace quorbind {
namespace {

// The name the launch line's commands are run under: `stuffcmds` in a file becomes an exec of
// it. The engine's exec refuses a ":" in a name, so no file of the game has it.
const QString LaunchFileName = u":launch"_s;

// What the file reader looked up, for the places and the list of files.
struct Lookups {
    const GameFolder *folder = nullptr;
    QByteArray launchBytes;
    QHash<QString, GameFileMatch> byName; // by the name exec was given
    QHash<QString, QByteArray> contents;  // by path
};

// The text with every `stuffcmds` turned into an exec of the launch line's commands. The
// file's characters are its bytes (Windows-1251), so places in the text are places in the bytes.
QByteArray withLaunchCommands(QByteArray bytes) {
    const ConsoleText text = ConsoleText::fromBytes(bytes);
    const QList<ConsoleCommand> commands = splitConsoleText(text.text, 1, text.encoding);
    for (auto it = commands.crbegin(); it != commands.crend(); ++it) {
        if (it->tokens.size() != 1 ||
            it->tokens.first().text.compare(u"stuffcmds", Qt::CaseInsensitive) != 0)
            continue;
        const qsizetype at = it->text.data() - text.text.constData();
        bytes.replace(at, it->text.size(), "exec \"" + LaunchFileName.toLatin1() + '"');
    }
    return bytes;
}

ExecFileReader gameFileReader(const std::shared_ptr<Lookups> &lookups) {
    return [lookups](const QString &name) -> std::optional<QByteArray> {
        if (name == LaunchFileName)
            return lookups->launchBytes;
        const GameFileMatch match = findGameFile(*lookups->folder, name);
        lookups->byName.insert(name, match);
        if (match.lookup != ExecLookup::Found)
            return std::nullopt;
        QByteArray bytes;
        if (const auto read = lookups->contents.constFind(match.path);
            read != lookups->contents.cend()) {
            bytes = *read;
        } else {
            QFile file(match.absolute);
            if (!file.open(QIODevice::ReadOnly))
                return std::nullopt;
            bytes = file.readAll();
            lookups->contents.insert(match.path, bytes);
        }
        return lookups->launchBytes.isEmpty() ? bytes : withLaunchCommands(bytes);
    };
}

// The first argument of a recorded command, and the second.
struct Words {
    QString first; // lower case
    QString second;
};

Words wordsOf(const QString &command) {
    std::vector<ConsoleToken> tokens;
    readArguments(command, tokens);
    Words words;
    if (!tokens.empty())
        words.first = tokens.front().text.toString().toLower();
    if (tokens.size() > 1)
        words.second = tokens.at(1).text.toString();
    return words;
}

class History {
  public:
    void add(SettingKind kind, const QString &name, SettingValue value) {
        m_values[int(kind)][name].append(std::move(value));
    }
    void clearKeys(const ScriptPlace &place) {
        auto &keys = m_values[int(SettingKind::Key)];
        for (auto it = keys.begin(); it != keys.end(); ++it)
            if (it->last().value)
                it->append(SettingValue{std::nullopt, place});
    }
    QList<FinalSetting> settings(SettingKind kind) const {
        QList<FinalSetting> list;
        const auto &values = m_values[int(kind)];
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            FinalSetting setting;
            setting.kind = kind;
            setting.name = it.key();
            setting.last = it->last();
            setting.overridden = it->first(it->size() - 1);
            list.append(std::move(setting));
        }
        return list;
    }

  private:
    // By SettingKind, then by name.
    std::array<QMap<QString, QList<SettingValue>>, 3> m_values;
};

} // namespace

const ChainFile *StartupChain::file(QStringView path) const {
    for (const ChainFile &chained : files)
        if (chained.lookup == ExecLookup::Found && !chained.tooBig && chained.path == path)
            return &chained;
    return nullptr;
}

StartupChain runStartupChain(const GameFolder &folder, const StartupOptions &options) {
    StartupChain chain;
    chain.folder = folder;
    chain.version = options.version;

    auto lookups = std::make_shared<Lookups>();
    lookups->folder = &chain.folder;
    const QStringList launch = launchCommands(options.launchLine);
    chain.launchCommands = !launch.isEmpty();
    if (!launch.isEmpty())
        lookups->launchBytes = launch.join(u'\n').toLatin1() + '\n';

    ConsoleSimulator simulator;
    simulator.setCommandRecordLimit(std::numeric_limits<qsizetype>::max());
    simulator.setFileReader(gameFileReader(lookups));
    // rehlds/engine/host.cpp (Host_Init) puts `exec valve.rc` at the front of the buffer;
    // sys_engine.cpp (ForceReloadProfile) adds `exec config.cfg` and `+mlook` and runs it.
    SimulationStep start = simulator.runScript(u"exec valve.rc\nexec config.cfg\n+mlook"_s,
                                               GameStartSource.toString());
    QList<SimulatedCommand> commands = std::move(start.commands);
    chain.end = start.end;
    for (const SimulatedCommand &command : std::as_const(commands))
        if (command.outcome != CommandOutcome::Refused && wordsOf(command.text).first == u"map")
            chain.mapStarted = true;
    if (chain.mapStarted) {
        // The game's rules run the listen server's config when a map starts
        // (regamedll/dlls/multiplay_gamerules.cpp, CHalfLifeMultiplay).
        QString config = simulator.state().variable(u"lservercfgfile");
        if (config.isEmpty())
            config = u"listenserver.cfg"_s;
        SimulationStep map =
            simulator.runScript(u"exec \""_s + config + u'"', MapStartSource.toString());
        commands += map.commands;
        if (chain.end == SimulationStep::End::Finished)
            chain.end = map.end;
    }

    // Places name the files they are in, relative to the root.
    const auto placeOf = [&](ScriptPlace place) {
        if (place.file == LaunchFileName) {
            place.file = LaunchLineSource.toString();
        } else if (const auto found = lookups->byName.constFind(place.file);
                   found != lookups->byName.cend() && found->lookup == ExecLookup::Found) {
            place.file = found->path;
        }
        return place;
    };

    History history;
    for (const SimulatedCommand &command : std::as_const(commands)) {
        const ScriptPlace place = placeOf(command.place);
        const Words words = wordsOf(command.text);
        switch (command.outcome) {
        case CommandOutcome::Bound:
            history.add(SettingKind::Key, engineKeyName(engineKeyNumber(words.second)),
                        {command.detail, place});
            break;
        case CommandOutcome::Unbound:
            if (words.first == u"unbindall")
                history.clearKeys(place);
            else
                history.add(SettingKind::Key, engineKeyName(engineKeyNumber(words.second)),
                            {std::nullopt, place});
            break;
        case CommandOutcome::SetVariable:
            history.add(SettingKind::Variable, words.first, {command.detail, place});
            break;
        case CommandOutcome::SetInfo:
            history.add(SettingKind::Info, words.second, {command.detail, place});
            break;
        case CommandOutcome::Executed:
        case CommandOutcome::Refused: {
            if (words.first != u"exec" || (command.outcome == CommandOutcome::Refused &&
                                           command.note != CommandNote::NoSuchFile &&
                                           command.note != CommandNote::FileTooBig))
                break;
            ChainFile file;
            file.name = words.second;
            file.from = place;
            file.tooBig = command.note == CommandNote::FileTooBig;
            if (file.name == LaunchFileName) {
                file.path = LaunchLineSource.toString();
            } else {
                const GameFileMatch match = lookups->byName.value(file.name);
                file.lookup = match.lookup;
                file.path = match.path;
            }
            chain.files.append(std::move(file));
            break;
        }
        default:
            break;
        }
    }
    chain.keys = history.settings(SettingKind::Key);
    // In the order of the engine's key numbers.
    std::sort(chain.keys.begin(), chain.keys.end(),
              [](const FinalSetting &a, const FinalSetting &b) {
                  return engineKeyNumber(a.name) < engineKeyNumber(b.name);
              });
    chain.settings = history.settings(SettingKind::Variable) + history.settings(SettingKind::Info);
    chain.contents = lookups->contents;
    return chain;
}

} // namespace quorbind
