#pragma once

#include "model/buyitems.h"
#include "model/gameversion.h"

#include <QList>
#include <QStringView>

#include <array>
#include <optional>

namespace quorbind {

// What the game's code makes of one command that buys, for one team.
enum class PurchaseOutcome : quint8 {
    Sold,          // the game sells the item to the team
    NotSoldToTeam, // the item is the other team's: the game refuses it
    // A key of a buy menu while the player has the graphical menus (1.6 and later, with the
    // info key "_vgui_menus" not 0): the game takes no key of its text menus, and this one
    // would have bought the item.
    MenusIgnoreKeys,
};

struct TeamPurchase {
    BuyItem item;
    PurchaseOutcome outcome = PurchaseOutcome::Sold;
};

// One command that bought, or tried to buy, something.
struct PurchaseEvent {
    enum class Kind : quint8 {
        Item,    // an item of the item table, for each team that the command reaches
        Autobuy, // the player's autobuy list (autobuy.txt), unknown to the script
        Rebuy,   // what the player bought last round
    };
    enum class Route : quint8 { Menu, Name, Command };
    Kind kind = Kind::Item;
    Route route = Route::Menu;
    // For Kind::Item: what each team gets (indexed by Team); nothing where the command picks
    // nothing for that team.
    std::array<std::optional<TeamPurchase>, 2> teams;

    const std::optional<TeamPurchase> &of(Team team) const {
        return teams[static_cast<size_t>(team)];
    }
};

// The buy menus the game keeps for a player of each team, and what the commands a script sends
// buy. The player is taken to stand alive in a buy zone of a bomb-defusal map, in buy time,
// with money enough; what money and what the player already carries refuse is left out.
//
// The game's code (ReGameDLL_CS client.cpp, the game's own 1.3 and 1.5 libraries alike):
// - "buy" opens the buy menu, "buyequip" the equipment menu; "menuselect N" then opens the
//   menu of category N, buys item N of the open category menu, or, for 6 and 7, fills a slot;
//   the category menu stays open after a purchase and after a refusal, so the next key picks
//   in it again; "menuselect 10" closes every menu; a radio or team menu takes the keys
//   instead (client.cpp:2856-3129);
// - in 1.6 and later the menu keys do nothing while the player's info key "_vgui_menus" is
//   not 0 (client.cpp:2877-2880; absent counts as 1, player.cpp:9154-9159);
// - 1.6 and later buy by name: weapons in any case, the rest as written (weapontype.cpp:350,
//   client.cpp:2397-2530); "autobuy" and "rebuy" buy by the player's lists;
// - the game compares its own commands as written: "BUY" is no "buy" to it (util.h:154). In
//   1.6 "buy" is also a command of the client, which the engine finds in any case.
class BuyingModel {
  public:
    struct Options {
        GameVersion game = DefaultGameVersion;
        // Menu keys act whatever "_vgui_menus" says: for reading what a bind means, where the
        // player's own setting is not in the script.
        bool menusAlwaysAct = false;
        // Direct buy names act in every version: for reading a file whose version is in doubt.
        bool namesInEveryVersion = false;
    };

    BuyingModel() = default;
    explicit BuyingModel(Options options) : m_options(options) {}

    const Options &options() const { return m_options; }
    void setOptions(const Options &options) { m_options = options; }

    // Closes every menu, as at the start of a round.
    void reset() { m_menu = Menu::Off; }

    // A command that reached the game's code (or the client's own buy commands), its words as
    // written; `vguiMenus` is the player's "_vgui_menus" as the script leaves it (nothing:
    // not set). Gives what it bought, or nothing for a command that buys nothing.
    std::optional<PurchaseEvent> command(QStringView word, QStringView argument,
                                         const std::optional<QString> &vguiMenus);

  private:
    // The menu that is open. Every command opens and closes the same menus for both teams;
    // only the items differ.
    enum class Menu : quint8 { Off, Buy, Category, Equipment, Other };

    std::optional<PurchaseEvent> menuKey(int key, bool menusAct);

    Options m_options;
    Menu m_menu = Menu::Off;
    BuyCategory m_category = BuyCategory::Pistol;
};

// The items a step bought for the team, in order: what the game sold it.
QList<BuyItem> itemsSold(const QList<PurchaseEvent> &events, Team team);

} // namespace quorbind
