#include "console/settingsreader/configreader.h"

#include "builder/configbuilder.h"
#include "console/reading/keytable.h"
#include "console/running/simulator.h"
#include "model/keynames.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace quorbind {
namespace {

// What a key does: the commands two presses and releases of it run, alias calls and alias
// definitions left out, each command's name in lower case. Two presses tell a toggle (an alias
// that redefines itself) from a plain command; the key number that the game adds to what a "+"
// binding runs is dropped, so that the same binding on two keys reads the same.
QString keyBehaviour(ConsoleSimulator &console, const QString &key, QStringList *firstPress,
                     QList<SimulatedPurchase> *firstPurchases = nullptr) {
    // A release runs something only for a "+" binding; a second press differs from the first
    // only when the first defined an alias.
    const KeyBinding *binding = console.state().binding(key);
    const bool button = binding && binding->text.startsWith(u'+');
    QString out;
    bool definedAlias = false;
    for (int round = 0; round < 2; ++round) {
        if (round == 1 && !definedAlias) {
            out += out;
            break;
        }
        for (const bool press : {true, false}) {
            if (!press && !button) {
                // Runs nothing, but lets the key go: the game ignores a second press of a key
                // still held, BACKSPACE's and PAUSE's aside.
                console.release(key);
                out += u'|';
                continue;
            }
            if (press)
                console.buying().reset();
            const SimulationStep step = press ? console.press(key) : console.release(key);
            if (round == 0 && press && firstPurchases)
                *firstPurchases = step.purchases;
            const QString number = QString::number(step.keyNumber);
            for (const SimulatedCommand &command : step.commands) {
                if (command.outcome == CommandOutcome::DefinedAlias)
                    definedAlias = true;
                if (command.outcome == CommandOutcome::RanAlias ||
                    command.outcome == CommandOutcome::DefinedAlias)
                    continue;
                const QList<ConsoleToken> tokens = tokenizeCommand(command.text);
                if (tokens.isEmpty())
                    continue;
                // The number goes on the end of the bind's own text, so only a command
                // written on the bind line of a "+" binding carries it.
                const bool carriesNumber = button && command.place.line == binding->place.line &&
                                           command.place.file == binding->place.file;
                qsizetype count = tokens.size();
                if (carriesNumber && count > 1 && tokens.last().text == number)
                    --count;
                QString normal = tokens.first().text.toString().toLower();
                if (command.outcome != CommandOutcome::Pressed &&
                    command.outcome != CommandOutcome::Released) {
                    for (qsizetype i = 1; i < count; ++i)
                        normal += u' ' + tokens[i].text.toString();
                }
                if (round == 0 && press && firstPress)
                    firstPress->append(normal);
                out += normal + u';';
            }
            out += u'|';
        }
    }
    return out;
}

// The behaviour of every key that the builder binds for a game version, from a script it
// writes with each action that it binds by a command on a key of its own.
struct KnownBehaviours {
    QHash<QString, Action> actions;
    QSet<QString> written; // what its other binds do ("toggleconsole"): nothing to report
};

KnownBehaviours makeKnownBehaviours(GameVersion game) {
    KnownBehaviours out;
    Settings all;
    all.game = game;
    QHash<QString, Action> byKey;
    const QStringList &keys = KeyNames();
    qsizetype next = keys.size();
    for (const ActionInfo &action : actions()) {
        if (action.kind != BindKind::Command || !isAvailable(action, game))
            continue;
        // From the end of the list, where the keys the builder binds itself are not.
        const QString key = keys.at(--next);
        all.keys.insert(action.id, key);
        byKey.insert(key, action.id);
    }
    // The game's own command for an action, on a key of its own: what the game's config binds.
    QStringList script = buildConfig(all);
    for (const ActionInfo &action : actions()) {
        if (action.gameCommand.isEmpty() || !isAvailable(action, game))
            continue;
        const QString key = keys.at(--next);
        script << u"bind \""_s + key + u"\" \""_s + action.gameCommand.toString() + u'"';
        byKey.insert(key, action.id);
    }
    ConsoleSimulator console;
    console.setShiftedRelease(false);
    console.setGame(ScriptGame{GoldSrcGame::CounterStrike, game});
    console.runScript(script.join(u'\n'));
    const ConsoleState state = console.state();
    for (auto it = state.binds.cbegin(); it != state.binds.cend(); ++it) {
        const QString key = engineKeyName(it.key());
        const QString behaviour = keyBehaviour(console, key, nullptr);
        bool found = false;
        for (auto k = byKey.cbegin(); k != byKey.cend(); ++k) {
            if (engineKeyNumber(k.key()) == it.key()) {
                out.actions.insert(behaviour, k.value());
                found = true;
            }
        }
        if (!found)
            out.written.insert(behaviour);
    }
    return out;
}

const KnownBehaviours &knownBehaviours(GameVersion game) {
    static const std::array<KnownBehaviours, GameVersions.size()> known = [] {
        std::array<KnownBehaviours, GameVersions.size()> out;
        for (const GameVersionInfo &version : GameVersions)
            out[size_t(version.id)] = makeKnownBehaviours(version.id);
        return out;
    }();
    return known[size_t(game)];
}

// The version whose scripts buy the other way: 1.6 for 1.3 and 1.5, 1.3 for 1.6 and CZ.
GameVersion otherForm(GameVersion game) {
    return hasDirectBuyNames(game) ? GameVersion::Cs13 : GameVersion::Cs16;
}

// The picker entry for each key number the pickers offer.
const QHash<int, QString> &offeredKeys() {
    static const QHash<int, QString> keys = [] {
        QHash<int, QString> out;
        for (const QString &name : KeyNames())
            out.insert(engineKeyNumber(name), name);
        return out;
    }();
    return keys;
}

// What a key's first press buys: nothing, the items of one buy action (into `action`), or
// items that are no one action's.
enum class Purchase { None, Item, Unknown };

struct PurchaseRead {
    Purchase purchase = Purchase::None;
    Action action = Action::ShowScores;
    bool byName = false; // the items were named, not picked in the menus
};

int menuNumber(const QString &command) {
    if (!command.startsWith(u"menuselect "_s))
        return 0;
    bool ok = false;
    const int n = QStringView(command).mid(11).toInt(&ok);
    return ok ? n : 0;
}

// Whether the commands open a buy menu and pick in it.
bool walksTheMenus(const QStringList &commands) {
    for (qsizetype at = 0; at + 1 < commands.size(); ++at)
        if ((commands[at] == u"buy" || commands[at] == u"buyequip") &&
            menuNumber(commands[at + 1]) != 0)
            return true;
    return false;
}

// The action whose bind buys what the key buys: every item it sells either team, and the
// other team's item at the same menu key, is one action's; ammunition and clips bought with
// it count for nothing. Items of two actions, or a walk through the menus that buys no item,
// are a purchase of something unknown.
PurchaseRead purchaseOf(const QList<SimulatedPurchase> &purchases, const QStringList &commands) {
    PurchaseRead read;
    std::optional<Action> found;
    bool several = false;
    for (const SimulatedPurchase &purchase : purchases) {
        const PurchaseEvent &event = purchase.event;
        if (event.kind != PurchaseEvent::Kind::Item)
            continue;
        for (const Team team : BothTeams) {
            const std::optional<TeamPurchase> &bought = event.of(team);
            if (!bought)
                continue;
            const std::optional<Action> action = actionBuying(bought->item);
            if (!action)
                continue;
            read.byName = read.byName || event.route == PurchaseEvent::Route::Name;
            if (found && *found != *action)
                several = true;
            found = action;
        }
    }
    if (found && !several) {
        read.purchase = Purchase::Item;
        read.action = *found;
    } else if (several || walksTheMenus(commands)) {
        read.purchase = Purchase::Unknown;
    }
    return read;
}

// The last line of the script whose first word is `word`, for pointing at a setting.
int lastLineOf(const QString &text, QStringView word) {
    int line = 0;
    int number = 1;
    qsizetype start = 0;
    while (start <= text.size()) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0)
            end = text.size();
        const QStringView row = QStringView(text).mid(start, end - start).trimmed();
        if (row.startsWith(word, Qt::CaseInsensitive) && row.size() > word.size() &&
            (row[word.size()] == u' ' || row[word.size()] == u'\t' || row[word.size()] == u'"'))
            line = number;
        start = end + 1;
        ++number;
    }
    return line;
}

