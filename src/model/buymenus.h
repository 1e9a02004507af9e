#pragma once

#include <QStringView>

#include <array>

namespace quorbind {

// The game's buy menus as the scripts walk them. Every key of a sequence is one of the menu
// aliases m1..m8 ("alias m1 \"menuselect 1\""), which pick that item of the open menu.

enum class AmmoSlot { Primary, Secondary };

// A weapon: the menu keys after "buy;" (category, then item; two items where the teams get
// different weapons at one place of the menu, three where that holds for both places), and
// the slot whose ammunition a bind buys after it.
struct WeaponMenuItem {
    QStringView menuKeys;
    AmmoSlot slot;
};

// Pistols first (the secondary weapons), then the primary weapons, in menu order. The
// compound alias's secondary weapon list reads the pistols by position, its primary weapon
// list the rest.
inline constexpr std::array<WeaponMenuItem, 17> WeaponMenu = {{
    {u"m1;m1", AmmoSlot::Secondary},
    {u"m1;m2", AmmoSlot::Secondary},
    {u"m1;m3", AmmoSlot::Secondary},
    {u"m1;m4", AmmoSlot::Secondary},
    {u"m1;m5;m6", AmmoSlot::Secondary},
    {u"m2;m1", AmmoSlot::Primary},
    {u"m2;m2", AmmoSlot::Primary},
    {u"m3;m1", AmmoSlot::Primary},
    {u"m3;m2;m4", AmmoSlot::Primary},
    {u"m3;m3", AmmoSlot::Primary},
    {u"m3;m5", AmmoSlot::Primary},
    {u"m4;m1;m3", AmmoSlot::Primary},
    {u"m4;m2;m4", AmmoSlot::Primary},
    {u"m4;m5", AmmoSlot::Primary},
    {u"m4;m6", AmmoSlot::Primary},
    {u"m4;m7;m8", AmmoSlot::Primary},
    {u"m5;m1", AmmoSlot::Primary},
}};
inline constexpr int PistolCount = 5;

// An item of the equipment menu ("buyequip"): its menu key and, for grenades, the weapon a
// key bind switches to right after buying it.
struct EquipmentMenuItem {
    QStringView menuKey;
    QStringView selectAfter;
};

enum class Equipment {
    Vest,
    VestAndHelmet,
    Flashbang,
    HeGrenade,
    SmokeGrenade,
    DefusalKit,
    NightVision
};

inline constexpr std::array<EquipmentMenuItem, 7> EquipmentMenu = {{
    {u"m1", {}},
    {u"m2", {}},
    {u"m3", u"weapon_flashbang"},
    {u"m4", u"weapon_hegrenade"},
    {u"m5", u"weapon_smokegrenade"},
    {u"m6", {}},
    {u"m7", {}},
}};

constexpr const EquipmentMenuItem &equipmentItem(Equipment item) {
    return EquipmentMenu[static_cast<int>(item)];
}

// Ammunition through the buy menu: item 6 fills the primary weapon, item 7 the secondary.
// The plain binds and the weapon binds call it through the aliases PB and SB.
struct AmmoPurchase {
    QStringView menuKey;   // as a compound alias buys it: "buy;" + key
    QStringView aliasName; // the alias that a bind calls
    QStringView aliasBody;
};

inline constexpr std::array<AmmoPurchase, 2> AmmoPurchases = {{
    {u"m6", u"PB", u"buy;menuselect 6"},
    {u"m7", u"SB", u"buy;menuselect 7"},
}};

constexpr const AmmoPurchase &ammoPurchase(AmmoSlot slot) {
    return AmmoPurchases[static_cast<int>(slot)];
}

// The buy commands of later game versions, each naming one item of the menus above: the
// game's code takes these names, and its other names for the same items, as buying that item
// straight away. `weapon` indexes WeaponMenu, or -1 where `equipment` is the item.
struct DirectBuyCommand {
    QStringView name;
    int weapon;
    int equipment = -1;
};

inline constexpr std::array<DirectBuyCommand, 45> DirectBuyCommands = {{
    {u"usp", 0},       {u"km45", 0},       {u"glock", 1},       {u"9x19mm", 1},
    {u"deagle", 2},    {u"nighthawk", 2},  {u"p228", 3},        {u"228compact", 3},
    {u"elites", 4},    {u"fn57", 4},       {u"fiveseven", 4},   {u"m3", 5},
    {u"12gauge", 5},   {u"xm1014", 6},     {u"autoshotgun", 6}, {u"mp5", 7},
    {u"smg", 7},       {u"tmp", 8},        {u"mp", 8},          {u"mac10", 8},
    {u"p90", 9},       {u"c90", 9},        {u"ump45", 10},      {u"ak47", 11},
    {u"cv47", 11},     {u"m4a1", 11},      {u"sg552", 12},      {u"krieg552", 12},
    {u"aug", 12},      {u"bullpup", 12},   {u"scout", 13},      {u"awp", 14},
    {u"magnum", 14},   {u"g3sg1", 15},     {u"d3au1", 15},      {u"sg550", 15},
    {u"krieg550", 15}, {u"m249", 16},      {u"vest", -1, 0},    {u"vesthelm", -1, 1},
    {u"flash", -1, 2}, {u"hegren", -1, 3}, {u"sgren", -1, 4},   {u"defuser", -1, 5},
    {u"nvgs", -1, 6},
}};

} // namespace quorbind
