/*
 * Turns a simulation's steps and the console state at its end into text or JSON. For each step it
 * prints the commands grouped by frame, how the step ended, the purchases per team and the changes
 * to the state. For the state it prints binds, aliases, variables, info and held buttons.
 * formatStepsText gives the steps alone, without the state.
 */
#include "cli/simulationreport.h"

#include "console/reading/keytable.h"
#include "wording/buywording.h"
#include "wording/simulationwording.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace Qt::StringLiterals;

namespace quorbind::cli {
namespace {

// A value that is not set becomes JSON null rather than an empty string.
QJsonValue jsonValue(const std::optional<QString> &value) {
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

QString latin(const char *text) {
    return QString::fromLatin1(text);
}

QList<PurchaseEvent> toEvents(const QList<SimulatedPurchase> &purchases) {
    QList<PurchaseEvent> events;
    for (const SimulatedPurchase &purchase : purchases)
        events << purchase.event;
    return events;
}

// In these name functions, a value outside the listed cases falls back to the first name.
const char *outcomeName(PurchaseOutcome outcome) {
    switch (outcome) {
    case PurchaseOutcome::Sold:
        return "sold";
    case PurchaseOutcome::NotSoldToTeam:
        return "not-sold-to-team";
    case PurchaseOutcome::MenusIgnoreKeys:
        return "menus-ignore-keys";
    }
    return "sold";
}

const char *purchaseKindName(PurchaseEvent::Kind kind) {
    switch (kind) {
    case PurchaseEvent::Kind::Item:
        return "item";
    case PurchaseEvent::Kind::Autobuy:
        return "autobuy";
    case PurchaseEvent::Kind::Rebuy:
        return "rebuy";
    }
    return "item";
}

// Null for a team the event gave nothing; otherwise the item's key, its shown name and whether it
// was sold to that team.
QJsonValue teamPurchaseJson(const std::optional<TeamPurchase> &bought) {
    if (!bought)
        return QJsonValue(QJsonValue::Null);
    return QJsonObject{{u"item"_s, buyItemInfo(bought->item).key.toString()},
                       {u"name"_s, itemName(bought->item)},
                       {u"outcome"_s, latin(outcomeName(bought->outcome))}};
}

QJsonArray purchasesJson(const SimulationStep &step) {
    QJsonArray array;
    for (const SimulatedPurchase &purchase : step.purchases) {
        QJsonObject entry;
        // Frames count from 0 in the step and from 1 in the output, in both text and JSON.
        entry.insert(u"frame"_s, purchase.frame + 1);
        entry.insert(u"file"_s, purchase.place.file);
        entry.insert(u"line"_s, purchase.place.line);
        entry.insert(u"command"_s, purchase.command);
        entry.insert(u"kind"_s, latin(purchaseKindName(purchase.event.kind)));
        entry.insert(u"terrorist"_s, teamPurchaseJson(purchase.event.of(Team::Terrorist)));
        entry.insert(u"counterTerrorist"_s,
                     teamPurchaseJson(purchase.event.of(Team::CounterTerrorist)));
        array.append(entry);
    }
    return array;
}

QString stepTitle(const SimulationStep &step) {
    const QString kind = QString::fromLatin1(stepKindName(step.kind));
    return step.kind == SimulationStep::Kind::Script ? kind : kind + u' ' + step.key;
}

// A place with no file shows the line alone, such as "7"; otherwise it shows "file:7".
QString placeText(const ScriptPlace &place) {
    return (place.file.isEmpty() ? QString() : place.file + u':') + QString::number(place.line);
}

QString valueText(const std::optional<QString> &value) {
    return value ? u'"' + *value + u'"' : u"(none)"_s;
}

// "buys: Terrorist: AK-47; Counter-Terrorist: AK-47 (not sold to this team)".
QString purchaseText(const PurchaseEvent &event) {
    // Autobuy and rebuy buy from a list, so they are described by their kind rather than per team.
    if (event.kind != PurchaseEvent::Kind::Item)
        return purchaseListText(event.kind);
    QStringList teams;
    for (const Team team : BothTeams)
        if (const std::optional<TeamPurchase> &bought = event.of(team))
            teams << teamName(team) + u": "_s + teamPurchaseText(*bought);
    return teams.join(u"; "_s);
}

void writePurchasesText(const SimulationStep &step, QString &text) {
    if (step.purchases.isEmpty())
        return;
    text += u"  buys:\n"_s;
    for (const SimulatedPurchase &purchase : step.purchases)
        text += u"    "_s + placeText(purchase.place) + u": "_s + purchase.command + u"  ["_s +
                purchaseText(purchase.event) + u"]\n"_s;
    // For each team, the items sold across all of the step's purchases come first, then one entry
    // for each autobuy or rebuy command, which appears in both teams' lines.
    for (const Team team : BothTeams) {
        QStringList items;
        for (const BuyItem item : itemsSold(toEvents(step.purchases), team))
            items << itemName(item);
        for (const SimulatedPurchase &purchase : step.purchases)
            if (purchase.event.kind != PurchaseEvent::Kind::Item)
                items << purchaseListText(purchase.event.kind);
        text += u"  "_s + teamName(team) + u" gets: "_s +
                (items.isEmpty() ? u"nothing"_s : items.join(u", "_s)) + u'\n';
    }
}

void writeStepText(const SimulationStep &step, QString &text) {
    text += stepTitle(step);
    if (step.keyNumber >= 0)
        text += u" (key "_s + QString::number(step.keyNumber) + u')';
    text += u":\n"_s;
    // A key with no such name ran nothing, so only the title is printed.
    if (step.end == SimulationStep::End::UnknownKey) {
        text += u"  no key has that name\n"_s;
        return;
    }
    int frame = -1;
    for (const SimulatedCommand &command : step.commands) {
        // A header is printed whenever the frame differs from the previous command's; frames 0, 0,
        // 2 give "frame 1" and "frame 3".
        if (command.frame != frame) {
            frame = command.frame;
            text += u"  frame "_s + QString::number(frame + 1) + u'\n';
        }
        text += u"    "_s + placeText(command.place) + u": "_s + command.text + u"  ["_s +
                latin(commandOutcomeName(command.outcome));
        if (const QString detail = commandDetail(command); !detail.isEmpty())
            text += u": "_s + detail;
        text += u"]\n"_s;
    }
    // The list can hold fewer commands than ran; with 1200 run and 1000 listed, this prints "...
    // 200 more commands".
    if (step.commandsRun > step.commands.size())
        text += u"  ... "_s + QString::number(step.commandsRun - step.commands.size()) +
                u" more commands\n"_s;
    if (step.end == SimulationStep::End::Froze)
        text += u"  FREEZE: the commands never end, the game hangs; started at line "_s +
                placeText(step.freezePlace) + u", aliases: "_s + step.freezeChain.join(u" -> "_s) +
                u'\n';
    else if (step.end == SimulationStep::End::StillRunning)
        text += u"  still running after "_s + QString::number(step.frames) + u" frames\n"_s;
    writePurchasesText(step, text);
    for (const StateChange &change : step.changes)
        text += u"  changed "_s + latin(changeKindName(change.kind)) + u' ' + change.name +
                u": "_s + valueText(change.before) + u" -> "_s + valueText(change.after) + u'\n';
}

} // namespace

const char *stepKindName(SimulationStep::Kind kind) {
    switch (kind) {
    case SimulationStep::Kind::Script:
        return "script";
    case SimulationStep::Kind::Press:
        return "press";
    case SimulationStep::Kind::Release:
        return "release";
    case SimulationStep::Kind::PressAndRelease:
        return "press-and-release";
    }
    return "script";
}

const char *stepEndName(SimulationStep::End end) {
    switch (end) {
    case SimulationStep::End::Finished:
        return "finished";
    case SimulationStep::End::Froze:
        return "froze";
    case SimulationStep::End::StillRunning:
        return "still-running";
    case SimulationStep::End::UnknownKey:
        return "unknown-key";
    }
    return "finished";
}

const char *changeKindName(StateChange::Kind kind) {
    switch (kind) {
    case StateChange::Kind::Bind:
        return "bind";
    case StateChange::Kind::Alias:
        return "alias";
    case StateChange::Kind::Variable:
        return "variable";
    case StateChange::Kind::Info:
        return "info";
    case StateChange::Kind::Button:
        return "button";
    }
    return "bind";
}

QJsonObject simulationStepJson(const SimulationStep &step) {
    QJsonObject object;
    object.insert(u"step"_s, latin(stepKindName(step.kind)));
    // Script steps have no key, so key and keyNumber are left out for them.
    if (step.kind != SimulationStep::Kind::Script) {
        object.insert(u"key"_s, step.key);
        object.insert(u"keyNumber"_s, step.keyNumber);
    }
    object.insert(u"end"_s, latin(stepEndName(step.end)));
    object.insert(u"frames"_s, step.frames);
    object.insert(u"commandsRun"_s, step.commandsRun);
    QJsonArray commands;
    for (const SimulatedCommand &command : step.commands) {
        QJsonObject entry;
        entry.insert(u"frame"_s, command.frame + 1);
        entry.insert(u"file"_s, command.place.file);
        entry.insert(u"line"_s, command.place.line);
        entry.insert(u"command"_s, command.text);
        entry.insert(u"outcome"_s, latin(commandOutcomeName(command.outcome)));
        entry.insert(u"detail"_s, commandDetail(command));
        commands.append(entry);
    }
    object.insert(u"commands"_s, commands);
    // The freeze chain and the place it started appear only for a step that froze.
    if (step.end == SimulationStep::End::Froze) {
        object.insert(u"freezeChain"_s, QJsonArray::fromStringList(step.freezeChain));
        object.insert(u"freezeLine"_s, step.freezePlace.line);
        object.insert(u"freezeFile"_s, step.freezePlace.file);
    }
    QJsonArray changes;
    for (const StateChange &change : step.changes) {
        QJsonObject entry;
        entry.insert(u"kind"_s, latin(changeKindName(change.kind)));
        entry.insert(u"name"_s, change.name);
        entry.insert(u"before"_s, jsonValue(change.before));
        entry.insert(u"after"_s, jsonValue(change.after));
        changes.append(entry);
    }
    object.insert(u"changes"_s, changes);
    object.insert(u"purchases"_s, purchasesJson(step));
    return object;
}

QJsonObject consoleStateJson(const ConsoleState &state) {
    QJsonObject binds;
    // Binds are named by the engine's key name for each key number.
    for (auto it = state.binds.cbegin(); it != state.binds.cend(); ++it)
        binds.insert(engineKeyName(it.key()), it->text);
    QJsonObject aliases;
    // QJsonObject keeps one value per name and sorts its keys, so the JSON order can differ from
    // the text form, which follows the state's own order.
    for (const AliasDefinition &alias : state.aliases)
        aliases.insert(alias.name, alias.text);
    QJsonObject variables;
    for (auto it = state.variables.cbegin(); it != state.variables.cend(); ++it)
        variables.insert(it.key(), *it);
    QJsonObject info;
    for (auto it = state.info.cbegin(); it != state.info.cend(); ++it)
        info.insert(it.key(), *it);
    QJsonObject object;
    object.insert(u"binds"_s, binds);
    object.insert(u"aliases"_s, aliases);
    object.insert(u"variables"_s, variables);
    object.insert(u"info"_s, info);
    object.insert(u"held"_s, QJsonArray::fromStringList(state.heldButtons()));
    return object;
}

QString formatSimulationJson(const QList<SimulationStep> &steps, const ConsoleState &state) {
    QJsonArray stepArray;
    for (const SimulationStep &step : steps)
        stepArray.append(simulationStepJson(step));
    QJsonObject root;
    root.insert(u"steps"_s, stepArray);
    root.insert(u"state"_s, consoleStateJson(state));
    // toJson gives UTF-8 bytes, which are decoded back into a QString for the caller's stream.
    return QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Indented));
}

