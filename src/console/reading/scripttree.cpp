/*
 * Turns script text into a flat list of argument-holding commands. The constructor reads the top
 * level, whole or line by line, and then calls storeChildren() on each top-level node; that call
 * parses the text an alias or bind stores, appends the child nodes and recurses into them. Nodes
 * and tokens grow in vectors, so nodes keep indexes while they are built, and their token spans
 * are pointed into the store only at the end. Command words and alias names become ids through
 * intern(), and setGame() re-resolves what each id means.
 */
#include "console/reading/scripttree.h"

#include "console/reading/knownnames.h"

#include <array>

namespace quorbind {
namespace {

// Stored texts inside stored texts can only nest through unquoted arguments
// ("alias a alias b alias c ..."); no real script goes deeper than this.
constexpr int MaxDepth = 8;

// Must stay in BuiltInName order: the constructor interns these first, so each gets the id of its
// enum value.
constexpr std::array<const char16_t *, BuiltInNameCount> BuiltInSpellings = {
    u"alias", u"bind", u"unbind", u"unbindall", u"setinfo", u"name", u"say", u"say_team", u"echo",
};

} // namespace

// For `name "a" "b"` the stretch is `"a" "b"`; it starts and ends with a quote, so `a" "b` is
// returned.
QStringView ScriptNode::restOfCommand() const {
    if (tokens.size() < 3)
        return tokens.size() == 2 ? tokens[1].text : QStringView();
    const QChar *begin = tokens[1].raw().data();
    const QStringView last = tokens.back().raw();
    QStringView rest(begin, last.data() + last.size() - begin);
    if (rest.size() >= 2 && rest.startsWith(u'"') && rest.endsWith(u'"'))
        rest = rest.sliced(1, rest.size() - 2);
    return rest;
}

ScriptTree::ScriptTree(QStringView text, ConsoleEncoding encoding, FileLoading loading)
    : m_encoding(encoding), m_loading(loading) {
    // intern() hands out ids in order of first sight, so this must run before any script text is
    // read.
    for (const char16_t *name : BuiltInSpellings)
        intern(QStringView(name));

    // Room for every command and argument the text can hold at the top level and about as
    // many again inside stored texts, so that the stores are seldom copied as they grow.
    qsizetype separators = 1;
    // For "a;b\nc" this gives 3, reserving 6 nodes and 8 tokens.
    for (const QChar c : text)
        separators += c == u';' || c == u'\n';
    m_nodes.reserve(size_t(2 * separators));
    m_tokens.reserve(size_t(text.size() + separators));

    if (loading == FileLoading::Whole) {
        addTopLevel(text, 1);
    } else {
        int lastLine = 0;
        // A ReadLine with the same line number as the one before is a later part of a cut line,
        // which marks its nodes fromCutLine.
        for (const ReadLine &line : readLineByLine(text, encoding)) {
            m_lineStarts.push_back(qsizetype(m_nodes.size()));
            addTopLevel(line.text, line.line, line.line == lastLine);
            lastLine = line.line;
        }
    }
    // Fixed before storeChildren() appends, so the top-level nodes are exactly the first
    // m_topLevelCount.
    m_topLevelCount = qsizetype(m_nodes.size());
    for (qsizetype index = 0; index < m_topLevelCount; ++index)
        storeChildren(index);

    // The token store has stopped growing: point every node at its arguments.
    for (ScriptNode &node : m_nodes)
        node.tokens =
            std::span<const ConsoleToken>(m_tokens.data() + node.firstToken, node.tokens.size());
}

// The commands of `text`, which the game runs at the top level.
void ScriptTree::addTopLevel(QStringView text, int firstLine, bool cutLine) {
    CommandSplitter splitter(text, firstLine, m_encoding);
    CommandSpan span;
    ScriptNode::Quiet lineQuiet = ScriptNode::Quiet::No;
    int line = 0;
    while (splitter.next(span)) {
        // Quietness lasts only to the end of a text line.
        if (span.line != line) {
            line = span.line;
            lineQuiet = ScriptNode::Quiet::No;
        }
        const size_t nodesBefore = m_nodes.size();
        // An empty command adds no node but can still report a comment: in "// note; say hi" the
        // "say hi" is quiet after the comment.
        const qsizetype commentAt = addNode(span, 0, lineQuiet);
        if (cutLine && m_nodes.size() > nodesBefore)
            m_nodes.back().fromCutLine = true;
        // The command that starts the quiet run is not itself quiet.
        if (lineQuiet != ScriptNode::Quiet::No)
            continue;
        const bool added = m_nodes.size() > nodesBefore;
        if (commentAt >= 0)
            lineQuiet = ScriptNode::Quiet::AfterComment;
        else if (added && m_nodes.back().is(BindCommand) && m_nodes.back().argumentCount() == 1 &&
                 span.endedBy == CommandEnd::Semicolon)
            lineQuiet = ScriptNode::Quiet::AfterBareSemicolon;
    }
}

qsizetype ScriptTree::addNode(const CommandSpan &span, int depth, ScriptNode::Quiet quiet) {
    const size_t firstToken = m_tokens.size();
    const ArgumentsRead read = readArguments(span.text, m_tokens, m_encoding);
    const qsizetype commentAt = read.commentAt;
    const size_t tokenCount = m_tokens.size() - firstToken;
    // Empty commands leave no node.
    if (tokenCount == 0)
        return commentAt;
    ScriptNode &node = m_nodes.emplace_back();
    node.text = span.text;
    node.line = span.line;
    node.endedBy = span.endedBy;
    node.openQuoteAt = qint32(span.openQuoteAt);
    node.commentAt = qint32(commentAt);
    node.droppedAt = qint32(read.droppedAt);
    node.droppedBytes = qint32(read.droppedBytes);
    node.writtenBytes = qint32(span.writtenBytes);
    node.firstToken = quint32(firstToken);
    // Only the count is right until the store stops growing; see the constructor.
    node.tokens = std::span<const ConsoleToken>(m_tokens.data(), tokenCount);
    node.nameId = intern(m_tokens[firstToken].text);
    if (node.nameId == AliasCommand && tokenCount >= 2)
        node.aliasId = intern(m_tokens[firstToken + 1].text);
    node.depth = quint8(depth);
    node.quiet = quiet;
    return commentAt;
}

void ScriptTree::storeChildren(qsizetype index) {
    QStringView stored;
    {
        const ScriptNode &node = m_nodes[size_t(index)];
        // The depth cap bounds the recursion when stored texts nest.
        if (!(node.defines() || node.binds()) || node.depth >= MaxDepth)
            return;
        const size_t first = node.firstToken + 2;
        const size_t end = node.firstToken + node.tokens.size();
        // "alias a" with no text stores an empty text and gets no children.
        if (end == first) {
            stored = QStringView(u"");
        } else if (end - first == 1) {
            stored = m_tokens[first].text;
        } else {
            QString joined;
            for (size_t at = first; at < end; ++at) {
                if (at > first)
                    joined += u' ';
                joined += m_tokens[at].text;
            }
            // A deque keeps its elements in place as it grows, so the view taken next stays valid.
            m_joinedTexts.push_back(std::move(joined));
            stored = m_joinedTexts.back();
        }
    }
    // Read by index after splitting starts, because addNode() may reallocate m_nodes and leave a
    // reference dangling.
    const int line = m_nodes[size_t(index)].line;
    const int depth = m_nodes[size_t(index)].depth + 1;
    // Children inherit their parent's line and quietness.
    const ScriptNode::Quiet quiet = m_nodes[size_t(index)].quiet;
    const qsizetype begin = qsizetype(m_nodes.size());
    CommandSplitter splitter(stored, line, m_encoding);
    CommandSpan span;
    while (splitter.next(span))
        addNode(span, depth, quiet);
    const qsizetype end = qsizetype(m_nodes.size());
    ScriptNode &node = m_nodes[size_t(index)];
    node.storedText = stored;
    node.childBegin = quint32(begin);
    node.childEnd = quint32(end);
    // Each node's children are appended before any grandchildren, which keeps siblings next to one
    // another.
    for (qsizetype child = begin; child < end; ++child)
        storeChildren(child);
}

void ScriptTree::setGame(const ScriptGame &game) {
    m_game = game;
    // Ids stay the same; only their meanings change with the game.
    for (NameMeaning &meaning : m_meanings)
        meaning = resolveName(meaning.entry, game);
}

int ScriptTree::intern(QStringView name) {
    // Most names are short: they are lowered on the stack.
    std::array<QChar, 64> shortName;
    QChar *out = shortName.data();
    // A name longer than 64 units is lowered in m_lowered, which is reused from call to call.
    if (name.size() > qsizetype(shortName.size())) {
        m_lowered.resize(name.size());
        out = m_lowered.data();
    }
    for (qsizetype at = 0; at < name.size(); ++at) {
        const char16_t c = name[at].unicode();
        // ASCII is lowered by hand; other units go through QChar::toLower().
        out[at] = c < 128 ? QChar(c >= u'A' && c <= u'Z' ? c + 32 : c) : name[at].toLower();
    }
    const QStringView lowered(out, name.size());
    const auto found = m_nameIds.find(nameKey(lowered));
    if (found != m_nameIds.end())
        return found->second;
    const int id = int(m_names.size());
    m_names.push_back(lowered.toString());
    m_meanings.push_back(resolveName(findKnownName(m_names.back()), m_game));
    // The key views the stored QString, so it outlives the `lowered` buffer.
    m_nameIds.emplace(nameKey(m_names.back()), id);
    return id;
}

} // namespace quorbind
