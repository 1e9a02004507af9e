#include "console/checking/commandwords.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace quorbind {
namespace {

bool isAsciiLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// A word of running text: letters, perhaps with a mark of punctuation after them.
bool isPlainWord(QStringView word) {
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
    return plain * 3 >= (node.argumentCount() - 1) * 2 &&
           (first.isUpper() || node.argumentCount() >= 4);
}

void reportCommandWord(const ScriptTree &tree, const ScriptNode &node, int definedOnLine,
                       bool mayBeDefinedElsewhere, FindingList &findings) {
    // Nothing is reported about such a command; spare building the sentences.
    if (node.quiet != ScriptNode::Quiet::No)
        return;
    const KnownName &known = tree.knownName(node.nameId);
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
            report(findings, node, Severity::Note, CheckId::LaterVersion, FindingText::LaterVersion,
                   {known.sinceVersion, shown});
        return;
    case NameKind::ServerSetting:
        report(findings, node, Severity::Warning, CheckId::ServerSetting,
               FindingText::ServerSetting, {shown});
        return;
    case NameKind::LaterEngine:
        report(findings, node, Severity::Warning, CheckId::LaterEngineName,
               FindingText::LaterEngineName, {shown});
        return;
    case NameKind::Unknown:
        break;
    }
    if (definedOnLine > 0) {
        report(findings, node, Severity::Warning, CheckId::UnknownCommand,
               FindingText::RunsBeforeDefinition, {shown, QString::number(definedOnLine)});
        return;
    }
    if (node.depth == 0 && looksLikeText(node)) {
        report(findings, node, Severity::Error, CheckId::UnknownCommand,
               FindingText::ProseRunAsCommand, {shown});
        return;
    }
    if (hasServerPrefix(word)) {
        report(findings, node, Severity::Warning, CheckId::ServerSetting,
               FindingText::ServerPrefixed, {shown});
        return;
    }
    report(findings, node, mayBeDefinedElsewhere ? Severity::Note : Severity::Warning,
           CheckId::UnknownCommand,
           mayBeDefinedElsewhere ? FindingText::MaybeDefinedElsewhere
                                 : FindingText::UnknownToClient,
           {shown});
}

} // namespace quorbind
