/*
 * Holds one constant table of every action a key can be bound to: its command or purchase,
 * captions, default key and the first game version that has it, plus the helper aliases some
 * actions need. Small constexpr builders fill the positional rows. Two static_asserts check at
 * compile time that rows follow the Action enumeration and that the buy rows are consistent. The
 * public functions read this table: lookup by action, filtering by game version, splitting weapon
 * purchases into pistols and the rest, finding the action that buys an item, and writing a helper
 * alias's body for a version.
 */
#include "model/actions.h"

#include "model/enumtable.h"

#include <QCoreApplication>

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
// Both ammo helpers leave their body empty: helperBody builds it from the filled item, either as a
// direct buy name or through the buy menu, depending on the version.
constexpr HelperAlias SecondaryAmmoHelpers[] = {{u"SB", {}, I::SecondaryAmmo}};

// Builds the row of a plain command bound under `argument`: BindKind::Command, no purchases or
// helpers, and available from Cs13 unless `since` says otherwise. The positional order here must
// match ActionInfo's members, and every builder below repeats it.
constexpr ActionInfo command(Action id, G group, QStringView argument, ActionCaption caption,
                             QStringView defaultKey = {}, GameVersion since = V::Cs13) {
    return {id, group, B::Command, argument, {}, {}, {}, 1, caption, defaultKey, since};
}
// A command of 1.6 and later.
constexpr ActionInfo laterCommand(Action id, G group, QStringView argument, ActionCaption caption,
                                  QStringView defaultKey = {}) {
    return command(id, group, argument, caption, defaultKey, V::Cs16);
}
// The action as the game's own list of actions names its command.
constexpr ActionInfo withGameCommand(ActionInfo action, QStringView gameCommand) {
    // Returns a changed copy, so it can wrap a builder's result inside the constexpr table. The
    // bound argument stays as given: Jump binds the quoted "+jump;slot10" while its game command
    // is +jump.
    action.gameCommand = gameCommand;
    return action;
}
// A weapon purchase: one weapon, or one for each team; the entry of the compound alias's list.
constexpr ActionInfo weapon(Action id, ActionBuys buys, QStringView aliasOption,
                            ActionCaption caption) {
    // The row's since is the latest since among the bought items. It starts at Cs13 and is raised
    // whenever an item is not available as early as the current value. For a pair whose second
    // item has since Cs16, the row becomes Cs16 even if the first item is older.
    GameVersion since = V::Cs13;
    for (const BuyItem item : buys.list())
        if (!isAtLeast(since, buyItemInfo(item).since))
            since = buyItemInfo(item).since;
    // aliasOption goes last; buysAreConsistent requires every weapon row to have one.
    return {id, G::Buy, B::BuyWeapon, {}, buys, {}, {}, 1, caption, {}, since, aliasOption};
}
constexpr ActionInfo equipment(Action id, BuyItem item, ActionCaption caption) {
    // Equipment takes its since straight from its single item and leaves aliasOption empty, which
    // buysAreConsistent requires of BuyEquipment rows.
    return {id,      G::Buy, B::BuyEquipment,        {}, {{item}, 1}, {}, {}, 1,
            caption, {},     buyItemInfo(item).since};
}
constexpr ActionInfo byTool(Action id, G group, ActionCaption caption) {
    // Rows whose binding the tool builds itself: no argument and no purchases, with the remaining
    // members left at their defaults.
    return {id, group, B::ByTool, {}, {}, {}, {}, 1, caption};
}
constexpr ActionBuys one(BuyItem item) {
    // The second value is the number of entries of the item array in use: 1 for a single purchase.
    return {{item}, 1};
}
constexpr ActionBuys perTeam(BuyItem first, BuyItem second) {
    // Two items, one for each team; buysAreConsistent checks that they share a category and differ
    // in team.
    return {{first, second}, 2};
}

