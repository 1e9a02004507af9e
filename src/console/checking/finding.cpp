/*
 * Turns check ids into names for logs, and keeps a FindingList free of repeats. add drops a
 * finding equal to one already held, and take sorts what was gathered by line and empties the
 * list. report adds a finding only for nodes that are not quiet, and quotedForSentence shortens
 * script text for the values that fill a sentence.
 */
#include "console/checking/finding.h"

#include <QHashFunctions>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace quorbind {

QString checkIdName(CheckId check) {
    // Indexed by the enumerator's value, so the entries must stay in the order CheckId declares
    // them; the static_assert below catches only a wrong count.
    static constexpr std::array<const char16_t *, 47> names = {
        u"UnmatchedQuote",
        u"CommandTooLong",
        u"TooManyArguments",
        u"ArgumentTooLong",
        u"ScriptTooBig",
        u"CommandAfterComment",
        u"GluedComment",
        u"UnknownKey",
        u"SemicolonKey",
        u"UpperCaseKey",
        u"UnknownCommand",
        u"AliasNameTooLong",
        u"AliasNameTaken",
        u"AliasBodyTooLong",
        u"MissingTwin",
        u"HeldAfterRelease",
        u"KeyBoundTwice",
        u"NameTooLong",
        u"NameBadCharacter",
        u"SetinfoArguments",
        u"SetinfoBadCharacter",
        u"SetinfoTooLong",
        u"UserinfoTooLong",
        u"NonAscii",
        u"NulByte",
        u"ChatDropped",
        u"ServerSetting",
        u"LaterEngineName",
        u"LaterVersion",
        u"ValueCut",
        u"ExecMissing",
        u"ExecLoop",
        u"EssentialUnbound",
        u"SensitivityZero",
        u"MissingSemicolon",
        u"SpecialNotRun",
        u"Freeze",
        u"GameOfFile",
        u"OtherGameName",
        u"ServerPlugin",
        u"HeldAfterScript",
        u"AliasArguments",
        u"BindArguments",
        u"UnbindallCancels",
        u"ChatAltered",
        u"EchoDropped",
        u"MenuBuyNeedsOldMenus",
    };
    static_assert(names.size() == size_t(CheckIdCount));
    return QString::fromUtf16(names.at(size_t(check)));
}

size_t qHash(const Finding &finding, size_t seed) {
    // Severity is left out of the hash but kept in the defaulted ==, so two findings that differ
    // only in severity fall in one bucket yet are both stored.
    return qHashMulti(seed, finding.line, int(finding.check), int(finding.text), finding.values);
}

void FindingList::add(int line, Severity severity, CheckId check, FindingText text,
                      QStringList values) {
    Finding finding{line, severity, check, text, std::move(values)};
    if (m_seen.contains(finding))
        return;
    m_seen.insert(finding);
    m_findings.append(std::move(finding));
}

QList<Finding> FindingList::take() {
    // stable_sort keeps the order in which one line's findings were added. Clearing m_seen lets a
    // finding already taken be added again afterwards.
    std::stable_sort(m_findings.begin(), m_findings.end(),
                     [](const Finding &a, const Finding &b) { return a.line < b.line; });
    m_seen.clear();
    return std::exchange(m_findings, {});
}

void report(FindingList &findings, const ScriptNode &node, Severity severity, CheckId check,
            FindingText text, QStringList values) {
    if (node.quiet == ScriptNode::Quiet::No)
        findings.add(node.line, severity, check, text, std::move(values));
}

QString quotedForSentence(QStringView text) {
    constexpr qsizetype Shown = 40;
    // Example: a 50-character text shows its first 40 characters and "...", all inside double
    // quotes.
    QString shown = text.size() > Shown ? text.first(Shown).toString() + u"..."_s : text.toString();
    return u'"' + shown + u'"';
}

} // namespace quorbind
