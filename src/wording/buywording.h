#pragma once

#include "console/converting/conversion.h"
#include "console/running/buying.h"
#include "console/settingsreader/configreader.h"
#include "model/buyitems.h"

#include <QString>

namespace quorbind {

// The words for what scripts buy, in the language installed (QCoreApplication::translate):
// the teams, the items, what the game does with a purchase, the proof of a conversion and why
// a script is another version's.

// "Terrorist", "Counter-Terrorist".
QString teamName(Team team);
// What the player calls the item: "AK-47", "Kevlar vest and helmet".
QString itemName(BuyItem item);
// Empty for a sale; "not sold to this team"; that the graphical menus take no keys.
QString purchaseOutcomeText(PurchaseOutcome outcome);
// "the autobuy list", "what was bought last round".
QString purchaseListText(PurchaseEvent::Kind kind);
// What one team gets from one purchase: "AK-47", "M4A1 (not sold to this team)".
QString teamPurchaseText(const TeamPurchase &purchase);
// What a key buys for one team, "AK-47, primary ammunition", or "nothing".
QString keyBuysText(const KeyBuys &buys, Team team);

// The proof's word for a key: "the same", "the same, but for what the new version does not
// sell", "buys something else".
QString keyVerdictText(KeyProof::Verdict verdict);
// What was done with an item the new version does not sell.
QString unsoldHandlingText(UnsoldItem::Handling handling);
// Why a script was not converted.
QString conversionRefusalText(ConversionRefusal refusal);
// Why a script read for one version is plainly another's, with its key, line and version.
QString otherVersionSentence(const OtherVersion &other);

} // namespace quorbind
