/*
 * Looks up the item and category tables: the category at a buy-menu key, the item at a menu key
 * for a layout and team, and the item a direct buy word names. Each scans its table in order and
 * returns the first match, or nothing.
 */
#include "model/buyitems.h"

namespace quorbind {
namespace {

// The C library's comparison without regard to case: ASCII letters only.
bool equalIgnoringAsciiCase(QStringView a, QStringView b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t x = a[i].unicode();
        char16_t y = b[i].unicode();
        // Only A to Z fold, by adding 32: 'K' (75) becomes 'k' (107).
        if (x >= u'A' && x <= u'Z')
            x = char16_t(x + 32);
        if (y >= u'A' && y <= u'Z')
            y = char16_t(y + 32);
        if (x != y)
            return false;
    }
    return true;
}

} // namespace

std::optional<BuyCategory> categoryAtBuyMenuKey(int key) {
    // Key 0 means no buy-menu key, so categoryAtBuyMenuKey(0) never returns Clip.
    for (const BuyCategoryInfo &category : BuyCategories)
        if (category.buyMenuKey != 0 && category.buyMenuKey == key)
            return category.id;
    return std::nullopt;
}

std::optional<BuyItem> itemAtMenuKey(MenuLayout layout, BuyCategory category, Team team, int key) {
    // Without this, key 0 would match the first item whose menu lacks a key for the team.
    if (key <= 0)
        return std::nullopt;
    for (const BuyItemInfo &item : BuyItems)
        if (item.category == category && menuKeys(item, layout).of(team) == key)
            return item.id;
    return std::nullopt;
}

std::optional<BuyItem> itemByDirectName(QStringView word) {
    for (const BuyItemInfo &item : BuyItems) {
        // Weapon names match in any case, so "AK47" finds Ak47, but "VEST" finds nothing.
        const bool anyCase = buyCategoryInfo(item.category).weapon;
        // Unused name slots are empty, so they are skipped and an empty word never matches them.
        for (const QStringView name : item.names)
            if (!name.isEmpty() && (anyCase ? equalIgnoringAsciiCase(word, name) : word == name))
                return item.id;
    }
    return std::nullopt;
}

} // namespace quorbind
