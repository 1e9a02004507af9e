#pragma once

#include "model/enumtable.h"
#include "model/gameversion.h"

#include <QCoreApplication>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace quorbind {

// Everything a script can buy, once each, and how each version's game sells it. The facts
// and where they come from are in docs/game-versions.md; the notes below name the code.

enum class Team : quint8 { Terrorist, CounterTerrorist };
inline constexpr std::array<Team, 2> BothTeams = {Team::Terrorist, Team::CounterTerrorist};

// Which teams may buy an item on a bomb-defusal map.
enum class Teams : quint8 { Terrorists = 1, CounterTerrorists = 2, Both = 3 };

constexpr bool includes(Teams teams, Team team) {
    return (static_cast<int>(teams) & (team == Team::Terrorist ? 1 : 2)) != 0;
}

// The buy menus of a version. 1.3 and 1.5 number each menu once for both teams, an item of
// the other team greyed but keeping its number; 1.6 and Condition Zero give each team a menu
// of its own items (ReGameDLL_CS client.cpp BuyPistol..BuyMachineGun).
enum class MenuLayout : quint8 { Classic, Modern };

constexpr MenuLayout menuLayout(GameVersion version) {
    return isAtLeast(version, GameVersion::Cs16) ? MenuLayout::Modern : MenuLayout::Classic;
}

// Whether the version's game code buys an item by naming it ("ak47", "vesthelm"): 1.6 and
// later (ReGameDLL_CS client.cpp HandleBuyAliasCommands); 1.3 and 1.5 have no such names.
constexpr bool hasDirectBuyNames(GameVersion version) {
    return isAtLeast(version, GameVersion::Cs16);
}

// Whether the version's buy menus are the game's own windows unless the player's info key
// "_vgui_menus" is 0: 1.6 and later, where menuselect acts on the text menus only (ReGameDLL_CS
// client.cpp, the buy branches of menuselect: canOpenOldMenu; player.cpp reads "_vgui_menus",
// 1 when it is not set). 1.3 and 1.5 have only the text menus.
constexpr bool hasGraphicalBuyMenus(GameVersion version) {
    return isAtLeast(version, GameVersion::Cs16);
}

// Where an item is found: the key of the buy menu ("buy") that opens its menu or buys it
// (ReGameDLL_CS cdll_dll.h VGUIMenuSlot; the 1.3 titles.txt "Buy" menu has the same keys).
// The equipment menu opens with "buyequip" too; clips are bought by a command of their own.
enum class BuyCategory : quint8 {
    Pistol,
    Shotgun,
    SubMachineGun,
    Rifle,
    MachineGun,
    PrimaryAmmo,
    SecondaryAmmo,
    Equipment,
    Clip,
};

struct BuyCategoryInfo {
    BuyCategory id;
    int buyMenuKey; // 0: not in the buy menu
    bool weapon;
};

inline constexpr std::array<BuyCategoryInfo, 9> BuyCategories = {{
    {BuyCategory::Pistol, 1, true},
    {BuyCategory::Shotgun, 2, true},
    {BuyCategory::SubMachineGun, 3, true},
    {BuyCategory::Rifle, 4, true},
    {BuyCategory::MachineGun, 5, true},
    {BuyCategory::PrimaryAmmo, 6, false},
    {BuyCategory::SecondaryAmmo, 7, false},
    {BuyCategory::Equipment, 8, false},
    {BuyCategory::Clip, 0, false},
}};
static_assert(rowsFollowEnumeration(BuyCategories, &BuyCategoryInfo::id, BuyCategories.size()));

constexpr const BuyCategoryInfo &buyCategoryInfo(BuyCategory category) {
    return BuyCategories[static_cast<int>(category)];
}

// The category a key of the buy menu opens or buys, or nothing.
std::optional<BuyCategory> categoryAtBuyMenuKey(int key);

enum class AmmoSlot : quint8 { Primary, Secondary };

enum class BuyItem : quint8 {
    // Pistols
    Usp,
    Glock,
    Deagle,
    P228,
    Elites,
    FiveSeven,
    // Shotguns
    M3,
    Xm1014,
    // Sub-machine guns
    Mp5,
    Tmp,
    P90,
    Mac10,
    Ump45,
    // Rifles
    Ak47,
    Sg552,
    M4a1,
    Aug,
    Scout,
    Awp,
    G3sg1,
    Sg550,
    Galil,
    Famas,
    // Machine gun
    M249,
    // Ammunition: a slot filled through the buy menu, or one clip
    PrimaryAmmo,
    SecondaryAmmo,
    PrimaryClip,
    SecondaryClip,
    // Equipment
    Vest,
    VestAndHelmet,
    Flashbang,
    HeGrenade,
    SmokeGrenade,
    DefuseKit,
    NightVision,
    Shield,
};

