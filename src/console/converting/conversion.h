#pragma once

#include "console/running/buying.h"
#include "model/buyitems.h"
#include "model/gameversion.h"
#include "model/result.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <array>

namespace quorbind {

// A script rewritten for another game version: its buy binds and buy aliases go from buying
// through the menus (1.3, 1.5) to buying by name (1.6, Condition Zero) or back; every other
// line keeps its bytes.

// Why a script cannot be converted at all.
enum class ConversionRefusal : quint8 {
    Utf16File, // the game reads no UTF-16 file: its NUL bytes end the text at once
};

// What a key buys for each team (indexed by Team): the items the game sells, and the lists it
// buys by (autobuy, rebuy), in the order the key buys them.
struct KeyBuys {
    std::array<QList<BuyItem>, 2> items;
    QList<PurchaseEvent::Kind> lists;

    friend bool operator==(const KeyBuys &, const KeyBuys &) = default;
    bool isEmpty() const { return items[0].isEmpty() && items[1].isEmpty() && lists.isEmpty(); }
};

// The proof for one key: what it buys in the old version from the old script, and in the new
// version from the new one.
struct KeyProof {
    enum class Verdict : quint8 {
        Same,          // the same items for both teams
        SameButUnsold, // the same, but for what one of the versions does not sell (`unsold`)
        Differs,       // the key buys something else: the conversion is not written
    };
    QString key;  // the engine's name of the key
    int line = 0; // its bind line in the new script, from 1
    KeyBuys before;
    KeyBuys after;
    Verdict verdict = Verdict::Same;
};

// An item the new version does not sell (a shield in 1.3), or a list it does not buy by
// (autobuy in 1.3), where the script buys it.
struct UnsoldItem {
    enum class Handling : quint8 {
        LeftAsWritten, // its command stays as it was; in the new version it buys nothing
    };
    PurchaseEvent::Kind kind = PurchaseEvent::Kind::Item;
    BuyItem item = BuyItem::Usp; // for Kind::Item
    int line = 0;
    QString command; // the command that buys it, as written
    Handling handling = Handling::LeftAsWritten;
};

struct ConversionReport {
    GameVersion from = DefaultGameVersion;
    GameVersion to = DefaultGameVersion;
    QList<int> changedLines; // the lines whose buying was rewritten, from 1
    QList<KeyProof> keys;    // every key that buys something, before or after, by key name
    QList<UnsoldItem> unsold;

    // Every key buys the same items for both teams, unsold items aside.
    bool proven() const;
};

struct ConvertedScript {
    QByteArray bytes;
    ConversionReport report;
};

// Rewrites the script (a file's bytes, in Windows-1251 or UTF-8, any line breaks) from game
// version `from` to `to`, and proves it: the simulator presses every bound key of the old
// script in the old version and of the new one in the new version, from closed menus, and
// compares what each team gets. Buy binds and aliases change form only between a version with
// direct buy names and one without; 1.3 and 1.5, and 1.6 and CZ, buy alike.
//
// A bind or alias is rewritten when its text buys: the menu commands ("buy", "buyequip",
// "menuselect N" and aliases that run one) and the items they pick, or the direct buy names,
// become the other form (buylines.h), keeping every other command of the text as written.
// A menu key is written as the alias m1..m8 when the script defines that alias so, else as
// "menuselect N". The ammunition aliases PB and SB as the program writes them become the
// program's aliases of the new version. An item the new version does not sell is left as
// written and listed. A script converted from 1.3 to 1.6 and back gives its bytes again when
// its buy lines are in the forms the program writes.
Result<ConvertedScript, ConversionRefusal> convertScript(const QByteArray &bytes, GameVersion from,
                                                         GameVersion to);

// What each bound key of the script buys in the version, from closed menus, by key name. The
// menus take their keys whatever "_vgui_menus" says: that is the player's setting.
QMap<QString, KeyBuys> purchasesByKey(const QByteArray &bytes, GameVersion version);

} // namespace quorbind
