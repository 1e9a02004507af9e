/*
 * Models the game's buy menus and buy commands for both teams at once. command takes one command
 * word and either changes the open menu in m_menu, passes a menuselect to menuKey, or returns a
 * PurchaseEvent for a clip, autobuy, rebuy or named item. menuKey moves from Buy to Category or
 * Equipment and reads items for each team from the version's menu layout. m_menu lasts between
 * calls, so what a menu key does depends on earlier commands. itemsSold keeps only the items one
 * team was sold.
 */
#include "console/running/buying.h"

using namespace Qt::StringLiterals;

namespace quorbind {
namespace {

// The C library's atoi: leading blanks, a sign, digits.
int atoi(QStringView text) {
    qsizetype at = 0;
    while (at < text.size() && (text[at] == u' ' || text[at] == u'\t'))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == u'-' || text[at] == u'+'))
        negative = text[at++] == u'-';
    qint64 value = 0;
    for (; at < text.size() && text[at] >= u'0' && text[at] <= u'9'; ++at)
        value = qMin<qint64>(value * 10 + (text[at].unicode() - u'0'), qint64(1) << 31);
    return int(negative ? -value : value);
}

// Gives every team the same item and outcome, for purchases that do not depend on the team.
PurchaseEvent bothTeams(BuyItem item, PurchaseEvent::Route route, PurchaseOutcome outcome) {
    PurchaseEvent event;
    event.route = route;
    for (const Team team : BothTeams)
        event.teams[size_t(team)] = TeamPurchase{item, outcome};
    return event;
}

} // namespace

std::optional<PurchaseEvent> BuyingModel::command(QStringView word, QStringView argument,
                                                  const std::optional<QString> &vguiMenus) {
    const GameVersion game = m_options.game;
    const bool later = hasDirectBuyNames(game);
    if (word == u"menuselect") {
        // An unset '_vgui_menus' counts as not 0; menusAct only changes a purchase's outcome, and
        // menuKey still moves between menus.
        const bool menusAct = !hasGraphicalBuyMenus(game) || m_options.menusAlwaysAct ||
                              (vguiMenus && atoi(*vguiMenus) == 0);
        return menuKey(atoi(argument), menusAct);
    }
    // "buy" is also the client's own command from 1.6 on, which the engine finds in any case.
    if (word == u"buy" || (later && word.compare(u"buy", Qt::CaseInsensitive) == 0)) {
        m_menu = Menu::Buy;
        return std::nullopt;
    }
    if (word == u"buyequip") {
        m_menu = Menu::Equipment;
        return std::nullopt;
    }
    if (word == u"radio1" || word == u"radio2" || word == u"radio3" || word == u"chooseteam") {
        m_menu = Menu::Other;
        return std::nullopt;
    }
    // Clips are checked in every version, before the direct names, and are sold to both teams.
    for (const BuyItem clip : {BuyItem::PrimaryClip, BuyItem::SecondaryClip})
        if (word == buyItemInfo(clip).command)
            return bothTeams(clip, PurchaseEvent::Route::Command, PurchaseOutcome::Sold);
    if (later) {
        // Autobuy and rebuy events carry only their kind; their teams stay empty.
        PurchaseEvent list;
        list.route = PurchaseEvent::Route::Command;
        if (word.compare(u"autobuy", Qt::CaseInsensitive) == 0 || word == u"cl_autobuy") {
            list.kind = PurchaseEvent::Kind::Autobuy;
            return list;
        }
        if (word.compare(u"rebuy", Qt::CaseInsensitive) == 0 || word == u"cl_rebuy") {
            list.kind = PurchaseEvent::Kind::Rebuy;
            return list;
        }
    }
    // Without direct names, and without namesInEveryVersion, any other word buys nothing.
    if (!later && !m_options.namesInEveryVersion)
        return std::nullopt;
    const std::optional<BuyItem> item = itemByDirectName(word);
    if (!item)
        return std::nullopt;
    PurchaseEvent event;
    event.route = PurchaseEvent::Route::Name;
    // The outcome comes from the item table's team set, not from isSoldTo as with menu keys.
    for (const Team team : BothTeams)
        event.teams[size_t(team)] = TeamPurchase{*item, includes(buyItemInfo(*item).teams, team)
                                                            ? PurchaseOutcome::Sold
                                                            : PurchaseOutcome::NotSoldToTeam};
    return event;
}

std::optional<PurchaseEvent> BuyingModel::menuKey(int key, bool menusAct) {
    // Key 10 closes whatever is open, even Off or Other.
    if (key == 10) {
        m_menu = Menu::Off;
        return std::nullopt;
    }
    const MenuLayout layout = menuLayout(m_options.game);
    switch (m_menu) {
    case Menu::Off:
    case Menu::Other:
        return std::nullopt;
    case Menu::Buy: {
        // A key with no category buys nothing and leaves the buy menu open.
        const std::optional<BuyCategory> category = categoryAtBuyMenuKey(key);
        if (!category)
            return std::nullopt;
        if (*category == BuyCategory::Equipment) {
            m_menu = Menu::Equipment;
            return std::nullopt;
        }
        if (buyCategoryInfo(*category).weapon) {
            m_menu = Menu::Category;
            m_category = *category;
            return std::nullopt;
        }
        // 6 and 7 fill a slot; the buy menu stays open.
        const BuyItem ammo =
            *category == BuyCategory::PrimaryAmmo ? BuyItem::PrimaryAmmo : BuyItem::SecondaryAmmo;
        return bothTeams(ammo, PurchaseEvent::Route::Menu,
                         menusAct ? PurchaseOutcome::Sold : PurchaseOutcome::MenusIgnoreKeys);
    }
    case Menu::Category:
    case Menu::Equipment:
        break;
    }
    // Category and Equipment stay open after a key, so repeated keys keep buying from the same
    // menu.
    const BuyCategory category = m_menu == Menu::Equipment ? BuyCategory::Equipment : m_category;
    PurchaseEvent event;
    event.route = PurchaseEvent::Route::Menu;
    bool any = false;
    for (const Team team : BothTeams) {
        // A key may name an item for one team only; the other team's entry stays empty, and a key
        // that names nothing for either team gives no event.
        const std::optional<BuyItem> item = itemAtMenuKey(layout, category, team, key);
        if (!item)
            continue;
        any = true;
        PurchaseOutcome outcome = PurchaseOutcome::Sold;
        // MenusIgnoreKeys takes precedence over NotSoldToTeam.
        if (!menusAct)
            outcome = PurchaseOutcome::MenusIgnoreKeys;
        else if (!isSoldTo(*item, team, m_options.game))
            outcome = PurchaseOutcome::NotSoldToTeam;
        event.teams[size_t(team)] = TeamPurchase{*item, outcome};
    }
    if (!any)
        return std::nullopt;
    return event;
}

// Skips autobuy and rebuy events and any outcome other than Sold, keeping the order of the events.
QList<BuyItem> itemsSold(const QList<PurchaseEvent> &events, Team team) {
    QList<BuyItem> out;
    for (const PurchaseEvent &event : events)
        if (event.kind == PurchaseEvent::Kind::Item)
            if (const std::optional<TeamPurchase> &bought = event.of(team);
                bought && bought->outcome == PurchaseOutcome::Sold)
                out << bought->item;
    return out;
}

} // namespace quorbind
