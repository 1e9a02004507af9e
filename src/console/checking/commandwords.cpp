/*
 * Helps decide what to say about command words the client does not know. readFileTraits scans a
 * parsed script once for clues about the file: whether the game wrote it, whether it is a server
 * file, where a map is started and where a local game is run. A CommandWordReporter built from
 * those traits is given the calls one by one through report(). Each call either becomes a finding
 * right away or is held back. finish() must then be called once, to turn the held calls into
 * summary notes or into the per-setting warnings.
 */
#include "console/checking/commandwords.h"

#include "console/checking/gameguess.h"

#include <QFileInfo>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace quorbind {
namespace {

bool isAsciiLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// A word of running text: letters, perhaps with a mark of punctuation after them.
bool isPlainWord(QStringView word) {
    // Strips any number of trailing marks, so "Hello!!" becomes "Hello". What is left must not be
    // empty and must hold only ASCII letters, characters of 0x80 or more, apostrophes and hyphens,
    // so "don't" and "well-known" pass and "3rd" fails.
    while (!word.isEmpty() && QStringView(u".,!?:;)").contains(word.back()))
        word.chop(1);
    return !word.isEmpty() && std::all_of(word.begin(), word.end(), [](QChar c) {
        return isAsciiLetter(c) || c.unicode() >= 0x80 || c == u'\'' || c == u'-';
    });
}

// Server settings by the prefixes the engine and the game code give them.
bool hasServerPrefix(QStringView name) {
    // Compared without regard to case, so "SV_Gravity" matches.
    return name.startsWith(u"sv_", Qt::CaseInsensitive) ||
           name.startsWith(u"mp_", Qt::CaseInsensitive);
}

// Commands of server plug-ins players meet, by the names the plug-ins register.
struct PluginName {
    const char16_t *name;
    bool prefix; // every name starting so
    const char16_t *plugin;
};
constexpr std::array<PluginName, 8> PluginNames = {{
    // AMX Mod X: register_concmd("amx_kick", ...) and the like in alliedmodders/amxmodx
    // plugins/admincmd.sma and the other plug-ins it ships; register_clcmd("amxmodmenu", ...)
    // in plugins/menufront.sma.
    {u"amx_", true, u"AMX Mod X"},
    {u"amxmodmenu", false, u"AMX Mod X"},
    // Admin Mod: its plug-ins' admin_* commands (plugin_base.sma admin_rcon,
    // plugin_retribution.sma admin_execall, ...).
    {u"admin_", true, u"Admin Mod"},
    // POD-Bot: its "podbotmenu" client command (dll.cpp, ClientCommand).
    {u"podbotmenu", false, u"POD-Bot"},
    // YaPB: the commands cmdPri "yb" and cmdSec "yapb" (yapb/yapb inc/product.h).
    {u"yb", false, u"YaPB"},
    {u"yapb", false, u"YaPB"},
    // The Warcraft 3 mods' AMX Mod X plug-ins: register_clcmd("war3menu", ...) and
    // register_clcmd("shopmenu", ...).
    {u"war3menu", false, u"Warcraft 3"},
    {u"shopmenu", false, u"Warcraft 3"},
}};

// lowerName must already be lower case, since the comparison is exact. A prefix row needs at least
// one character after the prefix: "amx_" alone matches nothing, while "amx_kick" matches. The
// first row that fits wins.
const PluginName *pluginOf(QStringView lowerName) {
    for (const PluginName &entry : PluginNames) {
        const QStringView name(entry.name);
        if (entry.prefix ? lowerName.startsWith(name) && lowerName.size() > name.size()
                         : lowerName == name)
            return &entry;
    }
    return nullptr;
}

// Names that work only in a game the player runs: the bots of the game code, the skill of
// the server, and the cheats that need sv_cheats (rehlds/engine/host_cmd.cpp: god, noclip,
// notarget; give in the game code).
bool runsLocalGame(const ScriptTree &tree, const ScriptNode &node) {
    const QString &name = tree.nameText(node.nameId);
    // bot_ names count only when they are known server settings, and sv_cheats only when set to
    // exactly "1". skill counts only with a value, so a bare query does not count, while god,
    // noclip, notarget and give count either way.
    if (name.startsWith(u"bot_") && tree.knownName(node.nameId).kind == NameKind::ServerSetting)
        return true;
    if (name == u"sv_cheats")
        return node.argumentCount() >= 2 && node.argument(1) == u"1";
    static const std::array<QStringView, 5> Local = {u"skill", u"god", u"noclip", u"notarget",
                                                     u"give"};
    return std::find(Local.begin(), Local.end(), QStringView(name)) != Local.end() &&
           (name != u"skill" || node.argumentCount() >= 2);
}

bool isServerSetting(const ScriptTree &tree, const ScriptNode &node) {
    // A name with no table entry falls back to its prefix: if it is unknown and its written word
    // starts with sv_ or mp_, it counts as a server setting.
    const NameMeaning &meaning = tree.knownName(node.nameId);
    return meaning.kind == NameKind::ServerSetting ||
           (meaning.kind == NameKind::Unknown && !meaning.entry &&
            hasServerPrefix(node.argument(0)));
}

QString fileVersion(const ScriptTree &tree) {
    return gameVersionInfo(tree.game().version).shown.toString();
}

} // namespace

