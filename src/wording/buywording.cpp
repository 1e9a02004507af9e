/*
 * Turns the buy model's values and records into translated phrases, under the "BuyWording" context
 * and, for item names only, "BuyItem". The composite texts are built from the single ones:
 * teamPurchaseText joins itemName and purchaseOutcomeText, and keyBuysText joins itemName and
 * purchaseListText. Each switch falls through to an empty string for a value it does not name.
 */
#include "wording/buywording.h"

#include "model/actions.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace quorbind {
QString teamName(Team team) {
    // Any team other than Terrorist is worded as Counter-Terrorist.
    return team == Team::Terrorist ? QCoreApplication::translate("BuyWording", "Terrorist")
                                   : QCoreApplication::translate("BuyWording", "Counter-Terrorist");
}

QString itemName(BuyItem item) {
    // The item's name from buyItemInfo is looked up under "BuyItem", so the translation files must
    // hold it in that context; without a translation the name comes back as written.
    return QCoreApplication::translate("BuyItem", buyItemInfo(item).name);
}

QString purchaseOutcomeText(PurchaseOutcome outcome) {
    switch (outcome) {
    // An empty text for a sale is what tells teamPurchaseText to add no brackets.
    case PurchaseOutcome::Sold:
        return {};
    case PurchaseOutcome::NotSoldToTeam:
        return QCoreApplication::translate("BuyWording", "not sold to this team");
    case PurchaseOutcome::MenusIgnoreKeys:
        return QCoreApplication::translate(
            "BuyWording",
            "the game's graphical menus take no keys: it needs setinfo _vgui_menus 0");
    }
    return {};
}

QString purchaseListText(PurchaseEvent::Kind kind) {
    switch (kind) {
    // A single item is named by itemName, so Item has no phrase here and falls through to the
    // empty string.
    case PurchaseEvent::Kind::Item:
        break;
    case PurchaseEvent::Kind::Autobuy:
        return QCoreApplication::translate("BuyWording", "the autobuy list");
    case PurchaseEvent::Kind::Rebuy:
        return QCoreApplication::translate("BuyWording", "what was bought last round");
    }
    return {};
}

QString teamPurchaseText(const TeamPurchase &purchase) {
    const QString outcome = purchaseOutcomeText(purchase.outcome);
    // Example: item AK-47 with NotSoldToTeam gives "AK-47 (not sold to this team)"; the same item
    // with Sold gives "AK-47".
    return itemName(purchase.item) + (outcome.isEmpty() ? QString() : u" ("_s + outcome + u')');
}

QString keyBuysText(const KeyBuys &buys, Team team) {
    QStringList parts;
    // Items for the team come first, in stored order, then the lists. Example: items {AK-47} and
    // lists {Rebuy} give "AK-47, what was bought last round".
    for (const BuyItem item : buys.items[size_t(team)])
        parts << itemName(item);
    for (const PurchaseEvent::Kind kind : buys.lists)
        parts << purchaseListText(kind);
    // A key that buys no item for this team and runs no list is worded "nothing".
    if (parts.isEmpty())
        return QCoreApplication::translate("BuyWording", "nothing");
    return parts.join(u", "_s);
}

QString keyVerdictText(KeyProof::Verdict verdict) {
    switch (verdict) {
    case KeyProof::Verdict::Same:
        return QCoreApplication::translate("BuyWording", "the same");
    case KeyProof::Verdict::SameButUnsold:
        return QCoreApplication::translate(
            "BuyWording", "the same, but for what one of the versions does not sell");
    case KeyProof::Verdict::Differs:
        return QCoreApplication::translate("BuyWording", "buys something else");
    }
    return {};
}

QString unsoldHandlingText(UnsoldItem::Handling handling) {
    switch (handling) {
    case UnsoldItem::Handling::LeftAsWritten:
        return QCoreApplication::translate("BuyWording",
                                           "left as it was: in this version it buys nothing");
    }
    return {};
}

QString conversionRefusalText(ConversionRefusal refusal) {
    switch (refusal) {
    case ConversionRefusal::Utf16File:
        return QCoreApplication::translate("BuyWording",
                                           "the file is UTF-16, which the game does not read");
    }
    return {};
}

QString otherVersionSentence(const OtherVersion &other) {
    const QString version = gameVersionInfo(other.version).shown.toString();
    const QString line = QString::number(other.line);
    switch (other.evidence) {
    case OtherVersion::Evidence::BuysByName:
        // All four values go in through one arg() call, so %1 is the line, %2 the key, %3 the text
        // and %4 the version, and a "%" inside the key or the text is not taken for a place.
        return QCoreApplication::translate(
                   "BuyWording",
                   "Line %1: the key %2 buys by name (%3), which only 1.6 and later take; the "
                   "script looks like one for %4.")
            .arg(line, other.key, other.text, version);
    case OtherVersion::Evidence::LaterCommand:
        return QCoreApplication::translate(
                   "BuyWording",
                   "Line %1: the key %2 runs %3, a command of 1.6 and later; the script looks "
                   "like one for %4.")
            .arg(line, other.key, other.text, version);
    case OtherVersion::Evidence::ClassicMenus:
        return QCoreApplication::translate(
                   "BuyWording",
                   "Line %1: the key %2 buys through the menus (%3) as 1.3 and 1.5 number them, "
                   "and the script buys nothing by name; it looks like one for %4.")
            .arg(line, other.key, other.text, version);
    }
    return {};
}

} // namespace quorbind
