#pragma once

#include "model/gameversion.h"

#include <QtGlobal>

#include <optional>

namespace quorbind {

// The games on the GoldSrc engine whose names a script may use. Counter-Strike is the game the
// program is for; the others share the engine and its console, and add names of their own.
enum class GoldSrcGame : quint8 {
    CounterStrike,
    HalfLife, // Half-Life and the mods players run on its client: Adrenaline Gamer, BugfixedHL,
              // Bunnymod XT
    NaturalSelection,
    TeamFortress,
    DayOfDefeat,
    Xash3D, // the engine that reimplements GoldSrc, with names of its own
};
inline constexpr int GoldSrcGameCount = int(GoldSrcGame::Xash3D) + 1;

// Where a name of another game comes from, one bit each: which client or game code registers
// it. A name may be several games' at once.
enum class OtherGameSource : quint8 {
    HalfLife,
    AdrenalineGamer,
    BugfixedHL,
    BunnymodXT,
    NaturalSelection,
    TeamFortress,
    DayOfDefeat,
    Xash3D,
};
inline constexpr int OtherGameSourceCount = int(OtherGameSource::Xash3D) + 1;

constexpr quint8 sourceBit(OtherGameSource source) {
    return quint8(1u << int(source));
}

// The sources whose names a file of `game` uses as its own.
constexpr quint8 sourcesOfGame(GoldSrcGame game) {
    switch (game) {
    case GoldSrcGame::CounterStrike:
        return 0;
    case GoldSrcGame::HalfLife:
        return sourceBit(OtherGameSource::HalfLife) | sourceBit(OtherGameSource::AdrenalineGamer) |
               sourceBit(OtherGameSource::BugfixedHL) | sourceBit(OtherGameSource::BunnymodXT);
    case GoldSrcGame::NaturalSelection:
        return sourceBit(OtherGameSource::NaturalSelection);
    case GoldSrcGame::TeamFortress:
        return sourceBit(OtherGameSource::TeamFortress);
    case GoldSrcGame::DayOfDefeat:
        return sourceBit(OtherGameSource::DayOfDefeat);
    case GoldSrcGame::Xash3D:
        return sourceBit(OtherGameSource::Xash3D);
    }
    return 0;
}

constexpr GoldSrcGame gameOfSource(OtherGameSource source) {
    switch (source) {
    case OtherGameSource::HalfLife:
    case OtherGameSource::AdrenalineGamer:
    case OtherGameSource::BugfixedHL:
    case OtherGameSource::BunnymodXT:
        return GoldSrcGame::HalfLife;
    case OtherGameSource::NaturalSelection:
        return GoldSrcGame::NaturalSelection;
    case OtherGameSource::TeamFortress:
        return GoldSrcGame::TeamFortress;
    case OtherGameSource::DayOfDefeat:
        return GoldSrcGame::DayOfDefeat;
    case OtherGameSource::Xash3D:
        return GoldSrcGame::Xash3D;
    }
    return GoldSrcGame::HalfLife;
}

// The game and version a script is read for.
struct ScriptGame {
    GoldSrcGame game = GoldSrcGame::CounterStrike;
    GameVersion version = DefaultGameVersion; // of Counter-Strike; other games ignore it

    friend bool operator==(const ScriptGame &, const ScriptGame &) = default;
};

} // namespace quorbind
