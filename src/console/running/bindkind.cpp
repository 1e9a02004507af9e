/*
 * Sorts a key's binding into an action group and picks a short label for it. summarizeBind calls
 * read on the binding's commands. read follows each alias the console defines now, at most
 * AliasDepth levels deep and each alias once. Along the way it records whether any command is an
 * alias definition, and the group of the first command whose group is not Other. labelOf takes its
 * word from the binding text alone, never from an alias body.
 */
#include "console/running/bindkind.h"

#include "console/reading/tokenizer.h"
#include "model/buyitems.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace quorbind {
namespace {

// How deep aliases are followed; a cycle needs one or two levels, and loops stop here.
constexpr int AliasDepth = 6;

ActionGroup kindOfCommand(const QString &word) {
    static const QSet<QString> movement = {
        u"forward"_s, u"back"_s,     u"moveleft"_s, u"moveright"_s, u"jump"_s,   u"duck"_s,
        u"speed"_s,   u"strafe"_s,   u"left"_s,     u"right"_s,     u"moveup"_s, u"movedown"_s,
        u"lookup"_s,  u"lookdown"_s, u"mlook"_s,    u"klook"_s};
    static const QSet<QString> weapons = {u"attack"_s,  u"attack2"_s, u"reload"_s, u"invnext"_s,
                                          u"invprev"_s, u"lastinv"_s, u"drop"_s};
    // The menu and list commands; the items' own buy commands come from the buy-item table.
    static const QSet<QString> buy = {u"buy"_s,        u"buyequip"_s, u"buyammo1"_s, u"buyammo2"_s,
                                      u"menuselect"_s, u"autobuy"_s,  u"rebuy"_s};
    static const QSet<QString> chat = {u"say"_s, u"say_team"_s, u"messagemode"_s,
                                       u"messagemode2"_s};
    // A leading '+' or '-' is dropped, so '+forward' and '-forward' both match 'forward'.
    const QString name = word.startsWith(u'+') || word.startsWith(u'-') ? word.mid(1) : word;
    if (movement.contains(name))
        return ActionGroup::Movement;
    // 'slot' must be followed by a digit: 'slot1' and 'slot10' are weapons, but 'slot' and 'slots'
    // are not.
    if (weapons.contains(name) || name.startsWith(u"weapon_") ||
        (name.startsWith(u"slot") && name.size() > 4 && name.at(4).isDigit()))
        return ActionGroup::Weapons;
    if (buy.contains(name) || itemByDirectName(name))
        return ActionGroup::Buy;
    if (chat.contains(name))
        return ActionGroup::Chat;
    return ActionGroup::Other;
}

// State shared by every recursive read of one binding: seen keeps an alias from being expanded
// twice, even in separate branches.
struct Reading {
    const ConsoleState &state;
    QSet<QString> seen; // aliases already read
    bool redefines = false;
    ActionGroup first = ActionGroup::Other;
};

void read(Reading &reading, const QString &text, int depth) {
    CommandSplitter splitter(text);
    CommandSpan span;
    std::vector<ConsoleToken> tokens;
    while (splitter.next(span)) {
        tokens.clear();
        readArguments(span.text, tokens);
        if (tokens.empty())
            continue;
        // The word is lowered so that the alias lookup and the lowercase group sets match any
        // spelling.
        const QString word = tokens.front().text.toString().toLower();
        // The definition's own arguments are not read, so aliases named inside it are not
        // followed.
        if (word == u"alias") {
            reading.redefines = true;
            continue;
        }
        // The group is taken before the alias is expanded, so a known command wins over its alias
        // body; an alias name gives Other, and its body is read next.
        if (reading.first == ActionGroup::Other)
            reading.first = kindOfCommand(word);
        const AliasDefinition *alias = reading.state.alias(word);
        // For the binding 'a', where a calls b and b calls a: a's body is read at depth 1 and b's
        // at depth 2, then a is already in seen and the reading stops.
        if (alias && depth < AliasDepth && !reading.seen.contains(word)) {
            reading.seen.insert(word);
            read(reading, alias->text, depth + 1);
        }
    }
}

// Empty commands are skipped, so '; +jump' gives 'jump'; the case is kept, and a lone '+' stays
// because its size is not over 1.
QString labelOf(const QString &text) {
    CommandSplitter splitter(text);
    CommandSpan span;
    std::vector<ConsoleToken> tokens;
    while (tokens.empty() && splitter.next(span))
        readArguments(span.text, tokens);
    if (tokens.empty())
        return {};
    QString word = tokens.front().text.toString();
    if (word.size() > 1 && (word.startsWith(u'+') || word.startsWith(u'-')))
        word.remove(0, 1);
    return word;
}

} // namespace

BindSummary summarizeBind(const QString &text, const ConsoleState &state) {
    Reading reading{state, {}, false, ActionGroup::Other};
    read(reading, text, 0);
    BindSummary summary;
    summary.kind = reading.redefines ? ActionGroup::Cycles : reading.first;
    summary.label = labelOf(text);
    return summary;
}

} // namespace quorbind
