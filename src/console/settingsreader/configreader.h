#pragma once

#include "model/gameversion.h"
#include "model/settings.h"
#include "tools/cyclealiases.h"

#include <QList>
#include <QString>

#include <optional>

namespace quorbind {

// Something in a script that reading it back into the form could not place.
struct ReadProblem {
    enum class Reason : quint8 {
        KeyNotOffered,    // `key` is bound, but no key picker offers that key
        UnknownBinding,   // `key` runs `text`, which is none of the form's actions
        UnknownPurchase,  // `key` buys through the menus by `text`, which is no menu item
        ActionOnTwoKeys,  // `key` does `action`, which the form already put on `otherKey`
        KeyBoundAgain,    // `key` is bound more than once; the last bind, `text`, wins
        SensitivityRange, // the sensitivity `text` lies outside what the scroll bar holds
        SensitivityStep,  // the sensitivity `text` is finer than the scroll bar's steps
        OptionValue,      // the option `text` has a value that is neither on nor off
    };
    Reason reason = Reason::UnknownBinding;
    int line = 0; // where the script sets it, from 1; 0 when no line can be named
    QString key;  // the key's name as the engine spells it
    QString text; // the binding, the value, or the option's line
    Action action = Action::ShowScores;
    QString otherKey;
};

// Why a script read for one game version is plainly another version's: the first line that
// says so.
struct OtherVersion {
    enum class Evidence : quint8 {
        BuysByName,   // `key` buys by direct buy commands, which only 1.6 and later take
        LaterCommand, // `key` runs `action`, a command only 1.6 and later have
        ClassicMenus, // `key` buys through the menus as 1.3 and 1.5 number them, `action`,
                      // and the script buys nothing by name
    };
    GameVersion version = GameVersion::Cs16; // the version the script is plainly for
    Evidence evidence = Evidence::BuysByName;
    int line = 0;
    QString key;
    QString text; // the binding
    Action action = Action::ShowScores;
};

// The form's settings as a script leaves them when the game has run it.
struct ReadSettings {
    Settings settings;
    // Only what the script sets: the form keeps its own value for anything left out.
    std::optional<int> sensitivityTenths;
    // The program's own cycle block, when the script has one: its mode and values; its keys
    // are the cycle actions' keys in `settings`.
    std::optional<CycleInputs> cycle;
    int settingsRead = 0; // the keys, options, sensitivity and name that were set
    QList<ReadProblem> problems;
    // Set when the script is plainly for another game version than the one it was read for.
    std::optional<OtherVersion> otherVersion;
};

// Reads a script as the game runs it and finds the form's settings in what it leaves: each
// key's binding is matched to an action by the commands a press and a release of the key run
// (so the helper aliases count by what they do, not by their names), buy binds by the items
// they buy for each team, through the version's menus or by the direct buy commands (read in
// any version, by the game's rules of case), and the options, sensitivity and name by the
// values they end with. `settings.game` is `game`. Never fails: anything it cannot place is a
// problem.
ReadSettings readSettingsFromScript(const QString &text, GameVersion game = DefaultGameVersion);

} // namespace quorbind