// The cycle block the cycle tool writes: aliases "T" + word + n, the first command of each
// setting the value, stepped by the aliases Fwd and Bwd.
std::optional<CycleInputs> readCycle(const ConsoleState &state) {
    for (const CycleMode mode : {CycleMode::Names, CycleMode::Sensitivity}) {
        const QString word = cycleModeWord(mode);
        const QString prefix = u't' + word.toLower();
        if (!state.aliases.contains(prefix + u'1'))
            continue;
        CycleInputs cycle;
        cycle.mode = mode;
        cycle.enabled = {};
        for (int n = 1; n <= CycleFieldCount; ++n) {
            const auto found = state.aliases.constFind(prefix + QString::number(n));
            if (found == state.aliases.cend())
                break;
            const QString first = found.value().text.section(u';', 0, 0);
            const QList<ConsoleToken> tokens = tokenizeCommand(first);
            QString value = tokens.size() > 1 ? tokens[1].text.toString() : QString();
            if (mode == CycleMode::Names)
                value.replace(u'%', u' '); // the tool writes a name's blanks as "%"
            cycle.values[size_t(n - 1)] = value;
            cycle.enabled[size_t(n - 1)] = true;
        }
        return cycle;
    }
    return std::nullopt;
}

// The cycle action a binding of the cycle's stepping aliases stands for.
std::optional<Action> cycleAction(const QString &binding) {
    const QString command = binding.trimmed().toLower();
    if (command == u"fwd")
        return Action::CycleForward;
    if (command == u"bwd")
        return Action::CycleBack;
    return std::nullopt;
}

