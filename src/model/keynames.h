#pragma once

#include "model/gameversion.h"

#include <QStringList>

namespace quorbind {

// The game console's own names for the keys a key picker offers, in the picker's order.
// A chosen name goes into script lines unchanged.
const QStringList &KeyNames();

// The short fixed lists of the compound buy alias. They are read by position only: the texts are
// what the player sees, the position decides what a generator writes. The weapon lists are the
// weapon actions' entries (actions.h), those of 1.3 unless a version is given.
const QStringList &PrimaryWeaponOptions();   // the weapons but the pistols
const QStringList &SecondaryWeaponOptions(); // the pistols
QStringList primaryWeaponOptions(GameVersion version);
QStringList secondaryWeaponOptions(GameVersion version);
const QStringList &ClipOptions(); // clips of either slot: 1..6 or "Full"
const QStringList &ArmorOptions();
const QStringList &FlashbangOptions();

} // namespace quorbind
