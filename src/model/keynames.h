#pragma once

#include <QStringList>

namespace quorbind {

// The game console's own names for the keys a key picker offers, in the picker's order.
// A chosen name goes into script lines unchanged.
const QStringList &KeyNames();

// The short fixed lists of the aliases tab. They are read by position only: the texts are
// what the player sees, the position decides what a generator writes.
const QStringList &PrimaryWeaponOptions();   // ComboPW
const QStringList &SecondaryWeaponOptions(); // ComboSW
const QStringList &ClipOptions();            // ComboPC and ComboSC
const QStringList &ArmorOptions();           // ComboArmor
const QStringList &FlashbangOptions();       // ComboFlash

} // namespace quorbind
