#pragma once

#include "console/reading/scriptgame.h"
#include "console/reading/scripttree.h"

#include <QString>
#include <QStringList>

namespace quorbind {

// The game and version a script is checked for, and why.
struct GameGuess {
    enum class Reason : quint8 {
        None,          // nothing in the file tells: Counter-Strike of the default version
        Given,         // the player said which version
        VersionName,   // a name only that version and later ones have (`name` on `line`)
        GameConfig,    // a config.cfg the game of that version wrote itself
        OtherGameNames // names only that other game has (`names`)
    };
    ScriptGame game;
    Reason reason = Reason::None;
    QString name;
    int line = 0; // where the reason stands, from 1; 0: the whole file
    QStringList names;
};

// Guesses from the names the script uses which game it was written for:
// - another GoldSrc game when at least 3 distinct names only that game has stand in it (10 for
//   Xash3D, whose list is long) and at least twice as many as any other game's;
// - otherwise Counter-Strike, of the version most of its names of some versions only belong
//   to (1.3 when they fit it as well as any other, then 1.6, Condition Zero, 1.5), or, with
//   no such name, 1.6 for a config.cfg the game wrote itself (its first line is the comment
//   the engine writes and it runs exec userconfig.cfg: Host_WriteConfiguration,
//   rehlds/engine/host.cpp, which only the Steam engine writes so).
// `text` is the script the tree was read from.
GameGuess guessScriptGame(const ScriptTree &tree, QStringView text);

// The comment Host_WriteConfiguration puts first into the config.cfg it writes
// (rehlds/engine/host.cpp).
inline constexpr QStringView GameConfigHeader =
    u"// This file is overwritten whenever you change your user settings in the game.";

// The line Xash3D's Host_WriteConfig puts third into the config.cfg it writes, after a ruler
// and a line naming the engine's build (xash3d-fwgs engine/common/con_utils.c).
inline constexpr QStringView XashConfigHeader = u"config.cfg - archive of cvars";

// How a finding names a game and version: "Counter-Strike 1.6", "Adrenaline Gamer, BugfixedHL
// or Bunnymod XT (Half-Life)".
QString gameName(const ScriptGame &game);

// How a finding names the games of a name's OtherGameSource bits.
QString sourceNames(quint8 sources);

} // namespace quorbind
