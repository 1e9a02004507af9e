/*
 * Checks a console script and collects findings about what the game will run differently from what
 * it says. Text or raw bytes become a ConsoleText, and checkConsoleText runs the passes in a fixed
 * order into one FindingList: file size and NUL byte, then the written form of each top-level
 * command, then every node's command checks, then alias usage, then call flow. The last two share
 * one alias inventory taken from the tree. The list is handed back by take() only after all passes
 * have added to it.
 */
#include "console/scriptcheck.h"

#include "console/aliasusage.h"
#include "console/callflow.h"
#include "console/commandchecks.h"
#include "console/consolelimits.h"
#include "console/scripttree.h"

namespace quorbind {
namespace {

using console::CommandBufferSize;
using console::MaxCommandLength;

void checkScriptSize(const ConsoleText &text, FindingList &findings) {
    // nulLine is 0 when the text holds no NUL, so only a found NUL is reported.
    if (text.nulLine > 0)
        findings.add(text.nulLine, Severity::Error, CheckId::NulByte,
                     u"A NUL byte on this line ends the file for the game: the "_qs +
                         QString::number(text.ignoredBytes) + u" bytes from it on never run."_qs);
    // The game adds a line feed before and after the file and needs room for both and for
    // the commands still waiting in the buffer.
    if (text.bytes + 2 >= CommandBufferSize)
        findings.add(1, Severity::Warning, CheckId::ScriptTooBig,
                     u"The file takes "_qs + QString::number(text.bytes) +
                         u" bytes and does not fit the game's command buffer of "_qs +
                         QString::number(CommandBufferSize) +
                         u" bytes: the oldest versions of the game run none of it, later ones "
                         u"run it line by line."_qs);
}

bool quoteLeftOpen(const ScriptNode &node) {
    // A quote counts only when it opens before any comment. For "say "hi // x" the quote opens
    // with no comment and is left open; for "say hi // "x" the quote sits inside the comment, so
    // nothing is reported.
    return node.openQuoteAt >= 0 && (node.commentAt < 0 || node.openQuoteAt < node.commentAt);
}

// Checks of the text as written: quotes, command length and a ";" inside a comment, which
// is reported at the first command it lets run.
void checkWrittenCommand(const ScriptNode &node, int &lineOfCommentReport, FindingList &findings) {
    const QStringView text = node.text;
    if (quoteLeftOpen(node))
        report(findings, node, Severity::Warning, CheckId::UnmatchedQuote,
               u"A quote opened on this line is never closed, so the rest of the line, any "
               u"\";\" included, becomes one argument."_qs);
    if (node.endedBy == CommandEnd::LengthLimit)
        report(findings, node, Severity::Error, CheckId::CommandTooLong,
               u"This command takes "_qs + QString::number(node.writtenBytes) +
                   u" bytes: the game keeps the first "_qs + QString::number(MaxCommandLength) +
                   u", loses the next one and runs the rest as a command of its own."_qs);
    // lineOfCommentReport holds the last line reported, so several commands freed by one comment
    // give one finding. Its starting 0 matches no line.
    if (node.quiet == ScriptNode::Quiet::AfterComment && lineOfCommentReport != node.line) {
        lineOfCommentReport = node.line;
        findings.add(node.line, Severity::Error, CheckId::CommandAfterComment,
                     u"The \";\" inside the comment on this line ends it, so the game runs "_qs +
                         quotedForSentence(text.trimmed()) + u"."_qs);
    }
}

} // namespace

QList<Finding> checkScript(const QString &text) {
    return checkConsoleText(ConsoleText::fromText(text));
}

QList<Finding> checkScriptBytes(QByteArrayView bytes, ScriptEncoding encoding) {
    return checkConsoleText(ConsoleText::fromBytes(bytes, encoding));
}

QList<Finding> checkConsoleText(const ConsoleText &text) {
    FindingList findings;
    checkScriptSize(text, findings);
    const ScriptTree tree(text.text, text.encoding);
    int lineOfCommentReport = 0;
    // Only top-level nodes are checked here, because their text is what is written on the line.
    for (qsizetype index = 0; index < tree.topLevelCount(); ++index)
        checkWrittenCommand(tree.node(index), lineOfCommentReport, findings);
    // Unlike the loop above, this covers every node of the tree, not only the top-level ones.
    for (const ScriptNode &node : tree.nodes())
        checkCommand(tree, node, findings);
    // Taken once, so that alias usage and call flow judge calls against the same set of
    // definitions.
    const AliasInventory inventory = takeAliasInventory(tree);
    checkAliasUsage(tree, inventory, findings);
    CallFlow(tree, inventory, findings).run();
    return findings.take();
}

} // namespace quorbind
