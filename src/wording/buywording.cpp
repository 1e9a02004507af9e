#include "wording/buywording.h"

#include "model/actions.h"

using namespace Qt::StringLiterals;

namespace quorbind {

QString teamName(Team team, bool russian) {
    if (team == Team::Terrorist)
        return russian ? u"Террорист"_s : u"Terrorist"_s;
    return russian ? u"Контр-террорист"_s : u"Counter-Terrorist"_s;
}

QString itemName(BuyItem item, bool russian) {
    const BuyItemInfo &info = buyItemInfo(item);
    return (russian ? info.russian : info.english).toString();
}

QString purchaseOutcomeText(PurchaseOutcome outcome, bool russian) {
    switch (outcome) {
    case PurchaseOutcome::Sold:
        return {};
    case PurchaseOutcome::NotSoldToTeam:
        return russian ? u"этой команде не продаётся"_s : u"not sold to this team"_s;
    case PurchaseOutcome::MenusIgnoreKeys:
        return russian ? u"графические меню игры не принимают клавиш: нужно setinfo _vgui_menus 0"_s
                       : u"the game's graphical menus take no keys: it needs setinfo _vgui_menus 0"_s;
    }
    return {};
}

QString purchaseListText(PurchaseEvent::Kind kind, bool russian) {
    switch (kind) {
    case PurchaseEvent::Kind::Item:
        break;
    case PurchaseEvent::Kind::Autobuy:
        return russian ? u"список автозакупки"_s : u"the autobuy list"_s;
    case PurchaseEvent::Kind::Rebuy:
        return russian ? u"закупка прошлого раунда"_s : u"what was bought last round"_s;
    }
    return {};
}

QString teamPurchaseText(const TeamPurchase &purchase, bool russian) {
    const QString outcome = purchaseOutcomeText(purchase.outcome, russian);
    return itemName(purchase.item, russian) +
           (outcome.isEmpty() ? QString() : u" ("_s + outcome + u')');
}

QString keyBuysText(const KeyBuys &buys, Team team, bool russian) {
    QStringList parts;
    for (const BuyItem item : buys.items[size_t(team)])
        parts << itemName(item, russian);
    for (const PurchaseEvent::Kind kind : buys.lists)
        parts << purchaseListText(kind, russian);
    if (parts.isEmpty())
        return russian ? u"ничего"_s : u"nothing"_s;
    return parts.join(u", "_s);
}

QString keyVerdictText(KeyProof::Verdict verdict, bool russian) {
    switch (verdict) {
    case KeyProof::Verdict::Same:
        return russian ? u"то же"_s : u"the same"_s;
    case KeyProof::Verdict::SameButUnsold:
        return russian ? u"то же, кроме того, что новая версия не продаёт"_s
                       : u"the same, but for what the new version does not sell"_s;
    case KeyProof::Verdict::Differs:
        return russian ? u"покупает другое"_s : u"buys something else"_s;
    }
    return {};
}

QString unsoldHandlingText(UnsoldItem::Handling handling, bool russian) {
    switch (handling) {
    case UnsoldItem::Handling::LeftAsWritten:
        return russian ? u"оставлено как было: в этой версии оно ничего не покупает"_s
                       : u"left as it was: in this version it buys nothing"_s;
    }
    return {};
}

QString conversionRefusalText(ConversionRefusal refusal, bool russian) {
    switch (refusal) {
    case ConversionRefusal::Utf16File:
        return russian ? u"файл в UTF-16: игра не читает такой файл"_s
                       : u"the file is UTF-16, which the game does not read"_s;
    }
    return {};
}

QString otherVersionSentence(const OtherVersion &other, bool russian) {
    const QString version = gameVersionInfo(other.version).shown.toString();
    const QString line = QString::number(other.line);
    switch (other.evidence) {
    case OtherVersion::Evidence::BuysByName:
        return russian ? u"Строка %1: клавиша %2 покупает по названию (%3), как покупают только "
                         u"в версии 1.6 и позже; скрипт, похоже, для %4."_s
                             .arg(line, other.key, other.text, version)
                       : u"Line %1: the key %2 buys by name (%3), which only 1.6 and later take; "
                         u"the script looks like one for %4."_s
                             .arg(line, other.key, other.text, version);
    case OtherVersion::Evidence::LaterCommand:
        return russian ? u"Строка %1: клавиша %2 выполняет %3, команду версии 1.6 и позже; "
                         u"скрипт, похоже, для %4."_s
                             .arg(line, other.key, other.text, version)
                       : u"Line %1: the key %2 runs %3, a command of 1.6 and later; the script "
                         u"looks like one for %4."_s
                             .arg(line, other.key, other.text, version);
    case OtherVersion::Evidence::ClassicMenus:
        return russian ? u"Строка %1: клавиша %2 покупает через меню (%3), пронумерованные как в "
                         u"1.3 и 1.5, и скрипт ничего не покупает по названию; похоже, он для %4."_s
                             .arg(line, other.key, other.text, version)
                       : u"Line %1: the key %2 buys through the menus (%3) as 1.3 and 1.5 number "
                         u"them, and the script buys nothing by name; it looks like one for %4."_s
                             .arg(line, other.key, other.text, version);
    }
    return {};
}

} // namespace quorbind
