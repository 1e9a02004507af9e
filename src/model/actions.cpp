#include "model/actions.h"

#include "model/buymenus.h"
#include "model/enumtable.h"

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
    command(ShowScores, G::Other, u"+showscores", {u"View scores", u"Счет"}, u"TAB"),
    command(Slot1, G::Weapons, u"slot1", {u"Slot 1", u"Слот 1"}, u"1"),
    command(Slot2, G::Weapons, u"slot2", {u"Slot 2", u"Слот 2"}, u"2"),
    command(Slot3, G::Weapons, u"slot3", {u"Slot 3", u"Слот 3"}, u"3"),
    command(Slot4, G::Weapons, u"slot4", {u"Slot 4", u"Слот 4"}, u"4"),
    command(Slot5, G::Weapons, u"slot5", {u"Slot 5", u"Слот 5"}, u"5"),
    command(Slot6, G::Weapons, u"slot6", {u"Slot 6", u"Слот 6"}, u"6"),
    command(Slot7, G::Weapons, u"slot7", {u"Slot 7", u"Слот 7"}, u"7"),
    command(Slot8, G::Weapons, u"slot8", {u"Slot 8", u"Слот 8"}, u"8"),
    command(Slot9, G::Weapons, u"slot9", {u"Slot 9", u"Слот 9"}, u"9"),
    command(Slot10, G::Weapons, u"slot10", {u"Slot 10", u"Слот 10"}, u"0"),
    command(Forward, G::Movement, u"+forward", {u"Move forward ", u"Идти вперед "}, u"w"),
    command(Back, G::Movement, u"+back", {u"Move backward ", u"Идти назад ", u"Move Backward "},
            u"s"),
    command(MoveLeft, G::Movement, u"+moveleft", {u"Strafe left ", u"Идти влево ", u"Strafe Left "},
            u"a"),
    command(MoveRight, G::Movement, u"+moveright", {u"Strafe right ", u"Идти вправо "}, u"d"),
    // slot10 closes a menu that a jump key pressed while it is open would otherwise pick from.
    command(Jump, G::Movement, u"\"+jump;slot10\"", {u"Jump ", u"Прыжок "}, u"SPACE"),
    {JumpAndDuck,
     G::Movement,
     B::Command,
     u"\"+Tjump;slot10\"",
     -1,
     JumpAndDuckHelpers,
     {},
     2,
     {u"Jump && duck", u"Прыжок с присядом", u"Jump && duck "}},
    command(Attack, G::Weapons, u"+attack", {u"Attack", u"Атака", u"Attack "}, u"MOUSE1"),
    command(SpecialAttack, G::Weapons, u"+attack2",
            {u"Special Attack", u"Приближение", u"Special Attack "}, u"MOUSE2"),
    {CancelReload,
     G::Weapons,
     B::Command,
     u"+CancelReload",
     -1,
     CancelReloadHelpers,
     {},
     1,
     {u"Cancel reload", u"Отмена перезарядки", u"Cancel reload "}},
    command(Duck, G::Movement, u"+duck", {u"Duck ", u"Присесть"}, u"CTRL"),
    command(BuyMenu, G::Buy, u"buy", {u"Buy menu", u"Меню покупки"}, u"b"),
    {PrimaryAmmo,
     G::Buy,
     B::Command,
     PrimaryAmmoHelpers[0].name,
     -1,
     PrimaryAmmoHelpers,
     {},
     1,
     {u"Primary ammo", u"Автоматные"},
     u","},
    {SecondaryAmmo,
     G::Buy,
     B::Command,
     SecondaryAmmoHelpers[0].name,
     -1,
     SecondaryAmmoHelpers,
     {},
     1,
     {u"Secondary ammo", u"Пистолетные"},
     u"."},
    command(BuyEquipmentMenu, G::Buy, u"buyequip", {u"Equipment", u"Снаряжение", u"Buy equipment"},
            u"o"),
    command(ChooseTeam, G::Other, u"chooseteam", {u"Choose team", u"Выбор команды"}, u"m"),
    command(NextWeapon, G::Weapons, u"invnext",
            {u"Next weapon ", u"Следующее оружие", u"Next weapon"}, u"]"),
    command(PreviousWeapon, G::Weapons, u"invprev", {u"Previous weapon", u"Предыдущее оружие"},
            u"["),
    command(LastWeapon, G::Weapons, u"lastinv", {u"Last used weapon", u"Последнее оружие"}, u"q"),
    {RiflePistolSwitch,
     G::Weapons,
     B::Command,
     u"Weap",
     -1,
     RiflePistolHelpers,
     u"TRifle",
     1,
     {u"Rifle - pistol", u"Винтовка <->", {}, u"switch", u"Пистолет"}},
    command(Use, G::Other, u"+use", {u"Use", u"Использовать"}, u"e"),
    command(Drop, G::Weapons, u"drop", {u"Drop weapon", u"Выкинуть"}, u"g"),
    command(Reload, G::Weapons, u"+reload", {u"Reload", u"Перезарядка"}, u"r"),
    command(NightVision, G::Other, u"nightvision", {u"Nightvision on/off", u"Включить очки"}, u"n"),
    command(SayToAll, G::Chat, u"messagemode", {u"Say to all", u"Сказать всем"}, u"y"),
    command(SayToTeam, G::Chat, u"messagemode2", {u"Say to teammates", u"Сказать своим"}, u"u"),
    command(Voice, G::Chat, u"+voicerecord", {u"Use voice communication", u"Сказать по микрофону"},
            u"k"),
    command(RadioStandard, G::Chat, u"radio1",
            {u"Standard Radio Messages", u"Стандартные радиокоманды"}, u"z"),
    command(RadioGroup, G::Chat, u"radio2", {u"Group Radio Messages", u"Групповые радиокоманды"},
            u"x"),
    command(RadioReport, G::Chat, u"radio3", {u"Report Radio Messages", u"Отчетные радиокоманды"},
            u"c"),
    command(CommandMenu, G::Other, u"+commandmenu", {u"Activate in-game GUI", u"Показать GUI-меню"},
            u"h"),
    command(MissionBriefing, G::Other, u"showbriefing", {u"Mission briefing", u"Цель миссии"},
            u"l"),
    command(Flashlight, G::Other, u"\"impulse 100\"",
            {u"Flashlight on/off", u"Фонарик", u"FlashLight on/off"}, u"f"),
    command(SprayLogo, G::Other, u"\"impulse 201\"", {u"Spray logo", u"Нарисовать"}, u"t"),

    weapon(BuyKmTactical, 0, {u"K&&M .45 Tactical ", u"Ментовский ", u"K&& M .45 Tactical "}),
    weapon(BuySidearm, 1, {u"9X19mm Sidearm ", u"Терроровский "}),
    weapon(BuyNightHawk, 2, {u"Night Hawk .50C ", u"Дезерт "}),
    weapon(BuyCompact228, 3, {u"228 Compact ", u"Макаров "}),
    weapon(BuyEliteOrFiveSeven, 4,
           {u".40 Dual Elites ", u"Беретты ", {}, u"ES Five-Seven ", u"или 5-7 "}),
    weapon(BuyLeone12, 5, {u"Leone 12 Gauge Super ", u"Шотган "}),
    weapon(BuyLeoneAuto, 6, {u"Leone YG1265 Auto Shotgun ", u"Автошотган "}),
    weapon(BuyKmSubMachinegun, 7, {u"K&&M Sub-machinegun ", u"мп5 (3-1) "}),
    weapon(BuyTmpOrMac10, 8,
           {u"Schmidt Machine Pistol ",
            u"Ментовкий или ",
            {},
            u"Ingram MAC-10 ",
            u"терроровский узи "}),
    weapon(BuyC90, 9, {u"ES C90 ", u"Трещетка "}),
    weapon(BuyUmp45, 10, {u"K&&M UMP45 ", u"УМП 45 (3-5) "}),
    weapon(BuyAk47OrM4a1, 11,
           {u"CV-47 ",
            u"Калаш или ",
            {},
            u"Maverick M4A1 Carabine ",
            u"ментовка ",
            u"Maverick M4A1 Carbine "}),
    weapon(BuySg552OrAug, 12,
           {u"Kreig 552 Commando ", u"4-2 или ", u"Krieg 552 Commando ", u"Bullpup ", u"ауг "}),
    weapon(BuyScout, 13, {u"Schmidt Scout ", u"Пукалка "}),
    weapon(BuyMagnum, 14, {u"Magnum Sniper Rifle ", u"Слонобой "}),
    weapon(BuyG3sg1OrSg550, 15,
           {u"D3/AU-1 Semi-Auto Sniper Rifle ",
            u"Ламерка терроровская ",
            {},
            u"Kreig 550 Commando ",
            u"или ментовская ",
            u"Krieg 550 Commando "}),
    weapon(BuyM249, 16, {u"ES M249 Para ", u"Жопорвун "}),

    equipment(BuyHeGrenade, Equipment::HeGrenade, {u"HE Grenade ", u"Грена "}),
    equipment(BuyFlashbang, Equipment::Flashbang, {u"FB Grenade ", u"Флэшка "}),
    equipment(BuySmokeGrenade, Equipment::SmokeGrenade,
              {u"Smoke Grenade ", u"Дымовуха ", u"Smoke Grenade"}),
    equipment(BuyVestAndHelmet, Equipment::VestAndHelmet,
              {u"Kevlar Vest&&Helmet ", u"Броня со шлемом "}),
    equipment(BuyVest, Equipment::Vest, {u"Kevlar Vest ", u"Броня "}),
    equipment(BuyDefusalKit, Equipment::DefusalKit, {u"Defusal Kit ", u"Кусачки "}),
    equipment(BuyNightVision, Equipment::NightVision,
              {u"HightVision Goggles ", u"Очки ", u"NightVision Goggles "}),

    byTool(CompoundAliasKey, G::Buy, {u"Alias button", u"Кнопка"}),
    byTool(CycleForward, G::Cycles, {u"Next value", u"Вперёд"}),
    byTool(CycleBack, G::Cycles, {u"Previous value", u"Назад", u"Previous value "}),
    byTool(ChatMessageKey, G::Chat, {u"Bounded key", u"Кнопка"}),
}};

static_assert(rowsFollowEnumeration(Table, &ActionInfo::id, ActionCount),
              "each action's row sits at the action's own index");

} // namespace

std::span<const ActionInfo, ActionCount> actions() {
    return Table;
}

const ActionInfo &actionInfo(Action action) {
    return Table[static_cast<int>(action)];
}

} // namespace quorbind
