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

bool isAscii(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 128; });
}

bool holdsQuoteOrBackslash(QStringView text) {
    return text.contains(u'"') || text.contains(u'\\');
}

void checkLimits(const ScriptNode &node, FindingList &findings) {
    if (node.argumentCount() > MaxArguments)
        report(findings, node, Severity::Error, CheckId::TooManyArguments,
               u"This command has "_s + number(node.argumentCount()) +
                   u" words, and the game reads only the first "_s + number(MaxArguments) + u"."_s);
    for (const ConsoleToken &token : node.tokens) {
        if (token.text.size() > MaxArgumentLength) {
            report(findings, node, Severity::Error, CheckId::ArgumentTooLong,
                   u"An argument of this command is "_s + number(token.text.size()) +
                       u" characters long, and the game cuts arguments after "_s +
                       number(MaxArgumentLength) + u"."_s);
            return;
        }
    }
}

// The text of a chat message or an echo is shown, not read as commands, so a "//" in it is
// meant as it stands.
bool takesText(const ScriptNode &node) {
    return node.is(SayCommand) || node.is(SayTeamCommand) || node.is(EchoCommand);
}

void checkGluedComment(const ScriptNode &node, FindingList &findings) {
    if (node.depth > 0 || takesText(node))
        return;
    for (const ConsoleToken &token : node.tokens) {
        if (!token.quoted && token.text.indexOf(u"//") > 0) {
            report(findings, node, Severity::Warning, CheckId::GluedComment,
                   u"The \"//\" in "_s + quotedForSentence(token.text) +
                       u" starts no comment because it is glued to the word before it; put a "
                       u"blank before it."_s);
            return;
        }
    }
}

void checkKeyName(const ScriptNode &node, FindingList &findings) {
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

// On release the game sends the "-" form of the first command of the action only.
void checkHeldAfterRelease(const ScriptTree &tree, const ScriptNode &node, FindingList &findings) {
    if (!node.binds() || !node.storedText.startsWith(u'+') || node.childBegin == node.childEnd)
        return;
    const QStringView first = tree.node(node.childBegin).argument(0);
    for (qsizetype child = node.childBegin + 1; child < node.childEnd; ++child) {
        const QStringView held = tree.node(child).argument(0);
        if (held.startsWith(u'+')) {
            report(findings, node, Severity::Warning, CheckId::HeldAfterRelease,
                   u"When the key is let go the game releases only "_s +
                       quotedForSentence(u'-' + first.sliced(1).toString()) + u", so "_s +
                       quotedForSentence(held) + u" stays pressed."_s);
            return;
        }
    }
}

void checkBind(const ScriptTree &tree, const ScriptNode &node, FindingList &findings) {
    checkKeyName(node, findings);
    checkHeldAfterRelease(tree, node, findings);
}

void checkUnbind(const ScriptTree &, const ScriptNode &node, FindingList &findings) {
    if (node.argumentCount() >= 2)
        checkKeyName(node, findings);
}

void checkAlias(const ScriptTree &tree, const ScriptNode &node, FindingList &findings) {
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

void checkName(const ScriptTree &, const ScriptNode &node, FindingList &findings) {
    if (node.argumentCount() < 2)
        return;
    const QStringView name = node.restOfCommand();
    if (name.size() > MaxPlayerName)
        report(findings, node, Severity::Error, CheckId::NameTooLong,
               u"The name has "_s + number(name.size()) +
                   u" characters, and the game cuts it to "_s + number(MaxPlayerName) + u"."_s);
    if (holdsQuoteOrBackslash(name))
        report(findings, node, Severity::Error, CheckId::NameBadCharacter,
               u"A name with a double quote or a backslash does not reach the game as written."_s);
    if (!isAscii(name))
        report(findings, node, Severity::Note, CheckId::NonAscii,
               u"The name holds characters outside ASCII, which the game may show as squares or "
               u"drop."_s);
}

void checkInfoField(const ScriptNode &node, QStringView field, const QString &what,
                    FindingList &findings) {
    if (holdsQuoteOrBackslash(field))
        report(findings, node, Severity::Error, CheckId::SetinfoBadCharacter,
               u"The game refuses an info "_s + what +
                   u" that holds a double quote or a backslash."_s);
    if (field.size() > MaxInfoField)
        report(findings, node, Severity::Error, CheckId::SetinfoTooLong,
               u"The info "_s + what + u" has "_s + number(field.size()) +
                   u" characters, and the game refuses more than "_s + number(MaxInfoField) +
                   u"."_s);
    else if (field.size() > SafeInfoField)
        report(findings, node, Severity::Warning, CheckId::SetinfoTooLong,
               u"The info "_s + what + u" has "_s + number(field.size()) +
                   u" characters, and only up to "_s + number(SafeInfoField) +
                   u" pass every server."_s);
}

void checkSetinfo(const ScriptTree &, const ScriptNode &node, FindingList &findings) {
    const qsizetype arguments = node.argumentCount() - 1;
    if (arguments != 2) {
        report(findings, node, arguments > 2 ? Severity::Error : Severity::Warning,
               CheckId::SetinfoArguments,
               u"setinfo sets something only when given exactly a key and a value, and here it "
               u"has "_s +
                   number(arguments) + (arguments == 1 ? u" argument."_s : u" arguments."_s));
        return;
    }
    checkInfoField(node, node.argument(1), u"key"_s, findings);
    checkInfoField(node, node.argument(2), u"value"_s, findings);
}

void checkChat(const ScriptTree &, const ScriptNode &node, FindingList &findings) {
    if (node.argumentCount() >= 2 && !isAscii(node.restOfCommand()))
        report(findings, node, Severity::Note, CheckId::NonAscii,
               u"The chat message holds characters outside ASCII, which the game may show as "
               u"squares or drop."_s);
}

struct CommandCheck {
    BuiltInName command;
    void (*check)(const ScriptTree &, const ScriptNode &, FindingList &);
};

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
    for (const CommandCheck &entry : CommandChecks) {
        if (node.is(entry.command)) {
            entry.check(tree, node, findings);
            return;
        }
    }
}

} // namespace quorbind
