/*
 * Checks one parsed console command against the game's limits and against the rules of a few
 * built-in commands, and appends each problem to a finding list. checkCommand first runs the
 * checks that apply to any command: words or bytes the game drops, a "//" glued to a word, and a
 * client variable given more than one value word. It then walks a fixed table of built-in names
 * and runs the check of the first entry the command matches, if there is one. Bind and unbind look
 * at the key name, alias at its name and body, name and setinfo at lengths and characters, and say
 * and say_team at a message that starts outside ASCII. The checks share no state beyond the list
 * they append to.
 */
#include "console/commandchecks.h"

#include "console/consolekeys.h"
#include "console/consolelimits.h"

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

// Compares UTF-16 code units, so a character outside the BMP, stored as two surrogates, also
// counts as outside ASCII.
bool isAscii(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 128; });
}

bool holdsQuoteOrBackslash(QStringView text) {
    return text.contains(u'"') || text.contains(u'\\');
}

// A negative droppedAt means the command kept all its words. When droppedAt is set, a zero
// droppedBytes is read as the word count having hit MaxArguments, and any other value as the byte
// size of the argument that overran MaxArgumentLength.
void checkLimits(const ScriptNode &node, FindingList &findings) {
    if (node.droppedAt < 0)
        return;
    if (node.droppedBytes == 0)
        report(findings, node, Severity::Error, CheckId::TooManyArguments,
               u"This command has more than "_s + number(MaxArguments) +
                   u" words, and the game reads only the first "_s + number(MaxArguments) + u"."_s);
    else
        report(findings, node, Severity::Error, CheckId::ArgumentTooLong,
               u"An argument of this command takes "_s + number(node.droppedBytes) +
                   u" bytes, and the game drops an argument over "_s + number(MaxArgumentLength) +
                   u" bytes together with every argument after it."_s);
}

// The text of a chat message or an echo is shown, not read as commands, so a "//" in it is
// meant as it stands.
bool takesText(const ScriptNode &node) {
    return node.is(SayCommand) || node.is(SayTeamCommand) || node.is(EchoCommand);
}

// A "//" that does not start the word.
bool holdsGluedSlashes(QStringView word) {
    // Starts at index 1 so a leading "//" is not counted, and stops one short of the end so the
    // pair fits: "a//b" and "a//" hold glued slashes, but "//a" does not.
    for (qsizetype at = 1; at + 1 < word.size(); ++at) {
        if (word[at] == u'/' && word[at + 1] == u'/')
            return true;
    }
    return false;
}

void checkGluedComment(const ScriptNode &node, FindingList &findings) {
    // Only top-level commands are checked, and text that is shown rather than run is skipped; the
    // loop reports the first unquoted offending token and stops.
    if (node.depth > 0 || takesText(node))
        return;
    for (const ConsoleToken &token : node.tokens) {
        if (!token.quoted && holdsGluedSlashes(token.text)) {
            report(findings, node, Severity::Warning, CheckId::GluedComment,
                   u"The \"//\" in "_s + quotedForSentence(token.text) +
                       u" starts no comment because it is glued to the word before it; put a "
                       u"blank before it."_s);
            return;
        }
    }
}

void checkKeyName(const ScriptNode &node, FindingList &findings) {
    // argumentCount() includes the command word, so a count of 1 means no key survived; when a
    // semicolon ended the command, the key was written as a bare ";".
    if (node.argumentCount() == 1 && node.endedBy == CommandEnd::Semicolon) {
        report(findings, node, Severity::Error, CheckId::SemicolonKey,
               u"A bare \";\" ends the command, so no key is bound and the rest of the line "
               u"runs at once; write SEMICOLON for that key."_s);
        return;
    }
    if (node.argumentCount() < 2)
        return;
    const QStringView key = node.argument(1);
    switch (classifyKeyName(key)) {
    case KeyNameKind::Known:
        break;
    case KeyNameKind::UpperCaseLetter:
        report(findings, node, Severity::Warning, CheckId::UpperCaseKey,
               u"Letter keys are lower case: the game never sends "_s + quotedForSentence(key) +
                   u", write "_s + quotedForSentence(key.toString().toLower()) + u"."_s);
        break;
    case KeyNameKind::Unknown:
        report(findings, node, Severity::Error, CheckId::UnknownKey,
               u"The game knows no key named "_s + quotedForSentence(key) +
                   u", so this line binds nothing."_s);
        break;
    }
}

