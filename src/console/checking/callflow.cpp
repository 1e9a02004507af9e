#include "console/checking/callflow.h"

#include "console/reading/consolekeys.h"
#include "console/reading/consolelimits.h"
#include "console/reading/keytable.h"

using namespace Qt::StringLiterals;

namespace quorbind {
namespace {

// Deeper chains of aliases calling aliases are not followed (the walk recurses).
constexpr int MaxCallDepth = 200;

} // namespace

CallFlow::CallFlow(const ScriptTree &tree, const AliasInventory &inventory,
                   CommandWordReporter &reporter, FindingList &findings)
    : m_tree(tree), m_inventory(inventory), m_reporter(reporter), m_findings(findings),
      m_aliases(size_t(tree.nameCount()), -1), m_pressAliases(size_t(tree.nameCount()), -1),
      m_plainAt(tree.nodes().size(), 0), m_running(tree.nodes().size(), 0),
      m_stepLimit(16 * qsizetype(tree.nodes().size()) + 65536),
      m_specialId(tree.findName(u"special"_s)), m_specialAliasId(tree.findName(u"_special"_s)) {}

void CallFlow::run() {
    for (qsizetype index = 0; index < m_tree.topLevelCount(); ++index) {
        m_topLine = m_tree.node(index).line;
        execute(index);
    }
    reportKeysBoundTwice();

    m_phase = Phase::KeyPress;
    const quint64 endState = m_state;
    for (const ScriptNode &node : m_tree.nodes()) {
        if (!node.binds())
            continue;
        for (int name : m_pressTouched)
            m_pressAliases[size_t(name)] = -1;
        m_pressTouched.clear();
        m_state = endState;
        m_pressedKey = node.argument(1).toString();
        // Pressed again while a press changes what the aliases are.
        for (m_press = 1; m_press <= MaxPresses; ++m_press) {
            const quint64 effectsBefore = m_effects;
            for (qsizetype child = node.childBegin; child < node.childEnd; ++child)
                execute(child);
            if (m_effects == effectsBefore || m_exhausted)
                break;
        }
    }
}

void CallFlow::execute(qsizetype index) {
    const ScriptNode &node = m_tree.node(index);
    if (++m_steps > m_stepLimit)
        m_exhausted = true;

    if (node.is(AliasCommand)) {
        // The game refuses a name that is too long, so that alias stays undefined.
        if (node.defines() && m_tree.bytes(node.argument(1)) <= console::MaxAliasName)
            define(node.aliasId, index);
        return;
    }
    if (m_phase == Phase::TopLevel) {
        if (node.is(BindCommand))
            bindKey(index);
        else if (node.is(UnbindCommand) || node.is(UnbindallCommand))
            unbindKey(node);
        else if (node.is(SetinfoCommand) || node.is(NameCommand))
            setInfo(node);
    }
    // The game looks for its own commands first, then for aliases, then for variables.
    if (m_tree.isKnown(node.nameId)) {
        // The Half-Life client's "special" runs the alias "_special".
        if (node.nameId == m_specialId && m_specialAliasId >= 0) {
            if (const qsizetype special = lookup(m_specialAliasId); special >= 0)
                expand(special);
        }
        return;
    }
    const qsizetype definition = lookup(node.nameId);
    if (definition >= 0) {
        reportArguments(node);
        expand(definition);
        return;
    }
    if (m_exhausted && m_inventory.isDefined(node.nameId))
        return;
    if (!m_elsewhere.isEmpty() &&
        (m_phase == Phase::KeyPress ||
         (m_elsewhereFromLine > 0 && m_topLine > m_elsewhereFromLine)) &&
        m_elsewhere.contains(m_tree.nameText(node.nameId)))
        return;
    const quint64 call = quint64(quint32(node.line)) << 32 | quint32(node.nameId);
    if (m_reported.contains(call))
        return;
    m_reported.insert(call);
    if (reportSpecial(node))
        return;
    CommandWordReporter::Call how;
    // A top-level call of an alias the script defines only further down.
    const qsizetype first = m_inventory.firstDefinition[size_t(node.nameId)];
    how.definedOnLine =
        m_phase == Phase::TopLevel && first >= 0 && m_tree.node(first).line > node.line
            ? m_tree.node(first).line
            : 0;
    // A file that exec could not read may define an alias of that name, once it has run.
    how.mayBeDefinedElsewhere =
        m_unreadFiles && node.argumentCount() == 1 &&
        (m_phase == Phase::KeyPress || (m_firstUnreadLine > 0 && m_topLine > m_firstUnreadLine));
    if (m_phase == Phase::KeyPress && m_press > 1) {
        how.key = m_pressedKey;
        how.press = m_press;
    }
    m_reporter.report(node, how);
}

// The client command "special" runs the alias "_special" (Half-Life's client library,
// cl_dll/hud.cpp and TeamFortressViewport::InputPlayerSpecial); the Counter-Strike client of
// 1.6 registers "special" too (cs16-client cl_dll/hud/hud.cpp), but runs "_special" from it
// only in a debug build, so there the script's "_special" never runs from it.
bool CallFlow::reportSpecial(const ScriptNode &node) {
    if (node.nameId != m_specialId || !m_inventory.isDefined(m_specialAliasId) ||
        m_tree.game().game != GoldSrcGame::CounterStrike)
        return false;
    report(m_findings, node, Severity::Warning, CheckId::SpecialNotRun, FindingText::SpecialNotRun,
           {gameVersionInfo(m_tree.game().version).shown.toString()});
    return true;
}

// An alias given arguments: the game inserts its text and drops them, so a command among them
// never runs. Two lines that ran together look so: "v5 bind p volup".
void CallFlow::reportArguments(const ScriptNode &node) {
    if (node.argumentCount() < 2 || node.quiet != ScriptNode::Quiet::No)
        return;
    const QChar *begin = node.tokens[1].raw().data();
    const QStringView last = node.tokens.back().raw();
    report(m_findings, node, Severity::Warning, CheckId::AliasArguments,
           FindingText::AliasArguments,
           {quotedForSentence(node.argument(0)),
            quotedForSentence(QStringView(begin, last.data() + last.size()))});
}

void CallFlow::expand(qsizetype definition) {
    const size_t at = size_t(definition);
    if (m_exhausted || m_running[at] || m_plainAt[at] == m_state)
        return;
    if (m_callDepth >= MaxCallDepth) {
        m_exhausted = true;
        return;
    }
    const quint64 effectsBefore = m_effects;
    m_running[at] = 1;
    ++m_callDepth;
    const ScriptNode &node = m_tree.node(definition);
    for (qsizetype child = node.childBegin; child < node.childEnd; ++child)
        execute(child);
    --m_callDepth;
    m_running[at] = 0;
    if (m_effects == effectsBefore)
        m_plainAt[at] = m_state;
}

void CallFlow::define(int name, qsizetype definition) {
    if (lookup(name) == definition)
        return;
    if (m_phase == Phase::TopLevel) {
        m_aliases[size_t(name)] = definition;
    } else {
        m_pressAliases[size_t(name)] = definition;
        m_pressTouched.push_back(name);
    }
    m_state = ++m_lastState;
    ++m_effects;
}

qsizetype CallFlow::lookup(int name) const {
    const qsizetype pressed = m_phase == Phase::KeyPress ? m_pressAliases[size_t(name)] : -1;
    return pressed >= 0 ? pressed : m_aliases[size_t(name)];
}

// One number for each key: the engine's number (" " and SPACE are one key, as are ";" and
// SEMICOLON); the few names it has no number for get numbers of their own. Counting keys by
// number spares a string for every bind of a long script.
int CallFlow::keyId(QStringView name) {
    constexpr int OtherNames = 512; // past every number of the engine's
    int id = engineKeyNumber(name);
    if (id < 0) {
        const QString canonical = canonicalKeyName(name);
        id = OtherNames + int(m_otherKeys.value(canonical, m_otherKeys.size()));
        m_otherKeys.insert(canonical, id - OtherNames);
    }
    if (size_t(id) >= m_bindsOfKey.size())
        m_bindsOfKey.resize(size_t(id) + 1);
    return id;
}

void CallFlow::bindKey(qsizetype index) {
    const ScriptNode &node = m_tree.node(index);
    if (!node.binds() || classifyKeyName(node.argument(1)) != KeyNameKind::Known)
        return;
    const int key = keyId(node.argument(1));
    std::vector<qsizetype> &binds = m_bindsOfKey[size_t(key)];
    if (binds.empty())
        m_boundKeys.push_back(key);
    if (binds.empty() || binds.back() != index) {
        binds.push_back(index);
        ++m_effects;
    }
}

void CallFlow::unbindKey(const ScriptNode &node) {
    ++m_effects;
    if (node.is(UnbindallCommand)) {
        // Binds of this file above it are undone: said once, with the keys.
        QStringList keys;
        QSet<int> seen;
        for (int key : m_boundKeys) {
            const std::vector<qsizetype> &binds = m_bindsOfKey[size_t(key)];
            if (binds.empty() || seen.contains(key))
                continue;
            seen.insert(key);
            keys << m_tree.node(binds.back()).argument(1).toString();
        }
        if (!keys.isEmpty()) {
            const qsizetype count = keys.size();
            if (count > 8)
                keys = keys.first(8) << u"…"_s;
            report(m_findings, node, Severity::Warning, CheckId::UnbindallCancels,
                   FindingText::UnbindallCancels, {QString::number(count), keys.join(u", "_s)});
        }
        // Emptied, not freed: the script binds the same keys again.
        for (int key : m_boundKeys)
            m_bindsOfKey[size_t(key)].clear();
        m_boundKeys.clear();
    } else if (node.argumentCount() >= 2 &&
               classifyKeyName(node.argument(1)) == KeyNameKind::Known) {
        // Only such keys were bound.
        m_bindsOfKey[size_t(keyId(node.argument(1)))].clear();
    }
}

void CallFlow::setInfo(const ScriptNode &node) {
    QString key;
    QStringView value;
    if (node.is(NameCommand) && node.argumentCount() >= 2) {
        // A variable takes its first argument; the game cuts the name.
        key = u"name"_s;
        value = node.argument(1).first(std::min(node.argument(1).size(), console::MaxPlayerName));
    } else if (node.is(SetinfoCommand) && node.argumentCount() == 3) {
        key = node.argument(1).toString();
        value = node.argument(2);
    } else {
        return;
    }
    // The game refuses such fields outright; their own checks say so.
    if (m_tree.bytes(key) > console::MaxInfoField || m_tree.bytes(value) > console::MaxInfoField ||
        key.contains(u'"') || key.contains(u'\\') || value.contains(u'"') || value.contains(u'\\'))
        return;
    const qsizetype length = 2 + m_tree.bytes(key) + m_tree.bytes(value); // "\key\value"
    qsizetype total = m_infoTotal - m_infoLength.value(key, 0) + length;
    // These keys are never refused: the game pushes other keys out to make room for them.
    static const QSet<QString> pushing = {u"name"_s,     u"model"_s,       u"rate"_s,
                                          u"topcolor"_s, u"bottomcolor"_s, u"cl_updaterate"_s,
                                          u"cl_lw"_s,    u"cl_lc"_s};
    if (total > console::MaxUserinfo && pushing.contains(key.toLower()))
        total = console::MaxUserinfo;
    if (total > console::MaxUserinfo) {
        report(m_findings, node, Severity::Error, CheckId::UserinfoTooLong,
               FindingText::UserinfoTooLong,
               {QString::number(total), QString::number(console::MaxUserinfo)});
        return;
    }
    m_infoTotal = total;
    m_infoLength.insert(key, length);
    ++m_effects;
}

void CallFlow::reportKeysBoundTwice() {
    for (int key : m_boundKeys) {
        const std::vector<qsizetype> &binds = m_bindsOfKey[size_t(key)];
        if (binds.size() < 2)
            continue;
        const int winner = m_tree.node(binds.back()).line;
        for (size_t at = 0; at + 1 < binds.size(); ++at) {
            const ScriptNode &node = m_tree.node(binds[at]);
            if (node.line != winner)
                report(m_findings, node, Severity::Note, CheckId::KeyBoundTwice,
                       FindingText::KeyBoundTwice,
                       {quotedForSentence(node.argument(1)), QString::number(winner)});
        }
    }
}

} // namespace quorbind
