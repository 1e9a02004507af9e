#include "builder/buylines.h"

using namespace Qt::StringLiterals;

namespace quorbind {
namespace {

// The command that opens the menu an item is picked from, and whether the item is picked
// there with a key of its own (a category of the buy menu) or is the key itself (ammunition).
struct MenuRoute {
    QString opener;
    int categoryKey = 0; // 0: none after the opener
    int itemKey = 0;
};

MenuRoute menuRoute(BuyItem item) {
    const BuyItemInfo &info = buyItemInfo(item);
    const BuyCategoryInfo &category = buyCategoryInfo(info.category);
    if (info.category == BuyCategory::Equipment)
        return {u"buyequip"_s, 0, info.classic.terrorist};
    if (category.weapon)
        return {u"buy"_s, category.buyMenuKey, info.classic.terrorist};
    return {u"buy"_s, 0, category.buyMenuKey};
}

// Whether `next` is picked in the menu that `previous` left open, as the program writes it.
bool sharesMenu(BuyItem previous, BuyItem next) {
    const BuyItemInfo &a = buyItemInfo(previous);
    const BuyItemInfo &b = buyItemInfo(next);
    if (buyCategoryInfo(a.category).weapon)
        return a.category == b.category;
    return previous == next && a.category != BuyCategory::Clip;
}

} // namespace

QString menuKeyCommand(int key, MenuKeyStyle style) {
    return (style == MenuKeyStyle::Aliases ? u"m"_s : u"menuselect "_s) + QString::number(key);
}

QStringList purchaseCommands(std::span<const BuyItem> items, GameVersion game, MenuKeyStyle style) {
    QStringList out;
    for (size_t i = 0; i < items.size(); ++i) {
        const BuyItem item = items[i];
        const BuyItemInfo &info = buyItemInfo(item);
        if (!info.command.isEmpty()) {
            out << info.command.toString();
            continue;
        }
        if (hasDirectBuyNames(game)) {
            out << writtenName(item);
            continue;
        }
        const MenuRoute route = menuRoute(item);
        if (i == 0 || !sharesMenu(items[i - 1], item)) {
            out << route.opener;
            if (route.categoryKey)
                out << menuKeyCommand(route.categoryKey, style);
        }
        out << menuKeyCommand(route.itemKey, style);
    }
    return out;
}

QString menuKeysText(const ActionInfo &action) {
    QStringList keys = purchaseCommands(action.buys.list(), GameVersion::Cs13);
    keys.removeFirst(); // "buy" or "buyequip"
    return keys.join(u';');
}

QString buyBindText(const ActionInfo &action, GameVersion game) {
    QStringList commands = purchaseCommands(action.buys.list(), game);
    const BuyItem first = action.buys.items[0];
    if (action.kind == BindKind::BuyWeapon) {
        const Action ammo =
            ammoSlot(first) == AmmoSlot::Primary ? Action::PrimaryAmmo : Action::SecondaryAmmo;
        commands << actionInfo(ammo).argument.toString();
    } else if (const QStringView select = buyItemInfo(first).selectAfter; !select.isEmpty()) {
        commands << select.toString();
    }
    return commands.join(u';');
}

} // namespace quorbind