void checkBind(const ScriptTree &, const ScriptNode &node, FindingList &findings) {
    checkKeyName(node, findings);
}

// Unlike bind, an unbind with no key gets no check at all, not even the bare-semicolon one.
void checkUnbind(const ScriptTree &, const ScriptNode &node, FindingList &findings) {
    if (node.argumentCount() >= 2)
        checkKeyName(node, findings);
}

void checkAlias(const ScriptTree &tree, const ScriptNode &node, FindingList &findings) {
    // Only an alias that defines a body is checked. The two name findings exclude each other, and
    // the length is checked first; the body length is checked apart from them and is counted in
    // characters of storedText.
    if (!node.defines())
        return;
    const QStringView name = node.argument(1);
    if (name.size() > MaxAliasName)
        report(findings, node, Severity::Error, CheckId::AliasNameTooLong,
               u"The alias name "_s + quotedForSentence(name) + u" has "_s + number(name.size()) +
                   u" characters, and the game refuses names over "_s + number(MaxAliasName) +
                   u"."_s);
    else if (tree.isKnown(node.aliasId))
        report(findings, node, Severity::Error, CheckId::AliasNameTaken,
               quotedForSentence(name) +
                   u" is already a command or variable of the game, so an alias of that name "
                   u"does not work as meant."_s);
    if (node.storedText.size() > MaxAliasBody)
        report(findings, node, Severity::Error, CheckId::AliasBodyTooLong,
               u"The alias "_s + quotedForSentence(name) + u" holds "_s +
                   number(node.storedText.size()) +
                   u" characters, and the game keeps no more than "_s + number(MaxAliasBody) +
                   u"."_s);
}

// A variable takes its first argument only: "sensitivity 2,5" sets 2, "name John Smith" sets
// "John".
void checkVariableValue(const ScriptNode &node, FindingList &findings) {
    // The count includes the variable's name, so three is the fewest that holds a second value
    // word.
    if (node.argumentCount() < 3)
        return;
    // The span runs from the start of the first value token's raw text to the end of the last
    // token's, so the text between the words appears as written: "name John  Smith" reports "John
    // Smith".
    const QChar *begin = node.tokens[1].raw().data();
    const QStringView last = node.tokens.back().raw();
    const QStringView written(begin, last.data() + last.size());
    report(findings, node, Severity::Error, CheckId::ValueCut,
           u"The game sets "_s + node.argument(0).toString() + u" to "_s +
               quotedForSentence(node.argument(1)) + u", its first argument only, not to "_s +
               quotedForSentence(written) + u"; put the value in quotes."_s);
}

void checkName(const ScriptTree &tree, const ScriptNode &node, FindingList &findings) {
    if (node.argumentCount() < 2)
        return;
    const QStringView name = node.argument(1);
    // The byte length comes from the tree, so it depends on how the script text is encoded. The
    // three checks below are independent, and one name can draw all of them.
    const qsizetype bytes = tree.bytes(name);
    if (bytes > MaxPlayerName)
        report(findings, node, Severity::Error, CheckId::NameTooLong,
               u"The name takes "_s + number(bytes) + u" bytes, and the game cuts it to "_s +
                   number(MaxPlayerName) + u"."_s);
    if (holdsQuoteOrBackslash(name) || name.contains(u".."))
        report(findings, node, Severity::Error, CheckId::NameBadCharacter,
               u"A name that holds \"..\", a double quote or a backslash becomes "
               u"\"unnamed\" in the game."_s);
    if (!isAscii(name))
        report(findings, node, Severity::Note, CheckId::NonAscii,
               u"The name holds characters outside ASCII, which the game may show as squares or "
               u"drop."_s);
}

void checkInfoField(const ScriptTree &tree, const ScriptNode &node, QStringView field,
                    const QString &what, FindingList &findings) {
    const qsizetype bytes = tree.bytes(field);
    // The character check and the length check both run. Only one of the two length findings is
    // given: an error over MaxInfoField, or a warning for a size above SafeInfoField and up to
    // MaxInfoField.
    if (holdsQuoteOrBackslash(field))
        report(findings, node, Severity::Error, CheckId::SetinfoBadCharacter,
               u"The game refuses an info "_s + what +
                   u" that holds a double quote or a backslash."_s);
    if (bytes > MaxInfoField)
        report(findings, node, Severity::Error, CheckId::SetinfoTooLong,
               u"The info "_s + what + u" takes "_s + number(bytes) +
                   u" bytes, and the game refuses more than "_s + number(MaxInfoField) + u"."_s);
    else if (bytes > SafeInfoField)
        report(findings, node, Severity::Warning, CheckId::SetinfoTooLong,
               u"The info "_s + what + u" takes "_s + number(bytes) + u" bytes, and only up to "_s +
                   number(SafeInfoField) + u" pass every server."_s);
}

