#pragma once

#include "model/result.h"

#include <QString>
#include <QStringList>

namespace quorbind {

// A compound buy alias as the player describes it. The option lists (keynames.h) are read
// by position only, never by their entry texts; -1 means no entry is chosen.
struct BuyAliasInputs {
    QString name;             // the alias name, exactly as typed
    int primaryWeapon = -1;   // PrimaryWeaponOptions: the weapon menu after its pistols
    int secondaryWeapon = -1; // SecondaryWeaponOptions: the pistols of the weapon menu
    int primaryClips = -1;    // ClipOptions: 1..6 clips, or "Full"
    int secondaryClips = -1;  // ClipOptions
    int armor = -1;           // ArmorOptions: vest, vest and helmet
    int flashbangs = -1;      // FlashbangOptions: one or two
    bool he = false;
    bool smoke = false;
    bool defusalKit = false;
    bool nightVision = false;
    QString key; // the KeyNames entry that runs the alias, empty when none
};

// Why generateBuyAlias() writes nothing, checked in this order: an empty name, a name with a blank
// " " (the alias command would take the first word only) or with "/" (a "//" would end the line),
// an empty key, or a position outside -1..(list size - 1) in an option list, which cannot come from
// the window and is refused rather than dropped, so that no alias is ever written without a choice
// the caller asked for.
enum class BuyAliasRefusal { NoName, BlankInName, SlashInName, NoKey, NoSuchOption };

// The two lines of a compound buy alias: the alias line
// "alias \"" + name + "\" \"" + body + "\"" and the bind line
// "bind \"" + key + "\" \"" + name + "\"", or the reason it writes nothing.
Result<QStringList, BuyAliasRefusal> generateBuyAlias(const BuyAliasInputs &inputs);

// The eight menu aliases "alias m1 \"menuselect 1\"" .. "alias m8 \"menuselect 8\"" that
// every buy sequence calls, as "Insert alias" writes them: the same lines the config builder
// writes (lineforms.h).
const QStringList &InsertAliasLines();

} // namespace quorbind