// One row per Action, in enumeration order, because actionInfo indexes this array by the enum
// value. QT_TRANSLATE_NOOP marks each caption for the translation tools while the string stays
// untranslated here; "&&" shows as a single "&" in Qt widget text. An argument in escaped quotes,
// such as "+jump;slot10" or "impulse 100", is a single bind argument: under the tokenizer's rules
// the ";" inside the quotes does not end the bind command. Rows written out by hand list all
// positional members in the same order the builders use.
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
    withGameCommand(command(Jump, G::Movement, u"\"+jump;slot10\"",
                            {QT_TRANSLATE_NOOP("Action", "Jump ")}, u"SPACE"),
                    u"+jump"),
    {JumpAndDuck,
     G::Movement,
     B::Command,
     u"\"+Tjump;slot10\"",
     {},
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
     {},
     CancelReloadHelpers,
     {},
     1,
     {QT_TRANSLATE_NOOP("Action", "Cancel reload ")}},
    command(Duck, G::Movement, u"+duck", {QT_TRANSLATE_NOOP("Action", "Duck ")}, u"CTRL"),
    command(BuyMenu, G::Buy, u"buy", {QT_TRANSLATE_NOOP("Action", "Buy menu")}, u"b"),
    withGameCommand(ActionInfo{PrimaryAmmo,
                               G::Buy,
                               B::Command,
                               PrimaryAmmoHelpers[0].name,
                               {},
                               PrimaryAmmoHelpers,
                               {},
                               1,
                               {QT_TRANSLATE_NOOP("Action", "Primary ammo")},
                               u","},
                    u"buyammo1"),
    withGameCommand(ActionInfo{SecondaryAmmo,
                               G::Buy,
                               B::Command,
                               SecondaryAmmoHelpers[0].name,
                               {},
                               SecondaryAmmoHelpers,
                               {},
                               1,
                               {QT_TRANSLATE_NOOP("Action", "Secondary ammo")},
                               u"."},
                    u"buyammo2"),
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
     {},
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
    // The game's own keys of 1.6: F1 autobuy, F2 rebuy (cstrike/gfx/shell/kb_def.lst).
    laterCommand(Autobuy, G::Buy, u"autobuy", {QT_TRANSLATE_NOOP("Action", "Autobuy")}, u"F1"),
    laterCommand(Rebuy, G::Buy, u"rebuy", {QT_TRANSLATE_NOOP("Action", "Rebuy")}, u"F2"),
    // The radio menus' messages, named as the menus show them (titles.txt RadioA, RadioB,
    // RadioC); each command sends its message straight away.
    laterCommand(RadioCoverMe, G::Chat, u"coverme", {QT_TRANSLATE_NOOP("Action", "Cover Me")}),
    laterCommand(RadioTakePoint, G::Chat, u"takepoint",
                 {QT_TRANSLATE_NOOP("Action", "You Take the Point")}),
    laterCommand(RadioHoldPosition, G::Chat, u"holdpos",
                 {QT_TRANSLATE_NOOP("Action", "Hold This Position")}),
    laterCommand(RadioRegroup, G::Chat, u"regroup", {QT_TRANSLATE_NOOP("Action", "Regroup Team")}),
    laterCommand(RadioFollowMe, G::Chat, u"followme", {QT_TRANSLATE_NOOP("Action", "Follow Me")}),
    laterCommand(RadioTakingFire, G::Chat, u"takingfire",
                 {QT_TRANSLATE_NOOP("Action", "Taking Fire, Need Assistance")}),
    laterCommand(RadioGo, G::Chat, u"go", {QT_TRANSLATE_NOOP("Action", "Go")}),
    laterCommand(RadioFallBack, G::Chat, u"fallback", {QT_TRANSLATE_NOOP("Action", "Fall Back")}),
    laterCommand(RadioStickTogether, G::Chat, u"sticktog",
                 {QT_TRANSLATE_NOOP("Action", "Stick Together Team")}),
    laterCommand(RadioGetInPosition, G::Chat, u"getinpos",
                 {QT_TRANSLATE_NOOP("Action", "Get in Position")}),
    laterCommand(RadioStormFront, G::Chat, u"stormfront",
                 {QT_TRANSLATE_NOOP("Action", "Storm the Front")}),
    laterCommand(RadioReportIn, G::Chat, u"report", {QT_TRANSLATE_NOOP("Action", "Report In")}),
    laterCommand(RadioRoger, G::Chat, u"roger", {QT_TRANSLATE_NOOP("Action", "Affirmative/Roger")}),
    laterCommand(RadioEnemySpotted, G::Chat, u"enemyspot",
                 {QT_TRANSLATE_NOOP("Action", "Enemy Spotted")}),
    laterCommand(RadioNeedBackup, G::Chat, u"needbackup",
                 {QT_TRANSLATE_NOOP("Action", "Need Backup")}),
    laterCommand(RadioSectorClear, G::Chat, u"sectorclear",
                 {QT_TRANSLATE_NOOP("Action", "Sector Clear")}),
    laterCommand(RadioInPosition, G::Chat, u"inposition",
                 {QT_TRANSLATE_NOOP("Action", "I'm in Position")}),
    laterCommand(RadioReportingIn, G::Chat, u"reportingin",
                 {QT_TRANSLATE_NOOP("Action", "Reporting In")}),
    laterCommand(RadioGetOut, G::Chat, u"getout",
                 {QT_TRANSLATE_NOOP("Action", "She's gonna Blow!")}),
    laterCommand(RadioNegative, G::Chat, u"negative", {QT_TRANSLATE_NOOP("Action", "Negative")}),
    laterCommand(RadioEnemyDown, G::Chat, u"enemydown",
                 {QT_TRANSLATE_NOOP("Action", "Enemy Down")}),

    weapon(BuyKmTactical, one(I::Usp), u"usp",
           {QT_TRANSLATE_NOOP("Action", "K&& M .45 Tactical ")}),
    weapon(BuySidearm, one(I::Glock), u"Glock", {QT_TRANSLATE_NOOP("Action", "9X19mm Sidearm ")}),
    weapon(BuyNightHawk, one(I::Deagle), u"Eagle",
           {QT_TRANSLATE_NOOP("Action", "Night Hawk .50C ")}),
    weapon(BuyCompact228, one(I::P228), u"p228", {QT_TRANSLATE_NOOP("Action", "228 Compact ")}),
    weapon(BuyEliteOrFiveSeven, perTeam(I::Elites, I::FiveSeven), u"Berettas/Five-Seven",
           {QT_TRANSLATE_NOOP("Action", ".40 Dual Elites "),
            QT_TRANSLATE_NOOP("Action", "ES Five-Seven ")}),
    weapon(BuyLeone12, one(I::M3), u"m3", {QT_TRANSLATE_NOOP("Action", "Leone 12 Gauge Super ")}),
    weapon(BuyLeoneAuto, one(I::Xm1014), u"xm1014",
           {QT_TRANSLATE_NOOP("Action", "Leone YG1265 Auto Shotgun ")}),
    weapon(BuyKmSubMachinegun, one(I::Mp5), u"mp5",
           {QT_TRANSLATE_NOOP("Action", "K&&M Sub-machinegun ")}),
    weapon(BuyTmpOrMac10, perTeam(I::Tmp, I::Mac10), u"tmp/mac-10",
           {QT_TRANSLATE_NOOP("Action", "Schmidt Machine Pistol "),
            QT_TRANSLATE_NOOP("Action", "Ingram MAC-10 ")}),
    weapon(BuyC90, one(I::P90), u"p90", {QT_TRANSLATE_NOOP("Action", "ES C90 ")}),
    weapon(BuyUmp45, one(I::Ump45), u"ump45", {QT_TRANSLATE_NOOP("Action", "K&&M UMP45 ")}),
    // The rifle each team's 1.6 menu lists first (client.cpp:1215-1216).
    weapon(BuyGalilOrFamas, perTeam(I::Galil, I::Famas), u"galil/famas",
           {QT_TRANSLATE_NOOP("Action", "IDF Defender "),
            QT_TRANSLATE_NOOP("Action", "Clarion 5.56 ")}),
    weapon(BuyAk47OrM4a1, perTeam(I::Ak47, I::M4a1), u"ak-47/m4a1",
           {QT_TRANSLATE_NOOP("Action", "CV-47 "),
            QT_TRANSLATE_NOOP("Action", "Maverick M4A1 Carbine ")}),
    weapon(BuySg552OrAug, perTeam(I::Sg552, I::Aug), u"sg552/aug",
           {QT_TRANSLATE_NOOP("Action", "Krieg 552 Commando "),
            QT_TRANSLATE_NOOP("Action", "Bullpup ")}),
    weapon(BuyScout, one(I::Scout), u"scout", {QT_TRANSLATE_NOOP("Action", "Schmidt Scout ")}),
    weapon(BuyMagnum, one(I::Awp), u"AWP", {QT_TRANSLATE_NOOP("Action", "Magnum Sniper Rifle ")}),
    weapon(BuyG3sg1OrSg550, perTeam(I::G3sg1, I::Sg550), u"g3sg1/sg550",
           {QT_TRANSLATE_NOOP("Action", "D3/AU-1 Semi-Auto Sniper Rifle "),
            QT_TRANSLATE_NOOP("Action", "Krieg 550 Commando ")}),
    weapon(BuyM249, one(I::M249), u"m249", {QT_TRANSLATE_NOOP("Action", "ES M249 Para ")}),

    equipment(BuyHeGrenade, I::HeGrenade, {QT_TRANSLATE_NOOP("Action", "HE Grenade ")}),
    equipment(BuyFlashbang, I::Flashbang, {QT_TRANSLATE_NOOP("Action", "FB Grenade ")}),
    equipment(BuySmokeGrenade, I::SmokeGrenade, {QT_TRANSLATE_NOOP("Action", "Smoke Grenade")}),
    equipment(BuyVestAndHelmet, I::VestAndHelmet,
              {QT_TRANSLATE_NOOP("Action", "Kevlar Vest&&Helmet ")}),
    equipment(BuyVest, I::Vest, {QT_TRANSLATE_NOOP("Action", "Kevlar Vest ")}),
    equipment(BuyDefusalKit, I::DefuseKit, {QT_TRANSLATE_NOOP("Action", "Defusal Kit ")}),
    equipment(BuyNightVision, I::NightVision,
              {QT_TRANSLATE_NOOP("Action", "NightVision Goggles ")}),
    equipment(BuyShield, I::Shield, {QT_TRANSLATE_NOOP("Action", "Tactical Shield ")}),

    byTool(CompoundAliasKey, G::Buy, {QT_TRANSLATE_NOOP("Action", "Alias button")}),
    byTool(CycleForward, G::Cycles, {QT_TRANSLATE_NOOP("Action", "Next value")}),
    byTool(CycleBack, G::Cycles, {QT_TRANSLATE_NOOP("Action", "Previous value ")}),
    byTool(ChatMessageKey, G::Chat, {QT_TRANSLATE_NOOP("Action", "Bounded key")}),
}};

