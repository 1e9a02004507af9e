/*
 * Sorts a key binding into a kind and gives it a short label. A recursive reader walks the
 * binding's commands and follows the aliases they call, as defined in the given console state,
 * noting whether any command defines an alias and the first kind recognised. summarizeBind
 * combines those two results. The label comes from the binding's own text alone, never from an
 * alias.
 */
#include "console/bindkind.h"

#include "console/tokenizer.h"

#include <QSet>

namespace quorbind {
namespace {

// Labels longer than this are cut to 7 characters plus an ellipsis; "messagemode2" becomes
// "message…".
constexpr qsizetype LabelLength = 8;
// How deep aliases are followed; a cycle needs one or two levels, and loops stop here.
constexpr int AliasDepth = 6;

// Expects a lowercased word and drops one leading "+" or "-". The sets are tried in order:
// movement, weapons, buy, chat. "slot" counts as a weapon only with a digit after it, as in
// "slot1"; "slots" does not.
BindKind kindOfCommand(const QString &word) {
    static const QSet<QString> movement = {
        u"forward"_qs, u"back"_qs,     u"moveleft"_qs, u"moveright"_qs,
        u"jump"_qs,    u"duck"_qs,     u"speed"_qs,    u"strafe"_qs,
        u"left"_qs,    u"right"_qs,    u"moveup"_qs,   u"movedown"_qs,
        u"lookup"_qs,  u"lookdown"_qs, u"mlook"_qs,    u"klook"_qs};
    static const QSet<QString> weapons = {u"attack"_qs,  u"attack2"_qs, u"reload"_qs, u"invnext"_qs,
                                          u"invprev"_qs, u"lastinv"_qs, u"drop"_qs};
    static const QSet<QString> buy = {
        u"buy"_qs,        u"buyequip"_qs, u"buyammo1"_qs, u"buyammo2"_qs,
        u"menuselect"_qs, u"autobuy"_qs,  u"rebuy"_qs,    u"primammo"_qs,
        u"secammo"_qs,    u"vest"_qs,     u"vesthelm"_qs, u"defuser"_qs,
        u"nvgs"_qs,       u"flash"_qs,    u"hegren"_qs,   u"sgren"_qs};
    static const QSet<QString> chat = {u"say"_qs, u"say_team"_qs, u"messagemode"_qs,
                                       u"messagemode2"_qs};
    const QString name = word.startsWith(u'+') || word.startsWith(u'-') ? word.mid(1) : word;
    if (movement.contains(name))
        return BindKind::Movement;
    if (weapons.contains(name) || name.startsWith(u"weapon_") ||
        (name.startsWith(u"slot") && name.size() > 4 && name.at(4).isDigit()))
        return BindKind::Weapons;
    if (buy.contains(name))
        return BindKind::Buy;
    if (chat.contains(name))
        return BindKind::Chat;
    return BindKind::Other;
}

// Shared by every level of the recursion. `seen` spans the whole walk rather than one call path,
// so an alias called twice is read only once.
struct Reading {
    const ConsoleState &state;
    QSet<QString> seen; // aliases already read
    bool redefines = false;
    BindKind first = BindKind::Other;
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
        // Lowercased so that matching against the kind sets and the alias lookup ignores case.
        const QString word = tokens.front().text.toString().toLower();
        // Any alias definition anywhere in the walk marks the binding as a cycle. The defined text
        // itself is not followed.
        if (word == u"alias") {
            reading.redefines = true;
            continue;
        }
        // The command's own word is classified before its alias is followed. A binding to "buyak"
        // whose alias holds "buy ak47" therefore gets Other from "buyak" first, and then Buy from
        // "buy".
        if (reading.first == BindKind::Other)
            reading.first = kindOfCommand(word);
        const AliasDefinition *alias = reading.state.alias(word);
        // The binding text is read at depth 0, so aliases are read at depths 1 through 6 at most.
        if (alias && depth < AliasDepth && !reading.seen.contains(word)) {
            reading.seen.insert(word);
            read(reading, alias->text, depth + 1);
        }
    }
}

// Takes the first word of the first command that has one, keeping its case. A sign is dropped only
// when something remains after it, so a lone "-" stays "-".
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
    if (word.size() > LabelLength)
        word = word.left(LabelLength - 1) + QChar(u'\u2026');
    return word;
}

} // namespace

BindSummary summarizeBind(const QString &text, const ConsoleState &state) {
    Reading reading{state, {}, false, BindKind::Other};
    read(reading, text, 0);
    BindSummary summary;
    // A cycle outranks whatever kind was found first.
    summary.kind = reading.redefines ? BindKind::Cycle : reading.first;
    summary.label = labelOf(text);
    return summary;
}

} // namespace quorbind
