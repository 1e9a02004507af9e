#pragma once

#include "console/converting/conversion.h"
#include "console/running/buying.h"
#include "console/settingsreader/configreader.h"
#include "model/buyitems.h"

#include <QString>

namespace quorbind {

// The words for what scripts buy, in English or in Russian: the teams, the items, what the
// game does with a purchase, the proof of a conversion and why a script is another version's.

// "Terrorist", "Counter-Terrorist".
QString teamName(Team team, bool russian = false);
// What the player calls the item: "AK-47", "Kevlar vest and helmet".
QString itemName(BuyItem item, bool russian = false);
// Empty for a sale; "not sold to this team"; that the graphical menus take no keys.
QString purchaseOutcomeText(PurchaseOutcome outcome, bool russian = false);
// "the autobuy list", "what was bought last round".
QString purchaseListText(PurchaseEvent::Kind kind, bool russian = false);
// What one team gets from one purchase: "AK-47", "M4A1 (not sold to this team)".
QString teamPurchaseText(const TeamPurchase &purchase, bool russian = false);
// What a key buys for one team, "AK-47, primary ammunition", or "nothing".
QString keyBuysText(const KeyBuys &buys, Team team, bool russian = false);

// The proof's word for a key: "the same", "the same, but for what the new version does not
// sell", "buys something else".
QString keyVerdictText(KeyProof::Verdict verdict, bool russian = false);
// What was done with an item the new version does not sell.
QString unsoldHandlingText(UnsoldItem::Handling handling, bool russian = false);
// Why a script was not converted.
QString conversionRefusalText(ConversionRefusal refusal, bool russian = false);
// Why a script read for one version is plainly another's, with its key, line and version.
QString otherVersionSentence(const OtherVersion &other, bool russian = false);

} // namespace quorbind