inline constexpr int BuyItemCount = static_cast<int>(BuyItem::Shield) + 1;

// An item's key in its category's menu for each team; 0 where the team's menu has none.
struct MenuKeys {
    int terrorist = 0;
    int counterTerrorist = 0;

    constexpr int of(Team team) const {
        return team == Team::Terrorist ? terrorist : counterTerrorist;
    }
};

struct BuyItemInfo {
    BuyItem id;
    BuyCategory category;
    // A stable name for the item in reports and tests: its first direct buy name where it has
    // one.
    QStringView key;
    // What the player calls it: a source text of the translation context "BuyItem".
    const char *name;
    Teams teams;
    GameVersion since;
    // The item's key in its category's menu: in the 1.3 and 1.5 menus, and in the 1.6 and
    // Condition Zero ones. The ammunition of a slot is its buy-menu key alone.
    MenuKeys classic;
    MenuKeys modern;
    // The direct buy commands of 1.6 and later. The first is the one the program writes: one
    // no alias a script of its own defines can hide ("m3" is also the name of a menu alias).
    std::array<QStringView, 3> names = {};
    // A command that buys it in every version ("buyammo1"), or nothing.
    QStringView command = {};
    // The weapon a bind draws right after buying a grenade, or nothing.
    QStringView selectAfter = {};
};