// Checked at compile time: adding, removing or reordering an Action without moving its row breaks
// the build, instead of making actionInfo return another action's row.
static_assert(rowsFollowEnumeration(Table, &ActionInfo::id, ActionCount),
              "each action's row sits at the action's own index");

// A buy bind buys from one menu: its items share a category, a pair's items go one to each
// team, and no item is bought by two actions.
constexpr bool buysAreConsistent() {
    for (const ActionInfo &action : Table) {
        const bool buys =
            action.kind == BindKind::BuyWeapon || action.kind == BindKind::BuyEquipment;
        // A row buys items exactly when its kind is BuyWeapon or BuyEquipment. Among those, weapon
        // rows must carry an aliasOption and equipment rows must not. For example, a BuyEquipment
        // row with count 0, or a Command row with items, makes this return false.
        if (buys != (action.buys.count > 0) ||
            (buys && action.aliasOption.isEmpty() != (action.kind == BindKind::BuyEquipment)))
            return false;
        if (action.buys.count == 2) {
            const BuyItemInfo &first = buyItemInfo(action.buys.items[0]);
            const BuyItemInfo &second = buyItemInfo(action.buys.items[1]);
            // Both items of a pair must come from one category, and their team values must add up
            // to 3. Values 1 and 2 pass; two items with the same value, such as 1 and 1, fail.
            if (first.category != second.category ||
                static_cast<int>(first.teams) + static_cast<int>(second.teams) != 3)
                return false;
        }
        // Every pair of distinct rows is compared item by item, so an item listed in two rows
        // fails the check; this is what lets actionBuying stop at its first match. The work is
        // quadratic, but it runs only during compilation.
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

QString ActionCaption::text() const {
    // Translates at call time through QCoreApplication, so whichever translators are installed
    // when the caption is shown decide the text; label itself stays the untranslated source
    // string.
    return QCoreApplication::translate(Context, label);
}

QString ActionCaption::text2() const {
    // label2 is set only for rows with two captions, such as a team pair or the rifle-pistol
    // switch; every other row returns an empty string.
    return label2 ? QCoreApplication::translate(Context, label2) : QString();
}

std::span<const ActionInfo, ActionCount> actions() {
    // Holds all rows, including actions the chosen game version lacks; actionsOf gives only the
    // available ones.
    return Table;
}

const ActionInfo &actionInfo(Action action) {
    // Indexes by the enum's value with no range check, so `action` must be an enumerator below
    // ActionCount. The row order asserted above makes the returned row's id equal `action`.
    return Table[static_cast<int>(action)];
}

QString helperBody(const HelperAlias &helper, GameVersion version) {
    // A helper with no item to fill is fixed text, returned as the table writes it.
    if (!helper.fills)
        return helper.body.toString();
    // Versions with direct buy names get the item's command name alone.
    if (hasDirectBuyNames(version))
        return writtenName(*helper.fills);
    // Older versions open the buy menu and pick the item's category by its menu key: a category
    // whose buyMenuKey is 6 gives "buy;menuselect 6".
    return u"buy;menuselect "_s +
           QString::number(buyCategoryInfo(buyItemInfo(*helper.fills).category).buyMenuKey);
}

// Keeps table order, so the result follows the enumeration; isAvailable decides which rows pass.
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
        // Only the first item's category decides whether a row counts as a pistol. For team pairs
        // that is enough, because buysAreConsistent makes both items share a category. Equipment
        // rows fail the kind check above, so they appear in neither list.
        const bool pistol = buyItemInfo(action.buys.items[0]).category == BuyCategory::Pistol;
        if (pistol == pistols)
            out << action.id;
    }
    return out;
}

} // namespace

// Pistol purchases available in this version, in table order.
QList<Action> secondaryWeaponActions(GameVersion version) {
    return weaponActions(version, true);
}

// Every available weapon row whose first item's category is not Pistol, in table order.
QList<Action> primaryWeaponActions(GameVersion version) {
    return weaponActions(version, false);
}

std::optional<Action> actionBuying(BuyItem item) {
    // Returns the first row whose purchases include `item`; buysAreConsistent ensures no second
    // row could match. Items filled only through helper aliases, such as the ammunition of PB and
    // SB, are in no row's buys, so they give nullopt.
    for (const ActionInfo &action : Table)
        for (const BuyItem bought : action.buys.list())
            if (bought == item)
                return action.id;
    return std::nullopt;
}

} // namespace quorbind
