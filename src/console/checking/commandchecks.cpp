/*
 * Runs the checks that need only one command node and report what they find into a FindingList.
 * checkCommand runs the same steps for every command: argument limits, a "//" stuck inside a word,
 * and a variable given more than one value. Then it runs at most one check picked from
 * CommandChecks by the command's built-in name. Each check adds findings with report(), giving a
 * severity, a check id, a sentence id and the words to fill in. The checks share no state.
 */
#include "console/checking/commandchecks.h"

#include "console/reading/chattext.h"
#include "console/reading/consolekeys.h"
#include "console/reading/consolelimits.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace quorbind {
namespace {

using console::MaxAliasBody;
using console::MaxAliasName;
using console::MaxArgumentLength;
using console::MaxArguments;
using console::MaxInfoField;
using console::MaxPlayerName;
using console::SafeInfoField;

QString number(qsizetype value) {
    return QString::number(value);
}

// Also true for empty text, since all_of holds on an empty range; any character with a code of 128
// or more counts as outside ASCII.
bool isAscii(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 128; });
}

bool holdsQuoteOrBackslash(QStringView text) {
    return text.contains(u'"') || text.contains(u'\\');
}

// A droppedAt below zero means the reader cut nothing from this command. When it did cut, a
// droppedBytes of zero is read as the argument count hitting its limit, and any other value as the
// bytes cut from one overlong argument.
void checkLimits(const ScriptNode &node, FindingList &findings) {
    if (node.droppedAt < 0)
        return;
    if (node.droppedBytes == 0)
        report(findings, node, Severity::Error, CheckId::TooManyArguments,
               FindingText::TooManyArguments, {number(MaxArguments)});
    else
        report(findings, node, Severity::Error, CheckId::ArgumentTooLong,
               FindingText::ArgumentTooLong,
               {number(node.droppedBytes), number(MaxArgumentLength)});
}

// The text of a chat message or an echo is shown, not read as commands, so a "//" in it is
// meant as it stands.
bool takesText(const ScriptNode &node) {
    return node.is(SayCommand) || node.is(SayTeamCommand) || node.is(EchoCommand);
}

// A "//" that does not start the word.
bool holdsGluedSlashes(QStringView word) {
    // Starts at index 1 so that a word beginning with "//" is not counted, and stops one short of
    // the end so that word[at + 1] stays in range. For example, "+jump//x" is found at index 5,
    // while "//x" is not found.
    for (qsizetype at = 1; at + 1 < word.size(); ++at) {
        if (word[at] == u'/' && word[at + 1] == u'/')
            return true;
    }
    return false;
}

void checkGluedComment(const ScriptNode &node, FindingList &findings) {
    // Only top-level commands are checked, and the text of say, say_team and echo is left alone.
    // Quoted tokens are skipped. At most one finding is made per command, at the first word that
    // matches.
    if (node.depth > 0 || takesText(node))
        return;
    for (const ConsoleToken &token : node.tokens) {
        if (!token.quoted && holdsGluedSlashes(token.text)) {
            report(findings, node, Severity::Warning, CheckId::GluedComment,
                   FindingText::GluedComment, {quotedForSentence(token.text)});
            return;
        }
    }
}

void checkKeyName(const ScriptNode &node, FindingList &findings) {
    // "bind ;" leaves the command with no key word, because the semicolon ended it; this gets its
    // own error and nothing more. Any other command with fewer than two words has no key to check.
    if (node.argumentCount() == 1 && node.endedBy == CommandEnd::Semicolon) {
        report(findings, node, Severity::Error, CheckId::SemicolonKey, FindingText::SemicolonKey);
        return;
    }
    if (node.argumentCount() < 2)
        return;
    const QStringView key = node.argument(1);
    // An upper-case letter key gets a warning that offers the lower-case form; a name that is not
    // known at all is an error.
    switch (classifyKeyName(key)) {
    case KeyNameKind::Known:
        break;
    case KeyNameKind::UpperCaseLetter:
        report(findings, node, Severity::Warning, CheckId::UpperCaseKey, FindingText::UpperCaseKey,
               {quotedForSentence(key), quotedForSentence(key.toString().toLower())});
        break;
    case KeyNameKind::Unknown:
        report(findings, node, Severity::Error, CheckId::UnknownKey, FindingText::UnknownKey,
               {quotedForSentence(key)});
        break;
    }
}