FileTraits readFileTraits(const ScriptTree &tree, const QString &fileName, QStringView text) {
    FileTraits traits;
    // Either the trimmed text starts with GameConfigHeader, or XashConfigHeader appears within the
    // first 400 characters; qMin keeps a shorter text in range.
    traits.writtenByGame = text.trimmed().startsWith(GameConfigHeader) ||
                           text.first(qMin<qsizetype>(text.size(), 400)).contains(XashConfigHeader);
    const QString name = QFileInfo(fileName).fileName().toLower();
    // The directory is dropped and the name lower-cased first, so "cfg/MyServer.CFG" counts as a
    // server file through the "server" test.
    traits.serverFile = name == u"server.cfg" || name == u"listenserver.cfg" ||
                        name == u"game.cfg" || name.contains(u"server");
    qsizetype serverSettings = 0;
    // Visits every node, including stored alias bodies and bindings; indexes below topLevelCount
    // are the top-level commands. The first top-level map or changelevel that has a map name sets
    // startsMapOnLine. One found elsewhere, or a local-game command, takes part in the search for
    // the lowest line.
    for (qsizetype index = 0; index < qsizetype(tree.nodes().size()); ++index) {
        const ScriptNode &node = tree.node(index);
        const QString &word = tree.nameText(node.nameId);
        const bool startsMap =
            (word == u"map" || word == u"changelevel") && node.argumentCount() >= 2;
        if (startsMap && index < tree.topLevelCount()) {
            if (traits.startsMapOnLine == 0)
                traits.startsMapOnLine = node.line;
        } else if (startsMap || runsLocalGame(tree, node)) {
            if (traits.localGameLine == 0 || node.line < traits.localGameLine) {
                traits.localGameLine = node.line;
                traits.localGameWord = node.argument(0).toString();
            }
        }
        if (index < tree.topLevelCount() && isServerSetting(tree, node))
            ++serverSettings;
    }
    // A file whose name gave no sign is still a server file when at least three top-level commands
    // are server settings and they make up at least half of the top level. For example, 3 of 6
    // qualifies, but 3 of 7 does not, because 6 < 7.
    if (serverSettings >= 3 && 2 * serverSettings >= tree.topLevelCount())
        traits.serverFile = true;
    return traits;
}

bool looksLikeText(const ScriptNode &node) {
    const QStringView word = node.argument(0);
    // A ruler, a number of a list item, a path: no command starts so.
    if (!std::any_of(word.begin(), word.end(), isAsciiLetter))
        return true;
    const QChar first = word.front();
    // A first character other than a letter, "+", "-" or "_", as in "(see", also means text.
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
    // At least two thirds of the words after the first must be unquoted plain words. In addition,
    // the first word must be capitalised or there must be three or more such words. "Press the
    // key" is text (6 >= 4, with a capital), while "press the key" is not, since it has only two
    // words after the first.
    return plain * 3 >= (node.argumentCount() - 1) * 2 &&
           (first.isUpper() || node.argumentCount() >= 4);
}