namespace items {
using enum BuyItem;
using C = BuyCategory;
using T = Teams;
using V = GameVersion;

// Sources: ReGameDLL_CS regamedll/dlls/client.cpp:1118-1229 (the 1.6 menus per team),
// client.cpp:1233-1530 with client.h:45-55 (the 1.6 equipment menu), weapontype.cpp:125-170
// (weapon names), client.cpp:2435-2527 (equipment and ammunition names), weapontype.cpp:648-699
// (who may buy what), client.cpp:1458 and :2503-2527 (defuse kit and shield: CT only); the
// 1.3 menus: titles.txt of the 1.3 retail game, "Buy" (line 107) to "BuyMachineGun" (369),
// the same in 1.5. The real 1.6 game names the Desert Eagle "nighthawk" where ReGameDLL_CS
// says "nighthaw" (weapontype.cpp:152); both are read, "deagle" is written.
inline constexpr std::array<BuyItemInfo, BuyItemCount> Table = {{
    {Usp,
     C::Pistol,
     u"usp",
     QT_TRANSLATE_NOOP("BuyItem", "USP"),
     T::Both,
     V::Cs13,
     {1, 1},
     {2, 2},
     {u"usp", u"km45"}},
    {Glock,
     C::Pistol,
     u"glock",
     QT_TRANSLATE_NOOP("BuyItem", "Glock"),
     T::Both,
     V::Cs13,
     {2, 2},
     {1, 1},
     {u"glock", u"9x19mm"}},
    {Deagle,
     C::Pistol,
     u"deagle",
     QT_TRANSLATE_NOOP("BuyItem", "Desert Eagle"),
     T::Both,
     V::Cs13,
     {3, 3},
     {4, 4},
     {u"deagle", u"nighthawk", u"nighthaw"}},
    {P228,
     C::Pistol,
     u"p228",
     QT_TRANSLATE_NOOP("BuyItem", "P228"),
     T::Both,
     V::Cs13,
     {4, 4},
     {3, 3},
     {u"p228", u"228compact"}},
    {Elites,
     C::Pistol,
     u"elites",
     QT_TRANSLATE_NOOP("BuyItem", "Dual Elites"),
     T::Terrorists,
     V::Cs13,
     {5, 5},
     {5, 0},
     {u"elites"}},
    {FiveSeven,
     C::Pistol,
     u"fiveseven",
     QT_TRANSLATE_NOOP("BuyItem", "Five-SeveN"),
     T::CounterTerrorists,
     V::Cs13,
     {6, 6},
     {0, 5},
     {u"fiveseven", u"fn57"}},
    {M3,
     C::Shotgun,
     u"m3",
     QT_TRANSLATE_NOOP("BuyItem", "M3"),
     T::Both,
     V::Cs13,
     {1, 1},
     {1, 1},
     {u"12gauge", u"m3"}},
    {Xm1014,
     C::Shotgun,
     u"xm1014",
     QT_TRANSLATE_NOOP("BuyItem", "XM1014"),
     T::Both,
     V::Cs13,
     {2, 2},
     {2, 2},
     {u"xm1014", u"autoshotgun"}},
    {Mp5,
     C::SubMachineGun,
     u"mp5",
     QT_TRANSLATE_NOOP("BuyItem", "MP5"),
     T::Both,
     V::Cs13,
     {1, 1},
     {2, 2},
     {u"mp5", u"smg"}},
    {Tmp,
     C::SubMachineGun,
     u"tmp",
     QT_TRANSLATE_NOOP("BuyItem", "TMP"),
     T::CounterTerrorists,
     V::Cs13,
     {2, 2},
     {0, 1},
     {u"tmp", u"mp"}},
    {P90,
     C::SubMachineGun,
     u"p90",
     QT_TRANSLATE_NOOP("BuyItem", "P90"),
     T::Both,
     V::Cs13,
     {3, 3},
     {4, 4},
     {u"p90", u"c90"}},
    {Mac10,
     C::SubMachineGun,
     u"mac10",
     QT_TRANSLATE_NOOP("BuyItem", "MAC-10"),
     T::Terrorists,
     V::Cs13,
     {4, 4},
     {1, 0},
     {u"mac10"}},
    {Ump45,
     C::SubMachineGun,
     u"ump45",
     QT_TRANSLATE_NOOP("BuyItem", "UMP45"),
     T::Both,
     V::Cs13,
     {5, 5},
     {3, 3},
     {u"ump45"}},
    {Ak47,
     C::Rifle,
     u"ak47",
     QT_TRANSLATE_NOOP("BuyItem", "AK-47"),
     T::Terrorists,
     V::Cs13,
     {1, 1},
     {2, 0},
     {u"ak47", u"cv47"}},
    {Sg552,
     C::Rifle,
     u"sg552",
     QT_TRANSLATE_NOOP("BuyItem", "SG552"),
     T::Terrorists,
     V::Cs13,
     {2, 2},
     {4, 0},
     {u"sg552", u"krieg552"}},
    {M4a1,
     C::Rifle,
     u"m4a1",
     QT_TRANSLATE_NOOP("BuyItem", "M4A1"),
     T::CounterTerrorists,
     V::Cs13,
     {3, 3},
     {0, 3},
     {u"m4a1"}},
    {Aug,
     C::Rifle,
     u"aug",
     QT_TRANSLATE_NOOP("BuyItem", "AUG"),
     T::CounterTerrorists,
     V::Cs13,
     {4, 4},
     {0, 4},
     {u"aug", u"bullpup"}},
    {Scout,
     C::Rifle,
     u"scout",
     QT_TRANSLATE_NOOP("BuyItem", "Scout"),
     T::Both,
     V::Cs13,
     {5, 5},
     {3, 2},
     {u"scout"}},
    {Awp,
     C::Rifle,
     u"awp",
     QT_TRANSLATE_NOOP("BuyItem", "AWP"),
     T::Both,
     V::Cs13,
     {6, 6},
     {5, 6},
     {u"awp", u"magnum"}},
    {G3sg1,
     C::Rifle,
     u"g3sg1",
     QT_TRANSLATE_NOOP("BuyItem", "G3SG1"),
     T::Terrorists,
     V::Cs13,
     {7, 7},
     {6, 0},
     {u"g3sg1", u"d3au1"}},
    {Sg550,
     C::Rifle,
     u"sg550",
     QT_TRANSLATE_NOOP("BuyItem", "SG550"),
     T::CounterTerrorists,
     V::Cs13,
     {8, 8},
     {0, 5},
     {u"sg550", u"krieg550"}},
    {Galil,
     C::Rifle,
     u"galil",
     QT_TRANSLATE_NOOP("BuyItem", "Galil"),
     T::Terrorists,
     V::Cs16,
     {0, 0},
     {1, 0},
     {u"galil", u"defender"}},
    {Famas,
     C::Rifle,
     u"famas",
     QT_TRANSLATE_NOOP("BuyItem", "FAMAS"),
     T::CounterTerrorists,
     V::Cs16,
     {0, 0},
     {0, 1},
     {u"famas", u"clarion"}},
    {M249,
     C::MachineGun,
     u"m249",
     QT_TRANSLATE_NOOP("BuyItem", "M249"),
     T::Both,
     V::Cs13,
     {1, 1},
     {1, 1},
     {u"m249"}},
    {PrimaryAmmo,
     C::PrimaryAmmo,
     u"primammo",
     QT_TRANSLATE_NOOP("BuyItem", "primary ammunition"),
     T::Both,
     V::Cs13,
     {},
     {},
     {u"primammo"}},
    {SecondaryAmmo,
     C::SecondaryAmmo,
     u"secammo",
     QT_TRANSLATE_NOOP("BuyItem", "secondary ammunition"),
     T::Both,
     V::Cs13,
     {},
     {},
     {u"secammo"}},
    {PrimaryClip,
     C::Clip,
     u"buyammo1",
     QT_TRANSLATE_NOOP("BuyItem", "a primary clip"),
     T::Both,
     V::Cs13,
     {},
     {},
     {},
     u"buyammo1"},
    {SecondaryClip,
     C::Clip,
     u"buyammo2",
     QT_TRANSLATE_NOOP("BuyItem", "a secondary clip"),
     T::Both,
     V::Cs13,
     {},
     {},
     {},
     u"buyammo2"},
    {Vest,
     C::Equipment,
     u"vest",
     QT_TRANSLATE_NOOP("BuyItem", "Kevlar vest"),
     T::Both,
     V::Cs13,
     {1, 1},
     {1, 1},
     {u"vest"}},
    {VestAndHelmet,
     C::Equipment,
     u"vesthelm",
     QT_TRANSLATE_NOOP("BuyItem", "Kevlar vest and helmet"),
     T::Both,
     V::Cs13,
     {2, 2},
     {2, 2},
     {u"vesthelm"}},
    {Flashbang,
     C::Equipment,
     u"flash",
     QT_TRANSLATE_NOOP("BuyItem", "flashbang"),
     T::Both,
     V::Cs13,
     {3, 3},
     {3, 3},
     {u"flash"},
     {},
     u"weapon_flashbang"},
    {HeGrenade,
     C::Equipment,
     u"hegren",
     QT_TRANSLATE_NOOP("BuyItem", "HE grenade"),
     T::Both,
     V::Cs13,
     {4, 4},
     {4, 4},
     {u"hegren"},
     {},
     u"weapon_hegrenade"},
    {SmokeGrenade,
     C::Equipment,
     u"sgren",
     QT_TRANSLATE_NOOP("BuyItem", "smoke grenade"),
     T::Both,
     V::Cs13,
     {5, 5},
     {5, 5},
     {u"sgren"},
     {},
     u"weapon_smokegrenade"},
    {DefuseKit,
     C::Equipment,
     u"defuser",
     QT_TRANSLATE_NOOP("BuyItem", "defuse kit"),
     T::CounterTerrorists,
     V::Cs13,
     {6, 6},
     {0, 7},
     {u"defuser"}},
    {NightVision,
     C::Equipment,
     u"nvgs",
     QT_TRANSLATE_NOOP("BuyItem", "night vision goggles"),
     T::Both,
     V::Cs13,
     {7, 7},
     {6, 6},
     {u"nvgs"}},
    {Shield,
     C::Equipment,
     u"shield",
     QT_TRANSLATE_NOOP("BuyItem", "tactical shield"),
     T::CounterTerrorists,
     V::Cs16,
     {0, 0},
     {0, 8},
     {u"shield"}},
}};
} // namespace items

