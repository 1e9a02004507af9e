#include "console/settingsreader/configreader.h"

#include "builder/configbuilder.h"
#include "console/reading/keytable.h"
#include "console/running/simulator.h"
#include "model/buymenus.h"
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
QString keyBehaviour(ConsoleSimulator &console, const QString &key, QStringList *firstPress) {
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
            const SimulationStep step = press ? console.press(key) : console.release(key);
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

// The behaviour of every key that the builder binds, from a script it writes with each
// action that it binds by a command on a key of its own.
struct KnownBehaviours {
    QHash<QString, Action> actions;
    QSet<QString> written; // what its other binds do ("toggleconsole"): nothing to report
};

const KnownBehaviours &knownBehaviours() {
    static const KnownBehaviours known = [] {
        KnownBehaviours out;
        Settings all;
        QHash<QString, Action> byKey;
        const QStringList &keys = KeyNames();
        qsizetype next = keys.size();
        for (const ActionInfo &action : actions()) {
            if (action.kind != BindKind::Command)
                continue;
            // From the end of the list, where the keys the builder binds itself are not.
            const QString key = keys.at(--next);
            all.keys.insert(action.id, key);
            byKey.insert(key, action.id);
        }
        ConsoleSimulator console;
        console.setShiftedRelease(false);
        console.runScript(buildConfig(all).join(u'\n'));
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
    }();
    return known;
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

Action weaponAction(int item) {
    for (const ActionInfo &action : actions())
        if (action.kind == BindKind::BuyWeapon && action.item == item)
            return action.id;
    return Action::ShowScores;
}

Action equipmentAction(int item) {
    for (const ActionInfo &action : actions())
        if (action.kind == BindKind::BuyEquipment && action.item == item)
            return action.id;
    return Action::ShowScores;
}

int menuNumber(const QString &command) {
    if (!command.startsWith(u"menuselect "_s))
        return 0;
    bool ok = false;
    const int n = QStringView(command).mid(11).toInt(&ok);
    return ok ? n : 0;
}

// What a key's first press buys: nothing, one item of the menus (into `action`), or a walk
// through the menus that picks no item.
enum class Purchase { None, Item, Unknown };

Purchase purchaseOf(const QStringList &commands, Action &action) {
    for (qsizetype at = 0; at < commands.size(); ++at) {
        const QString &first = commands[at];
        for (const DirectBuyCommand &direct : DirectBuyCommands) {
            if (first == direct.name) {
                action = direct.weapon >= 0 ? weaponAction(direct.weapon)
                                            : equipmentAction(direct.equipment);
                return Purchase::Item;
            }
        }
        if (first != u"buy" && first != u"buyequip")
            continue;
        QList<int> picks;
        for (qsizetype i = at + 1; i < commands.size(); ++i) {
            const int n = menuNumber(commands[i]);
            if (n == 0)
                break;
            picks << n;
        }
        if (picks.isEmpty())
            return Purchase::None; // the menu is opened, nothing picked: the plain bind
        if (first == u"buyequip") {
            for (qsizetype item = 0; item < qsizetype(EquipmentMenu.size()); ++item) {
                if (EquipmentMenu[item].menuKey.mid(1).toInt() == picks.first()) {
                    action = equipmentAction(int(item));
                    return Purchase::Item;
                }
            }
            return Purchase::Unknown;
        }
        // A category, then the item, or one of the team's two items at one place.
        for (qsizetype item = 0; item < qsizetype(WeaponMenu.size()); ++item) {
            const QStringList keys = WeaponMenu[item].menuKeys.toString().split(u';');
            if (keys.first().mid(1).toInt() != picks.first() || picks.size() < 2)
                continue;
            bool all = true;
            for (qsizetype p = 1; p < picks.size() && all; ++p)
                all = std::any_of(keys.begin() + 1, keys.end(),
                                  [&](const QString &k) { return k.mid(1).toInt() == picks[p]; });
            // Past the item, only the ammunition may follow.
            if (all && picks.size() <= keys.size()) {
                action = weaponAction(int(item));
                return Purchase::Item;
            }
        }
        return Purchase::Unknown;
    }
    return Purchase::None;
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

void readKeys(ConsoleSimulator &console, ReadSettings &out) {
    const KnownBehaviours &known = knownBehaviours();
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
        const QString behaviour = keyBehaviour(console, problem.key, &firstPress);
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
        } else {
            switch (purchaseOf(firstPress, action)) {
            case Purchase::Item:
                isAction = true;
                break;
            case Purchase::Unknown:
                problem.reason = ReadProblem::Reason::UnknownPurchase;
                out.problems << problem;
                continue;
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
            problem.otherKey = placed.value(action);
            out.problems << problem;
            continue;
        }
        placed.insert(action, offered);
        out.settings.keys.insert(action, offered);
        ++out.settingsRead;
    }
}

void readOptions(const QString &text, const ConsoleState &state, ReadSettings &out) {
    for (const InfoOptionInfo &option : InfoOptions) {
        const QStringList words = option.linePrefix.trimmed().toString().split(u' ');
        const bool isInfo = words.size() == 2;
        const QString name = words.last().toLower();
        const auto &values = isInfo ? state.info : state.variables;
        const auto found = values.constFind(name);
        if (found == values.cend())
            continue;
        bool ok = false;
        const double value = found.value().trimmed().toDouble(&ok);
        if (!ok) {
            ReadProblem problem;
            problem.reason = ReadProblem::Reason::OptionValue;
            problem.line = isInfo ? lastLineOf(text, u"setinfo") : lastLineOf(text, name);
            problem.text = option.linePrefix.toString() + found.value();
            out.problems << problem;
            continue;
        }
        if (value != 0)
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

ReadSettings readSettingsFromScript(const QString &text) {
    ReadSettings out;
    ConsoleSimulator console;
    // What each key's own binding does: a release of "8" does not also stand for "*"'s.
    console.setShiftedRelease(false);
    console.runScript(text);
    // As the script leaves it: pressing the keys below may change variables and aliases.
    const ConsoleState state = console.state();
    out.cycle = readCycle(state);
    readKeys(console, out);
    readOptions(text, state, out);
    readSensitivity(text, state, out);
    readName(state, out);
    std::stable_sort(out.problems.begin(), out.problems.end(),
                     [](const ReadProblem &a, const ReadProblem &b) { return a.line < b.line; });
    return out;
}

} // namespace quorbind
