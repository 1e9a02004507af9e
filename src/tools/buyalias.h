#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace quorbind {

// What "Generate bind" (bbGenClick, aliases tab) reads. The option pickers are read
// by position only, never by their entry texts; -1 means no entry is selected.
struct BuyAliasInputs {
    QString name;             // AlName, exactly as typed
    int primaryWeapon = -1;   // ComboPW, 0..11 (table A)
    int secondaryWeapon = -1; // ComboSW, 0..4 (table B)
    int primaryClips = -1;    // ComboPC, 0..6 (table C)
    int secondaryClips = -1;  // ComboSC, 0..6 (table C)
    int armor = -1;           // ComboArmor, 0..1
    int flashbangs = -1;      // ComboFlash, 0..1
    bool he = false;          // CheckHE
    bool smoke = false;       // CheckSG
    bool defusalKit = false;  // CheckDK
    bool nightVision = false; // CheckNVG
    QString key;              // ComboAB: the selected KeyNames entry, empty when none
};

// The two lines "Generate bind" appends to AliasWnd: the alias line
// "alias \"" + name + "\" \"" + body + "\"" and the bind line
// "bind \"" + key + "\" \"" + name + "\"".
//
// std::nullopt is a silent refusal (nothing appended, no message): an empty name, a name with
// a blank " ", a name with "/", or an empty key. A position outside -1..(list size - 1) in any
// option picker cannot come from the window; it is refused the same way rather than dropped,
// so that no alias is ever written without a choice the caller asked for.
std::optional<QStringList> generateBuyAlias(const BuyAliasInputs &inputs);

// "Insert alias" (bbAliasClick): the eight lines "alias m1 \"menuselect 1\"" ..
// "alias m8 \"menuselect 8\"" appended to CompileWnd on every click. The same lines the
// config builder writes (lineforms.h).
const QStringList &InsertAliasLines();

} // namespace quorbind
