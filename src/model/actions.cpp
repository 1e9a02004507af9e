#include "model/actions.h"

#include "model/enumtable.h"

using namespace Qt::StringLiterals;

namespace quorbind {
namespace {

using enum Action;
using G = ActionGroup;
using B = BindKind;
using I = BuyItem;
using V = GameVersion;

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
// The aliases PB and SB fill the primary and the secondary slot with ammunition, each as the
// game version sells it.
constexpr HelperAlias PrimaryAmmoHelpers[] = {{u"PB", {}, I::PrimaryAmmo}};
constexpr HelperAlias SecondaryAmmoHelpers[] = {{u"SB", {}, I::SecondaryAmmo}};

constexpr ActionInfo command(Action id, G group, QStringView argument, ActionCaption caption,
                             QStringView defaultKey = {}, GameVersion since = V::Cs13) {
    return {id, group, B::Command, argument, {}, {}, {}, 1, caption, defaultKey, since};
}
// A command of 1.6 and later.
constexpr ActionInfo laterCommand(Action id, G group, QStringView argument, ActionCaption caption,
                                  QStringView defaultKey = {}) {
    return command(id, group, argument, caption, defaultKey, V::Cs16);
}
// A weapon purchase: one weapon, or one for each team; the entry of the compound alias's list.
constexpr ActionInfo weapon(Action id, ActionBuys buys, QStringView aliasOption,
                            ActionCaption caption) {
    GameVersion since = V::Cs13;
    for (const BuyItem item : buys.list())
        if (!isAtLeast(since, buyItemInfo(item).since))
            since = buyItemInfo(item).since;
    return {id, G::Buy, B::BuyWeapon, {}, buys, {}, {}, 1, caption, {}, since, aliasOption};
}
constexpr ActionInfo equipment(Action id, BuyItem item, ActionCaption caption) {
    return {id, G::Buy,  B::BuyEquipment, {}, {{item}, 1}, {}, {}, 1, caption, {},
            buyItemInfo(item).since};
}
constexpr ActionInfo byTool(Action id, G group, ActionCaption caption) {
    return {id, group, B::ByTool, {}, {}, {}, {}, 1, caption};
}
constexpr ActionBuys one(BuyItem item) {
    return {{item}, 1};
}
constexpr ActionBuys perTeam(BuyItem first, BuyItem second) {
    return {{first, second}, 2};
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
     {},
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
     {},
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
     {},
     PrimaryAmmoHelpers,
     {},
     1,
     {u"Primary ammo", u"Автоматные"},
     u","},
    {SecondaryAmmo,
     G::Buy,
     B::Command,
     SecondaryAmmoHelpers[0].name,
     {},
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
     {},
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
    // The game's own keys of 1.6: F1 autobuy, F2 rebuy (cstrike/gfx/shell/kb_def.lst).
    laterCommand(Autobuy, G::Buy, u"autobuy", {u"Autobuy", u"Автозакупка"}, u"F1"),
    laterCommand(Rebuy, G::Buy, u"rebuy", {u"Rebuy", u"Повторить закупку"}, u"F2"),
    // The radio menus' messages, named as the menus show them (titles.txt RadioA, RadioB,
    // RadioC); each command sends its message straight away.
    laterCommand(RadioCoverMe, G::Chat, u"coverme", {u"Cover Me", u"Прикройте"}),
    laterCommand(RadioTakePoint, G::Chat, u"takepoint",
                 {u"You Take the Point", u"Иди первым"}),
    laterCommand(RadioHoldPosition, G::Chat, u"holdpos",
                 {u"Hold This Position", u"Держать позицию"}),
    laterCommand(RadioRegroup, G::Chat, u"regroup", {u"Regroup Team", u"Перегруппироваться"}),
    laterCommand(RadioFollowMe, G::Chat, u"followme", {u"Follow Me", u"За мной"}),
    laterCommand(RadioTakingFire, G::Chat, u"takingfire",
                 {u"Taking Fire, Need Assistance", u"Под огнём, нужна помощь"}),
    laterCommand(RadioGo, G::Chat, u"go", {u"Go", u"Вперёд"}),
    laterCommand(RadioFallBack, G::Chat, u"fallback", {u"Fall Back", u"Отступаем"}),
    laterCommand(RadioStickTogether, G::Chat, u"sticktog",
                 {u"Stick Together Team", u"Держаться вместе"}),
    laterCommand(RadioGetInPosition, G::Chat, u"getinpos",
                 {u"Get in Position", u"Занять позиции"}),
    laterCommand(RadioStormFront, G::Chat, u"stormfront", {u"Storm the Front", u"Штурм"}),
    laterCommand(RadioReportIn, G::Chat, u"report", {u"Report In", u"Доложить обстановку"}),
    laterCommand(RadioRoger, G::Chat, u"roger", {u"Affirmative/Roger", u"Так точно"}),
    laterCommand(RadioEnemySpotted, G::Chat, u"enemyspot",
                 {u"Enemy Spotted", u"Противник обнаружен"}),
    laterCommand(RadioNeedBackup, G::Chat, u"needbackup",
                 {u"Need Backup", u"Нужна поддержка"}),
    laterCommand(RadioSectorClear, G::Chat, u"sectorclear", {u"Sector Clear", u"Сектор чист"}),
    laterCommand(RadioInPosition, G::Chat, u"inposition", {u"I'm in Position", u"Я на позиции"}),
    laterCommand(RadioReportingIn, G::Chat, u"reportingin", {u"Reporting In", u"Докладываю"}),
    laterCommand(RadioGetOut, G::Chat, u"getout", {u"She's gonna Blow!", u"Сейчас рванёт!"}),
    laterCommand(RadioNegative, G::Chat, u"negative", {u"Negative", u"Никак нет"}),
    laterCommand(RadioEnemyDown, G::Chat, u"enemydown", {u"Enemy Down", u"Противник убит"}),

    weapon(BuyKmTactical, one(I::Usp), u"usp", {u"K&&M .45 Tactical ", u"Ментовский ", u"K&& M .45 Tactical "}),
    weapon(BuySidearm, one(I::Glock), u"Glock", {u"9X19mm Sidearm ", u"Терроровский "}),
    weapon(BuyNightHawk, one(I::Deagle), u"Eagle", {u"Night Hawk .50C ", u"Дезерт "}),
    weapon(BuyCompact228, one(I::P228), u"p228", {u"228 Compact ", u"Макаров "}),
    weapon(BuyEliteOrFiveSeven, perTeam(I::Elites, I::FiveSeven), u"Berettas/Five-Seven",
           {u".40 Dual Elites ", u"Беретты ", {}, u"ES Five-Seven ", u"или 5-7 "}),
    weapon(BuyLeone12, one(I::M3), u"m3", {u"Leone 12 Gauge Super ", u"Шотган "}),
    weapon(BuyLeoneAuto, one(I::Xm1014), u"xm1014", {u"Leone YG1265 Auto Shotgun ", u"Автошотган "}),
    weapon(BuyKmSubMachinegun, one(I::Mp5), u"mp5", {u"K&&M Sub-machinegun ", u"мп5 (3-1) "}),
    weapon(BuyTmpOrMac10, perTeam(I::Tmp, I::Mac10), u"tmp/mac-10",
           {u"Schmidt Machine Pistol ",
            u"Ментовкий или ",
            {},
            u"Ingram MAC-10 ",
            u"терроровский узи "}),
    weapon(BuyC90, one(I::P90), u"p90", {u"ES C90 ", u"Трещетка "}),
    weapon(BuyUmp45, one(I::Ump45), u"ump45", {u"K&&M UMP45 ", u"УМП 45 (3-5) "}),
    // The rifle each team's 1.6 menu lists first (client.cpp:1215-1216).
    weapon(BuyGalilOrFamas, perTeam(I::Galil, I::Famas), u"galil/famas",
           {u"IDF Defender ", u"Галиль или ", {}, u"Clarion 5.56 ", u"фамас "}),
    weapon(BuyAk47OrM4a1, perTeam(I::Ak47, I::M4a1), u"ak-47/m4a1",
           {u"CV-47 ",
            u"Калаш или ",
            {},
            u"Maverick M4A1 Carabine ",
            u"ментовка ",
            u"Maverick M4A1 Carbine "}),
    weapon(BuySg552OrAug, perTeam(I::Sg552, I::Aug), u"sg552/aug",
           {u"Kreig 552 Commando ", u"4-2 или ", u"Krieg 552 Commando ", u"Bullpup ", u"ауг "}),
    weapon(BuyScout, one(I::Scout), u"scout", {u"Schmidt Scout ", u"Пукалка "}),
    weapon(BuyMagnum, one(I::Awp), u"AWP", {u"Magnum Sniper Rifle ", u"Слонобой "}),
    weapon(BuyG3sg1OrSg550, perTeam(I::G3sg1, I::Sg550), u"g3sg1/sg550",
           {u"D3/AU-1 Semi-Auto Sniper Rifle ",
            u"Ламерка терроровская ",
            {},
            u"Kreig 550 Commando ",
            u"или ментовская ",
            u"Krieg 550 Commando "}),
    weapon(BuyM249, one(I::M249), u"m249", {u"ES M249 Para ", u"Жопорвун "}),

    equipment(BuyHeGrenade, I::HeGrenade, {u"HE Grenade ", u"Грена "}),
    equipment(BuyFlashbang, I::Flashbang, {u"FB Grenade ", u"Флэшка "}),
    equipment(BuySmokeGrenade, I::SmokeGrenade,
              {u"Smoke Grenade ", u"Дымовуха ", u"Smoke Grenade"}),
    equipment(BuyVestAndHelmet, I::VestAndHelmet,
              {u"Kevlar Vest&&Helmet ", u"Броня со шлемом "}),
    equipment(BuyVest, I::Vest, {u"Kevlar Vest ", u"Броня "}),
    equipment(BuyDefusalKit, I::DefuseKit, {u"Defusal Kit ", u"Кусачки "}),
    equipment(BuyNightVision, I::NightVision,
              {u"HightVision Goggles ", u"Очки ", u"NightVision Goggles "}),
    equipment(BuyShield, I::Shield, {u"Tactical Shield ", u"Щит "}),

    byTool(CompoundAliasKey, G::Buy, {u"Alias button", u"Кнопка"}),
    byTool(CycleForward, G::Cycles, {u"Next value", u"Вперёд"}),
    byTool(CycleBack, G::Cycles, {u"Previous value", u"Назад", u"Previous value "}),
    byTool(ChatMessageKey, G::Chat, {u"Bounded key", u"Кнопка"}),
}};

static_assert(rowsFollowEnumeration(Table, &ActionInfo::id, ActionCount),
              "each action's row sits at the action's own index");

// A buy bind buys from one menu: its items share a category, a pair's items go one to each
// team, and no item is bought by two actions.
constexpr bool buysAreConsistent() {
    for (const ActionInfo &action : Table) {
        const bool buys = action.kind == BindKind::BuyWeapon || action.kind == BindKind::BuyEquipment;
        if (buys != (action.buys.count > 0) || (buys && action.aliasOption.isEmpty() !=
                                                            (action.kind == BindKind::BuyEquipment)))
            return false;
        if (action.buys.count == 2) {
            const BuyItemInfo &first = buyItemInfo(action.buys.items[0]);
            const BuyItemInfo &second = buyItemInfo(action.buys.items[1]);
            if (first.category != second.category ||
                static_cast<int>(first.teams) + static_cast<int>(second.teams) != 3)
                return false;
        }
        for (const ActionInfo &other : Table)
            if (other.id != action.id)
                for (const BuyItem a : action.buys.list())
                    for (const BuyItem b : other.buys.list())
                        if (a == b)
                            return false;
    }
    return true;
}
static_assert(buysAreConsistent(), "each buy bind buys one item, or one for each team");

} // namespace

