#include "console/checking/scriptcheck.h"

#include "console/checking/aliasusage.h"
#include "console/checking/callflow.h"
#include "console/checking/commandchecks.h"
#include "console/checking/playchecks.h"
#include "console/checking/simulationcheck.h"
#include "console/reading/consolelimits.h"
#include "console/reading/scripttree.h"

#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace quorbind {
namespace {

using console::CommandBufferSize;
using console::MaxCommandLength;

void checkScriptSize(const ConsoleText &text, FindingList &findings) {
    if (text.nulLine > 0)
        findings.add(text.nulLine, Severity::Error, CheckId::NulByte, FindingText::NulByte,
                     {QString::number(text.ignoredBytes)});
    // The game adds a line feed before and after the file and needs room for both and for
    // the commands still waiting in the buffer.
    if (text.bytes + 2 >= CommandBufferSize)
        findings.add(1, Severity::Warning, CheckId::ScriptTooBig, FindingText::ScriptTooBig,
                     {QString::number(text.bytes), QString::number(CommandBufferSize)});
}

// An open quote before a single word, or before nothing, reads as the word would unquoted:
// no blank, ";", "//" or single-character token in it that the quote would swallow.
bool openQuoteChangesNothing(const ScriptNode &node) {
    QStringView rest = node.text.sliced(node.openQuoteAt + 1);
    while (!rest.isEmpty() && rest.back().unicode() <= u' ')
        rest.chop(1);
    if (rest.contains(u"//"))
        return false;
    return std::none_of(rest.begin(), rest.end(), [](QChar c) {
        return c.unicode() <= u' ' || QStringView(u";\"{}()',:").contains(c);
    });
}

bool quoteLeftOpen(const ScriptNode &node) {
    return node.openQuoteAt >= 0 && (node.commentAt < 0 || node.openQuoteAt < node.commentAt);
}

// Checks of the text as written: quotes, command length and a ";" inside a comment, which
// is reported at the first command it lets run.
void checkWrittenCommand(const ScriptNode &node, int &lineOfCommentReport, FindingList &findings) {
    const QStringView text = node.text;
    if (quoteLeftOpen(node)) {
        if (openQuoteChangesNothing(node))
            report(findings, node, Severity::Note, CheckId::UnmatchedQuote,
                   FindingText::OpenQuoteHarmless);
        else
            report(findings, node, Severity::Warning, CheckId::UnmatchedQuote,
                   FindingText::OpenQuoteSwallows);
    }
    if (node.endedBy == CommandEnd::LengthLimit)
        report(findings, node, Severity::Error, CheckId::CommandTooLong,
               FindingText::CommandTooLong,
               {QString::number(node.writtenBytes), QString::number(MaxCommandLength)});
    if (node.quiet == ScriptNode::Quiet::AfterComment && lineOfCommentReport != node.line) {
        lineOfCommentReport = node.line;
        findings.add(node.line, Severity::Error, CheckId::CommandAfterComment,
                     FindingText::CommandAfterComment, {quotedForSentence(text.trimmed())});
    }
}

// The files a script runs with exec are followed up to as many bytes in all as the biggest
// script the program opens: however many files a script names, the check reads no more.
constexpr qsizetype FollowedExecBytes = qsizetype{2} * 1024 * 1024;

// What the files a script runs with exec define, followed from file to file.
struct ExecutedFiles {
    QSet<QString> aliases; // lower case
    bool missing = false;  // or not followed
    // By lower-case name, the start of each file read: all the simulator runs of it, since no
    // more fits the command buffer. Running the script reads them from here, not from disk.
    QHash<QString, QByteArray> starts;
    qsizetype bytesRead = 0;
};

// The file names the script's exec commands are given.
void collectExecs(const ScriptTree &tree, QStringList &names) {
    const int exec = tree.findName(u"exec"_s);
    if (exec < 0)
        return;
    for (const ScriptNode &node : tree.nodes()) {
        if (node.nameId == exec && node.argumentCount() >= 2)
            names << node.argument(1).toString();
    }
}

// Reads one file that exec runs: its aliases, and the files it runs in turn.
bool readExecuted(const QString &name, const ExecFileReader &readExec, ConsoleEncoding encoding,
                  ExecutedFiles &executed, QStringList &nested) {
    if (executed.bytesRead >= FollowedExecBytes) {
        executed.missing = true; // not followed: what it defines is not known
        return true;
    }
    const std::optional<QByteArray> bytes = readExec(name);
    if (!bytes) {
        executed.missing = true;
        return false;
    }
    executed.bytesRead += bytes->size();
    executed.starts.insert(name.toLower(),
                           bytes->first(qMin(bytes->size(), CommandBufferSize + 1)));
    const ConsoleText text = ConsoleText::fromBytes(*bytes, encoding);
    const ScriptTree tree(text.text, text.encoding);
    collectExecs(tree, nested);
    for (const ScriptNode &node : tree.nodes()) {
        if (node.defines())
            executed.aliases.insert(node.argument(1).toString().toLower());
    }
    return true;
}

ExecutedFiles followExec(const ScriptTree &tree, const ExecFileReader &readExec,
                         FindingList &findings) {
    ExecutedFiles executed;
    QSet<QString> seen;
    QStringList nested;
    const int exec = tree.findName(u"exec"_s);
    for (const ScriptNode &node : tree.nodes()) {
        if (node.nameId != exec || node.argumentCount() < 2)
            continue;
        const QString name = node.argument(1).toString();
        if (seen.contains(name.toLower()))
            continue;
        seen.insert(name.toLower());
        if (!readExecuted(name, readExec, tree.encoding(), executed, nested))
            report(findings, node, Severity::Note, CheckId::ExecMissing, FindingText::ExecMissing,
                   {quotedForSentence(name)});
    }
    // The files those files run, each once.
    while (!nested.isEmpty()) {
        const QString name = nested.takeFirst();
        if (seen.contains(name.toLower()))
            continue;
        seen.insert(name.toLower());
        readExecuted(name, readExec, tree.encoding(), executed, nested);
    }
    return executed;
}

// Files that run one another with exec: the chain comes back to a file it ran before. The
// simulator names a file in a chain "exec NAME".
bool isExecLoop(const QStringList &chain) {
    return chain.size() > 1 && chain.last().startsWith(u"exec "_s) &&
           chain.first(chain.size() - 1).contains(chain.last(), Qt::CaseInsensitive);
}

// What only running the script and pressing its keys shows: the binds in force at its end,
// pressed and let go one by one. The files it runs come from those exec followed.
void checkSimulation(const ConsoleText &text, const ScriptTree &tree, const ExecutedFiles &executed,
                     FindingList &findings) {
    const ExecFileReader readStart = [&executed](const QString &name) {
        const auto found = executed.starts.constFind(name.toLower());
        return found == executed.starts.cend() ? std::nullopt : std::optional<QByteArray>(*found);
    };
    const ScriptSimulation simulation = simulateScriptAndKeys(text, tree, readStart);
    for (const SimulatedFreeze &freeze : simulation.freezes) {
        // A chain that comes back to its start is a loop; one that does not ran so many
        // commands in one frame (aliases each calling the next twice over) that it never ends
        // in practice.
        const bool loop = freeze.chain.size() > 1 && freeze.chain.first() == freeze.chain.last();
        QStringList values;
        if (!freeze.key.isEmpty())
            values << quotedForSentence(freeze.key);
        if (!freeze.chain.isEmpty())
            values << freeze.chain.join(u" → "_s);
        if (isExecLoop(freeze.chain)) {
            findings.add(freeze.place.line, Severity::Error, CheckId::ExecLoop,
                         freeze.key.isEmpty() ? FindingText::ExecLoopOnLine
                                              : FindingText::ExecLoopOnKey,
                         std::move(values));
            continue;
        }
        static constexpr FindingText Wordings[2][3] = {
            {FindingText::FreezeOnLine, FindingText::FreezeOnLineLoop,
             FindingText::FreezeOnLineTooMany},
            {FindingText::FreezeOnKey, FindingText::FreezeOnKeyLoop,
             FindingText::FreezeOnKeyTooMany}};
        const FindingText wording =
            Wordings[freeze.key.isEmpty() ? 0 : 1][freeze.chain.isEmpty() ? 0
                                                   : loop                 ? 1
                                                                          : 2];
        findings.add(freeze.place.line, Severity::Error, CheckId::Freeze, wording,
                     std::move(values));
    }
    for (const SimulatedHeldButtons &held : simulation.held)
        findings.add(held.place.line, Severity::Warning, CheckId::HeldAfterRelease,
                     held.buttons.size() == 1 ? FindingText::HeldButton : FindingText::HeldButtons,
                     {quotedForSentence(held.key), held.buttons.join(u", "_s)});
}

} // namespace

