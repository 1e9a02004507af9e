#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <span>

namespace quorbind {

// Every game action the window can put on a key, once each. The order is the order in which
// "Create" writes their binds: the plain binds first, then the weapon purchases, then the
// equipment purchases; the actions that a script tool binds come last.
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
    BuyWeapon,    // the weapon's menu keys, then the ammunition alias of its slot
    BuyEquipment, // the equipment's menu key, then the weapon it selects, if any
    ByTool,       // written by a script tool from the key alone
};

// An alias the bind calls, defined just before the bind.
struct HelperAlias {
    QStringView name;
    QStringView body;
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
    // index into the weapon or equipment menu table (buymenus.h) as a number in `item`.
    QStringView argument;
    int item = -1;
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
};

// The whole table, indexed by Action.
std::span<const ActionInfo, ActionCount> actions();
const ActionInfo &actionInfo(Action action);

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
