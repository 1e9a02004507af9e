#include "tools/buyalias.h"

#include "builder/lineforms.h"

#include <array>

namespace quorbind {

namespace {

// Table A: ComboPW position -> the menu sequence after "buy;".
constexpr std::array<const char16_t *, 12> PrimaryWeaponSequences = {
    u"m2;m1",    u"m2;m2",    u"m3;m1", u"m3;m2;m4", u"m3;m3",    u"m3;m5",
    u"m4;m1;m3", u"m4;m2;m4", u"m4;m5", u"m4;m6",    u"m4;m7;m8", u"m5;m1",
};

// Table B: ComboSW position -> the menu sequence after "buy;".
constexpr std::array<const char16_t *, 5> SecondaryWeaponSequences = {
    u"m1;m1", u"m1;m2", u"m1;m3", u"m1;m4", u"m1;m5;m6",
};

constexpr int ClipPositions = 7; // table C: "1".."6", "Full"
constexpr int ArmorPositions = 2;
constexpr int FlashbangPositions = 2;

// Table C: positions 0..5 are "buyammo" + slot written position + 1 times, joined by ";";
// position 6 ("Full") buys through the menu: "buy;m6" (primary) or "buy;m7" (secondary).
QString ammunitionPiece(int position, int slot) {
    if (position == ClipPositions - 1)
        return slot == 1 ? u"buy;m6"_qs : u"buy;m7"_qs;
    const QString command = u"buyammo"_qs + QString::number(slot);
    QStringList commands;
    for (int i = 0; i <= position; ++i)
        commands << command;
    return commands.join(u';');
}

bool inRange(int position, qsizetype count) {
    return position >= -1 && position < count;
}

} // namespace

std::optional<QStringList> generateBuyAlias(const BuyAliasInputs &in) {
    // The refusals, in this order.
    if (in.name.isEmpty() || in.name.contains(u' ') || in.name.contains(u'/') || in.key.isEmpty())
        return std::nullopt;
    if (!inRange(in.primaryWeapon, PrimaryWeaponSequences.size()) ||
        !inRange(in.secondaryWeapon, SecondaryWeaponSequences.size()) ||
        !inRange(in.primaryClips, ClipPositions) || !inRange(in.secondaryClips, ClipPositions) ||
        !inRange(in.armor, ArmorPositions) || !inRange(in.flashbangs, FlashbangPositions))
        return std::nullopt;

    QString body;
    QString lastPiece; // the most recent weapon sequence or primary ammunition piece

    // Step 3: primary weapon.
    if (in.primaryWeapon >= 0) {
        lastPiece = QString::fromUtf16(PrimaryWeaponSequences[in.primaryWeapon]);
        body += u"buy;"_qs + lastPiece;
    }
    // Step 4: secondary weapon; ";buy;" only after a primary weapon.
    if (in.secondaryWeapon >= 0) {
        body += lastPiece.isEmpty() ? u"buy;"_qs : u";buy;"_qs;
        lastPiece = QString::fromUtf16(SecondaryWeaponSequences[in.secondaryWeapon]);
        body += lastPiece;
    }
    // Step 5: primary ammunition; ";" only after a weapon.
    if (in.primaryClips >= 0) {
        if (!lastPiece.isEmpty())
            body += u';';
        lastPiece = ammunitionPiece(in.primaryClips, 1);
        body += lastPiece;
    }
    // Steps 6 to 9: ";" in every case, so a body that starts here starts with ";".
    if (in.secondaryClips >= 0)
        body += u';' + ammunitionPiece(in.secondaryClips, 2);
    if (in.armor >= 0)
        body += in.armor == 0 ? u";buyequip;m1"_qs : u";buyequip;m2"_qs;
    if (in.flashbangs >= 0)
        body += in.flashbangs == 0 ? u";buyequip;m3"_qs : u";buyequip;m3;m3"_qs;
    if (in.he)
        body += u";buyequip;m4"_qs;
    if (in.smoke)
        body += u";buyequip;m5"_qs;
    if (in.defusalKit)
        body += u";buyequip;m6"_qs;
    if (in.nightVision)
        body += u";buyequip;m7"_qs;

    // Steps 10 and 11.
    return QStringList{lines::quotedNameAlias(in.name, body), lines::quotedBind(in.key, in.name)};
}

const QStringList &InsertAliasLines() {
    return MenuAliasLines();
}

} // namespace quorbind