void noteOtherVersion(ReadSettings &out, OtherVersion::Evidence evidence, GameVersion version,
                      const ReadProblem &where, Action action) {
    if (out.otherVersion && out.otherVersion->line <= where.line)
        return;
    out.otherVersion = OtherVersion{version, evidence, where.line, where.key, where.text, action};
}

void readKeys(ConsoleSimulator &console, GameVersion game, ReadSettings &out) {
    const KnownBehaviours &known = knownBehaviours(game);
    const KnownBehaviours &otherKnown = knownBehaviours(otherForm(game));
    const ConsoleState state = console.state();
    // Bind lines in script order, so that an action on two keys stays on the first.
    std::vector<std::pair<int, KeyBinding>> binds;
    for (auto it = state.binds.cbegin(); it != state.binds.cend(); ++it)
        if (!it.value().text.isEmpty())
            binds.emplace_back(it.key(), it.value());
    std::stable_sort(binds.begin(), binds.end(), [](const auto &a, const auto &b) {
        return a.second.place.line < b.second.place.line;
    });
    QHash<Action, QString> placed;
    QHash<Action, ReadProblem> placedBy; // the binding that put the action on its key
    // Menu purchases that read as no action in this version's menus: what they are in the
    // menus of the other form, for telling a script of that version.
    std::optional<OtherVersion> classicMenus;
    bool namesLaterVersion = false;
    for (const auto &[number, binding] : binds) {
        ReadProblem problem;
        problem.line = binding.place.line;
        problem.key = engineKeyName(number);
        problem.text = binding.text;
        if (state.timesBound.value(number) > 1) {
            problem.reason = ReadProblem::Reason::KeyBoundAgain;
            out.problems << problem;
        }
        QStringList firstPress;
        QList<SimulatedPurchase> purchases;
        const QString behaviour = keyBehaviour(console, problem.key, &firstPress, &purchases);
        Action action = Action::ShowScores;
        bool isAction = false;
        const std::optional<Action> cycleKey = out.cycle ? cycleAction(binding.text) : std::nullopt;
        if (cycleKey) {
            action = *cycleKey;
            isAction = true;
        } else if (const auto found = known.actions.constFind(behaviour);
                   found != known.actions.cend()) {
            action = found.value();
            isAction = true;
        } else if (known.written.contains(behaviour)) {
            continue;
        } else if (const auto other = otherKnown.actions.constFind(behaviour);
                   other != otherKnown.actions.cend()) {
            // What the program writes for the other form, a command of 1.6 or its ammunition.
            action = other.value();
            isAction = true;
            if (!hasDirectBuyNames(game)) {
                namesLaterVersion = true;
                noteOtherVersion(out, OtherVersion::Evidence::LaterCommand, GameVersion::Cs16,
                                 problem, action);
            }
        } else {
            const PurchaseRead read = purchaseOf(purchases, firstPress);
            if (read.byName)
                namesLaterVersion = true;
            if (read.byName && !hasDirectBuyNames(game))
                noteOtherVersion(out, OtherVersion::Evidence::BuysByName, GameVersion::Cs16,
                                 problem, read.action);
            switch (read.purchase) {
            case Purchase::Item:
                action = read.action;
                isAction = true;
                break;
            case Purchase::Unknown: {
                problem.reason = ReadProblem::Reason::UnknownPurchase;
                out.problems << problem;
                if (hasDirectBuyNames(game) && !read.byName && !classicMenus) {
                    // Read again through the 1.3 menus.
                    console.setGame(ScriptGame{GoldSrcGame::CounterStrike, otherForm(game)});
                    QList<SimulatedPurchase> again;
                    keyBehaviour(console, problem.key, nullptr, &again);
                    console.setGame(ScriptGame{GoldSrcGame::CounterStrike, game});
                    const PurchaseRead classic = purchaseOf(again, {});
                    if (classic.purchase == Purchase::Item)
                        classicMenus =
                            OtherVersion{otherForm(game), OtherVersion::Evidence::ClassicMenus,
                                         problem.line,    problem.key,
                                         problem.text,    classic.action};
                }
                continue;
            }
            case Purchase::None:
                break;
            }
        }
        if (!isAction) {
            problem.reason = ReadProblem::Reason::UnknownBinding;
            out.problems << problem;
            continue;
        }
        const QString offered = offeredKeys().value(number);
        if (offered.isEmpty()) {
            problem.reason = ReadProblem::Reason::KeyNotOffered;
            problem.action = action;
            out.problems << problem;
            continue;
        }
        if (placed.contains(action)) {
            problem.reason = ReadProblem::Reason::ActionOnTwoKeys;
            problem.action = action;
            // The key the game itself gives the action (MOUSE1 rather than ENTER for the
            // attack, both of which the game's own keys bind) is the one a player uses.
            const QStringView gameKey = actionInfo(action).defaultKey;
            if (offered == gameKey && placed.value(action) != gameKey) {
                ReadProblem earlier = placedBy.value(action);
                earlier.reason = ReadProblem::Reason::ActionOnTwoKeys;
                earlier.action = action;
                earlier.otherKey = offered;
                out.problems << earlier;
                placed.insert(action, offered);
                placedBy.insert(action, problem);
                out.settings.keys.insert(action, offered);
                continue;
            }
            problem.otherKey = placed.value(action);
            out.problems << problem;
            continue;
        }
        placed.insert(action, offered);
        placedBy.insert(action, problem);
        out.settings.keys.insert(action, offered);
        ++out.settingsRead;
    }
    // A script that buys by name is no 1.3 script, whatever its menu keys say.
    if (classicMenus && !namesLaterVersion && !out.otherVersion)
        out.otherVersion = classicMenus;
}

