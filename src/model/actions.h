#pragma once

#include "model/buyitems.h"
#include "model/gameversion.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>
#include <span>

namespace quorbind {

// Every game action the window can put on a key, once each. The order is the order in which
// "Create" writes their binds: the plain binds first, then the weapon purchases, then the
// equipment purchases; the actions that a script tool binds come last. An action that only
// later versions of the game have says from which one (ActionInfo::since); a script for an
// earlier version never binds it.
enum class Action {
    // Plain binds
    ShowScores,
    Slot1,
    Slot2,
    Slot3,
    Slot4,
    Slot5,
    Slot6,
    Slot7,
    Slot8,
    Slot9,
    Slot10,
    Forward,
    Back,
    MoveLeft,
    MoveRight,
    Jump,
    JumpAndDuck,
    Attack,
    SpecialAttack,
    CancelReload,
    Duck,
    BuyMenu,
    PrimaryAmmo,
    SecondaryAmmo,
    BuyEquipmentMenu,
    ChooseTeam,
    NextWeapon,
    PreviousWeapon,
    LastWeapon,
    RiflePistolSwitch,
    Use,
    Drop,
    Reload,
    NightVision,
    SayToAll,
    SayToTeam,
    Voice,
    RadioStandard,
    RadioGroup,
    RadioReport,
    CommandMenu,
    MissionBriefing,
    Flashlight,
    SprayLogo,
    // Commands of 1.6 and later: buying by the player's own lists, and the radio messages
    // by name (ReGameDLL_CS client.cpp:2540-2570)
    Autobuy,
    Rebuy,
    RadioCoverMe,
    RadioTakePoint,
    RadioHoldPosition,
    RadioRegroup,
    RadioFollowMe,
    RadioTakingFire,
    RadioGo,
    RadioFallBack,
    RadioStickTogether,
    RadioGetInPosition,
    RadioStormFront,
    RadioReportIn,
    RadioRoger,
    RadioEnemySpotted,
    RadioNeedBackup,
    RadioSectorClear,
    RadioInPosition,
    RadioReportingIn,
    RadioGetOut,
    RadioNegative,
    RadioEnemyDown,
    // Weapon purchases
    BuyKmTactical,
    BuySidearm,
    BuyNightHawk,
    BuyCompact228,
    BuyEliteOrFiveSeven,
    BuyLeone12,
    BuyLeoneAuto,
    BuyKmSubMachinegun,
    BuyTmpOrMac10,
    BuyC90,
    BuyUmp45,
    BuyGalilOrFamas,
    BuyAk47OrM4a1,
    BuySg552OrAug,
    BuyScout,
    BuyMagnum,
    BuyG3sg1OrSg550,
    BuyM249,
    // Equipment purchases
    BuyHeGrenade,
    BuyFlashbang,
    BuySmokeGrenade,
    BuyVestAndHelmet,
    BuyVest,
    BuyDefusalKit,
    BuyNightVision,
    BuyShield,
    // Bound by the script tools, not by "Create"
    CompoundAliasKey,
    CycleForward,
    CycleBack,
    ChatMessageKey,
};

inline constexpr int ActionCount = static_cast<int>(Action::ChatMessageKey) + 1;

// What a keyboard picture colours a key by.
enum class ActionGroup { Movement, Weapons, Buy, Chat, Cycles, Other };

// How a bound key's line is written.
enum class BindKind {
    Command,      // "bind KEY" + the argument, after the helper aliases it calls
    BuyWeapon,    // the weapons' purchase, then the ammunition alias of their slot
    BuyEquipment, // the equipment's purchase, then the weapon it selects, if any
    ByTool,       // written by a script tool from the key alone
};

// An alias the bind calls, defined just before the bind. An alias that fills an ammunition
// slot has no body of its own: it buys `fills` the way the game version buys it.
struct HelperAlias {
    QStringView name;
    QStringView body;
    std::optional<BuyItem> fills = std::nullopt;
};

// The body of a helper alias in a script for the version: "buy;menuselect 6" in 1.3 and 1.5,
// "primammo" in 1.6 and later.
QString helperBody(const HelperAlias &helper, GameVersion version);

// What a buy bind buys: one item, or two where one key buys each team its own weapon (the
// first the one the 1.3 menu lists first).
struct ActionBuys {
    std::array<BuyItem, 2> items = {};
    int count = 0;

    constexpr std::span<const BuyItem> list() const {
        return std::span<const BuyItem>(items.data(), static_cast<size_t>(count));
    }
};

// The labels beside a picker, in caption notation ("&&" shows one ampersand), as the window
// is first laid out; a second line for rows with two labels. They are source texts of the
// translation context ActionCaption::Context: the window shows them translated into its
// language (QCoreApplication::translate), and the English translation holds the English
// captions where they differ from these.
struct ActionCaption {
    static constexpr const char *Context = "Action";
    const char *label = nullptr;
    const char *label2 = nullptr;

    QString text() const;
    // The second line, empty for rows with one label.
    QString text2() const;
};

struct ActionInfo {
    Action id;
    ActionGroup group;
    BindKind kind;
    // Command: the bind's argument as the script writes it, quotes included. Buy kinds: the
    // items of the item table (buyitems.h) it buys, in `buys`.
    QStringView argument;
    ActionBuys buys = {};
    // Aliases the bind calls, defined before it, and a command run once after them to set
    // the alias's starting state (empty when none).
    std::span<const HelperAlias> helpers = {};
    QStringView startCommand = {};
    // The jump-and-duck bind has always been written with two blanks after "bind".
    int blanksAfterBind = 1;
    ActionCaption caption = {};
    // The key the game's own default key configuration binds to the command this bind runs
    // (one of KeyNames()); empty where the game binds none by default.
    QStringView defaultKey = {};
    // The first version of the game that has the action.
    GameVersion since = GameVersion::Cs13;
    // A weapon's entry in the compound buy alias's option lists, where it has one.
    QStringView aliasOption = {};
    // The command the game's own list of actions (gfx/shell/kb_act.lst, from 1.3 on) binds for
    // the action, where the bind above runs something else to the same end: a script that
    // binds it does the action too.
    QStringView gameCommand = {};
};

// The whole table, indexed by Action.
std::span<const ActionInfo, ActionCount> actions();
const ActionInfo &actionInfo(Action action);

// Whether a script for the version can bind the action.
constexpr bool isAvailable(const ActionInfo &action, GameVersion version) {
    return isAtLeast(version, action.since);
}

// The actions of the version, in table order: what the window shows and "Create" writes.
QList<Action> actionsOf(GameVersion version);

// The weapon actions whose purchase a compound buy alias offers, in the order of its lists:
// the pistols (its secondary weapon list) and the other weapons (its primary weapon list).
QList<Action> secondaryWeaponActions(GameVersion version);
QList<Action> primaryWeaponActions(GameVersion version);

// The action whose bind buys the item, or nothing (ammunition and clips have none).
std::optional<Action> actionBuying(BuyItem item);

// Every action in table order, for range-for loops.
constexpr std::array<Action, ActionCount> allActions() {
    std::array<Action, ActionCount> all{};
    for (int i = 0; i < ActionCount; ++i)
        all[i] = static_cast<Action>(i);
    return all;
}

} // namespace quorbind

#include <QHashFunctions>

namespace quorbind {

inline size_t qHash(Action action, size_t seed = 0) noexcept {
    return ::qHash(static_cast<int>(action), seed);
}

} // namespace quorbind