QList<Finding> checkScript(const QString &text) {
    return checkConsoleText(ConsoleText::fromText(text));
}

QList<Finding> checkScriptBytes(QByteArrayView bytes, ConsoleEncoding encoding) {
    return checkConsoleText(ConsoleText::fromBytes(bytes, encoding));
}

QList<Finding> checkConsoleText(const ConsoleText &text, const ExecFileReader &readExec) {
    FindingList findings;
    checkScriptSize(text, findings);
    const ScriptTree tree(text.text, text.encoding);
    ExecutedFiles executed;
    if (readExec)
        executed = followExec(tree, readExec, findings);
    int lineOfCommentReport = 0;
    for (qsizetype index = 0; index < tree.topLevelCount(); ++index)
        checkWrittenCommand(tree.node(index), lineOfCommentReport, findings);
    for (const ScriptNode &node : tree.nodes())
        checkCommand(tree, node, findings);
    const AliasInventory inventory = takeAliasInventory(tree);
    checkAliasUsage(tree, inventory, findings);
    const bool runsOtherFiles = tree.findName(u"exec"_s) >= 0;
    checkPlayability(tree, runsOtherFiles, findings);
    CallFlow flow(tree, inventory, findings);
    flow.setAliasesDefinedElsewhere(executed.aliases);
    flow.setUnreadFiles(executed.missing);
    flow.run();
    checkSimulation(text, tree, executed, findings);
    return findings.take();
}

} // namespace quorbind
