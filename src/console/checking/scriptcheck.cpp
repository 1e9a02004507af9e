#include "console/checking/scriptcheck.h"

#include "console/checking/aliasusage.h"
#include "console/checking/callflow.h"
#include "console/checking/commandchecks.h"
#include "console/checking/commandwords.h"
#include "console/checking/playchecks.h"
#include "console/checking/simulationcheck.h"
#include "console/reading/consolelimits.h"
#include "console/reading/linebyline.h"
#include "console/reading/scripttree.h"

#include <QMap>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace quorbind {
namespace {

using console::CommandBufferSize;
using console::MaxCommandLength;

// Whether the file line the first of `lines` starts reads differently line by line: another
// piece of it holds more than blanks (a TAB cut it), or it loses a letter outside ASCII that
// stood outside a comment.
bool cutLineByLine(const std::vector<ReadLine> &lines, size_t first, size_t end,
                   QStringView whole) {
    for (size_t at = first + 1; at < end; ++at) {
        if (!lines[at].text.trimmed().isEmpty())
            return true;
    }
    const QStringView piece = lines[first].text;
    const QChar *stop =
        first + 1 < lines.size() ? lines[first + 1].text.data() : whole.data() + whole.size();
    if (piece.trimmed().startsWith(u"//"))
        return false;
    // The skipped part after the first piece, up to the next piece or the line's end.
    for (const QChar *at = piece.data() + piece.size(); at < stop && *at != u'\n'; ++at) {
        if (at->unicode() >= 0x80)
            return true;
    }
    return false;
}

void checkScriptSize(const ConsoleText &text, FindingList &findings) {
    if (text.nulLine > 0)
        findings.add(text.nulLine, Severity::Error, CheckId::NulByte, FindingText::NulByte,
                     {QString::number(text.ignoredBytes)});
    if (fileLoading(text.bytes) == FileLoading::Whole)
        return;
    const std::vector<ReadLine> lines = readLineByLine(text.text, text.encoding);
    qsizetype cut = 0;
    int firstCut = 0;
    for (size_t first = 0; first < lines.size();) {
        size_t end = first + 1;
        while (end < lines.size() && lines[end].line == lines[first].line)
            ++end;
        if (cutLineByLine(lines, first, end, text.text)) {
            ++cut;
            if (firstCut == 0)
                firstCut = lines[first].line;
        }
        first = end;
    }
    const QString bytes = QString::number(text.bytes);
    const QString buffer = QString::number(CommandBufferSize);
    if (cut == 0)
        findings.add(1, Severity::Note, CheckId::ScriptTooBig, FindingText::ScriptTooBig,
                     {bytes, buffer});
    else
        findings.add(firstCut, Severity::Warning, CheckId::ScriptTooBig,
                     FindingText::ScriptTooBigSplitsLines,
                     {bytes, buffer, QString::number(cut), QString::number(firstCut)});
}

bool quoteLeftOpen(const ScriptNode &node) {
    return node.openQuoteAt >= 0 && (node.commentAt < 0 || node.openQuoteAt < node.commentAt);
}

// The quotes of each line of the text: how many, and whether the only one ends the line.
struct LineQuotes {
    int count = 0;
    bool closesAtEnd = false; // one quote, with nothing but blanks after it
};

std::vector<LineQuotes> quotesByLine(QStringView text) {
    std::vector<LineQuotes> lines(1);
    qsizetype lastQuote = -1;
    for (qsizetype at = 0; at <= text.size(); ++at) {
        if (at == text.size() || text[at] == u'\n') {
            LineQuotes &line = lines.back();
            line.closesAtEnd = line.count == 1 &&
                               text.sliced(lastQuote + 1, at - lastQuote - 1).trimmed().isEmpty();
            lines.emplace_back();
            continue;
        }
        if (text[at] == u'"') {
            ++lines.back().count;
            lastQuote = at;
        }
    }
    return lines;
}

// A quote left open at the end of `node` with text after it, and a later line (within a few,
// none of those between holding a quote) whose one quote ends it: the quote was meant to run
// on to there. Returns that line, or 0.
int lineMeantToClose(const ScriptNode &node, const std::vector<LineQuotes> &quotes) {
    QStringView rest = node.text.sliced(node.openQuoteAt + 1);
    if (rest.trimmed().isEmpty())
        return 0;
    constexpr int Reach = 30;
    for (int line = node.line + 1; line < int(quotes.size()) && line <= node.line + Reach; ++line) {
        const LineQuotes &at = quotes[size_t(line - 1)];
        if (at.count == 0)
            continue;
        return at.closesAtEnd ? line : 0;
    }
    return 0;
}

// Checks of the text as written: quotes, command length and a ";" inside a comment, which
// is reported at the first command it lets run.
void checkWrittenCommand(const ScriptNode &node, const std::vector<LineQuotes> &quotes,
                         int &lineOfCommentReport, FindingList &findings) {
    const QStringView text = node.text;
    // The game ends a quote left open at the end of the line, which is what the line means
    // unless a later line was meant to close it.
    if (quoteLeftOpen(node) && node.endedBy != CommandEnd::LengthLimit) {
        if (const int closing = lineMeantToClose(node, quotes))
            report(findings, node, Severity::Warning, CheckId::UnmatchedQuote,
                   FindingText::OpenQuoteMeantToGoOn, {QString::number(closing)});
        else
            report(findings, node, Severity::Note, CheckId::UnmatchedQuote,
                   FindingText::OpenQuoteHarmless);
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
    QSet<QString> aliases;    // lower case
    bool missing = false;     // or not followed
    int firstMissingLine = 0; // the first exec of a missing file run at load, or 0
    int firstReadLine = 0;    // the first exec of a file read run at load, or 0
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
    for (qsizetype index = 0; index < qsizetype(tree.nodes().size()); ++index) {
        const ScriptNode &node = tree.node(index);
        if (node.nameId != exec || node.argumentCount() < 2)
            continue;
        const QString name = node.argument(1).toString();
        const bool atLoad = index < tree.topLevelCount();
        if (seen.contains(name.toLower()))
            continue;
        seen.insert(name.toLower());
        const bool read = readExecuted(name, readExec, tree.encoding(), executed, nested);
        int &first = read ? executed.firstReadLine : executed.firstMissingLine;
        if (atLoad && (first == 0 || node.line < first))
            first = node.line;
        if (!read)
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
    // Buttons the script leaves held, each on the line that pressed it.
    QMap<int, QStringList> heldAtEnd;
    for (const SimulatedHeldAtEnd &held : simulation.heldAtEnd)
        heldAtEnd[qMax(1, held.place.line)] << held.button;
    for (auto it = heldAtEnd.cbegin(); it != heldAtEnd.cend(); ++it)
        findings.add(it.key(), Severity::Warning, CheckId::HeldAfterScript,
                     it->size() == 1 ? FindingText::HeldAfterScript
                                     : FindingText::HeldAfterScriptMany,
                     {it->join(u", "_s)});
}

// The note that says which game and version the file is checked for, and why.
void reportGuess(const GameGuess &guess, FindingList &findings) {
    switch (guess.reason) {
    case GameGuess::Reason::None:
    case GameGuess::Reason::Given:
        return;
    case GameGuess::Reason::VersionName:
        findings.add(
            guess.line, Severity::Note, CheckId::GameOfFile, FindingText::GameByName,
            {gameName(guess.game), quotedForSentence(guess.name), QString::number(guess.line)});
        return;
    case GameGuess::Reason::GameConfig:
        findings.add(1, Severity::Note, CheckId::GameOfFile, FindingText::GameByConfig,
                     {gameName(guess.game)});
        return;
    case GameGuess::Reason::OtherGameNames: {
        QStringList names;
        for (const QString &name : guess.names)
            names << quotedForSentence(name);
        findings.add(1, Severity::Note, CheckId::GameOfFile, FindingText::GameByNames,
                     {gameName(guess.game), names.join(u", "_s)});
        return;
    }
    }
}

FileLoading loadingOf(const ConsoleText &text) {
    return fileLoading(text.bytes);
}

} // namespace

QList<Finding> checkScript(const QString &text) {
    return checkConsoleText(ConsoleText::fromText(text));
}

QList<Finding> checkScriptBytes(QByteArrayView bytes, ConsoleEncoding encoding) {
    return checkConsoleText(ConsoleText::fromBytes(bytes, encoding));
}

GameGuess guessGameOf(const ConsoleText &text) {
    const ScriptTree tree(text.text, text.encoding, loadingOf(text));
    return guessScriptGame(tree, text.text);
}

QList<Finding> checkConsoleText(const ConsoleText &text, const ExecFileReader &readExec,
                                const CheckOptions &options) {
    FindingList findings;
    checkScriptSize(text, findings);
    ScriptTree tree(text.text, text.encoding, loadingOf(text));
    GameGuess guess;
    if (options.version) {
        guess.game.version = *options.version;
        guess.reason = GameGuess::Reason::Given;
    } else {
        guess = guessScriptGame(tree, text.text);
    }
    tree.setGame(guess.game);
    reportGuess(guess, findings);
    ExecutedFiles executed;
    if (readExec)
        executed = followExec(tree, readExec, findings);
    int lineOfCommentReport = 0;
    const std::vector<LineQuotes> quotes = quotesByLine(text.text);
    for (qsizetype index = 0; index < tree.topLevelCount(); ++index)
        checkWrittenCommand(tree.node(index), quotes, lineOfCommentReport, findings);
    for (const ScriptNode &node : tree.nodes())
        checkCommand(tree, node, findings);
    const AliasInventory inventory = takeAliasInventory(tree);
    checkAliasUsage(tree, inventory, findings);
    const bool runsOtherFiles = tree.findName(u"exec"_s) >= 0;
    checkPlayability(tree, runsOtherFiles, findings);
    const FileTraits traits = readFileTraits(tree, options.fileName, text.text);
    CommandWordReporter reporter(tree, traits, findings);
    CallFlow flow(tree, inventory, reporter, findings);
    flow.setAliasesDefinedElsewhere(executed.aliases, executed.firstReadLine);
    flow.setUnreadFiles(executed.missing, executed.firstMissingLine);
    flow.run();
    reporter.finish();
    checkSimulation(text, tree, executed, findings);
    return findings.take();
}

} // namespace quorbind
