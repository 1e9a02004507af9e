#pragma once

#include <QStringView>

#include <array>
#include <optional>

namespace quorbind {

// The Counter-Strike the scripts are for. Everything that writes, reads, checks or simulates a
// script follows one of these; 1.3 is the default and its output is the program's original one.
enum class GameVersion { Cs13, Cs15, Cs16, ConditionZero };

struct GameVersionInfo {
    GameVersion id;
    // How the command line and the settings file name it: "1.3", "1.5", "1.6", "cz".
    QStringView key;
    // How a script or the window shows it: "1.3", "1.5", "1.6", "CZ".
    QStringView shown;
    // The order of the games in time, for "this version and later": 1.3 < 1.5 < 1.6 < CZ.
    // Condition Zero came after 1.6 on the same engine and game code, and has what 1.6 has.
    int rank;
};

inline constexpr GameVersion DefaultGameVersion = GameVersion::Cs13;

inline constexpr std::array<GameVersionInfo, 4> GameVersions = {{
    {GameVersion::Cs13, u"1.3", u"1.3", 13},
    {GameVersion::Cs15, u"1.5", u"1.5", 15},
    {GameVersion::Cs16, u"1.6", u"1.6", 16},
    {GameVersion::ConditionZero, u"cz", u"CZ", 17},
}};

constexpr const GameVersionInfo &gameVersionInfo(GameVersion version) {
    return GameVersions[static_cast<int>(version)];
}

static_assert(
    [] {
        for (int i = 0; i < static_cast<int>(GameVersions.size()); ++i)
            if (static_cast<int>(GameVersions[i].id) != i ||
                (i > 0 && GameVersions[i].rank <= GameVersions[i - 1].rank))
                return false;
        return true;
    }(),
    "one row per game version, in enum order and in the order of time");

// The version a key names ("1.6", "CZ", any case), or nothing for a key that names none.
std::optional<GameVersion> parseGameVersion(QStringView key);

// Whether `version` is `since` or a later one.
constexpr bool isAtLeast(GameVersion version, GameVersion since) {
    return gameVersionInfo(version).rank >= gameVersionInfo(since).rank;
}

} // namespace quorbind
