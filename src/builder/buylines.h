#pragma once

#include "model/actions.h"
#include "model/buyitems.h"
#include "model/gameversion.h"

#include <QString>
#include <QStringList>

#include <span>

namespace quorbind {

// How a script buys, in the two forms the games take:
// - through the menus (1.3 and 1.5): "buy", the category's key, then the item's key
//   ("buy;m4;m1;m3"), or "buyequip" and the item's key; one menu stays open for the next key,
//   so the items of one category follow one "buy" and a key the player's team cannot buy is
//   passed over;
// - by name (1.6 and Condition Zero): each item's direct buy command ("ak47;m4a1").
// Keys are written as the menu aliases m1..m8 (lineforms.h), or as "menuselect N" where a
// script lacks them. Clips are bought with "buyammo1" and "buyammo2" in every version.

enum class MenuKeyStyle { Aliases, Commands };

// "m4" or "menuselect 4".
QString menuKeyCommand(int key, MenuKeyStyle style);

// The commands that buy the items in order, in the version's form. In the menus a run of
// weapons of one category shares one "buy", and repeats of one other item share one opening
// of its menu: {AK-47, M4A1} gives buy, m4, m1, m3; {flashbang, flashbang} gives buyequip, m3,
// m3. Every item must be one the version sells.
QStringList purchaseCommands(std::span<const BuyItem> items, GameVersion game,
                             MenuKeyStyle style = MenuKeyStyle::Aliases);

// The menu keys of a weapon action after "buy": the category, then each item ("m4;m1;m3").
QString menuKeysText(const ActionInfo &action);

// What a buy bind of the action runs, in the version's form: the purchase, then for a weapon
// the ammunition alias of its slot, for a grenade the weapon it draws:
// "buy;m4;m1;m3;PB", "ak47;m4a1;PB", "buyequip;m4;weapon_hegrenade", "hegren;weapon_hegrenade".
QString buyBindText(const ActionInfo &action, GameVersion game);

} // namespace quorbind