// Key_Bind_f (Quake's keys.c, which the engine keeps) takes two or three arguments; with more
// it prints its usage and binds nothing.
void checkBind(const ScriptTree &, const ScriptNode &node, FindingList &findings) {
    checkKeyName(node, findings);
    // Extra arguments are reported only when the key is not unknown, so a bad key does not also
    // give this finding. The number shown counts the words after the key: "bind k a b c" has five
    // arguments and shows 3.
    if (node.argumentCount() > 3 && classifyKeyName(node.argument(1)) != KeyNameKind::Unknown)
        report(findings, node, Severity::Error, CheckId::BindArguments, FindingText::BindArguments,
               {number(node.argumentCount() - 2)});
}

void checkUnbind(const ScriptTree &, const ScriptNode &node, FindingList &findings) {
    // Unlike bind, a bare unbind, even one ended by a semicolon, is passed over here.
    if (node.argumentCount() >= 2)
        checkKeyName(node, findings);
}

// Names Cmd_Alias_f (rehlds/engine/cmd.cpp) refuses in Counter-Strike and Condition Zero;
// in Team Fortress Classic it refuses special and _special.
bool reservedInCounterStrike(QStringView name) {
    static constexpr std::array<QStringView, 5> Reserved = {
        u"cl_autobuy", u"cl_rebuy", u"gl_ztrick", u"gl_ztrick_old", u"gl_d3dflip"};
    return std::any_of(Reserved.begin(), Reserved.end(), [&](QStringView reserved) {
        // Compared without regard to case, so "CL_AUTOBUY" is refused as well.
        return name.compare(reserved, Qt::CaseInsensitive) == 0;
    });
}

void checkAlias(const ScriptTree &tree, const ScriptNode &node, FindingList &findings) {
    if (!node.defines())
        return;
    const QStringView name = node.argument(1);
    // The name limit is compared against tree.bytes(name), not against the number of characters in
    // the name.
    const qsizetype bytes = tree.bytes(name);
    // A name that is too long is reported instead of a taken one, never together with it. A name
    // counts as taken when the tree already knows it, or when it is reserved in the detected game,
    // in any case.
    if (bytes > MaxAliasName)
        report(findings, node, Severity::Error, CheckId::AliasNameTooLong,
               FindingText::AliasNameTooLong,
               {quotedForSentence(name), number(bytes), number(MaxAliasName)});
    else if (tree.isKnown(node.aliasId) ||
             (tree.game().game == GoldSrcGame::CounterStrike && reservedInCounterStrike(name)) ||
             (tree.game().game == GoldSrcGame::TeamFortress &&
              (name.compare(u"special", Qt::CaseInsensitive) == 0 ||
               name.compare(u"_special", Qt::CaseInsensitive) == 0)))
        report(findings, node, Severity::Error, CheckId::AliasNameTaken,
               FindingText::AliasNameTaken, {quotedForSentence(name)});
    // The body is checked whatever the name checks found, so one alias can carry both a name
    // finding and a body finding.
    if (node.storedText.size() > MaxAliasBody)
        report(findings, node, Severity::Error, CheckId::AliasBodyTooLong,
               FindingText::AliasBodyTooLong,
               {quotedForSentence(name), number(node.storedText.size()), number(MaxAliasBody)});
}

// A variable takes its first argument only: "sensitivity 2,5" sets 2, "name John Smith" sets
// "John".
void checkVariableValue(const ScriptNode &node, FindingList &findings) {
    // A variable with one value passes. With two or more values, for example "name John Smith",
    // the finding names the variable, shows what is kept (argument 1) and shows the whole text
    // that was written.
    if (node.argumentCount() < 3)
        return;
    // The written span runs from the first value's raw text to the end of the last token, so
    // quotes and spacing appear as they were in the script. This needs every token to be a view
    // into the same buffer.
    const QChar *begin = node.tokens[1].raw().data();
    const QStringView last = node.tokens.back().raw();
    const QStringView written(begin, last.data() + last.size());
    report(findings, node, Severity::Error, CheckId::ValueCut, FindingText::ValueCut,
           {node.argument(0).toString(), quotedForSentence(node.argument(1)),
            quotedForSentence(written)});
}

void checkName(const ScriptTree &tree, const ScriptNode &node, FindingList &findings) {
    if (node.argumentCount() < 2)
        return;
    const QStringView name = node.argument(1);
    const qsizetype bytes = tree.bytes(name);
    // The length, character and ASCII checks are independent, so one name can give all three
    // findings; text outside ASCII is only a note.
    if (bytes > MaxPlayerName)
        report(findings, node, Severity::Error, CheckId::NameTooLong, FindingText::NameTooLong,
               {number(bytes), number(MaxPlayerName)});
    if (holdsQuoteOrBackslash(name) || name.contains(u".."))
        report(findings, node, Severity::Error, CheckId::NameBadCharacter,
               FindingText::NameBadCharacter);
    if (!isAscii(name))
        report(findings, node, Severity::Note, CheckId::NonAscii, FindingText::NameNonAscii);
}