void readOptions(const QString &text, const ConsoleState &state, GameVersion game,
                 ReadSettings &out) {
    for (const InfoOptionInfo &option : InfoOptions) {
        // The version's name of the option first, then the other one.
        std::optional<QString> value;
        QString name;
        bool isInfo = false;
        for (const GameVersion version :
             {game, game == GameVersion::Cs13 ? GameVersion::Cs15 : GameVersion::Cs13}) {
            const QStringList words =
                infoLinePrefix(option, version).trimmed().toString().split(u' ');
            isInfo = words.size() == 2;
            name = words.last().toLower();
            const auto &values = isInfo ? state.info : state.variables;
            if (const auto found = values.constFind(name); found != values.cend()) {
                value = found.value();
                break;
            }
        }
        if (!value)
            continue;
        bool ok = false;
        const double number = value->trimmed().toDouble(&ok);
        if (!ok) {
            ReadProblem problem;
            problem.reason = ReadProblem::Reason::OptionValue;
            problem.line = isInfo ? lastLineOf(text, u"setinfo") : lastLineOf(text, name);
            problem.text = (isInfo ? u"setinfo "_s : QString()) + name + u' ' + *value;
            out.problems << problem;
            continue;
        }
        if (number != 0)
            out.settings.ticked.insert(option.id);
        ++out.settingsRead;
    }
}

