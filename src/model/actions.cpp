#include "model/actions.h"

#include "model/buymenus.h"
#include "model/enumtable.h"

#include <QCoreApplication>

namespace quorbind {
namespace {

using enum Action;
using G = ActionGroup;
using B = BindKind;

// "+" starts the alias's action while the key is held, "-" ends it when it is let go.
constexpr HelperAlias JumpAndDuckHelpers[] = {
    {u"+Tjump", u"+jump;+duck"},
    {u"-Tjump", u"-jump;-duck"},
};
// Holding the key draws the knife, which stops a reload; letting go takes the weapon back.
constexpr HelperAlias CancelReloadHelpers[] = {
    {u"+CancelReload", u"weapon_knife"},
    {u"-CancelReload", u"wait;lastinv"},
};
// Each press runs Weap, which draws one slot and points Weap at the other.
constexpr HelperAlias RiflePistolHelpers[] = {
    {u"TPistol", u"slot2;alias Weap TRifle"},
    {u"TRifle", u"slot1;alias Weap TPistol"},
};
// The game's own default keys run buyammo1 and buyammo2, which buy the same ammunition.
constexpr HelperAlias PrimaryAmmoHelpers[] = {
    {AmmoPurchases[0].aliasName, AmmoPurchases[0].aliasBody}};
constexpr HelperAlias SecondaryAmmoHelpers[] = {
    {AmmoPurchases[1].aliasName, AmmoPurchases[1].aliasBody}};

constexpr ActionInfo command(Action id, G group, QStringView argument, ActionCaption caption,
                             QStringView defaultKey = {}) {
    return {id, group, B::Command, argument, -1, {}, {}, 1, caption, defaultKey};
}
constexpr ActionInfo weapon(Action id, int item, ActionCaption caption) {
    return {id, G::Buy, B::BuyWeapon, {}, item, {}, {}, 1, caption};
}
constexpr ActionInfo equipment(Action id, Equipment item, ActionCaption caption) {
    return {id, G::Buy, B::BuyEquipment, {}, static_cast<int>(item), {}, {}, 1, caption};
}
constexpr ActionInfo byTool(Action id, G group, ActionCaption caption) {
    return {id, group, B::ByTool, {}, -1, {}, {}, 1, caption};
}

constexpr std::array<ActionInfo, ActionCount> Table = {{
    command(ShowScores, G::Other, u"+showscores", {QT_TRANSLATE_NOOP("Action", "View scores")},
            u"TAB"),
    command(Slot1, G::Weapons, u"slot1", {QT_TRANSLATE_NOOP("Action", "Slot 1")}, u"1"),
    command(Slot2, G::Weapons, u"slot2", {QT_TRANSLATE_NOOP("Action", "Slot 2")}, u"2"),
    command(Slot3, G::Weapons, u"slot3", {QT_TRANSLATE_NOOP("Action", "Slot 3")}, u"3"),
    command(Slot4, G::Weapons, u"slot4", {QT_TRANSLATE_NOOP("Action", "Slot 4")}, u"4"),
    command(Slot5, G::Weapons, u"slot5", {QT_TRANSLATE_NOOP("Action", "Slot 5")}, u"5"),
    command(Slot6, G::Weapons, u"slot6", {QT_TRANSLATE_NOOP("Action", "Slot 6")}, u"6"),
    command(Slot7, G::Weapons, u"slot7", {QT_TRANSLATE_NOOP("Action", "Slot 7")}, u"7"),
    command(Slot8, G::Weapons, u"slot8", {QT_TRANSLATE_NOOP("Action", "Slot 8")}, u"8"),
    command(Slot9, G::Weapons, u"slot9", {QT_TRANSLATE_NOOP("Action", "Slot 9")}, u"9"),
    command(Slot10, G::Weapons, u"slot10", {QT_TRANSLATE_NOOP("Action", "Slot 10")}, u"0"),
    command(Forward, G::Movement, u"+forward", {QT_TRANSLATE_NOOP("Action", "Move forward ")},
            u"w"),
    command(Back, G::Movement, u"+back", {QT_TRANSLATE_NOOP("Action", "Move Backward ")}, u"s"),
    command(MoveLeft, G::Movement, u"+moveleft", {QT_TRANSLATE_NOOP("Action", "Strafe Left ")},
            u"a"),
    command(MoveRight, G::Movement, u"+moveright", {QT_TRANSLATE_NOOP("Action", "Strafe right ")},
            u"d"),
    // slot10 closes a menu that a jump key pressed while it is open would otherwise pick from.
    command(Jump, G::Movement, u"\"+jump;slot10\"", {QT_TRANSLATE_NOOP("Action", "Jump ")},
            u"SPACE"),
    {JumpAndDuck,
     G::Movement,
     B::Command,
     u"\"+Tjump;slot10\"",
     -1,
     JumpAndDuckHelpers,
     {},
     2,
     {QT_TRANSLATE_NOOP("Action", "Jump && duck ")}},
    command(Attack, G::Weapons, u"+attack", {QT_TRANSLATE_NOOP("Action", "Attack ")}, u"MOUSE1"),
    command(SpecialAttack, G::Weapons, u"+attack2",
            {QT_TRANSLATE_NOOP("Action", "Special Attack ")}, u"MOUSE2"),
    {CancelReload,
     G::Weapons,
     B::Command,
     u"+CancelReload",
     -1,
     CancelReloadHelpers,
     {},
     1,
     {QT_TRANSLATE_NOOP("Action", "Cancel reload ")}},
    command(Duck, G::Movement, u"+duck", {QT_TRANSLATE_NOOP("Action", "Duck ")}, u"CTRL"),
    command(BuyMenu, G::Buy, u"buy", {QT_TRANSLATE_NOOP("Action", "Buy menu")}, u"b"),
    {PrimaryAmmo,
     G::Buy,
     B::Command,
     PrimaryAmmoHelpers[0].name,
     -1,
     PrimaryAmmoHelpers,
     {},
     1,
     {QT_TRANSLATE_NOOP("Action", "Primary ammo")},
     u","},
    {SecondaryAmmo,
     G::Buy,
     B::Command,
     SecondaryAmmoHelpers[0].name,
     -1,
     SecondaryAmmoHelpers,
     {},
     1,
     {QT_TRANSLATE_NOOP("Action", "Secondary ammo")},
     u"."},
    command(BuyEquipmentMenu, G::Buy, u"buyequip", {QT_TRANSLATE_NOOP("Action", "Buy equipment")},
            u"o"),
    command(ChooseTeam, G::Other, u"chooseteam", {QT_TRANSLATE_NOOP("Action", "Choose team")},
            u"m"),
    command(NextWeapon, G::Weapons, u"invnext", {QT_TRANSLATE_NOOP("Action", "Next weapon")}, u"]"),
    command(PreviousWeapon, G::Weapons, u"invprev",
            {QT_TRANSLATE_NOOP("Action", "Previous weapon")}, u"["),
    command(LastWeapon, G::Weapons, u"lastinv", {QT_TRANSLATE_NOOP("Action", "Last used weapon")},
            u"q"),
    {RiflePistolSwitch,
     G::Weapons,
     B::Command,
     u"Weap",
     -1,
     RiflePistolHelpers,
     u"TRifle",
     1,
     {QT_TRANSLATE_NOOP("Action", "Rifle - pistol"), QT_TRANSLATE_NOOP("Action", "switch")}},
    command(Use, G::Other, u"+use", {QT_TRANSLATE_NOOP("Action", "Use")}, u"e"),
    command(Drop, G::Weapons, u"drop", {QT_TRANSLATE_NOOP("Action", "Drop weapon")}, u"g"),
    command(Reload, G::Weapons, u"+reload", {QT_TRANSLATE_NOOP("Action", "Reload")}, u"r"),
    command(NightVision, G::Other, u"nightvision",
            {QT_TRANSLATE_NOOP("Action", "Nightvision on/off")}, u"n"),
    command(SayToAll, G::Chat, u"messagemode", {QT_TRANSLATE_NOOP("Action", "Say to all")}, u"y"),
    command(SayToTeam, G::Chat, u"messagemode2", {QT_TRANSLATE_NOOP("Action", "Say to teammates")},
            u"u"),
    command(Voice, G::Chat, u"+voicerecord",
            {QT_TRANSLATE_NOOP("Action", "Use voice communication")}, u"k"),
    command(RadioStandard, G::Chat, u"radio1",
            {QT_TRANSLATE_NOOP("Action", "Standard Radio Messages")}, u"z"),
    command(RadioGroup, G::Chat, u"radio2", {QT_TRANSLATE_NOOP("Action", "Group Radio Messages")},
            u"x"),
    command(RadioReport, G::Chat, u"radio3", {QT_TRANSLATE_NOOP("Action", "Report Radio Messages")},
            u"c"),
    command(CommandMenu, G::Other, u"+commandmenu",
            {QT_TRANSLATE_NOOP("Action", "Activate in-game GUI")}, u"h"),
    command(MissionBriefing, G::Other, u"showbriefing",
            {QT_TRANSLATE_NOOP("Action", "Mission briefing")}, u"l"),
    command(Flashlight, G::Other, u"\"impulse 100\"",
            {QT_TRANSLATE_NOOP("Action", "FlashLight on/off")}, u"f"),
    command(SprayLogo, G::Other, u"\"impulse 201\"", {QT_TRANSLATE_NOOP("Action", "Spray logo")},
            u"t"),

    weapon(BuyKmTactical, 0, {QT_TRANSLATE_NOOP("Action", "K&& M .45 Tactical ")}),
    weapon(BuySidearm, 1, {QT_TRANSLATE_NOOP("Action", "9X19mm Sidearm ")}),
    weapon(BuyNightHawk, 2, {QT_TRANSLATE_NOOP("Action", "Night Hawk .50C ")}),
    weapon(BuyCompact228, 3, {QT_TRANSLATE_NOOP("Action", "228 Compact ")}),
    weapon(BuyEliteOrFiveSeven, 4,
           {QT_TRANSLATE_NOOP("Action", ".40 Dual Elites "),
            QT_TRANSLATE_NOOP("Action", "ES Five-Seven ")}),
    weapon(BuyLeone12, 5, {QT_TRANSLATE_NOOP("Action", "Leone 12 Gauge Super ")}),
    weapon(BuyLeoneAuto, 6, {QT_TRANSLATE_NOOP("Action", "Leone YG1265 Auto Shotgun ")}),
    weapon(BuyKmSubMachinegun, 7, {QT_TRANSLATE_NOOP("Action", "K&&M Sub-machinegun ")}),
    weapon(BuyTmpOrMac10, 8,
           {QT_TRANSLATE_NOOP("Action", "Schmidt Machine Pistol "),
            QT_TRANSLATE_NOOP("Action", "Ingram MAC-10 ")}),
    weapon(BuyC90, 9, {QT_TRANSLATE_NOOP("Action", "ES C90 ")}),
    weapon(BuyUmp45, 10, {QT_TRANSLATE_NOOP("Action", "K&&M UMP45 ")}),
    weapon(BuyAk47OrM4a1, 11,
           {QT_TRANSLATE_NOOP("Action", "CV-47 "),
            QT_TRANSLATE_NOOP("Action", "Maverick M4A1 Carbine ")}),
    weapon(BuySg552OrAug, 12,
           {QT_TRANSLATE_NOOP("Action", "Krieg 552 Commando "),
            QT_TRANSLATE_NOOP("Action", "Bullpup ")}),
    weapon(BuyScout, 13, {QT_TRANSLATE_NOOP("Action", "Schmidt Scout ")}),
    weapon(BuyMagnum, 14, {QT_TRANSLATE_NOOP("Action", "Magnum Sniper Rifle ")}),
    weapon(BuyG3sg1OrSg550, 15,
           {QT_TRANSLATE_NOOP("Action", "D3/AU-1 Semi-Auto Sniper Rifle "),
            QT_TRANSLATE_NOOP("Action", "Krieg 550 Commando ")}),
    weapon(BuyM249, 16, {QT_TRANSLATE_NOOP("Action", "ES M249 Para ")}),

    equipment(BuyHeGrenade, Equipment::HeGrenade, {QT_TRANSLATE_NOOP("Action", "HE Grenade ")}),
    equipment(BuyFlashbang, Equipment::Flashbang, {QT_TRANSLATE_NOOP("Action", "FB Grenade ")}),
    equipment(BuySmokeGrenade, Equipment::SmokeGrenade,
              {QT_TRANSLATE_NOOP("Action", "Smoke Grenade")}),
    equipment(BuyVestAndHelmet, Equipment::VestAndHelmet,
              {QT_TRANSLATE_NOOP("Action", "Kevlar Vest&&Helmet ")}),
    equipment(BuyVest, Equipment::Vest, {QT_TRANSLATE_NOOP("Action", "Kevlar Vest ")}),
    equipment(BuyDefusalKit, Equipment::DefusalKit, {QT_TRANSLATE_NOOP("Action", "Defusal Kit ")}),
    equipment(BuyNightVision, Equipment::NightVision,
              {QT_TRANSLATE_NOOP("Action", "NightVision Goggles ")}),

    byTool(CompoundAliasKey, G::Buy, {QT_TRANSLATE_NOOP("Action", "Alias button")}),
    byTool(CycleForward, G::Cycles, {QT_TRANSLATE_NOOP("Action", "Next value")}),
    byTool(CycleBack, G::Cycles, {QT_TRANSLATE_NOOP("Action", "Previous value ")}),
    byTool(ChatMessageKey, G::Chat, {QT_TRANSLATE_NOOP("Action", "Bounded key")}),
}};

static_assert(rowsFollowEnumeration(Table, &ActionInfo::id, ActionCount),
              "each action's row sits at the action's own index");

} // namespace

QString ActionCaption::text() const {
    return QCoreApplication::translate(Context, label);
}

QString ActionCaption::text2() const {
    return label2 ? QCoreApplication::translate(Context, label2) : QString();
}

std::span<const ActionInfo, ActionCount> actions() {
    return Table;
}

const ActionInfo &actionInfo(Action action) {
    return Table[static_cast<int>(action)];
}

} // namespace quorbind
