#include "console/playchecks.h"

#include <QSet>

#include <array>
#include <cstdlib>

namespace quorbind {
namespace {

constexpr std::array<const char16_t *, 7> EssentialActions = {
    u"+attack", u"+forward", u"+back", u"+moveleft", u"+moveright", u"+jump", u"toggleconsole",
};

// Commands whose arguments are meant to be command names or free text.
constexpr std::array<const char16_t *, 26> TakesCommandNames = {
    u"alias",         u"bind",        u"unbind",      u"exec",         u"echo",     u"say",
    u"say_team",      u"cmd",         u"rcon",        u"setinfo",      u"use",      u"give",
    u"cl_setautobuy", u"cl_setrebuy", u"messagemode", u"messagemode2", u"connect",  u"speak",
    u"spk",           u"play",        u"playvol",     u"record",       u"playdemo", u"timedemo",
    u"kick",          u"name",
};

bool isCommand(const KnownName &known) {
    return known.kind == NameKind::ClientCommand || known.kind == NameKind::GameCommand;
}

// The commands a bound text leads to, through the aliases the script defines, in lower case.
void collectReached(const ScriptTree &tree, qsizetype begin, qsizetype end,
                    const QHash<int, QList<qsizetype>> &definitions, QSet<int> &visited,
                    QSet<QString> &reached, int depth) {
    if (depth > 16)
        return;
    for (qsizetype child = begin; child < end; ++child) {
        const ScriptNode &node = tree.node(child);
        reached.insert(tree.nameText(node.nameId));
        if (visited.contains(node.nameId))
            continue;
        visited.insert(node.nameId);
        for (qsizetype definition : definitions.value(node.nameId))
            collectReached(tree, tree.node(definition).childBegin, tree.node(definition).childEnd,
                           definitions, visited, reached, depth + 1);
    }
}

void checkEssentialBinds(const ScriptTree &tree, FindingList &findings) {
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
    for (qsizetype index = lastUnbindall + 1; index < tree.topLevelCount(); ++index) {
        const ScriptNode &node = tree.node(index);
        if (!node.binds())
            continue;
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
    if (std::atof(value.constData()) == 0.0)
        report(findings, node, Severity::Warning, CheckId::SensitivityZero,
               u"With sensitivity "_qs + quotedForSentence(node.argument(1)) +
                   u" the mouse does not turn the view."_qs);
}

void checkMissingSemicolon(const ScriptTree &tree, const ScriptNode &node, FindingList &findings) {
    if (node.argumentCount() < 2 || !isCommand(tree.knownName(node.nameId)))
        return;
    const QString &word = tree.nameText(node.nameId);
    for (const char16_t *taker : TakesCommandNames) {
        if (word == QStringView(taker))
            return;
    }
    for (qsizetype at = 1; at < node.argumentCount(); ++at) {
        const ConsoleToken &token = node.tokens[size_t(at)];
        if (token.quoted || token.text.size() < 2)
            continue;
        const KnownName known = lookUpConsoleName(token.text);
        if (known.kind != NameKind::ClientCommand && known.kind != NameKind::GameCommand)
            continue;
        report(findings, node, Severity::Warning, CheckId::MissingSemicolon,
               quotedForSentence(token.text) + u" stands as an argument of "_qs +
                   quotedForSentence(node.argument(0)) +
                   u", so the game never runs it; a \";\" before it is probably missing."_qs);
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
