#include "console/checking/playchecks.h"

#include "console/reading/namehash.h"

#include <array>
#include <cstdlib>
#include <unordered_map>
#include <vector>

using namespace Qt::StringLiterals;

namespace quorbind {
namespace {

constexpr std::array<const char16_t *, 7> EssentialActions = {
    u"+attack", u"+forward", u"+back", u"+moveleft", u"+moveright", u"+jump", u"toggleconsole",
};

// The arguments a command takes, for the commands players chain most; -1 for the others.
// "+" and "-" commands take the key number the game adds.
int argumentsTaken(const QString &word) {
    static const std::unordered_map<std::u16string_view, int, NameHash> taken = {
        {u"menuselect", 1}, {u"impulse", 1},  {u"wait", 0},     {u"buy", 0},
        {u"buyequip", 0},   {u"buyammo1", 0}, {u"buyammo2", 0}, {u"lastinv", 0},
        {u"drop", 0},       {u"invnext", 0},  {u"invprev", 0},  {u"nightvision", 0},
        {u"chooseteam", 0}, {u"radio1", 0},   {u"radio2", 0},   {u"radio3", 0},
        {u"slot1", 0},      {u"slot2", 0},    {u"slot3", 0},    {u"slot4", 0},
        {u"slot5", 0},      {u"slot6", 0},    {u"slot7", 0},    {u"slot8", 0},
        {u"slot9", 0},      {u"slot10", 0},
    };
    if (word.startsWith(u'+') || word.startsWith(u'-'))
        return 1;
    if (word.startsWith(u"weapon_"))
        return 0;
    const auto found = taken.find(nameKey(word));
    return found == taken.end() ? -1 : found->second;
}

bool isCommand(const KnownName &known) {
    return known.kind == NameKind::ClientCommand || known.kind == NameKind::GameCommand;
}

// Marks the names the commands begin to end lead to, through the aliases the script defines.
// One walk for all binds: only the union is wanted.
void markReached(const ScriptTree &tree, qsizetype begin, qsizetype end,
                 const std::vector<std::vector<qsizetype>> &definitions, std::vector<char> &reached,
                 int depth) {
    if (depth > 16)
        return;
    for (qsizetype child = begin; child < end; ++child) {
        const int name = tree.node(child).nameId;
        if (reached[size_t(name)])
            continue;
        reached[size_t(name)] = 1;
        for (qsizetype definition : definitions[size_t(name)])
            markReached(tree, tree.node(definition).childBegin, tree.node(definition).childEnd,
                        definitions, reached, depth + 1);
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
    std::vector<std::vector<qsizetype>> definitions(size_t(tree.nameCount()));
    for (qsizetype index = 0; index < qsizetype(tree.nodes().size()); ++index) {
        if (tree.node(index).defines())
            definitions[size_t(tree.node(index).aliasId)].push_back(index);
    }
    std::vector<char> reached(size_t(tree.nameCount()), 0);
    for (qsizetype index = lastUnbindall + 1; index < tree.topLevelCount(); ++index) {
        const ScriptNode &node = tree.node(index);
        if (node.binds())
            markReached(tree, node.childBegin, node.childEnd, definitions, reached, 0);
    }
    const ScriptNode &unbindall = tree.node(lastUnbindall);
    for (const char16_t *action : EssentialActions) {
        const QString name = QString::fromUtf16(action);
        const int id = tree.findName(name);
        if (id < 0 || !reached[size_t(id)])
            report(findings, unbindall, Severity::Warning, CheckId::EssentialUnbound,
                   FindingText::EssentialUnbound, {quotedForSentence(name)});
    }
}

void checkSensitivity(const ScriptNode &node, FindingList &findings) {
    if (node.argumentCount() < 2)
        return;
    // The game reads the value as atof does: what is no number is 0.
    const QByteArray value = node.argument(1).toLatin1();
    if (std::atof(value.constData()) == 0.0)
        report(findings, node, Severity::Warning, CheckId::SensitivityZero,
               FindingText::SensitivityZero, {quotedForSentence(node.argument(1))});
}

void checkMissingSemicolon(const ScriptNode &node, int taken, FindingList &findings) {
    for (qsizetype at = taken + 1; at < node.argumentCount(); ++at) {
        const ConsoleToken &token = node.tokens[size_t(at)];
        if (token.quoted || !isCommand(lookUpConsoleName(token.text)))
            continue;
        report(findings, node, Severity::Warning, CheckId::MissingSemicolon,
               FindingText::MissingSemicolon,
               {quotedForSentence(token.text), quotedForSentence(node.argument(0))});
        return;
    }
}

} // namespace

void checkPlayability(const ScriptTree &tree, bool runsOtherFiles, FindingList &findings) {
    if (!runsOtherFiles)
        checkEssentialBinds(tree, findings);
    // Per name, once: the lookups by text cost more than the checks.
    const int sensitivity = tree.findName(u"sensitivity"_s);
    std::vector<qint8> taken(size_t(tree.nameCount()), -1);
    for (int name = 0; name < tree.nameCount(); ++name) {
        if (isCommand(tree.knownName(name)))
            taken[size_t(name)] = qint8(argumentsTaken(tree.nameText(name)));
    }
    for (const ScriptNode &node : tree.nodes()) {
        if (node.nameId == sensitivity)
            checkSensitivity(node, findings);
        if (taken[size_t(node.nameId)] >= 0)
            checkMissingSemicolon(node, taken[size_t(node.nameId)], findings);
    }
}

} // namespace quorbind
