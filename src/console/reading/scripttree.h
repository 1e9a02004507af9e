#pragma once

#include "console/reading/knownnames.h"
#include "console/reading/linebyline.h"
#include "console/reading/namehash.h"
#include "console/reading/scriptgame.h"
#include "console/reading/tokenizer.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <deque>
#include <span>
#include <unordered_map>
#include <vector>

namespace quorbind {

// Command words the checks look for; ScriptTree gives them these name ids.
enum BuiltInName : int {
    AliasCommand,
    BindCommand,
    UnbindCommand,
    UnbindallCommand,
    SetinfoCommand,
    NameCommand,
    SayCommand,
    SayTeamCommand,
    EchoCommand,
    BuiltInNameCount,
};

// One command of the script that holds arguments, written at the top of the script or inside
// the stored text of an alias or a bind.
struct ScriptNode {
    // Why findings about this command are not reported: it stands where the player meant a
    // comment, or after a bare ";" that was meant as a key. The game still runs it.
    enum class Quiet : quint8 { No, AfterComment, AfterBareSemicolon };

    // Kept small: a megabyte of script makes a few hundred thousand of these.
    QStringView text; // the whole command, its separator not included
    std::span<const ConsoleToken> tokens;
    // The text an alias stores or a bind gives its key: arguments 3 on, joined by one blank as
    // the game joins them. Its commands are the nodes childBegin to childEnd.
    QStringView storedText;
    int line = 1;
    qint32 commentAt = -1;   // where a "//" comment starts in `text`, or -1
    qint32 openQuoteAt = -1; // where the quote left open at the end of `text` stands, or -1
    // Where the game stopped reading the arguments, or -1; droppedBytes is the size of the
    // argument too long that stopped it, or 0 when the stop was after the most arguments.
    qint32 droppedAt = -1;
    qint32 droppedBytes = 0;
    qint32 writtenBytes = 0; // the command's bytes as written, before the game cut it
    int nameId = -1;         // the command word, as ScriptTree::nameText() spells it
    int aliasId = -1;        // for an alias definition, the name it defines
    quint32 firstToken = 0;  // where `tokens` starts in the tree's token store
    quint32 childBegin = 0;
    quint32 childEnd = 0;
    CommandEnd endedBy = CommandEnd::EndOfText;
    quint8 depth = 0; // 0 at the top of the script, n inside n stored texts
    Quiet quiet = Quiet::No;
    // Read from a later part of a file line that the game cuts when it reads a file too big
    // for its buffer line by line (at a TAB or a letter outside ASCII).
    bool fromCutLine = false;

    qsizetype argumentCount() const { return qsizetype(tokens.size()); }
    QStringView argument(qsizetype index) const { return tokens[size_t(index)].text; }
    bool is(BuiltInName name) const { return nameId == name; }
    // "alias name" with nothing after it defines an empty alias.
    bool defines() const { return is(AliasCommand) && argumentCount() >= 2; }
    // "bind key text": with more words the game prints its usage and binds nothing.
    bool binds() const { return is(BindCommand) && argumentCount() == 3; }
    // What a command that takes the rest of its line (a name, a chat message) is given: its one
    // argument, or the stretch from the first argument to the last less a pair of quotes
    // around it. Empty when there is no argument.
    QStringView restOfCommand() const;
};

// The whole script as commands that hold arguments: the top-level ones first, in order, then
// the commands stored in aliases and binds, each command's children next to one another.
// Command words and alias names are kept as ids of their lower-case spelling, since the
// console ignores case.
//
// A file too big for the command buffer is read as the game reads it then: line by line
// (readLineByLine()), each line's commands after the last line's.
class ScriptTree {
  public:
    explicit ScriptTree(QStringView text, ConsoleEncoding encoding = ConsoleEncoding::Windows1251,
                        FileLoading loading = FileLoading::Whole);
    ScriptTree(const ScriptTree &) = delete;
    ScriptTree &operator=(const ScriptTree &) = delete;

    const std::vector<ScriptNode> &nodes() const { return m_nodes; }
    const ScriptNode &node(qsizetype index) const { return m_nodes[size_t(index)]; }
    qsizetype topLevelCount() const { return m_topLevelCount; }
    FileLoading loading() const { return m_loading; }
    // For a file read line by line: where each line's top-level commands start, in order; the
    // last line's run to topLevelCount().
    const std::vector<qsizetype> &lineStarts() const { return m_lineStarts; }

    ConsoleEncoding encoding() const { return m_encoding; }
    // The bytes `text` takes in the file.
    qsizetype bytes(QStringView text) const { return encodedLength(text, m_encoding); }

    int nameCount() const { return int(m_names.size()); }
    const QString &nameText(int id) const { return m_names[size_t(id)]; }
    // The game and version the names are read for; Counter-Strike 1.3 until set.
    const ScriptGame &game() const { return m_game; }
    void setGame(const ScriptGame &game);
    // Whether the client itself knows the name as a command or variable.
    bool isKnown(int id) const { return m_meanings[size_t(id)].isClientName(); }
    // What the game makes of the name.
    const NameMeaning &knownName(int id) const { return m_meanings[size_t(id)]; }
    // The id of a lower-case name, or -1 when the script never uses it.
    int findName(const QString &lowerName) const {
        const auto found = m_nameIds.find(nameKey(lowerName));
        return found == m_nameIds.end() ? -1 : found->second;
    }

  private:
    // Adds the command as a node when it holds arguments; returns where its comment starts.
    qsizetype addNode(const CommandSpan &span, int depth, ScriptNode::Quiet quiet);
    void addTopLevel(QStringView text, int firstLine, bool cutLine = false);
    void storeChildren(qsizetype index);
    int intern(QStringView name);

    ConsoleEncoding m_encoding;
    std::vector<ScriptNode> m_nodes;
    std::vector<ConsoleToken> m_tokens;
    qsizetype m_topLevelCount = 0;
    FileLoading m_loading;
    std::vector<qsizetype> m_lineStarts;
    std::deque<QString> m_joinedTexts; // stable homes for stored texts the game joins
    // Views into m_names, whose texts never move.
    std::unordered_map<std::u16string_view, int, NameHash> m_nameIds;
    std::vector<QString> m_names;
    std::vector<NameMeaning> m_meanings; // per name, for m_game
    ScriptGame m_game;
    QString m_lowered; // reused, so that a name seen before costs no allocation
};

} // namespace quorbind
