#include "console/scriptcheck.h"

#include "console/aliasusage.h"
#include "console/callflow.h"
#include "console/commandchecks.h"
#include "console/consolelimits.h"
#include "console/scripttree.h"

using namespace Qt::StringLiterals;

namespace quorbind {
namespace {

using console::CommandBufferSize;
using console::MaxAliasBody;
using console::MaxCommandLength;

// The file as the game reads it: one byte a character, and a line break saved as CR LF, the
// way the game's own platform writes text files.
qsizetype fileSize(QStringView text) {
    qsizetype size = text.size();
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at] == u'\n' && (at == 0 || text[at - 1] != u'\r'))
            ++size;
    }
    return size;
}

void checkScriptSize(QStringView text, FindingList &findings) {
    const qsizetype size = fileSize(text);
    // The buffer keeps one byte for its end, and a file that does not fit is dropped whole.
    if (size >= CommandBufferSize)
        findings.add(1, Severity::Error, CheckId::ScriptTooBig,
                     u"The script takes "_s + QString::number(size) +
                         u" bytes as a file, and the game runs no file of "_s +
                         QString::number(CommandBufferSize) +
                         u" bytes or more, the size of its command buffer."_s);
}

bool quoteLeftOpen(const ScriptNode &node) {
    return node.openQuoteAt >= 0 && (node.commentAt < 0 || node.openQuoteAt < node.commentAt);
}

// Checks of the text as written: quotes, command length and a ";" inside a comment, which
// is reported at the first command it lets run.
void checkWrittenCommand(const ScriptNode &node, int &lineOfCommentReport, FindingList &findings) {
    const QStringView text = node.text;
    if (quoteLeftOpen(node))
        report(findings, node, Severity::Warning, CheckId::UnmatchedQuote,
               u"A quote opened on this line is never closed, so the rest of the line, any "
               u"\";\" included, becomes one argument."_s);
    const bool aliasSaysIt = node.defines() && node.storedText.size() > MaxAliasBody;
    if (text.size() > MaxCommandLength && !aliasSaysIt)
        report(findings, node, Severity::Error, CheckId::CommandTooLong,
               u"This command is "_s + QString::number(text.size()) +
                   u" characters long, and the game cuts commands after "_s +
                   QString::number(MaxCommandLength) + u"."_s);
    if (node.quiet == ScriptNode::Quiet::AfterComment && lineOfCommentReport != node.line) {
        lineOfCommentReport = node.line;
        findings.add(node.line, Severity::Error, CheckId::CommandAfterComment,
                     u"The \";\" inside the comment on this line ends it, so the game runs "_s +
                         quotedForSentence(text.trimmed()) + u"."_s);
    }
}

} // namespace

QList<Finding> checkScript(const QString &text) {
    FindingList findings;
    checkScriptSize(text, findings);
    const ScriptTree tree(text);
    int lineOfCommentReport = 0;
    for (qsizetype index = 0; index < tree.topLevelCount(); ++index)
        checkWrittenCommand(tree.node(index), lineOfCommentReport, findings);
    for (const ScriptNode &node : tree.nodes())
        checkCommand(tree, node, findings);
    const AliasInventory inventory = takeAliasInventory(tree);
    checkAliasUsage(tree, inventory, findings);
    CallFlow(tree, inventory, findings).run();
    return findings.take();
}

} // namespace quorbind
