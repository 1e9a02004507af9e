#include "console/checking/playchecks.h"

#include "console/reading/namehash.h"

#include <array>
#include <cstdlib>
#include <unordered_map>
#include <vector>

using namespace Qt::StringLiterals;

namespace quorbind {
namespace {

constexpr std::array<const char16_t *, 7> EssentialActions = {
    u"+attack", u"+forward", u"+back", u"+moveleft", u"+moveright", u"+jump", u"toggleconsole",
};

// The arguments a command takes, for the commands players chain most; -1 for the others.
// "+" and "-" commands take the key number the game adds.
int argumentsTaken(const QString &word) {
    static const std::unordered_map<std::u16string_view, int, NameHash> taken = {
        {u"menuselect", 1},
        {u"impulse", 1},
        {u"wait", 0},
        {u"buy", 0},
        {u"buyequip", 0},
        {u"buyammo1", 0},
        {u"buyammo2", 0},
        {u"lastinv", 0},
        {u"invnext", 0},
        {u"invprev", 0},
        {u"nightvision", 0},
        // drop takes the name of the item to drop (Half-Life SDK dlls/client.cpp:
        // DropPlayerItem(CMD_ARGV(1))).
        {u"drop", 1},
        {u"chooseteam", 0},
        {u"radio1", 0},
        {u"radio2", 0},
        {u"radio3", 0},
        {u"slot1", 0},
        {u"slot2", 0},
        {u"slot3", 0},
        {u"slot4", 0},
        {u"slot5", 0},
        {u"slot6", 0},
        {u"slot7", 0},
        {u"slot8", 0},
        {u"slot9", 0},
        {u"slot10", 0},
    };
    if (word.startsWith(u'+') || word.startsWith(u'-'))
        return 1;
    if (word.startsWith(u"weapon_"))
        return 0;
    const auto found = taken.find(nameKey(word));
    return found == taken.end() ? -1 : found->second;
}

bool isCommand(const NameMeaning &known) {
    return known.kind == NameKind::ClientCommand || known.kind == NameKind::GameCommand;
}

// Marks the names the commands begin to end lead to, through the aliases the script defines.
// One walk for all binds: only the union is wanted.
void markReached(const ScriptTree &tree, qsizetype begin, qsizetype end,
                 const std::vector<std::vector<qsizetype>> &definitions, std::vector<char> &reached,
                 int depth) {
    if (depth > 16)
        return;
    for (qsizetype child = begin; child < end; ++child) {
        const int name = tree.node(child).nameId;
        if (reached[size_t(name)])
            continue;
        reached[size_t(name)] = 1;
        for (qsizetype definition : definitions[size_t(name)])
            markReached(tree, tree.node(definition).childBegin, tree.node(definition).childEnd,
                        definitions, reached, depth + 1);
    }
}

void checkEssentialBinds(const ScriptTree &tree, FindingList &findings) {
    qsizetype lastUnbindall = -1;
    for (qsizetype index = 0; index < tree.topLevelCount(); ++index) {
        if (tree.node(index).is(UnbindallCommand))
            lastUnbindall = index;
    }
    if (lastUnbindall < 0)
        return;
    std::vector<std::vector<qsizetype>> definitions(size_t(tree.nameCount()));
    for (qsizetype index = 0; index < qsizetype(tree.nodes().size()); ++index) {
        if (tree.node(index).defines())
            definitions[size_t(tree.node(index).aliasId)].push_back(index);
    }
    std::vector<char> reached(size_t(tree.nameCount()), 0);
    for (qsizetype index = lastUnbindall + 1; index < tree.topLevelCount(); ++index) {
        const ScriptNode &node = tree.node(index);
        if (node.binds())
            markReached(tree, node.childBegin, node.childEnd, definitions, reached, 0);
    }
    const ScriptNode &unbindall = tree.node(lastUnbindall);
    for (const char16_t *action : EssentialActions) {
        const QString name = QString::fromUtf16(action);
        const int id = tree.findName(name);
        if (id < 0 || !reached[size_t(id)])
            report(findings, unbindall, Severity::Warning, CheckId::EssentialUnbound,
                   FindingText::EssentialUnbound, {quotedForSentence(name)});
    }
}

void checkSensitivity(const ScriptNode &node, FindingList &findings) {
    if (node.argumentCount() < 2)
        return;
    // The game reads the value as atof does: what is no number is 0.
    const QByteArray value = node.argument(1).toLatin1();
    if (std::atof(value.constData()) == 0.0)
        report(findings, node, Severity::Warning, CheckId::SensitivityZero,
               FindingText::SensitivityZero, {quotedForSentence(node.argument(1))});
}

void checkMissingSemicolon(const ScriptTree &tree, const ScriptNode &node, int taken,
                           FindingList &findings) {
    for (qsizetype at = taken + 1; at < node.argumentCount(); ++at) {
        const ConsoleToken &token = node.tokens[size_t(at)];
        if (token.quoted || !isCommand(lookUpConsoleName(token.text, tree.game())))
            continue;
        report(findings, node, Severity::Warning, CheckId::MissingSemicolon,
               FindingText::MissingSemicolon,
               {quotedForSentence(token.text), quotedForSentence(node.argument(0))});
        return;
    }
}

// Whether running the alias `name` comes to a menuselect, through the aliases it calls.
bool reachesMenuselect(const ScriptTree &tree, int name, int menuselect,
                       const std::vector<std::vector<qsizetype>> &definitions, int depth) {
    if (name == menuselect)
        return true;
    if (depth > 4 || definitions[size_t(name)].empty())
        return false;
    for (qsizetype definition : definitions[size_t(name)]) {
        const ScriptNode &alias = tree.node(definition);
        for (qsizetype child = alias.childBegin; child < alias.childEnd; ++child) {
            if (reachesMenuselect(tree, tree.node(child).nameId, menuselect, definitions,
                                  depth + 1))
                return true;
        }
    }
    return false;
}

// Whether the script switches the game back to its old text menus: the setinfo key
// _vgui_menus, 0 (1.6's config.cfg writes setinfo "_vgui_menus" "0" for that), or the
// variable of that name in versions that have one.
bool setsOldMenus(const ScriptTree &tree) {
    const int vgui = tree.findName(u"_vgui_menus"_s);
    for (const ScriptNode &node : tree.nodes()) {
        if (node.nameId == vgui && node.argumentCount() >= 2 && node.argument(1) == u"0")
            return true;
        if (node.is(SetinfoCommand) && node.argumentCount() == 3 &&
            node.argument(1).compare(u"_vgui_menus", Qt::CaseInsensitive) == 0 &&
            node.argument(2) == u"0")
            return true;
    }
    return false;
}

// In 1.6 and Condition Zero the buy menus are the game's own windows unless the player's info
// says _vgui_menus 0; menuselect acts on the text menus only (ReGameDLL_CS
// regamedll/dlls/client.cpp, the buy branches of menuselect: canOpenOldMenu; player.cpp reads
// _vgui_menus, 1 when it is not set). A script that buys with buy or buyequip and then
// menuselect, itself or through its aliases, buys nothing there.
void checkMenuBuying(const ScriptTree &tree, FindingList &findings) {
    if (tree.game().game != GoldSrcGame::CounterStrike ||
        !isAtLeast(tree.game().version, GameVersion::Cs16))
        return;
    const int buy = tree.findName(u"buy"_s);
    const int buyequip = tree.findName(u"buyequip"_s);
    const int menuselect = tree.findName(u"menuselect"_s);
    if ((buy < 0 && buyequip < 0) || menuselect < 0 || setsOldMenus(tree))
        return;
    std::vector<std::vector<qsizetype>> definitions(size_t(tree.nameCount()));
    for (qsizetype index = 0; index < qsizetype(tree.nodes().size()); ++index) {
        if (tree.node(index).defines())
            definitions[size_t(tree.node(index).aliasId)].push_back(index);
    }
    for (const ScriptNode &parent : tree.nodes()) {
        bool opened = false;
        for (qsizetype child = parent.childBegin; child < parent.childEnd; ++child) {
            const ScriptNode &node = tree.node(child);
            if (node.nameId == buy || node.nameId == buyequip) {
                opened = true;
            } else if (opened && reachesMenuselect(tree, node.nameId, menuselect, definitions, 0)) {
                findings.add(node.line, Severity::Warning, CheckId::MenuBuyNeedsOldMenus,
                             FindingText::MenuBuyNeedsOldMenus,
                             {gameVersionInfo(tree.game().version).shown.toString()});
                return;
            }
        }
    }
}

} // namespace

void checkPlayability(const ScriptTree &tree, bool runsOtherFiles, FindingList &findings) {
    if (!runsOtherFiles)
        checkEssentialBinds(tree, findings);
    // Per name, once: the lookups by text cost more than the checks.
    const int sensitivity = tree.findName(u"sensitivity"_s);
    std::vector<qint8> taken(size_t(tree.nameCount()), -1);
    for (int name = 0; name < tree.nameCount(); ++name) {
        if (isCommand(tree.knownName(name)))
            taken[size_t(name)] = qint8(argumentsTaken(tree.nameText(name)));
    }
    for (const ScriptNode &node : tree.nodes()) {
        if (node.nameId == sensitivity)
            checkSensitivity(node, findings);
        if (taken[size_t(node.nameId)] >= 0)
            checkMissingSemicolon(tree, node, taken[size_t(node.nameId)], findings);
    }
    checkMenuBuying(tree, findings);
}

} // namespace quorbind
