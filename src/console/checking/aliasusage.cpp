#include "console/checking/aliasusage.h"

using namespace Qt::StringLiterals;

namespace quorbind {
namespace {

// "+name" and "-name" go together: the game runs the "-" one when the key of the "+" one is
// let go.
QString twinOf(const QString &name) {
    // A name with a blank in it is never a command word, so it has no twin to be called by.
    if (name.size() < 2 || name.contains(u' '))
        return {};
    if (name.startsWith(u'+'))
        return u'-' + name.sliced(1);
    if (name.startsWith(u'-'))
        return u'+' + name.sliced(1);
    return {};
}

} // namespace

AliasInventory takeAliasInventory(const ScriptTree &tree) {
    AliasInventory inventory;
    inventory.firstDefinition.assign(size_t(tree.nameCount()), -1);
    inventory.called.assign(size_t(tree.nameCount()), 0);
    const std::vector<ScriptNode> &nodes = tree.nodes();
    for (size_t index = 0; index < nodes.size(); ++index) {
        const ScriptNode &node = nodes[index];
        inventory.called[size_t(node.nameId)] = 1;
        if (!node.defines())
            continue;
        // Stored texts come after the top level in the tree, so "first" goes by line.
        qsizetype &first = inventory.firstDefinition[size_t(node.aliasId)];
        if (first < 0 || tree.node(first).line > node.line)
            first = qsizetype(index);
    }
    return inventory;
}

void checkAliasUsage(const ScriptTree &tree, const AliasInventory &inventory,
                     FindingList &findings) {
    const std::vector<ScriptNode> &nodes = tree.nodes();
    for (size_t index = 0; index < nodes.size(); ++index) {
        const ScriptNode &node = nodes[index];
        if (!node.defines() || tree.isKnown(node.aliasId) ||
            inventory.firstDefinition[size_t(node.aliasId)] != qsizetype(index))
            continue;
        const QString shownName = node.argument(1).toString();
        const QString shownTwin = twinOf(shownName);
        const int twin = shownTwin.isEmpty() ? -1 : tree.findName(shownTwin.toLower());
        if (shownTwin.isEmpty() || inventory.isDefined(twin))
            continue;
        const QStringList values{quotedForSentence(shownName), quotedForSentence(shownTwin)};
        // Only a "+" alias that a key or another alias uses leads to its missing "-" twin; a
        // "-" alias that something calls works as any alias does.
        const bool used = inventory.called[size_t(node.aliasId)];
        if (shownName.startsWith(u'+') && used)
            report(findings, node, Severity::Warning, CheckId::MissingTwin,
                   FindingText::MissingMinusTwin, values);
        else if (!used)
            report(findings, node, Severity::Note, CheckId::MissingTwin,
                   FindingText::TwinMissingUnused, values);
    }
}

} // namespace quorbind