std::span<const ActionInfo, ActionCount> actions() {
    return Table;
}

const ActionInfo &actionInfo(Action action) {
    return Table[static_cast<int>(action)];
}

QString helperBody(const HelperAlias &helper, GameVersion version) {
    if (!helper.fills)
        return helper.body.toString();
    if (hasDirectBuyNames(version))
        return writtenName(*helper.fills);
    return u"buy;menuselect "_s +
           QString::number(buyCategoryInfo(buyItemInfo(*helper.fills).category).buyMenuKey);
}

QList<Action> actionsOf(GameVersion version) {
    QList<Action> out;
    for (const ActionInfo &action : Table)
        if (isAvailable(action, version))
            out << action.id;
    return out;
}

namespace {

QList<Action> weaponActions(GameVersion version, bool pistols) {
    QList<Action> out;
    for (const ActionInfo &action : Table) {
        if (action.kind != BindKind::BuyWeapon || !isAvailable(action, version))
            continue;
        const bool pistol = buyItemInfo(action.buys.items[0]).category == BuyCategory::Pistol;
        if (pistol == pistols)
            out << action.id;
    }
    return out;
}

} // namespace

QList<Action> secondaryWeaponActions(GameVersion version) {
    return weaponActions(version, true);
}

QList<Action> primaryWeaponActions(GameVersion version) {
    return weaponActions(version, false);
}

std::optional<Action> actionBuying(BuyItem item) {
    for (const ActionInfo &action : Table)
        for (const BuyItem bought : action.buys.list())
            if (bought == item)
                return action.id;
    return std::nullopt;
}

} // namespace quorbind