inline constexpr const std::array<BuyItemInfo, BuyItemCount> &BuyItems = items::Table;

constexpr const BuyItemInfo &buyItemInfo(BuyItem item) {
    return BuyItems[static_cast<int>(item)];
}

constexpr MenuKeys menuKeys(const BuyItemInfo &item, MenuLayout layout) {
    return layout == MenuLayout::Classic ? item.classic : item.modern;
}

constexpr bool isWeapon(BuyItem item) {
    return buyCategoryInfo(buyItemInfo(item).category).weapon;
}

// Whether the version's game sells the item to the team (on a bomb-defusal map).
constexpr bool isSoldTo(BuyItem item, Team team, GameVersion version) {
    const BuyItemInfo &info = buyItemInfo(item);
    return isAtLeast(version, info.since) && includes(info.teams, team);
}

constexpr bool isSoldIn(BuyItem item, GameVersion version) {
    return isAtLeast(version, buyItemInfo(item).since);
}

// The slot whose ammunition a weapon takes: pistols the secondary, the rest the primary.
constexpr AmmoSlot ammoSlot(BuyItem weapon) {
    return buyItemInfo(weapon).category == BuyCategory::Pistol ? AmmoSlot::Secondary
                                                               : AmmoSlot::Primary;
}

// The item that fills a slot through the buy menu ("buy" then 6 or 7).
constexpr BuyItem slotAmmo(AmmoSlot slot) {
    return slot == AmmoSlot::Primary ? BuyItem::PrimaryAmmo : BuyItem::SecondaryAmmo;
}

