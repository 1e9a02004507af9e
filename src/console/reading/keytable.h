#pragma once

#include <QString>
#include <QStringView>

namespace quorbind {

// The engine's numbers for the keys. A key's binding is stored under its number, and a "+"
// binding hands the number to the command ("+attack 241") so that two keys holding one button
// are told apart. A one-character name is the character's own code, whatever the character:
// "A" is bound under 65, a code the keyboard never sends, since letter keys arrive in lower
// case. Longer names are read without regard to case.

// The key's number, or -1 when the engine knows no key of that name.
int engineKeyNumber(QStringView name);

// The name the engine gives a key number: its long name, or the character itself.
QString engineKeyName(int number);

} // namespace quorbind