// The sentences about one field of setinfo: its key or its value.
struct InfoFieldTexts {
    FindingText badCharacter;
    FindingText tooLong;
    FindingText risky;
};
// These two tables let checkInfoField make the same checks for the key and for the value, with
// sentences that say which field is meant.
constexpr InfoFieldTexts InfoKeyTexts{FindingText::InfoKeyBadCharacter, FindingText::InfoKeyTooLong,
                                      FindingText::InfoKeyRisky};
constexpr InfoFieldTexts InfoValueTexts{FindingText::InfoValueBadCharacter,
                                        FindingText::InfoValueTooLong, FindingText::InfoValueRisky};

void checkInfoField(const ScriptTree &tree, const ScriptNode &node, QStringView field,
                    const InfoFieldTexts &texts, FindingList &findings) {
    const qsizetype bytes = tree.bytes(field);
    // Bad characters and length are judged separately. Length has two tiers: over MaxInfoField is
    // an error, otherwise over SafeInfoField is a warning, so a field gets at most one length
    // finding.
    if (holdsQuoteOrBackslash(field))
        report(findings, node, Severity::Error, CheckId::SetinfoBadCharacter, texts.badCharacter);
    if (bytes > MaxInfoField)
        report(findings, node, Severity::Error, CheckId::SetinfoTooLong, texts.tooLong,
               {number(bytes), number(MaxInfoField)});
    else if (bytes > SafeInfoField)
        report(findings, node, Severity::Warning, CheckId::SetinfoTooLong, texts.risky,
               {number(bytes), number(SafeInfoField)});
}

void checkSetinfo(const ScriptTree &tree, const ScriptNode &node, FindingList &findings) {
    // Counts the words after "setinfo". More than two is an error: "setinfo a b c" gives 3. Fewer
    // is a warning, and a lone key gets its own sentence.
    const qsizetype arguments = node.argumentCount() - 1;
    if (arguments != 2) {
        report(findings, node, arguments > 2 ? Severity::Error : Severity::Warning,
               CheckId::SetinfoArguments,
               arguments == 1 ? FindingText::SetinfoOneArgument : FindingText::SetinfoArguments,
               {number(arguments)});
        return;
    }
    if (node.argument(1).startsWith(u'*'))
        report(findings, node, Severity::Error, CheckId::SetinfoBadCharacter,
               FindingText::InfoStarKey, {quotedForSentence(node.argument(1))});
    // A ".." in the key, the value or both gives a single finding.
    if (node.argument(1).contains(u"..") || node.argument(2).contains(u".."))
        report(findings, node, Severity::Error, CheckId::SetinfoBadCharacter,
               FindingText::InfoDots);
    checkInfoField(tree, node, node.argument(1), InfoKeyTexts, findings);
    checkInfoField(tree, node, node.argument(2), InfoValueTexts, findings);
}

