/*
 * Looks over a parsed script for three mistakes that spoil play and adds a warning to `findings`
 * for each one it meets. checkPlayability is the entry: unless the script runs other files, it
 * checks that the seven essential actions are still bound after the last top-level unbindall, and
 * then looks at every node of the tree for a sensitivity that reads as zero and for a command word
 * left standing as an argument. The checks share only the tree and the finding list, so their
 * order decides only the order of findings.
 */
#include "console/playchecks.h"

#include <QHash>
#include <QSet>

#include <array>
#include <cstdlib>

namespace quorbind {
namespace {

constexpr std::array<const char16_t *, 7> EssentialActions = {
    u"+attack", u"+forward", u"+back", u"+moveleft", u"+moveright", u"+jump", u"toggleconsole",
};

// The arguments a command takes, for the commands players chain most; -1 for the others.
// "+" and "-" commands take the key number the game adds.
int argumentsTaken(const QString &word) {
    // Built once on the first call; a command outside it gets -1 and is never checked for a
    // missing semicolon.
    static const QHash<QString, int> taken = {
        {u"menuselect"_qs, 1}, {u"impulse"_qs, 1},  {u"wait"_qs, 0},     {u"buy"_qs, 0},
        {u"buyequip"_qs, 0},   {u"buyammo1"_qs, 0}, {u"buyammo2"_qs, 0}, {u"lastinv"_qs, 0},
        {u"drop"_qs, 0},       {u"invnext"_qs, 0},  {u"invprev"_qs, 0},  {u"nightvision"_qs, 0},
        {u"chooseteam"_qs, 0}, {u"radio1"_qs, 0},   {u"radio2"_qs, 0},   {u"radio3"_qs, 0},
        {u"slot1"_qs, 0},      {u"slot2"_qs, 0},    {u"slot3"_qs, 0},    {u"slot4"_qs, 0},
        {u"slot5"_qs, 0},      {u"slot6"_qs, 0},    {u"slot7"_qs, 0},    {u"slot8"_qs, 0},
        {u"slot9"_qs, 0},      {u"slot10"_qs, 0},
    };
    // The prefix tests come before the table, so every + or - command and every weapon_ name is
    // answered without a lookup.
    if (word.startsWith(u'+') || word.startsWith(u'-'))
        return 1;
    if (word.startsWith(u"weapon_"))
        return 0;
    return taken.value(word, -1);
}

// Variables do not count, so a variable's name standing as an argument triggers no finding.
bool isCommand(const KnownName &known) {
    return known.kind == NameKind::ClientCommand || known.kind == NameKind::GameCommand;
}

// The commands a bound text leads to, through the aliases the script defines, in lower case.
void collectReached(const ScriptTree &tree, qsizetype begin, qsizetype end,
                    const QHash<int, QList<qsizetype>> &definitions, QSet<int> &visited,
                    QSet<QString> &reached, int depth) {
    // Stops after 16 levels of aliases within aliases; `visited` already keeps a loop such as a
    // calling b calling a from recursing, so this bounds a long chain.
    if (depth > 16)
        return;
    for (qsizetype child = begin; child < end; ++child) {
        const ScriptNode &node = tree.node(child);
        // The name is recorded before the visited test, so a name reached a second time still
        // counts; alias names land in `reached` as well as commands.
        reached.insert(tree.nameText(node.nameId));
        if (visited.contains(node.nameId))
            continue;
        visited.insert(node.nameId);
        // Follows every definition of the alias anywhere in the tree, not only the last; a name
        // with none gives an empty list and ends there.
        for (qsizetype definition : definitions.value(node.nameId))
            collectReached(tree, tree.node(definition).childBegin, tree.node(definition).childEnd,
                           definitions, visited, reached, depth + 1);
    }
}

void checkEssentialBinds(const ScriptTree &tree, FindingList &findings) {
    // Only the last top-level unbindall matters, as binds before it are wiped by it.
    qsizetype lastUnbindall = -1;
    for (qsizetype index = 0; index < tree.topLevelCount(); ++index) {
        if (tree.node(index).is(UnbindallCommand))
            lastUnbindall = index;
    }
    if (lastUnbindall < 0)
        return;
    QHash<int, QList<qsizetype>> definitions;
    for (qsizetype index = 0; index < qsizetype(tree.nodes().size()); ++index) {
        if (tree.node(index).defines())
            definitions[tree.node(index).aliasId].append(index);
    }
    QSet<QString> reached;
    // Only top-level binds after it count: "unbindall" then "bind mouse1 +attack" reaches +attack
    // alone, so six warnings follow, all placed on the unbindall.
    for (qsizetype index = lastUnbindall + 1; index < tree.topLevelCount(); ++index) {
        const ScriptNode &node = tree.node(index);
        if (!node.binds())
            continue;
        // A fresh visited set for each bind, so an alias two binds share is followed from both,
        // while `reached` gathers across all of them.
        QSet<int> visited;
        collectReached(tree, node.childBegin, node.childEnd, definitions, visited, reached, 0);
    }
    const ScriptNode &unbindall = tree.node(lastUnbindall);
    for (const char16_t *action : EssentialActions) {
        const QString name = QString::fromUtf16(action);
        if (!reached.contains(name))
            report(findings, unbindall, Severity::Warning, CheckId::EssentialUnbound,
                   u"After this unbindall no key is bound to "_qs + quotedForSentence(name) +
                       u" by the end of the script."_qs);
    }
}

void checkSensitivity(const ScriptTree &tree, const ScriptNode &node, FindingList &findings) {
    if (node.argumentCount() < 2 || tree.nameText(node.nameId) != u"sensitivity")
        return;
    // The game reads the value as atof does: what is no number is 0.
    const QByteArray value = node.argument(1).toLatin1();
    // A value such as "abc" or "0.0" gives 0 and is reported; "2x" reads as 2 and is not.
    if (std::atof(value.constData()) == 0.0)
        report(findings, node, Severity::Warning, CheckId::SensitivityZero,
               u"With sensitivity "_qs + quotedForSentence(node.argument(1)) +
                   u" the mouse does not turn the view."_qs);
}

void checkMissingSemicolon(const ScriptTree &tree, const ScriptNode &node, FindingList &findings) {
    if (!isCommand(tree.knownName(node.nameId)))
        return;
    const int taken = argumentsTaken(tree.nameText(node.nameId));
    if (taken < 0)
        return;
    // Token 0 is the command word, so checking starts after the arguments it takes: in "menuselect
    // 1 slot2" token 2, slot2, is reported; quoted tokens are skipped.
    for (qsizetype at = taken + 1; at < node.argumentCount(); ++at) {
        const ConsoleToken &token = node.tokens[size_t(at)];
        if (token.quoted || !isCommand(lookUpConsoleName(token.text)))
            continue;
        report(findings, node, Severity::Warning, CheckId::MissingSemicolon,
               quotedForSentence(token.text) + u" stands as an argument of "_qs +
                   quotedForSentence(node.argument(0)) +
                   u", so the game never runs it; a \";\" before it is probably missing."_qs);
        // One finding per command, for its first stray command word.
        return;
    }
}

} // namespace

void checkPlayability(const ScriptTree &tree, bool runsOtherFiles, FindingList &findings) {
    if (!runsOtherFiles)
        checkEssentialBinds(tree, findings);
    for (const ScriptNode &node : tree.nodes()) {
        checkSensitivity(tree, node, findings);
        checkMissingSemicolon(tree, node, findings);
    }
}

} // namespace quorbind
