/*
 * Guesses the game and Counter-Strike version a script was written for, and words game names for
 * findings. guessScriptGame first scores the other GoldSrc games by the names the script uses that
 * only they know, and returns one only when it clearly leads. Otherwise it picks the version whose
 * versioned names fit best, and falls back to spotting a config.cfg the game wrote only when the
 * script uses no versioned name. firstLines gives both rankings the first line of each name, which
 * hides alias names and picks the names a finding cites.
 */
#include "console/checking/gameguess.h"

#include <array>
#include <vector>

using namespace Qt::StringLiterals;

namespace quorbind {
namespace {

// The first line each name id stands on as a command word, or 0; 0 too for the names the
// script defines as aliases, which their alias answers wherever the game code does not.
std::vector<int> firstLines(const ScriptTree &tree) {
    std::vector<int> lines(size_t(tree.nameCount()), 0);
    std::vector<char> aliases(size_t(tree.nameCount()), 0);
    for (const ScriptNode &node : tree.nodes()) {
        int &line = lines[size_t(node.nameId)];
        // Keeps the smallest line seen; the 0 test takes the first node of a name, whatever its
        // line.
        if (line == 0 || node.line < line)
            line = node.line;
        if (node.defines())
            aliases[size_t(node.aliasId)] = 1;
    }
    // Alias names are cleared after the whole scan, so a name both run and defined counts as
    // absent whichever comes first.
    for (size_t id = 0; id < lines.size(); ++id) {
        if (aliases[id])
            lines[id] = 0;
    }
    return lines;
}

// The names of `ids` by the line they first stand on, at most `most` of them.
QStringList namesByLine(const ScriptTree &tree, const std::vector<int> &lines, std::vector<int> ids,
                        qsizetype most) {
    std::stable_sort(ids.begin(), ids.end(),
                     [&](int a, int b) { return lines[size_t(a)] < lines[size_t(b)]; });
    QStringList names;
    for (int id : ids) {
        if (names.size() == most)
            break;
        names << tree.nameText(id);
    }
    return names;
}

bool isGameWrittenConfig(const ScriptTree &tree, QStringView text) {
    // Needs both signs: the engine's header as the first text, and a top-level exec whose only
    // argument is userconfig.cfg in any letter case; argumentCount counts the command word too.
    if (!text.trimmed().startsWith(GameConfigHeader))
        return false;
    const int exec = tree.findName(u"exec"_s);
    for (qsizetype index = 0; index < tree.topLevelCount(); ++index) {
        const ScriptNode &node = tree.node(index);
        if (node.nameId == exec && node.argumentCount() == 2 &&
            node.argument(1).compare(u"userconfig.cfg", Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

GameGuess guessScriptGame(const ScriptTree &tree, QStringView text) {
    GameGuess guess;
    const std::vector<int> lines = firstLines(tree);

    // Another game: its own names, shared ones split between the games that have them.
    std::array<double, GoldSrcGameCount> scores{};
    std::array<std::vector<int>, GoldSrcGameCount> evidence;
    for (int id = 0; id < tree.nameCount(); ++id) {
        const KnownName *entry = tree.knownName(id).entry;
        // Counts only names that stand in the script, that are not names of the file's own game
        // (kind Unknown), and that some other game has.
        if (lines[size_t(id)] == 0 || !entry || entry->kind != NameKind::Unknown ||
            !entry->otherSources)
            continue;
        std::array<bool, GoldSrcGameCount> games{};
        int count = 0;
        // Several sources can map to one game, and count is the number of distinct games. A name
        // whose sources all map to one game gives it 1; a name spread over two games gives each
        // 0.5.
        for (int source = 0; source < OtherGameSourceCount; ++source) {
            if (entry->otherSources & sourceBit(OtherGameSource(source))) {
                bool &seen = games[size_t(gameOfSource(OtherGameSource(source)))];
                count += seen ? 0 : 1;
                seen = true;
            }
        }
        for (int game = 0; game < GoldSrcGameCount; ++game) {
            if (games[size_t(game)]) {
                scores[size_t(game)] += 1.0 / count;
                evidence[size_t(game)].push_back(id);
            }
        }
    }
    // Strict > keeps the earlier game on a tie, and second then holds the equal score, so a tie
    // never passes the twice-as-many test. Each time best moves, second takes the old best.
    int best = 0;
    double second = 0;
    for (int game = 1; game < GoldSrcGameCount; ++game) {
        if (scores[size_t(game)] > scores[size_t(best)]) {
            second = scores[size_t(best)];
            best = game;
        } else {
            second = std::max(second, scores[size_t(game)]);
        }
    }
    const double needed = GoldSrcGame(best) == GoldSrcGame::Xash3D ? 10 : 3;
    // Example: scores 4 and 2 pass (4 >= 3 and 4 >= 2 * 2); 4 and 2.5 do not. Index 0 is never
    // returned here, whatever its score.
    if (best != 0 && scores[size_t(best)] >= needed && scores[size_t(best)] >= 2 * second) {
        guess.game.game = GoldSrcGame(best);
        guess.reason = GameGuess::Reason::OtherGameNames;
        guess.names = namesByLine(tree, lines, evidence[size_t(best)], 3);
        return guess;
    }

    // Counter-Strike: the version most of its versioned names fit.
    std::vector<int> versioned;
    for (int id = 0; id < tree.nameCount(); ++id) {
        const KnownName *entry = tree.knownName(id).entry;
        if (lines[size_t(id)] != 0 && entry && entry->kind != NameKind::Unknown &&
            entry->hasVersions())
            versioned.push_back(id);
    }
    // The default first, so that it wins a tie; then the later versions.
    constexpr std::array<GameVersion, 4> Candidates = {
        DefaultGameVersion, GameVersion::Cs16, GameVersion::ConditionZero, GameVersion::Cs15};
    GameVersion chosen = DefaultGameVersion;
    // -1 lets the first candidate, the default, be chosen even when no versioned name fits any
    // version.
    qsizetype chosenCount = -1;
    for (GameVersion version : Candidates) {
        qsizetype count = 0;
        for (int id : versioned)
            count += tree.knownName(id).entry->inVersion(version) ? 1 : 0;
        if (count > chosenCount) {
            chosen = version;
            chosenCount = count;
        }
    }
    guess.game.version = chosen;
    if (chosen != DefaultGameVersion) {
        // The first name that version has and the default does not.
        int reasonId = -1;
        // The chosen version beat the default strictly, so at least one versioned name is in it
        // and not in the default, and reasonId is always set. Among those names, the one on the
        // earliest line is cited.
        for (int id : versioned) {
            const KnownName *entry = tree.knownName(id).entry;
            if (entry->inVersion(chosen) && !entry->inVersion(DefaultGameVersion) &&
                (reasonId < 0 || lines[size_t(id)] < lines[size_t(reasonId)]))
                reasonId = id;
        }
        guess.reason = GameGuess::Reason::VersionName;
        guess.name = tree.nameText(reasonId);
        guess.line = lines[size_t(reasonId)];
        return guess;
    }
    // Only the version changes here; the game keeps its initial value.
    if (versioned.empty() && isGameWrittenConfig(tree, text)) {
        guess.game.version = GameVersion::Cs16;
        guess.reason = GameGuess::Reason::GameConfig;
    }
    return guess;
}

QString gameName(const ScriptGame &game) {
    switch (game.game) {
    case GoldSrcGame::CounterStrike:
        return game.version == GameVersion::ConditionZero
                   ? u"Counter-Strike: Condition Zero"_s
                   : u"Counter-Strike "_s + gameVersionInfo(game.version).shown.toString();
    case GoldSrcGame::HalfLife:
        return u"Half-Life (Adrenaline Gamer, BugfixedHL, Bunnymod XT)"_s;
    case GoldSrcGame::NaturalSelection:
        return u"Natural Selection"_s;
    case GoldSrcGame::TeamFortress:
        return u"Team Fortress Classic"_s;
    case GoldSrcGame::DayOfDefeat:
        return u"Day of Defeat"_s;
    case GoldSrcGame::Xash3D:
        return u"Xash3D"_s;
    }
    return {};
}

QString sourceNames(quint8 sources) {
    // Indexed by source value, so the order must follow OtherGameSource; the names of set bits are
    // joined in that order with ", ".
    static constexpr std::array<const char16_t *, OtherGameSourceCount> Names = {
        u"Half-Life",         u"Adrenaline Gamer",      u"BugfixedHL",    u"Bunnymod XT",
        u"Natural Selection", u"Team Fortress Classic", u"Day of Defeat", u"Xash3D",
    };
    QStringList names;
    for (int source = 0; source < OtherGameSourceCount; ++source) {
        if (sources & sourceBit(OtherGameSource(source)))
            names << QString::fromUtf16(Names[size_t(source)]);
    }
    return names.join(u", "_s);
}

} // namespace quorbind