QString formatStepsText(const QList<SimulationStep> &steps) {
    QString text;
    for (const SimulationStep &step : steps) {
        writeStepText(step, text);
        text += u'\n';
    }
    return text;
}

QString formatSimulationText(const QList<SimulationStep> &steps, const ConsoleState &state) {
    QString text = formatStepsText(steps);
    text += u"state:\n  binds:\n"_s;
    for (auto it = state.binds.cbegin(); it != state.binds.cend(); ++it)
        text += u"    "_s + engineKeyName(it.key()) + u" = \""_s + it->text + u"\"\n"_s;
    text += u"  aliases:\n"_s;
    for (const AliasDefinition &alias : state.aliases)
        text += u"    "_s + alias.name + u" = \""_s + alias.text + u"\"\n"_s;
    text += u"  variables:\n"_s;
    for (auto it = state.variables.cbegin(); it != state.variables.cend(); ++it)
        text += u"    "_s + it.key() + u" = \""_s + *it + u"\"\n"_s;
    text += u"  info:\n"_s;
    for (auto it = state.info.cbegin(); it != state.info.cend(); ++it)
        text += u"    "_s + it.key() + u" = \""_s + *it + u"\"\n"_s;
    // Held buttons share one line, separated by spaces; with none held, the line ends right after
    // "held: ".
    text += u"  held: "_s + state.heldButtons().join(u' ') + u'\n';
    return text;
}

} // namespace quorbind::cli
