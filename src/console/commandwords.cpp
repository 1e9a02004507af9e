/*
 * Decides what to report about a command's first word when the client does not plainly know it as
 * a current command. reportCommandWord looks up the word's known kind. Current client and game
 * names pass silently, newer ones draw a version note, and server settings and names of a later
 * engine draw warnings. An unknown word is then judged in this order: an alias defined on a later
 * line, a top-level line that reads as prose by the looksLikeText heuristic, a server prefix, and
 * last an unknown command. The severity of that last finding depends on whether an unread script
 * might define it.
 */
#include "console/commandwords.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace quorbind {
namespace {

bool isAsciiLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// A word of running text: letters, perhaps with a mark of punctuation after them.
bool isPlainWord(QStringView word) {
    // Trailing marks are stripped repeatedly, so "Hi!" and "so)," both leave letters; a word made
    // only of marks ends up empty and is not plain.
    while (!word.isEmpty() && QStringView(u".,!?:;)").contains(word.back()))
        word.chop(1);
    return !word.isEmpty() && std::all_of(word.begin(), word.end(), [](QChar c) {
        return isAsciiLetter(c) || c.unicode() >= 0x80 || c == u'\'' || c == u'-';
    });
}

// Server settings by the prefixes the engine and the game code give them.
bool hasServerPrefix(QStringView name) {
    return name.startsWith(u"sv_", Qt::CaseInsensitive) ||
           name.startsWith(u"mp_", Qt::CaseInsensitive);
}

} // namespace

bool looksLikeText(const ScriptNode &node) {
    const QStringView word = node.argument(0);
    // A ruler, a number of a list item, a path: no command starts so.
    if (!std::any_of(word.begin(), word.end(), isAsciiLetter))
        return true;
    const QChar first = word.front();
    // Text that starts with anything but a letter, "+", "-" or "_" is taken for prose, such as
    // "(see" or "*note".
    if (!isAsciiLetter(first) && first != u'+' && first != u'-' && first != u'_')
        return true;
    // A sentence: a capitalised word or a word that ends in a mark, then plain words.
    if (!isPlainWord(word) || node.argumentCount() < 3)
        return false;
    qsizetype plain = 0;
    for (qsizetype at = 1; at < node.argumentCount(); ++at) {
        if (!node.tokens[size_t(at)].quoted && isPlainWord(node.argument(at)))
            ++plain;
    }
    // At least two thirds of the following words must be unquoted plain words, and a lower-case
    // start needs three or more of them. "Press the key" counts 2 of 2 and passes by its capital;
    // "press the key" has only two words after the first and fails.
    return plain * 3 >= (node.argumentCount() - 1) * 2 &&
           (first.isUpper() || node.argumentCount() >= 4);
}

void reportCommandWord(const ScriptTree &tree, const ScriptNode &node, int definedOnLine,
                       bool mayBeDefinedElsewhere, FindingList &findings) {
    // Nothing is reported about such a command; spare building the sentences.
    if (node.quiet != ScriptNode::Quiet::No)
        return;
    const KnownName &known = tree.knownName(node.nameId);
    // A current command or variable has nothing to report, so the function returns before any
    // sentence is built.
    if (known.sinceVersion.isEmpty() &&
        (known.kind == NameKind::ClientCommand || known.kind == NameKind::ClientVariable ||
         known.kind == NameKind::GameCommand))
        return;
    const QStringView word = node.argument(0);
    const QString shown = quotedForSentence(word);
    switch (known.kind) {
    case NameKind::ClientCommand:
    case NameKind::ClientVariable:
    case NameKind::GameCommand:
        if (!known.sinceVersion.isEmpty())
            report(findings, node, Severity::Note, CheckId::LaterVersion,
                   u"Only version "_s + known.sinceVersion + u" and later of the game know "_s +
                       shown + u"; an older game or server ignores it."_s);
        return;
    case NameKind::ServerSetting:
        report(findings, node, Severity::Warning, CheckId::ServerSetting,
               shown + u" is a server setting: it does nothing unless you run the server."_s);
        return;
    case NameKind::LaterEngine:
        report(findings, node, Severity::Warning, CheckId::LaterEngineName,
               shown + u" is a setting of the later engine generation's games; this game has no "
                       u"such setting and ignores the line."_s);
        return;
    case NameKind::Unknown:
        break;
    }
    // A positive line means an alias of this name is defined further on, so at this point the game
    // does not know the word yet.
    if (definedOnLine > 0) {
        report(findings, node, Severity::Warning, CheckId::UnknownCommand,
               shown + u" runs before line "_s + QString::number(definedOnLine) +
                   u" defines the alias of that name, so the game passes it to the server."_s);
        return;
    }
    if (node.depth == 0 && looksLikeText(node)) {
        report(findings, node, Severity::Error, CheckId::UnknownCommand,
               u"The game runs this line as the command "_s + shown +
                   u", which does not exist: it reads as text, so start it with \"//\" to make "
                   u"it a comment."_s);
        return;
    }
    if (hasServerPrefix(word)) {
        report(findings, node, Severity::Warning, CheckId::ServerSetting,
               shown + u" is not a setting of the client, and a server setting does nothing unless "
                       u"you run the server."_s);
        return;
    }
    // A name that an unread script could define gets only a note; any other unknown name gets a
    // warning.
    report(findings, node, mayBeDefinedElsewhere ? Severity::Note : Severity::Warning,
           CheckId::UnknownCommand,
           mayBeDefinedElsewhere
               ? shown + u" is neither a command of the game nor an alias defined here; a script "
                         u"file this one runs but that could not be read may define it."_s
               : u"The client does not know "_s + shown +
                     u", so it passes it to the server, which does something only if its game "
                     u"code or a plugin knows it."_s);
}

} // namespace quorbind
