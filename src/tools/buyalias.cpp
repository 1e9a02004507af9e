#include "tools/buyalias.h"

#include "builder/lineforms.h"
#include "model/buymenus.h"

#include <array>

using namespace Qt::StringLiterals;

namespace quorbind {

namespace {

// The compound alias's option lists by position: the primary weapon list holds the weapon
// menu after its pistols, the secondary list the pistols.
constexpr qsizetype PrimaryWeaponPositions = qsizetype(WeaponMenu.size()) - PistolCount;
constexpr qsizetype SecondaryWeaponPositions = PistolCount;

constexpr int ClipPositions = 7; // "1".."6", "Full"
constexpr int ArmorPositions = 2;
constexpr int FlashbangPositions = 2;

// Positions 0..5 are "buyammo" + slot written position + 1 times, joined by ";"; position 6
// ("Full") fills the slot through the buy menu: "buy;m6" (primary) or "buy;m7" (secondary).
QString ammunitionPiece(int position, int slot) {
    if (position == ClipPositions - 1)
        return u"buy;"_s +
               ammoPurchase(slot == 1 ? AmmoSlot::Primary : AmmoSlot::Secondary).menuKey.toString();
    const QString command = u"buyammo"_s + QString::number(slot);
    QStringList commands;
    for (int i = 0; i <= position; ++i)
        commands << command;
    return commands.join(u';');
}

bool inRange(int position, qsizetype count) {
    return position >= -1 && position < count;
}

// ";buyequip;" + the item's menu key, once per item bought.
QString equipmentPiece(Equipment item, int count = 1) {
    QString piece = u";buyequip"_s;
    for (int i = 0; i < count; ++i)
        piece += u';' + equipmentItem(item).menuKey.toString();
    return piece;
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
    if (!inRange(in.primaryWeapon, PrimaryWeaponPositions) ||
        !inRange(in.secondaryWeapon, SecondaryWeaponPositions) ||
        !inRange(in.primaryClips, ClipPositions) || !inRange(in.secondaryClips, ClipPositions) ||
        !inRange(in.armor, ArmorPositions) || !inRange(in.flashbangs, FlashbangPositions))
        return Failure(BuyAliasRefusal::NoSuchOption);
    return {};
}

} // namespace

Result<QStringList, BuyAliasRefusal> generateBuyAlias(const BuyAliasInputs &in) {
    if (const Result<void, BuyAliasRefusal> checked = checkInputs(in); !checked.ok())
        return Failure(checked.reason());

    QString body;
    QString lastPiece; // the most recent weapon sequence or primary ammunition piece

    // The primary weapon.
    if (in.primaryWeapon >= 0) {
        lastPiece = WeaponMenu[PistolCount + in.primaryWeapon].menuKeys.toString();
        body += u"buy;"_s + lastPiece;
    }
    // The secondary weapon; ";buy;" only after a primary weapon.
    if (in.secondaryWeapon >= 0) {
        body += lastPiece.isEmpty() ? u"buy;"_s : u";buy;"_s;
        lastPiece = WeaponMenu[in.secondaryWeapon].menuKeys.toString();
        body += lastPiece;
    }
    // Primary ammunition; ";" only after a weapon.
    if (in.primaryClips >= 0) {
        if (!lastPiece.isEmpty())
            body += u';';
        lastPiece = ammunitionPiece(in.primaryClips, 1);
        body += lastPiece;
    }
    // The rest: ";" in every case, so a body that starts here starts with ";".
    if (in.secondaryClips >= 0)
        body += u';' + ammunitionPiece(in.secondaryClips, 2);
    if (in.armor >= 0)
        body += equipmentPiece(in.armor == 0 ? Equipment::Vest : Equipment::VestAndHelmet);
    if (in.flashbangs >= 0)
        body += equipmentPiece(Equipment::Flashbang, in.flashbangs + 1);
    if (in.he)
        body += equipmentPiece(Equipment::HeGrenade);
    if (in.smoke)
        body += equipmentPiece(Equipment::SmokeGrenade);
    if (in.defusalKit)
        body += equipmentPiece(Equipment::DefusalKit);
    if (in.nightVision)
        body += equipmentPiece(Equipment::NightVision);

    // The alias, then the key that runs it.
    return QStringList{lines::quotedNameAlias(in.name, body), lines::quotedBind(in.key, in.name)};
}

const QStringList &InsertAliasLines() {
    return MenuAliasLines();
}

} // namespace quorbind
