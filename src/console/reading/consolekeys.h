#pragma once

#include <QString>
#include <QStringView>

namespace quorbind {

enum class KeyNameKind {
    Known,
    UpperCaseLetter, // the game sends letter keys in lower case, so "A" is never pressed
    Unknown,
};

// How the game takes a key name in "bind" or "unbind": the names of KeyNames, the engine's
// other names (ESCAPE, MWHEELUP, MWHEELDOWN, MOUSE3 to MOUSE5, SEMICOLON, JOY1 to JOY4, AUX1 to
// AUX32, the arrow keys, the keypad's KP_ keys). Names longer than one character are read
// without regard to case; every single printable ASCII character is the key that types it (an
// upper-case letter is stored under a code the keyboard never sends).
KeyNameKind classifyKeyName(QStringView name);

// One spelling per key, so that two binds of the same key can be found: "space" and "SPACE"
// give the same text, and so do "SEMICOLON" and ";".
QString canonicalKeyName(QStringView name);

} // namespace quorbind
