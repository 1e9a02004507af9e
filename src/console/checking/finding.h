#pragma once

#include "console/checking/findingtext.h"
#include "console/reading/scripttree.h"

#include <QList>
#include <QSet>
#include <QString>

namespace quorbind {

enum class Severity {
    Error,   // the game will not do what the line says
    Warning, // it probably will not
    Note,    // worth knowing; the line works
};

enum class CheckId {
    UnmatchedQuote,
    CommandTooLong,
    TooManyArguments,
    ArgumentTooLong,
    ScriptTooBig,
    CommandAfterComment, // a ";" in a "//" comment, and something runs after it
    GluedComment,        // "//" at the end of a word starts no comment
    UnknownKey,
    SemicolonKey,
    UpperCaseKey,
    UnknownCommand,
    AliasNameTooLong,
    AliasNameTaken,
    AliasBodyTooLong,
    MissingTwin,      // "+name" without "-name", or the reverse
    HeldAfterRelease, // "+a;+b" bound to a key: "+b" is never released
    KeyBoundTwice,
    NameTooLong,
    NameBadCharacter,
    SetinfoArguments,
    SetinfoBadCharacter,
    SetinfoTooLong,
    UserinfoTooLong,
    NonAscii,
    NulByte,
    ChatDropped,      // words of a chat message the game never sends
    ServerSetting,    // does nothing on someone else's server
    LaterEngineName,  // a name of the later engine generation's games
    LaterVersion,     // only other versions of the game know the name
    ValueCut,         // a variable set from its first argument only
    ExecMissing,      // exec of a file that is not beside the script
    ExecLoop,         // files that run one another with exec without end: the game hangs
    EssentialUnbound, // after unbindall, no key for an action a player needs
    SensitivityZero,
    MissingSemicolon,     // a command word standing as an argument
    SpecialNotRun,        // "special" where the script defines "_special"
    Freeze,               // aliases calling each other without end: the game hangs
    GameOfFile,           // the game and version the file is checked for, and why
    OtherGameName,        // a name of another GoldSrc game
    ServerPlugin,         // commands of a server plug-in
    HeldAfterScript,      // a button left held when the file has run
    AliasArguments,       // an alias given arguments, which it never sees
    BindArguments,        // a bind with more than a key and one text: nothing is bound
    UnbindallCancels,     // unbindall after binds of the same file
    ChatAltered,          // players see other chat text than the line says
    EchoDropped,          // words of an echo the console never prints
    MenuBuyNeedsOldMenus, // a buy script through the text menus where the game shows others
};
inline constexpr int CheckIdCount = int(CheckId::MenuBuyNeedsOldMenus) + 1;

struct Finding {
    int line = 0; // from 1
    Severity severity = Severity::Note;
    CheckId check = CheckId::UnknownCommand;
    FindingText text = FindingText::UnknownToClient;
    QStringList values; // what fills the sentence: names, numbers, quoted script text

    friend bool operator==(const Finding &, const Finding &) = default;
};

size_t qHash(const Finding &finding, size_t seed = 0);

// The check's enumerator name, e.g. "UnknownKey", for logs and test messages.
QString checkIdName(CheckId check);

// Gathers findings once each and hands them back ordered by line, in the order found within a
// line.
class FindingList {
  public:
    void add(int line, Severity severity, CheckId check, FindingText text, QStringList values = {});
    QList<Finding> take();

  private:
    QList<Finding> m_findings;
    QSet<Finding> m_seen;
};

// Adds a finding about `node`, unless the node is quiet.
void report(FindingList &findings, const ScriptNode &node, Severity severity, CheckId check,
            FindingText text, QStringList values = {});

// `text` as a sentence quotes it: in double quotes, cut short when long.
QString quotedForSentence(QStringView text);

} // namespace quorbind