// The item at `key` of a category's menu for the team, or nothing. In the 1.3 and 1.5 menus an
// item of the other team is there too, greyed: choosing it buys nothing.
std::optional<BuyItem> itemAtMenuKey(MenuLayout layout, BuyCategory category, Team team, int key);

// The item a direct buy command names, as the game compares it: weapon names without regard to
// case (weapontype.cpp:350, Q_stricmp), the others exactly (client.cpp:2435-2527, FStrEq).
std::optional<BuyItem> itemByDirectName(QStringView word);

// The direct buy command the program writes for the item.
inline QString writtenName(BuyItem item) {
    return buyItemInfo(item).names[0].toString();
}

namespace items {

// No two items of a category at one key of one team's menu; in the 1.3 and 1.5 menus an item
// has one key for both teams and the items of 1.6 none; in the 1.6 menus an item has a key for
// exactly the teams that may buy it; every item a version sells has a way to be bought in it.
constexpr bool menusAreConsistent() {
    for (int a = 0; a < BuyItemCount; ++a) {
        const BuyItemInfo &item = Table[a];
        const bool menuItem =
            item.category == BuyCategory::Pistol || item.category == BuyCategory::Shotgun ||
            item.category == BuyCategory::SubMachineGun || item.category == BuyCategory::Rifle ||
            item.category == BuyCategory::MachineGun || item.category == BuyCategory::Equipment;
        if (!menuItem) {
            if (item.classic.terrorist || item.classic.counterTerrorist || item.modern.terrorist ||
                item.modern.counterTerrorist)
                return false;
            continue;
        }
        if (item.classic.terrorist != item.classic.counterTerrorist)
            return false;
        if ((item.classic.terrorist == 0) != (item.since != GameVersion::Cs13))
            return false;
        for (const Team team : BothTeams)
            if ((item.modern.of(team) != 0) != includes(item.teams, team))
                return false;
        for (int b = a + 1; b < BuyItemCount; ++b) {
            const BuyItemInfo &other = Table[b];
            if (other.category != item.category)
                continue;
            for (const Team team : BothTeams) {
                if (item.classic.of(team) && item.classic.of(team) == other.classic.of(team))
                    return false;
                if (item.modern.of(team) && item.modern.of(team) == other.modern.of(team))
                    return false;
            }
        }
    }
    return true;
}

constexpr bool isLowerAscii(const QStringView &text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= 128 || (c >= u'A' && c <= u'Z'))
            return false;
    }
    return !text.isEmpty();
}

constexpr bool sameText(const QStringView &a, const QStringView &b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

// Every item but a clip has a direct name, written in lower case, and no name is two items'.
constexpr bool namesAreConsistent() {
    for (int a = 0; a < BuyItemCount; ++a) {
        const BuyItemInfo &item = Table[a];
        const bool clip = item.category == BuyCategory::Clip;
        if (clip != item.names[0].isEmpty() || clip == item.command.isEmpty())
            return false;
        for (size_t i = 0; i < item.names.size(); ++i) {
            if (item.names[i].isEmpty())
                continue;
            if (!isLowerAscii(item.names[i]))
                return false;
            for (int b = 0; b < BuyItemCount; ++b)
                for (size_t j = 0; j < Table[b].names.size(); ++j)
                    if ((b != a || j != i) && sameText(Table[b].names[j], item.names[i]))
                        return false;
        }
    }
    return true;
}

} // namespace items

static_assert(rowsFollowEnumeration(BuyItems, &BuyItemInfo::id, BuyItemCount),
              "each item's row sits at the item's own index");
static_assert(items::menusAreConsistent(), "the menus place each item once for each team");
static_assert(items::namesAreConsistent(), "each direct buy name names one item");

} // namespace quorbind