CommandWordReporter::CommandWordReporter(const ScriptTree &tree, const FileTraits &traits,
                                         FindingList &findings)
    : m_tree(tree), m_traits(traits), m_findings(findings) {
    // Only files the game wrote get marks. Otherwise m_inKeyBinding stays empty, and the index
    // test in report fails for every node.
    if (!traits.writtenByGame)
        return;
    m_inKeyBinding.assign(tree.nodes().size(), false);
    for (qsizetype index = 0; index < tree.topLevelCount(); ++index) {
        const ScriptNode &node = tree.node(index);
        // Marks each node in the child range of a top-level bind, meaning the commands stored in
        // that binding.
        if (node.binds())
            std::fill(m_inKeyBinding.begin() + node.childBegin,
                      m_inKeyBinding.begin() + node.childEnd, true);
    }
}

void CommandWordReporter::report(const ScriptNode &node, const Call &call) {
    // Nothing is reported about such a command; spare building the sentences.
    if (node.quiet != ScriptNode::Quiet::No)
        return;
    const NameMeaning &meaning = m_tree.knownName(node.nameId);
    if (meaning.kind == NameKind::ClientCommand || meaning.kind == NameKind::ClientVariable ||
        meaning.kind == NameKind::GameCommand)
        return;
    const QStringView word = node.argument(0);
    const QString shown = quotedForSentence(word);
    // A name that does not fit the version is read through meaning.entry without a check, so such
    // a name must have an entry. A first rank of 17 has its own sentence; otherwise the sentence
    // gives the first rank for a later version or the last rank for an earlier one.
    if (meaning.fit != VersionFit::Fits) {
        const KnownName &entry = *meaning.entry;
        if (entry.firstRank == 17)
            quorbind::report(m_findings, node, Severity::Warning, CheckId::LaterVersion,
                             FindingText::ConditionZeroOnly, {shown, fileVersion(m_tree)});
        else if (meaning.fit == VersionFit::OnlyLater)
            quorbind::report(m_findings, node, Severity::Warning, CheckId::LaterVersion,
                             FindingText::LaterVersion,
                             {versionOfRank(entry.firstRank), shown, fileVersion(m_tree)});
        else
            quorbind::report(m_findings, node, Severity::Warning, CheckId::LaterVersion,
                             FindingText::EarlierVersion,
                             {versionOfRank(entry.lastRank), shown, fileVersion(m_tree)});
        return;
    }
    switch (meaning.kind) {
    case NameKind::ServerSetting:
        // The false flag marks a known setting rather than one found by prefix; it picks the
        // sentence if finish() ends up warning about each setting.
        m_serverSettings.emplace_back(&node, false);
        return;
    case NameKind::LaterEngine:
        quorbind::report(m_findings, node, Severity::Warning, CheckId::LaterEngineName,
                         FindingText::LaterEngineName, {shown});
        return;
    default:
        break;
    }
    if (node.fromCutLine) {
        quorbind::report(m_findings, node, Severity::Warning, CheckId::UnknownCommand,
                         FindingText::CutLineRunsAlone, {shown});
        return;
    }
    // A positive definedOnLine means the name is defined, but only after this call, on that line.
    if (call.definedOnLine > 0) {
        quorbind::report(m_findings, node, Severity::Warning, CheckId::UnknownCommand,
                         FindingText::RunsBeforeDefinition,
                         {shown, QString::number(call.definedOnLine)});
        return;
    }
    if (node.depth == 0 && looksLikeText(node)) {
        quorbind::report(m_findings, node, Severity::Error, CheckId::UnknownCommand,
                         FindingText::ProseRunAsCommand, {shown});
        return;
    }
    // Each plug-in keeps its names without duplicates, and one line, the lowest seen, is kept
    // across all plug-ins.
    if (const PluginName *plugin = pluginOf(m_tree.nameText(node.nameId))) {
        QStringList &names = m_plugins[QString::fromUtf16(plugin->plugin)];
        if (!names.contains(m_tree.nameText(node.nameId)))
            names << m_tree.nameText(node.nameId);
        if (m_pluginLine == 0 || node.line < m_pluginLine)
            m_pluginLine = node.line;
        return;
    }
    if (meaning.otherSources) {
        quorbind::report(m_findings, node, Severity::Note, CheckId::OtherGameName,
                         FindingText::OtherGameName, {shown, sourceNames(meaning.otherSources)});
        return;
    }
    if (hasServerPrefix(word)) {
        m_serverSettings.emplace_back(&node, true);
        return;
    }
    // The game saved this key as the player bound it while playing: a name it passes to the
    // server there is one the server or the mod it was played on has, or an alias of another
    // file. Said once for the file.
    if (const auto index = size_t(&node - m_tree.nodes().data());
        index < m_inKeyBinding.size() && m_inKeyBinding[index]) {
        if (!m_boundUnknown.contains(m_tree.nameText(node.nameId)))
            m_boundUnknown << m_tree.nameText(node.nameId);
        if (m_boundUnknownLine == 0 || node.line < m_boundUnknownLine)
            m_boundUnknownLine = node.line;
        return;
    }
    // A press above 1 means the name is unknown only on a later press of the key, after earlier
    // presses changed the aliases.
    if (call.press > 1) {
        quorbind::report(m_findings, node, Severity::Warning, CheckId::UnknownCommand,
                         FindingText::UnknownOnPress,
                         {shown, quotedForSentence(call.key), QString::number(call.press)});
        return;
    }
    // The general case: a note when another file might define the name, otherwise a warning.
    quorbind::report(m_findings, node,
                     call.mayBeDefinedElsewhere ? Severity::Note : Severity::Warning,
                     CheckId::UnknownCommand,
                     call.mayBeDefinedElsewhere ? FindingText::MaybeDefinedElsewhere
                                                : FindingText::UnknownToClient,
                     {shown});
}