// The server receives the raw text from where the second argument starts. Where an argument
// would start the game skips every byte of 0x80 or more, so the words before the first one
// that starts with an ASCII character are lost, and with no such word the message is empty.
void checkChat(const ScriptTree &tree, const ScriptNode &node, FindingList &findings) {
    // "say ;]": the command ends before any text.
    if (node.argumentCount() == 1 && node.endedBy == CommandEnd::Semicolon) {
        report(findings, node, Severity::Error, CheckId::ChatDropped,
               FindingText::ChatCutBySemicolon, {quotedForSentence(node.argument(0))});
        return;
    }
    // The written text runs from after the command word up to a comment, or to the end of the line
    // when commentAt is negative. The sent text starts at the first argument token and is empty
    // when there is none.
    const QStringView command = node.tokens[0].raw();
    const QChar *end = node.commentAt >= 0 ? node.text.data() + node.commentAt
                                           : node.text.data() + node.text.size();
    const QChar *afterCommand = command.data() + command.size();
    const QStringView written = QStringView(afterCommand, end).trimmed();
    const QStringView sent = node.argumentCount() < 2
                                 ? QStringView()
                                 : QStringView(node.tokens[1].raw().data(), end).trimmed();
    // When the written text starts with a character of 0x80 or more, the words in front of the
    // first token were skipped. With no token left, nothing is said at all. Returning here skips
    // the comment and quote checks.
    if (!written.isEmpty() && written.front().unicode() >= 0x80) {
        if (sent.isEmpty())
            report(findings, node, Severity::Error, CheckId::ChatDropped,
                   FindingText::ChatNeverSaid, {quotedForSentence(written)});
        else
            report(findings, node, Severity::Error, CheckId::ChatDropped,
                   FindingText::ChatWordsDropped,
                   {quotedForSentence(sent), quotedForSentence(written)});
        return;
    }
    // What Host_Say shows: a "//" does not end the text; a leading quote takes the last
    // character with it.
    const QStringView arguments = commandArgumentsText(node.text, tree.encoding());
    const QString said = chatAsSaid(arguments);
    // A "//" after a blank, as a comment is written; "http://" is text meant as it stands.
    const bool commentWritten =
        node.commentAt > 0 && node.text[node.commentAt - 1].unicode() <= u' ';
    if (commentWritten && !said.isEmpty()) {
        report(findings, node, Severity::Warning, CheckId::ChatAltered,
               FindingText::ChatShowsComment, {quotedForSentence(said)});
    } else if (arguments.startsWith(u'"')) {
        QStringView meant = arguments.trimmed().sliced(1);
        if (meant.endsWith(u'"'))
            meant.chop(1);
        if (said != meant.trimmed())
            report(findings, node, Severity::Warning, CheckId::ChatAltered,
                   FindingText::ChatLosesLastCharacter, {quotedForSentence(said)});
    }
    // An empty sent text counts as ASCII, so a message that is never said gets no note here.
    if (!isAscii(sent))
        report(findings, node, Severity::Note, CheckId::NonAscii, FindingText::ChatNonAscii);
}

// Cmd_Echo_f prints the arguments; where an argument starts the console skips every byte of
// 0x80 or more, so a word that starts with a letter outside ASCII is not printed.
void checkEcho(const ScriptTree &, const ScriptNode &node, FindingList &findings) {
    const QChar *end = node.commentAt >= 0 ? node.text.data() + node.commentAt
                                           : node.text.data() + node.text.size();
    const QChar *at = node.tokens[0].raw().data() + node.tokens[0].raw().size();
    bool dropped = false;
    // Walks the gaps between tokens: from the end of the command word to each next token, and to
    // the end of the text after the last token. Each token is then skipped by jumping past its raw
    // span. A letter of 0x80 or more inside a gap marks a dropped word and stops the walk.
    for (size_t next = 1; at < end && !dropped; ++next) {
        const QChar *tokenBegin = next < node.tokens.size() ? node.tokens[next].raw().data() : end;
        for (; at < tokenBegin; ++at)
            dropped = dropped || (at->unicode() >= 0x80 && at->isLetter());
        if (next < node.tokens.size())
            at = tokenBegin + node.tokens[next].raw().size();
    }
    if (!dropped)
        return;
    // What echo prints is rebuilt as the token texts joined by single spaces, and is shown beside
    // the written text.
    QStringList printed;
    for (size_t index = 1; index < node.tokens.size(); ++index)
        printed << node.tokens[index].text.toString();
    const QStringView written =
        QStringView(node.tokens[0].raw().data() + node.tokens[0].raw().size(), end).trimmed();
    report(findings, node, Severity::Warning, CheckId::EchoDropped, FindingText::EchoDropped,
           {quotedForSentence(printed.join(u' ')), quotedForSentence(written)});
}

struct CommandCheck {
    BuiltInName command;
    void (*check)(const ScriptTree &, const ScriptNode &, FindingList &);
};

// checkCommand uses the first row whose command matches; say and say_team share checkChat. The
// count 8 in the type must match the number of rows listed.
constexpr std::array<CommandCheck, 8> CommandChecks = {{
    {BindCommand, checkBind},
    {UnbindCommand, checkUnbind},
    {AliasCommand, checkAlias},
    {NameCommand, checkName},
    {SetinfoCommand, checkSetinfo},
    {SayCommand, checkChat},
    {SayTeamCommand, checkChat},
    {EchoCommand, checkEcho},
}};

} // namespace

void checkCommand(const ScriptTree &tree, const ScriptNode &node, FindingList &findings) {
    checkLimits(node, findings);
    checkGluedComment(node, findings);
    // The variable-value check depends only on the name's kind, so it runs before the table lookup
    // and can join a command-specific finding.
    if (tree.knownName(node.nameId).kind == NameKind::ClientVariable)
        checkVariableValue(node, findings);
    // At most one table check runs, because the loop returns after the first match.
    for (const CommandCheck &entry : CommandChecks) {
        if (node.is(entry.command)) {
            entry.check(tree, node, findings);
            return;
        }
    }
}

} // namespace quorbind
