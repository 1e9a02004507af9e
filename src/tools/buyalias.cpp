#include "tools/buyalias.h"

#include "builder/buylines.h"
#include "builder/lineforms.h"
#include "model/actions.h"

#include <array>
#include <vector>

using namespace Qt::StringLiterals;

namespace quorbind {

namespace {

constexpr int ClipPositions = 7; // "1".."6", "Full"
constexpr int ArmorPositions = 2;
constexpr int FlashbangPositions = 2;

// The item a slot's clips are bought as, and the item that fills the slot.
BuyItem clipOf(AmmoSlot slot) {
    return slot == AmmoSlot::Primary ? BuyItem::PrimaryClip : BuyItem::SecondaryClip;
}

// Positions 0..5 are one clip written position + 1 times, joined by ";"; position 6 ("Full")
// fills the slot: through the buy menu ("buy;m6", "buy;m7") or by name ("primammo").
QString ammunitionPiece(int position, AmmoSlot slot, GameVersion game) {
    if (position == ClipPositions - 1) {
        const BuyItem full = slotAmmo(slot);
        return purchaseCommands(std::span(&full, 1), game).join(u';');
    }
    std::vector<BuyItem> clips(size_t(position) + 1, clipOf(slot));
    return purchaseCommands(clips, game).join(u';');
}

bool inRange(int position, qsizetype count) {
    return position >= -1 && position < count;
}

// Why the alias cannot be written, or nothing when it can.
Result<void, BuyAliasRefusal> checkInputs(const BuyAliasInputs &in) {
    if (in.name.isEmpty())
        return Failure(BuyAliasRefusal::NoName);
    if (in.name.contains(u' '))
        return Failure(BuyAliasRefusal::BlankInName);
    if (in.name.contains(u'/'))
        return Failure(BuyAliasRefusal::SlashInName);
    if (in.key.isEmpty())
        return Failure(BuyAliasRefusal::NoKey);
    if (!inRange(in.primaryWeapon, primaryWeaponActions(in.game).size()) ||
        !inRange(in.secondaryWeapon, secondaryWeaponActions(in.game).size()) ||
        !inRange(in.primaryClips, ClipPositions) || !inRange(in.secondaryClips, ClipPositions) ||
        !inRange(in.armor, ArmorPositions) || !inRange(in.flashbangs, FlashbangPositions) ||
        (in.shield && !isSoldIn(BuyItem::Shield, in.game)))
        return Failure(BuyAliasRefusal::NoSuchOption);
    return {};
}

// The body through the menus, its separators as the alias tool has always written them.
QString menuBody(const BuyAliasInputs &in) {
    const auto equipmentPiece = [&](BuyItem item, int count = 1) {
        const std::vector<BuyItem> items(size_t(count), item);
        return u';' + purchaseCommands(items, in.game).join(u';');
    };
    QString body;
    QString lastPiece; // the most recent weapon sequence or primary ammunition piece

    // The primary weapon.
    if (in.primaryWeapon >= 0) {
        lastPiece = menuKeysText(actionInfo(primaryWeaponActions(in.game).at(in.primaryWeapon)));
        body += u"buy;"_s + lastPiece;
    }
    // The secondary weapon; ";buy;" only after a primary weapon.
    if (in.secondaryWeapon >= 0) {
        body += lastPiece.isEmpty() ? u"buy;"_s : u";buy;"_s;
        lastPiece =
            menuKeysText(actionInfo(secondaryWeaponActions(in.game).at(in.secondaryWeapon)));
        body += lastPiece;
    }
    // Primary ammunition; ";" only after a weapon.
    if (in.primaryClips >= 0) {
        if (!lastPiece.isEmpty())
            body += u';';
        lastPiece = ammunitionPiece(in.primaryClips, AmmoSlot::Primary, in.game);
        body += lastPiece;
    }
    // The rest: ";" in every case, so a body that starts here starts with ";".
    if (in.secondaryClips >= 0)
        body += u';' + ammunitionPiece(in.secondaryClips, AmmoSlot::Secondary, in.game);
    if (in.armor >= 0)
        body += equipmentPiece(in.armor == 0 ? BuyItem::Vest : BuyItem::VestAndHelmet);
    if (in.flashbangs >= 0)
        body += equipmentPiece(BuyItem::Flashbang, in.flashbangs + 1);
    if (in.he)
        body += equipmentPiece(BuyItem::HeGrenade);
    if (in.smoke)
        body += equipmentPiece(BuyItem::SmokeGrenade);
    if (in.defusalKit)
        body += equipmentPiece(BuyItem::DefuseKit);
    if (in.nightVision)
        body += equipmentPiece(BuyItem::NightVision);
    return body;
}

// The body by name: the items in the same order, joined by ";".
QString namedBody(const BuyAliasInputs &in) {
    std::vector<BuyItem> items;
    const auto addWeapon = [&](const QList<Action> &list, int position) {
        if (position >= 0)
            for (const BuyItem item : actionInfo(list.at(position)).buys.list())
                items.push_back(item);
    };
    const auto addAmmunition = [&](int position, AmmoSlot slot) {
        if (position == ClipPositions - 1)
            items.push_back(slotAmmo(slot));
        else if (position >= 0)
            items.insert(items.end(), size_t(position) + 1, clipOf(slot));
    };
    addWeapon(primaryWeaponActions(in.game), in.primaryWeapon);
    addWeapon(secondaryWeaponActions(in.game), in.secondaryWeapon);
    addAmmunition(in.primaryClips, AmmoSlot::Primary);
    addAmmunition(in.secondaryClips, AmmoSlot::Secondary);
    if (in.armor >= 0)
        items.push_back(in.armor == 0 ? BuyItem::Vest : BuyItem::VestAndHelmet);
    if (in.flashbangs >= 0)
        items.insert(items.end(), size_t(in.flashbangs) + 1, BuyItem::Flashbang);
    const std::array<std::pair<bool, BuyItem>, 5> equipment = {{
        {in.he, BuyItem::HeGrenade},
        {in.smoke, BuyItem::SmokeGrenade},
        {in.defusalKit, BuyItem::DefuseKit},
        {in.nightVision, BuyItem::NightVision},
        {in.shield, BuyItem::Shield},
    }};
    for (const auto &[chosen, item] : equipment)
        if (chosen)
            items.push_back(item);
    return purchaseCommands(items, in.game).join(u';');
}

} // namespace

Result<QStringList, BuyAliasRefusal> generateBuyAlias(const BuyAliasInputs &in) {
    if (const Result<void, BuyAliasRefusal> checked = checkInputs(in); !checked.ok())
        return Failure(checked.reason());
    const QString body = hasDirectBuyNames(in.game) ? namedBody(in) : menuBody(in);
    // The alias, then the key that runs it.
    return QStringList{lines::quotedNameAlias(in.name, body), lines::quotedBind(in.key, in.name)};
}

const QStringList &InsertAliasLines() {
    return MenuAliasLines();
}

} // namespace quorbind