void CommandWordReporter::finish() {
    if (!m_boundUnknown.isEmpty()) {
        const QString count = QString::number(m_boundUnknown.size());
        QStringList names = m_boundUnknown;
        // At most five names are listed, followed by "…", while the count gives the full number: 7
        // names show five and the count 7.
        if (names.size() > 5)
            names = names.first(5) << u"…"_s;
        m_findings.add(m_boundUnknownLine, Severity::Note, CheckId::UnknownCommand,
                       FindingText::UnknownBoundInGame, {count, names.join(u", "_s)});
    }
    if (!m_plugins.isEmpty()) {
        QStringList names;
        // The names are gathered from all plug-ins in QHash iteration order, and the plug-in names
        // are joined from keys() the same way, so the order is not fixed.
        for (const QStringList &some : std::as_const(m_plugins))
            names << some;
        if (names.size() > 5)
            names = names.first(5) << u"…"_s;
        m_findings.add(m_pluginLine, Severity::Note, CheckId::ServerPlugin,
                       FindingText::ServerPlugin,
                       {m_plugins.keys().join(u", "_s), names.join(u", "_s)});
    }
    // When the script starts a map at the top level, none of the collected settings are reported.
    if (m_serverSettings.empty() || m_traits.startsMapOnLine > 0)
        return;
    const ScriptNode &first = *m_serverSettings.front().first;
    const QString count = QString::number(m_serverSettings.size());
    // The first matching trait gives one note for the whole group, at the first setting's line: a
    // server file, then a file the game wrote, then a local game. Only when none of these applies
    // does each setting get its own warning.
    if (m_traits.serverFile) {
        m_findings.add(first.line, Severity::Note, CheckId::ServerSetting,
                       FindingText::ServerSettingsOfServer, {count});
        return;
    }
    if (m_traits.writtenByGame) {
        m_findings.add(first.line, Severity::Note, CheckId::ServerSetting,
                       FindingText::ServerSettingsOfGameConfig, {count});
        return;
    }
    if (m_traits.localGameLine > 0) {
        m_findings.add(first.line, Severity::Note, CheckId::ServerSetting,
                       FindingText::ServerSettingsOfLocalGame,
                       {count, quotedForSentence(m_traits.localGameWord),
                        QString::number(m_traits.localGameLine)});
        return;
    }
    for (const auto &[node, byPrefix] : m_serverSettings)
        quorbind::report(m_findings, *node, Severity::Warning, CheckId::ServerSetting,
                         byPrefix ? FindingText::ServerPrefixed : FindingText::ServerSetting,
                         {quotedForSentence(node->argument(0))});
}

} // namespace quorbind
