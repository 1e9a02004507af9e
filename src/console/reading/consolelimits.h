#pragma once

#include <QtGlobal>

// What the game's console can hold. Each limit is one past which the game cuts, refuses or
// drops what a script says.
namespace quorbind::console {

// One command: the text from its start to the ";" or line break that ends it. The game keeps
// this much, loses the next byte and runs the rest as a command of its own.
constexpr qsizetype MaxCommandLength = 1023;
// One argument of a command, quotes not counted; a longer one is dropped with every later one.
constexpr qsizetype MaxArgumentLength = 514;
// The words of one command, the command word included; the rest are dropped.
constexpr qsizetype MaxArguments = 80;
// An alias name; a longer one is refused.
constexpr qsizetype MaxAliasName = 31;
// The command text an alias stores: its arguments, each followed by a blank.
constexpr qsizetype MaxAliasBody = 1022;
// The player name; a longer one is cut.
constexpr qsizetype MaxPlayerName = 31;
// One key or one value of the player's info string; a longer one is refused...
constexpr qsizetype MaxInfoField = 126;
// ...and one up to this length passes every server.
constexpr qsizetype SafeInfoField = 63;
// The whole info string, "\key\value" pairs together; a setting that would pass it is refused.
constexpr qsizetype MaxUserinfo = 255;
// The command buffer a script file is loaded into, with a line feed before and after it. A
// file that does not fit: the oldest engines drop it whole, later ones run it line by line.
constexpr qsizetype CommandBufferSize = 16384;

} // namespace quorbind::console