void checkSetinfo(const ScriptTree &tree, const ScriptNode &node, FindingList &findings) {
    // The command word is not counted: "setinfo a b c" has 3 arguments and is an error, while
    // "setinfo a" has 1 and draws a warning.
    const qsizetype arguments = node.argumentCount() - 1;
    if (arguments != 2) {
        report(findings, node, arguments > 2 ? Severity::Error : Severity::Warning,
               CheckId::SetinfoArguments,
               u"setinfo sets something only when given exactly a key and a value, and here it "
               u"has "_s +
                   number(arguments) + (arguments == 1 ? u" argument."_s : u" arguments."_s));
        return;
    }
    checkInfoField(tree, node, node.argument(1), u"key"_s, findings);
    checkInfoField(tree, node, node.argument(2), u"value"_s, findings);
}

// The server receives the raw text from where the second argument starts. Where an argument
// would start the game skips every byte of 0x80 or more, so the words before the first one
// that starts with an ASCII character are lost, and with no such word the message is empty.
void checkChat(const ScriptTree &, const ScriptNode &node, FindingList &findings) {
    const QStringView command = node.tokens[0].raw();
    // The message ends where a comment starts, or else at the end of the command's text.
    const QChar *end = node.commentAt >= 0 ? node.text.data() + node.commentAt
                                           : node.text.data() + node.text.size();
    const QChar *afterCommand = command.data() + command.size();
    // written is everything typed after the command word. sent starts at the second token's raw
    // text, and it is empty when there is no such token.
    const QStringView written = QStringView(afterCommand, end).trimmed();
    const QStringView sent = node.argumentCount() < 2
                                 ? QStringView()
                                 : QStringView(node.tokens[1].raw().data(), end).trimmed();
    // Only a first character of 0x80 or above triggers the dropped-words finding; with nothing
    // left in sent, the message is reported as never said.
    if (!written.isEmpty() && written.front().unicode() >= 0x80) {
        if (sent.isEmpty())
            report(findings, node, Severity::Error, CheckId::ChatDropped,
                   u"The game skips letters outside ASCII at the start of a chat message, so "_s +
                       quotedForSentence(written) +
                       u" is never said; put the message in quotes."_s);
        else
            report(findings, node, Severity::Error, CheckId::ChatDropped,
                   u"The game skips the words outside ASCII at the start of a chat message, so "
                   u"it says "_s +
                       quotedForSentence(sent) + u" instead of "_s + quotedForSentence(written) +
                       u"; put the message in quotes."_s);
        return;
    }
    // An empty sent passes isAscii, so a bare say draws no note.
    if (!isAscii(sent))
        report(findings, node, Severity::Note, CheckId::NonAscii,
               u"The chat message holds characters outside ASCII, which the game may show as "
               u"squares or drop."_s);
}

// Pairs a built-in name with the function that checks it. The signature takes the tree even where
// a check ignores it, so every entry has the same type.
struct CommandCheck {
    BuiltInName command;
    void (*check)(const ScriptTree &, const ScriptNode &, FindingList &);
};

// say and say_team share checkChat. Echo has no entry here, so it only escapes the glued-comment
// check and gets no check of its own.
constexpr std::array<CommandCheck, 7> CommandChecks = {{
    {BindCommand, checkBind},
    {UnbindCommand, checkUnbind},
    {AliasCommand, checkAlias},
    {NameCommand, checkName},
    {SetinfoCommand, checkSetinfo},
    {SayCommand, checkChat},
    {SayTeamCommand, checkChat},
}};

} // namespace

void checkCommand(const ScriptTree &tree, const ScriptNode &node, FindingList &findings) {
    checkLimits(node, findings);
    checkGluedComment(node, findings);
    // The variable check runs before the table, so a command that is both a client variable and in
    // the table can get findings from both.
    if (tree.knownName(node.nameId).kind == NameKind::ClientVariable)
        checkVariableValue(node, findings);
    for (const CommandCheck &entry : CommandChecks) {
        if (node.is(entry.command)) {
            entry.check(tree, node, findings);
            // The first match wins, and this return makes the table run at most one check.
            return;
        }
    }
}

} // namespace quorbind