void readSensitivity(const QString &text, const ConsoleState &state, ReadSettings &out) {
    const auto found = state.variables.constFind(u"sensitivity"_s);
    if (found == state.variables.cend())
        return;
    ReadProblem problem;
    problem.line = lastLineOf(text, u"sensitivity");
    problem.text = found.value();
    bool ok = false;
    const double value = found.value().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value)) {
        problem.reason = ReadProblem::Reason::SensitivityRange;
        out.problems << problem;
        return;
    }
    const double tenths = value * 10;
    const double nearest = std::clamp(std::round(tenths), 0.0, 300.0);
    if (tenths < 0 || tenths > 300) {
        problem.reason = ReadProblem::Reason::SensitivityRange;
        out.problems << problem;
    } else if (std::abs(tenths - nearest) > 1e-6) {
        problem.reason = ReadProblem::Reason::SensitivityStep;
        out.problems << problem;
    }
    out.sensitivityTenths = int(nearest);
    ++out.settingsRead;
}

void readName(const ConsoleState &state, ReadSettings &out) {
    const auto found = state.variables.constFind(u"name"_s);
    if (found == state.variables.cend() || found.value() == builderDefaultName())
        return;
    out.settings.playerName = found.value();
    ++out.settingsRead;
}

} // namespace

ReadSettings readSettingsFromScript(const QString &text, GameVersion game) {
    ReadSettings out;
    out.settings.game = game;
    ConsoleSimulator console;
    console.setGame(ScriptGame{GoldSrcGame::CounterStrike, game});
    // What each key's own binding does: a release of "8" does not also stand for "*"'s.
    console.setShiftedRelease(false);
    // What a bind means: its menu keys whatever the player's "_vgui_menus", and its direct
    // buy commands in any version, so that a script of another version reads too.
    BuyingModel::Options reading = console.buying().options();
    reading.menusAlwaysAct = true;
    reading.namesInEveryVersion = true;
    console.buying().setOptions(reading);
    console.runScript(text);
    // As the script leaves it: pressing the keys below may change variables and aliases.
    const ConsoleState state = console.state();
    out.cycle = readCycle(state);
    readKeys(console, game, out);
    readOptions(text, state, game, out);
    readSensitivity(text, state, out);
    readName(state, out);
    std::stable_sort(out.problems.begin(), out.problems.end(),
                     [](const ReadProblem &a, const ReadProblem &b) { return a.line < b.line; });
    return out;
}

} // namespace quorbind
